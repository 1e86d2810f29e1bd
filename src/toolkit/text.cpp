/*
 * Converts captions to numbers and back, and moves text between the Windows-1252 code page and
 * UTF-8. Val scans the leading number by hand and hands only that slice to strtod; IntFloor then
 * clamps the result into the long long range. The kHigh table serves both directions:
 * Cp1252CodePoint reads it by byte, and Cp1252Byte searches it by code point. NextCharacter
 * decodes one UTF-8 character for both reverse converters: Utf8ToCp1252 fails on the first
 * character it can't convert, and Cp1252Part skips such characters.
 */
#include "toolkit/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tk {

double Val(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    // start is taken before the sign, so the sign becomes part of the slice given to strtod.
    size_t start = i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    // A sign or point with no digits ("-", ".", "+.") counts no digits and gives 0.
    if (digits == 0) return 0;
    // strtod sees only the scanned slice, so an exponent, hex prefix or "inf" later in the caption
    // is never read; " -2.5kg" parses the slice "-2.5".
    return std::strtod(s.substr(start, i - start).c_str(), nullptr);
}

long long IntFloor(double v) {
    // Out-of-range values (a caption of twenty digits) are held at the ends.
    if (std::isnan(v)) return 0;
    const double f = std::floor(v);
    // 9.2e18 lies just under the long long limit of about 9.22e18, so the cast below can't
    // overflow; anything at or past ±9.2e18 is held at the end values.
    if (f >= 9.2e18) return std::numeric_limits<long long>::max();
    if (f <= -9.2e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(f);
}

long long ValInt(const std::string& s) { return IntFloor(Val(s)); }

std::string Str(long long v) { return std::to_string(v); }

// The 0x80-0x9F row of Windows-1252; 0 where the code page has no character.
static const char32_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

static void PutUtf8(std::string& out, char32_t c) {
    // Only the one-, two- and three-byte forms are written; every code point this file passes in
    // lies below 0x10000.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Two-byte form for 0x80-0x7FF: byte 0xE9 maps to code point 0xE9 and is written as C3 A9
        // (0xC0|3, 0x80|0x29).
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t Cp1252CodePoint(char c) {
    unsigned char b = static_cast<unsigned char>(c);
    // Bytes below 0x80 and from 0xA0 up stand for the code point of the same value; only the
    // 0x80-0x9F row needs the table.
    if (b < 0x80 || b >= 0xA0) return b;
    return kHigh[b - 0x80] ? kHigh[b - 0x80] : U'?';
}

std::string Cp1252ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        // ASCII bytes are copied unchanged; every other byte becomes a two- or three-byte
        // sequence, so the reserve is only a lower bound.
        if (static_cast<unsigned char>(c) < 0x80) {
            out += c;
        } else {
            PutUtf8(out, Cp1252CodePoint(c));
        }
    }
    return out;
}

// The character that starts at utf8[i] and how many bytes it takes; a length of 0
// for a broken sequence.
static size_t NextCharacter(const std::string& utf8, size_t i, char32_t& u) {
    unsigned char c = utf8[i];
    size_t len;
    if (c < 0x80) {
        u = c, len = 1;
    } else if ((c & 0xE0) == 0xC0) {
        u = c & 0x1F, len = 2;
    } else if ((c & 0xF0) == 0xE0) {
        u = c & 0x0F, len = 3;
    } else if ((c & 0xF8) == 0xF0) {
        u = c & 0x07, len = 4;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text counts as broken.
    if (i + len > utf8.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        unsigned char cc = utf8[i + k];
        // Each continuation byte must have the form 10xxxxxx and adds six bits to the character.
        if ((cc & 0xC0) != 0x80) return 0;
        u = (u << 6) | (cc & 0x3F);
    }
    return len;
}

// The code page's byte for a character; false when it has none.
static bool Cp1252Byte(char32_t u, char& b) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        b = static_cast<char>(u);
        return true;
    }
    // A character found at index k is written as byte 0x80 + k, so U+20AC gives 0x80; zero entries
    // are skipped so they never match.
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == u && u != 0) {
            b = static_cast<char>(0x80 + k);
            return true;
        }
    return false;
}

bool Utf8ToCp1252(const std::string& utf8, std::string& out) {
    // On false, out keeps the bytes converted before the failing character.
    out.clear();
    for (size_t i = 0; i < utf8.size();) {
        char32_t u = 0;
        char b = 0;
        const size_t len = NextCharacter(utf8, i, u);
        if (len == 0 || !Cp1252Byte(u, b)) return false;
        out += b;
        i += len;
    }
    return true;
}

std::string Cp1252Part(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        char32_t u = 0;
        char b = 0;
        const size_t len = NextCharacter(utf8, i, u);
        if (len > 0 && Cp1252Byte(u, b)) out += b;
        // A broken sequence is stepped over one byte at a time, so the scan always advances.
        i += std::max<size_t>(len, 1);
    }
    return out;
}

std::string Lower(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace tk
