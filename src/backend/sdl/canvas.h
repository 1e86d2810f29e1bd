// A software drawing surface with a clip rectangle: filled rectangles, pixels,
// lines, 3D edges, pictures and text. Everything the window shows is drawn here.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

#include "toolkit/control.h"

namespace tk {
struct Image;
}

namespace sdlb {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    static Rgb Of(tk::Color c) { return {tk::RedOf(c), tk::GreenOf(c), tk::BlueOf(c)}; }
    bool operator==(const Rgb&) const = default;
};

// The classic desktop colours of frames, buttons, menus and selections.
namespace sys {
constexpr Rgb kFace{212, 208, 200};
constexpr Rgb kLight{255, 255, 255};
constexpr Rgb kLightFace{233, 231, 227};
constexpr Rgb kShadow{128, 128, 128};
constexpr Rgb kDarkShadow{64, 64, 64};
constexpr Rgb kHighlight{10, 36, 106};
constexpr Rgb kHighlightText{255, 255, 255};
constexpr Rgb kGrayText{128, 128, 128};
constexpr Rgb kWindow{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
}  // namespace sys

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b);
bool Empty(const SDL_Rect& r);
bool Contains(const SDL_Rect& r, int x, int y);

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Surface* surface() const { return surface_; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    // The clip rectangle; a Clip narrows it for its lifetime.
    const SDL_Rect& clip() const { return clip_; }
    class Clip {
    public:
        Clip(Canvas& c, const SDL_Rect& r);
        ~Clip();
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;

    private:
        Canvas& c_;
        SDL_Rect saved_;
    };

    void fill(const SDL_Rect& r, Rgb c);
    void pixel(int x, int y, Rgb c);
    void hline(int x1, int x2, int y, Rgb c);
    void vline(int x, int y1, int y2, Rgb c);
    void line(int x1, int y1, int x2, int y2, Rgb c);
    // A 2-pixel edge: sunken (text boxes, lists, picture boxes) or raised (buttons).
    void sunken(const SDL_Rect& r);
    void raised(const SDL_Rect& r);
    void pushed(const SDL_Rect& r);
    // The 7 by 7 check mark with its top-left at (x, y).
    void tick(int x, int y, Rgb c);
    // Picture at (x, y), unscaled, clipped.
    void image(const tk::Image& img, int x, int y);

    // Text (UTF-8) with its top-left at (x, y). Returns its width.
    int text(TTF_Font* font, const std::string& utf8, int x, int y, Rgb c);
    // Disabled text: a white copy one pixel down-right under a grey one.
    void embossed(TTF_Font* font, const std::string& utf8, int x, int y);
    // Text in its colour while enabled, embossed while disabled.
    void label(TTF_Font* font, const std::string& utf8, int x, int y, Rgb c, bool enabled);
    static int textWidth(TTF_Font* font, const std::string& utf8);
    static int lineHeight(TTF_Font* font);

private:
    void applyClip();
    SDL_Surface* rendered(TTF_Font* font, const std::string& utf8, Rgb c);

    SDL_Surface* surface_;
    SDL_Rect clip_;

    // Rendered text, kept while it is drawn again and again.
    struct Entry {
        SDL_Surface* surface;
        std::list<std::string>::iterator age;
    };
    std::unordered_map<std::string, Entry> textCache_;
    std::list<std::string> ages_;
};

}  // namespace sdlb
