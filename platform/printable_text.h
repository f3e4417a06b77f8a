#pragma once
#include <string>
#include <string_view>

// `text` as it may reach the player's terminal in a message: control bytes
// (escapes, bells, carriage returns, the C1 controls) and bytes that are no
// part of UTF-8 text are written as \xNN, and a backslash as \\, so a file's
// name or content can neither drive the terminal nor hide what it holds.
std::string QuotedForMessage(std::string_view text);
