/*
 * Makes text fit for a message by taking it from the front: a printable UTF-8 character is copied
 * whole, and otherwise one byte is written as an escape.
 */
#include "platform/printable_text.h"

#include <cstdint>

namespace {
// The length of the UTF-8 sequence of a printable character at the start of
// `text`, or 0 when none starts there.
std::size_t PrintableSequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
    // Reads the first byte unchecked, so `text` must not be empty; the caller's loop condition
    // sees to that.
    const uint8_t lead = byte(0);
    if (lead >= 0x20 && lead < 0x7F) return 1;
    std::size_t length = 0;
    uint32_t point = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 only points beyond
    // U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        point = point << 6 | (byte(i) & 0x3Fu);
    }
    // Indexed by length, to refuse overlong forms: E0 80 AF decodes to 0x2F, below the 0x800 that
    // three bytes must reach.
    const uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < shortest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return point < 0xA0 ? 0 : length;   // U+0080..U+009F are the C1 controls
}
}   // namespace

std::string QuotedForMessage(std::string_view text) {
    static const char Hex[] = "0123456789abcdef";
    std::string quoted;
    quoted.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = PrintableSequenceLength(text);
        // A backslash counts as printable, so it has to be caught before the plain copy.
        if (text[0] == '\\') {
            quoted += "\\\\";
            text.remove_prefix(1);
        } else if (length > 0) {
            quoted.append(text.substr(0, length));
            text.remove_prefix(length);
        } else {
            // Only one byte is used up, so the next one gets its own chance to start a character;
            // 0x1B becomes \x1b.
            const auto byte = static_cast<uint8_t>(text[0]);
            quoted += "\\x";
            quoted += Hex[byte >> 4];
            quoted += Hex[byte & 0xF];
            text.remove_prefix(1);
        }
    }
    return quoted;
}
