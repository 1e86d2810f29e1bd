#include "backend/sdl/fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "toolkit/text.h"

namespace sdlb {

namespace {

int gCaches = 0;   // fontconfig is released when the last cache goes

// The free families that stand in for the design's faces, and the share of the
// design's size each is drawn at. At their full size the free faces are taller and
// wider than the faces the design was laid out with: the offer panel stacks its lines
// 185 twips (12 pixels) apart, and the message line holds the longest greetings in six
// lines; a backpack row holds an item's name on one line 1695 twips (113 pixels) wide,
// "Shield of Rising Moon" the widest. These shares keep a line's descenders above the
// next line, and the design's texts within their boxes (the tests of the window's
// text check both).
struct StandIn {
    const char* face;     // lower case
    const char* family;
    double share;
};
constexpr StandIn kStandIns[] = {
    {"tempus sans itc", "Comic Neue", 0.92},
    {"ms serif", "Liberation Serif", 0.9},
    {"ms sans serif", "Liberation Sans", 0.85},
};

const StandIn* StandInFor(const std::string& face) {
    const std::string f = tk::Lower(face);
    for (const StandIn& s : kStandIns)
        if (f == s.face) return &s;
    return nullptr;
}

}  // namespace

FontCache::FontCache() {
    if (!TTF_WasInit()) TTF_Init();
    ++gCaches;
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (--gCaches == 0) FcFini();
}

int FontCache::StandInPixels(const tk::Font& font) {
    const StandIn* s = StandInFor(font.face);
    return std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0 * (s ? s->share : 1.0))));
}

std::string FontCache::FreeFamily(const std::string& face) {
    const StandIn* s = StandInFor(face);
    return s ? s->family : face;
}

std::string FontCache::MatchFile(const std::string& family, bool bold, int* index, bool* isBold) {
    if (!FcInit()) return "";
    FcPattern* pat = FcPatternCreate();
    if (!pat) return "";
    if (!family.empty()) FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) return "";
    std::string file;
    FcChar8* s = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &s) == FcResultMatch && s) file = reinterpret_cast<const char*>(s);
    int idx = 0, weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_INDEX, 0, &idx);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternDestroy(match);
    if (index) *index = idx;
    if (isBold) *isBold = weight >= FC_WEIGHT_DEMIBOLD;
    return file;
}

TTF_Font* FontCache::get(const tk::Font& font) {
    int px = StandInPixels(font);
    Key key{font.face, px, font.bold, font.underline};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;

    TTF_Font* f = nullptr;
    bool haveBold = false;
    // The stand-in first, then whatever fontconfig offers as a default.
    for (const std::string& family : {FreeFamily(font.face), std::string("sans-serif"), std::string()}) {
        int index = 0;
        std::string file = MatchFile(family, font.bold, &index, &haveBold);
        if (file.empty()) continue;
        f = TTF_OpenFontIndex(file.c_str(), px, index);
        if (f) break;
    }
    if (!f) {
        static bool told = false;
        if (!told) std::fprintf(stderr, "mossgrave: no font found for \"%s\"; text is not drawn\n", font.face.c_str());
        told = true;
    } else {
        int style = TTF_STYLE_NORMAL;
        if (font.bold && !haveBold) style |= TTF_STYLE_BOLD;   // a face with no bold cut is emboldened
        if (font.underline) style |= TTF_STYLE_UNDERLINE;
        TTF_SetFontStyle(f, style);
        // Light hinting keeps the faces' own advance widths, so captions laid out for the
        // design's fonts still fit their labels; placing glyphs between whole pixels
        // keeps the letters of the small sizes evenly spaced.
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT_SUBPIXEL);
    }
    fonts_[key] = f;
    return f;
}

}  // namespace sdlb
