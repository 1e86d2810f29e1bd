/*
 * Keeps one 32-bit ARGB surface and draws everything onto it through SDL, with a clip rectangle
 * that every drawing call honours. Filled rectangles, lines and 3D edges all reduce to fill or
 * pixel, so they are clipped the same way. Clip objects narrow the rectangle and restore it when
 * they go, so they must nest. Text is rendered once per font, colour and string and kept in a
 * cache of at most 1024 surfaces, least recently used first to go.
 */
#include "backend/sdl/canvas.h"

#include <algorithm>
#include <cstdlib>

#include "toolkit/image.h"

namespace sdlb {

// Overlapping part of two rectangles; disjoint ones give zero width or height, e.g. {0,0,10,10}
// and {20,0,5,5} give {20,0,0,5}.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    int x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
    int x2 = std::min(a.x + a.w, b.x + b.w), y2 = std::min(a.y + a.h, b.y + b.h);
    return {x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
}

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool Contains(const SDL_Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

// Without a surface nothing can be drawn, so the program stops here.
Canvas::Canvas(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        SDL_Log("mossgrave: cannot create the drawing surface: %s", SDL_GetError());
        std::abort();
    }
    clip_ = {0, 0, width, height};
    applyClip();
}

Canvas::~Canvas() {
    for (auto& [key, e] : textCache_) SDL_FreeSurface(e.surface);
    SDL_FreeSurface(surface_);
}

void Canvas::applyClip() { SDL_SetClipRect(surface_, &clip_); }

// Saves the current clip and narrows it, so a nested Clip can never widen what an outer one
// allowed; the destructor puts the saved one back, hence Clips must end in the reverse order of
// their making.
Canvas::Clip::Clip(Canvas& c, const SDL_Rect& r) : c_(c), saved_(c.clip_) {
    c_.clip_ = Intersect(c_.clip_, r);
    c_.applyClip();
}

Canvas::Clip::~Clip() {
    c_.clip_ = saved_;
    c_.applyClip();
}

static Uint32 Map(SDL_Surface* s, Rgb c) { return SDL_MapRGB(s->format, c.r, c.g, c.b); }

void Canvas::fill(const SDL_Rect& r, Rgb c) {
    if (Empty(r)) return;
    SDL_FillRect(surface_, &r, Map(surface_, c));
}

void Canvas::pixel(int x, int y, Rgb c) {
    // The clip always lies within the surface, so this single test also keeps the write inside the
    // pixel buffer.
    if (!Contains(clip_, x, y)) return;
    auto* row = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch;
    reinterpret_cast<Uint32*>(row)[x] = Map(surface_, c);
}

// Both ends are drawn, in either order: hline(5, 2, y) fills x 2 to 5, four pixels.
void Canvas::hline(int x1, int x2, int y, Rgb c) {
    if (x2 < x1) std::swap(x1, x2);
    fill({x1, y, x2 - x1 + 1, 1}, c);
}

void Canvas::vline(int x, int y1, int y2, Rgb c) {
    if (y2 < y1) std::swap(y1, y2);
    fill({x, y1, 1, y2 - y1 + 1}, c);
}

void Canvas::line(int x1, int y1, int x2, int y2, Rgb c) {
    if (y1 == y2) return hline(x1, x2, y1, c);
    if (x1 == x2) return vline(x1, y1, y2, c);
    // Bresenham's line for slanted lines: err tracks the distance from the true line, and each
    // step moves in x, y or both. From (0,0) to (4,2) it lights (0,0), (1,1), (2,1), (3,2), (4,2).
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        pixel(x1, y1, c);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

// Top and left stop one pixel short so the bottom-right colour owns both far corners: for
// {0,0,10,4} the top runs x 0 to 8, the bottom and right reach (9,3).
static void Edge(Canvas& cv, const SDL_Rect& r, Rgb topLeft, Rgb bottomRight) {
    if (Empty(r)) return;
    int x2 = r.x + r.w - 1, y2 = r.y + r.h - 1;
    cv.hline(r.x, x2 - 1, r.y, topLeft);
    cv.vline(r.x, r.y, y2 - 1, topLeft);
    cv.hline(r.x, x2, y2, bottomRight);
    cv.vline(x2, r.y, y2, bottomRight);
}

static SDL_Rect Inset(const SDL_Rect& r, int n) { return {r.x + n, r.y + n, r.w - 2 * n, r.h - 2 * n}; }

void Canvas::sunken(const SDL_Rect& r) {
    Edge(*this, r, sys::kShadow, sys::kLight);
    // The inner edge sits one pixel inside the outer one, giving the 2-pixel frame.
    Edge(*this, Inset(r, 1), sys::kDarkShadow, sys::kFace);
}

void Canvas::raised(const SDL_Rect& r) {
    Edge(*this, r, sys::kLight, sys::kDarkShadow);
    Edge(*this, Inset(r, 1), sys::kLightFace, sys::kShadow);
}

void Canvas::pushed(const SDL_Rect& r) {
    Edge(*this, r, sys::kDarkShadow, sys::kDarkShadow);
    Edge(*this, Inset(r, 1), sys::kShadow, sys::kShadow);
}

void Canvas::tick(int x, int y, Rgb c) {
    // Each of the 7 columns is a 3-pixel stroke starting this many rows down, so the mark fills
    // rows 0 to 6.
    static const int kTop[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int k = 0; k < 7; ++k) vline(x + k, y + kTop[k], y + kTop[k] + 2, c);
}

void Canvas::image(const tk::Image& img, int x, int y) {
    if (img.width <= 0 || img.height <= 0) return;
    // The surface only wraps the picture's pixels for the length of the blit, so the image must
    // outlive this call.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(img.pixels.data()), img.width,
                                                        img.height, 32, img.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    // With no blending the picture's pixels replace the canvas's, alpha included.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_Rect dst{x, y, img.width, img.height};
    SDL_BlitSurface(s, nullptr, surface_, &dst);
    SDL_FreeSurface(s);
}

SDL_Surface* Canvas::rendered(TTF_Font* font, const std::string& utf8, Rgb c) {
    if (!font || utf8.empty()) return nullptr;
    // The key joins the font pointer's bytes, the three colour bytes and the text, so the same
    // string in another font or colour is cached apart.
    std::string key;
    key.reserve(utf8.size() + 24);
    key.append(reinterpret_cast<const char*>(&font), sizeof font);
    key += static_cast<char>(c.r), key += static_cast<char>(c.g), key += static_cast<char>(c.b);
    key += utf8;
    auto it = textCache_.find(key);
    if (it != textCache_.end()) {
        // A hit moves its key to the front of ages_, which runs from most to least recently used.
        ages_.splice(ages_.begin(), ages_, it->second.age);
        return it->second.surface;
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{c.r, c.g, c.b, 255});
    if (!s) return nullptr;
    // Blending lets the antialiased edges of the glyphs mix with what is under them.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    ages_.push_front(key);
    textCache_[key] = {s, ages_.begin()};
    // Past 1024 entries the least recently used surfaces are freed; a returned surface may
    // therefore be freed by a later call and must be used at once.
    while (ages_.size() > 1024) {
        auto old = textCache_.find(ages_.back());
        SDL_FreeSurface(old->second.surface);
        textCache_.erase(old);
        ages_.pop_back();
    }
    return s;
}

int Canvas::text(TTF_Font* font, const std::string& utf8, int x, int y, Rgb c) {
    SDL_Surface* s = rendered(font, utf8, c);
    if (!s) return 0;
    SDL_Rect dst{x, y, s->w, s->h};
    SDL_BlitSurface(s, nullptr, surface_, &dst);
    return s->w;
}

void Canvas::embossed(TTF_Font* font, const std::string& utf8, int x, int y) {
    text(font, utf8, x + 1, y + 1, sys::kLight);
    // The white copy is drawn first so the grey one covers all but its lower-right fringe.
    text(font, utf8, x, y, sys::kGrayText);
}

void Canvas::label(TTF_Font* font, const std::string& utf8, int x, int y, Rgb c, bool enabled) {
    if (enabled) {
        text(font, utf8, x, y, c);
    } else {
        embossed(font, utf8, x, y);
    }
}

int Canvas::textWidth(TTF_Font* font, const std::string& utf8) {
    if (!font || utf8.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

int Canvas::lineHeight(TTF_Font* font) { return font ? TTF_FontHeight(font) : 0; }

}  // namespace sdlb
