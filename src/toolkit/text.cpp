#include "toolkit/text.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tk {

double Val(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t start = i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return 0;
    return std::strtod(s.substr(start, i - start).c_str(), nullptr);
}

long long IntFloor(double v) {
    // Out-of-range values (a caption of twenty digits) are held at the ends.
    if (std::isnan(v)) return 0;
    const double f = std::floor(v);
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
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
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
    if (b < 0x80 || b >= 0xA0) return b;
    return kHigh[b - 0x80] ? kHigh[b - 0x80] : U'?';
}

std::string Cp1252ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (static_cast<unsigned char>(c) < 0x80) {
            out += c;
        } else {
            PutUtf8(out, Cp1252CodePoint(c));
        }
    }
    return out;
}

bool Utf8ToCp1252(const std::string& utf8, std::string& out) {
    out.clear();
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = utf8[i];
        char32_t u;
        int len;
        if (c < 0x80) {
            u = c, len = 1;
        } else if ((c & 0xE0) == 0xC0) {
            u = c & 0x1F, len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            u = c & 0x0F, len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            u = c & 0x07, len = 4;
        } else {
            return false;
        }
        if (i + len > utf8.size()) return false;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = utf8[i + k];
            if ((cc & 0xC0) != 0x80) return false;
            u = (u << 6) | (cc & 0x3F);
        }
        i += len;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += static_cast<char>(u);
            continue;
        }
        int found = -1;
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == u && u != 0) found = k;
        if (found < 0) return false;
        out += static_cast<char>(0x80 + found);
    }
    return true;
}

std::string Lower(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace tk
