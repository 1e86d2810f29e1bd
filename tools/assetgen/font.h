// Lettering for papers and maps: a 5 by 7 pixel font with descenders, scaled whole.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "paint.h"

namespace assetgen {

// A letter's cell, in pixels at scale 1: 5 columns, 7 rows from the top of a
// capital down to the line the letters stand on, and 2 rows under the line for
// descenders. Lines of writing lie kLineAdvance apart, which leaves at least one
// blank row between a descender and the capitals of the next line.
constexpr int kGlyphWidth = 5;
constexpr int kGlyphAscent = 7;
constexpr int kGlyphDescent = 2;
constexpr int kGlyphHeight = kGlyphAscent + kGlyphDescent;
constexpr int kLineAdvance = kGlyphHeight + 1;

int TextWidth(const std::string& text, int scale = 1);
void DrawText(Canvas& c, float x, float y, const std::string& text, Rgb ink, int scale = 1, float alpha = 1);
// Breaks text into lines no wider than maxWidth; "\n" starts a new line.
std::vector<std::string> WrapText(const std::string& text, int maxWidth, int scale = 1);

// One line of writing placed on a picture: its cell's top left corner.
struct Writing {
    float x = 0, y = 0;
    std::string text;
    Rgb ink;
    int scale = 1;
};
void DrawWriting(Canvas& c, const Writing& w);

}  // namespace assetgen
