// Small helpers the game needs everywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tk {

// The numeric value of a caption: the number it begins with (after leading blanks),
// 0 when it begins with none. "88%" is 88, "-3x" is -3, "x3" is 0, "2.5" is 2.5.
double Val(const std::string& s);

// Val as a whole number, rounded toward minus infinity.
long long ValInt(const std::string& s);

// Integer part rounding toward minus infinity.
long long IntFloor(double v);

// Decimal text of a whole number, as the game writes numbers into captions.
std::string Str(long long v);

// The single-byte code page the record and captions use, to and from UTF-8.
std::string Cp1252ToUtf8(std::string_view s);
// The character a byte of that code page stands for ('?' where it has none).
char32_t Cp1252CodePoint(char c);
// Returns false when a character has no single-byte form.
bool Utf8ToCp1252(const std::string& utf8, std::string& out);
// The characters of a UTF-8 text that have a single-byte form, in that form; the
// others, and broken sequences, are left out.
std::string Cp1252Part(const std::string& utf8);

// Letter case folded for file names (ASCII only).
std::string Lower(std::string s);

}  // namespace tk
