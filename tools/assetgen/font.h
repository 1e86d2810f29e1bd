// Lettering for papers and maps: a 5 by 7 pixel font, scaled whole.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "paint.h"

namespace assetgen {

int TextWidth(const std::string& text, int scale = 1);
void DrawText(Canvas& c, float x, float y, const std::string& text, Rgb ink, int scale = 1, float alpha = 1);
// Breaks text into lines no wider than maxWidth; "\n" starts a new line.
std::vector<std::string> WrapText(const std::string& text, int maxWidth, int scale = 1);

}  // namespace assetgen
