#include "backend/sdl/fonts.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdio>

#include "toolkit/text.h"

namespace sdlb {

namespace {
int gCaches = 0;   // fontconfig is released when the last cache goes
}

FontCache::FontCache() {
    if (!TTF_WasInit()) TTF_Init();
    ++gCaches;
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (--gCaches == 0) FcFini();
}

int FontCache::PixelSize(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

std::string FontCache::FreeFamily(const std::string& face) {
    std::string f = tk::Lower(face);
    if (f == "tempus sans itc") return "Comic Neue";
    if (f == "ms serif") return "Liberation Serif";
    if (f == "ms sans serif") return "Liberation Sans";
    return face;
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
    int px = std::max(1, PixelSize(font.points));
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
        // design's fonts still fit their labels.
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    fonts_[key] = f;
    return f;
}

}  // namespace sdlb
