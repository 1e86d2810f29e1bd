// A small software painter for the generated pictures: a float colour canvas
// with coverage, anti-aliased shapes from signed distances, value noise and
// the output as an uncompressed 24-bit BMP. Everything is deterministic: the
// only randomness is a hash of integer coordinates and a seed.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/image.h"

namespace assetgen {

// A colour with components 0..1.
struct Rgb {
    float r = 0, g = 0, b = 0;
};
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(float k, Rgb a) { return a * k; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Rgb Mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }
// 0xRRGGBB.
constexpr Rgb Hex(std::uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
}
inline float Luma(Rgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Smooth(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Noise: integer hash to [0,1), smooth value noise and its fractal sum.
float Hash(int x, int y, int seed);
float Hash1(int x, int seed);
float Noise(float x, float y, int seed);
float Fbm(float x, float y, int octaves, int seed);
// Distance to the nearest of jittered cell points (cells of size 1), and the
// id of that cell, for cobbles, cracks and scales.
struct Cell {
    float d1, d2;   // nearest and second nearest distance
    int id;
};
Cell Voronoi(float x, float y, int seed);

// A paint: a solid colour or a colour that varies over the picture.
using Shader = std::function<Rgb(float x, float y)>;
struct Paint {
    Paint(Rgb c) : solid(c) {}
    Paint(Shader s) : shader(std::move(s)) {}
    template <class F, class = decltype(std::declval<F>()(0.0f, 0.0f))>
    Paint(F f) : shader(Shader(std::move(f))) {}
    Rgb at(float x, float y) const { return shader ? shader(x, y) : solid; }
    Rgb solid;
    Shader shader;
};

// Pixels with straight (not premultiplied) colour and an alpha coverage.
class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h, Rgb fill = {}, float alpha = 1);
    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Rgb& at(int x, int y) { return c_[static_cast<size_t>(y) * w_ + x]; }
    const Rgb& at(int x, int y) const { return c_[static_cast<size_t>(y) * w_ + x]; }
    float& alpha(int x, int y) { return a_[static_cast<size_t>(y) * w_ + x]; }
    float alpha(int x, int y) const { return a_[static_cast<size_t>(y) * w_ + x]; }

    // Puts col over the pixel with coverage a.
    void blend(int x, int y, Rgb col, float a);
    void set(int x, int y, Rgb col) {
        if (inside(x, y)) at(x, y) = col, alpha(x, y) = 1;
    }
    // Every pixel through f(x, y, colour) -> colour.
    void apply(const std::function<Rgb(int, int, Rgb)>& f);
    // Another canvas over this one at (dx, dy), its alpha times opacity.
    void draw(const Canvas& src, int dx, int dy, float opacity = 1);
    // Scaled copy (box filter when shrinking, bilinear when growing).
    Canvas scaled(int w, int h) const;
    Canvas flippedX() const;
    Canvas region(int x, int y, int w, int h) const;
    // Opaque picture: transparent parts over the colour given.
    tk::Image image(Rgb under = {}) const;

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgb> c_;
    std::vector<float> a_;
};

// Signed distances (negative inside).
float SdCircle(float px, float py, float cx, float cy, float r);
float SdEllipse(float px, float py, float cx, float cy, float rx, float ry);
float SdBox(float px, float py, float x0, float y0, float x1, float y1, float round = 0);
float SdSegment(float px, float py, float ax, float ay, float bx, float by);
struct Pt {
    float x, y;
};
float SdPolygon(float px, float py, const std::vector<Pt>& poly);

// Fills where sdf < 0 inside the box [x0,x1) x [y0,y1), anti-aliased.
void FillSdf(Canvas& c, float x0, float y0, float x1, float y1, const std::function<float(float, float)>& sdf,
             const Paint& p, float alpha = 1);
void FillRect(Canvas& c, float x0, float y0, float x1, float y1, const Paint& p, float alpha = 1, float round = 0);
void FillCircle(Canvas& c, float cx, float cy, float r, const Paint& p, float alpha = 1);
void FillEllipse(Canvas& c, float cx, float cy, float rx, float ry, const Paint& p, float alpha = 1);
void FillPoly(Canvas& c, const std::vector<Pt>& poly, const Paint& p, float alpha = 1);
// A stroke of the given width with round ends.
void Line(Canvas& c, float ax, float ay, float bx, float by, float width, const Paint& p, float alpha = 1);
// A stroke whose width changes from wa to wb.
void Taper(Canvas& c, float ax, float ay, float bx, float by, float wa, float wb, const Paint& p, float alpha = 1);
// An outline of the given width around an sdf shape.
void StrokeSdf(Canvas& c, float x0, float y0, float x1, float y1, const std::function<float(float, float)>& sdf,
               float width, const Paint& p, float alpha = 1);
// A soft glow or shadow: alpha falls off from the centre.
void Glow(Canvas& c, float cx, float cy, float rx, float ry, Rgb col, float alpha);
// Dark outline around everything with alpha (for sprites and small pictures).
void Outline(Canvas& c, Rgb col, float strength = 1);
// Vertical gradient fill.
void VGradient(Canvas& c, int y0, int y1, Rgb top, Rgb bottom);

// Writes the picture as a 24-bit BMP file named name in dir.
void Save(const std::string& dir, const std::string& name, const tk::Image& img);
void Save(const std::string& dir, const std::string& name, const Canvas& c);

}  // namespace assetgen
