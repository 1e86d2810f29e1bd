// The window's fonts: free look-alikes of the design's faces, found through
// fontconfig and opened with SDL_ttf, one open font per face, size and style.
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

    // Points at 96 dots per inch, as whole pixels of the em.
    static int PixelSize(double points);
    // The free family that stands in for a design face.
    static std::string FreeFamily(const std::string& face);
    // The font file fontconfig picks for a family (empty when none).
    static std::string MatchFile(const std::string& family, bool bold, int* index = nullptr, bool* isBold = nullptr);

private:
    using Key = std::tuple<std::string, int, bool, bool>;
    std::map<Key, TTF_Font*> fonts_;
};

}  // namespace sdlb
