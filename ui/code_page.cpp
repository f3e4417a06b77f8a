/*
 * Converts text between UTF-8 and the single-byte page by way of code points. Each direction
 * decodes one character, looks it up in the shared table and appends the result, so nothing is
 * kept between calls. Input that cannot be converted becomes "?" and the conversion goes on.
 */
#include "ui/code_page.h"

#include <cstdint>

namespace {
// The code points of bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr char32_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePointOfByte(uint8_t byte) { return byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : byte; }

// C1 codes listed in the table, such as U+0081, map back to their own value; U+0080 is not listed
// and gives "?", as does U+FFFD.
char ByteOfCodePoint(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    for (int i = 0; i < 32; ++i)
        if (HighControls[i] == code) return static_cast<char>(0x80 + i);
    return '?';
}

// Decodes one UTF-8 sequence at `text[at]`, advancing `at`; broken or
// overlong sequences give U+FFFD and skip one byte.
char32_t DecodeUtf8(std::string_view text, size_t& at) {
    const uint8_t lead = static_cast<uint8_t>(text[at]);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 1) {
        ++at;
        return lead;
    }
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // Keeps the lead's payload bits: E2 82 AC gives 2, then 0x82, then 0x20AC, which becomes byte
    // 0x80.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const uint8_t next = static_cast<uint8_t>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            // Skipping only the lead lets the byte that broke the sequence be decoded itself: C3
            // 41 becomes "?A".
            ++at;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Indexed by length; a smaller value would have fitted a shorter sequence.
    static constexpr char32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++at;
        return 0xFFFD;
    }
    at += length;
    return code;
}

// Three bytes are enough here, as the codes come from CodePointOfByte and reach 0x2122 at most.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}
}   // namespace

std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    for (size_t at = 0; at < utf8.size();) out += ByteOfCodePoint(DecodeUtf8(utf8, at));
    return out;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    for (char byte : bytes) AppendUtf8(out, CodePointOfByte(static_cast<uint8_t>(byte)));
    return out;
}
