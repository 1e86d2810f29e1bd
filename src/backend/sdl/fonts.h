// The window's fonts: free look-alikes of the design's faces, found through
// fontconfig and opened with SDL_ttf, one open font per face, size and style. Each
// look-alike is drawn at its own share of the design's size, so that its lines are
// about as tall and as wide as the lines the design was laid out for.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include <SDL_ttf.h>

#include "toolkit/control.h"

namespace sdlb {

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The open font for a design font; null only when the machine has no usable font at all.
    TTF_Font* get(const tk::Font& font);

    // The em, in whole pixels, that the free family standing in for a design font is
    // drawn at: its share of the design's size (points at 96 dots per inch).
    static int StandInPixels(const tk::Font& font);
    // The free family that stands in for a design face.
    static std::string FreeFamily(const std::string& face);
    // The font file fontconfig picks for a family (empty when none).
    static std::string MatchFile(const std::string& family, bool bold, int* index = nullptr, bool* isBold = nullptr);

private:
    using Key = std::tuple<std::string, int, bool, bool>;
    std::map<Key, TTF_Font*> fonts_;
};

}  // namespace sdlb
