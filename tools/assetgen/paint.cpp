/*
 * Integer hashing feeds value noise, fractal noise and jittered-cell distances, and those in turn
 * feed shaders and textures. A Canvas keeps straight colour and coverage in two parallel row-major
 * arrays, and every shape, line, glow and outline ends in Canvas::blend, so the rules for
 * compositing live in one method. Shapes are described as signed-distance functions, which FillSdf
 * turns into one-pixel anti-aliased coverage over a bounding box clipped to the canvas. A finished
 * canvas is flattened over a background colour into a tk::Image and written as a 24-bit BMP.
 */
#include "paint.h"

#include <cstdio>
#include <stdexcept>

namespace assetgen {

float Hash(int x, int y, int seed) {
    // Each input is multiplied by its own odd constant and the results are XOR-ed, then xor-shifts
    // and multiplies alternate so neighbouring coordinates give unrelated bits; unsigned
    // arithmetic wraps, so negative or large inputs are well defined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                      static_cast<std::uint32_t>(seed) * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // The low 24 bits divided by 2^24 give a value in [0,1) that a float holds exactly.
    return (h & 0xFFFFFF) / 16777216.0f;
}

// One-dimensional form: y is held at a fixed value so a single index and a seed give a [0,1)
// value.
float Hash1(int x, int seed) { return Hash(x, 0x5bd1e995, seed); }

// Value noise: hashes the four lattice corners around (x, y) and blends them bilinearly, so the
// result is continuous and stays in [0,1); floor rather than truncation keeps negative coordinates
// on the lower corner.
float Noise(float x, float y, int seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Smoothstep easing flattens the slope at lattice lines so cell borders show no creases; for
    // example x = 2.25 gives ix = 2 and tx = 0.25, eased to 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
    float c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return Lerp(Lerp(a, b, tx), Lerp(c, d, tx), ty);
}

// Sums octaves, halving the amplitude and nearly doubling the frequency each time, and gives each
// octave its own seed; dividing by the summed weights keeps the result in [0,1), so four octaves
// divide by 0.9375. Callers pass at least one octave, because norm is the sum of the weights.
float Fbm(float x, float y, int octaves, int seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * Noise(x, y, seed + i * 131);
        norm += amp;
        // The factor 2.03 and the offsets keep successive octaves from lining up on the same
        // lattice points.
        x = x * 2.03f + 17.1f;
        y = y * 2.03f + 5.3f;
        amp *= 0.5f;
    }
    return sum / norm;
}

// Each integer cell holds one point jittered into [0.15, 0.85) of the cell, and the 3 by 3 block
// around the sample always contains the nearest points; d2 - d1 is small near the boundary between
// two cells, which suits cracks and mortar.
Cell Voronoi(float x, float y, int seed) {
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    // The starting distance of 9 exceeds any distance inside the searched block, so the first
    // candidate always replaces it.
    Cell r{9, 9, 0};
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            int cx = ix + i, cy = iy + j;
            float px = cx + 0.15f + 0.7f * Hash(cx, cy, seed);
            // A different seed for y makes the x and y jitter independent.
            float py = cy + 0.15f + 0.7f * Hash(cx, cy, seed + 7);
            float d = std::hypot(px - x, py - y);
            if (d < r.d1) {
                r.d2 = r.d1;
                r.d1 = d;
                r.id = cx * 7919 + cy * 104729;
            } else if (d < r.d2) {
                r.d2 = d;
            }
        }
    return r;
}

// New canvases are opaque unless an alpha of 0 is passed, which is how scaled and region start
// fully transparent.
Canvas::Canvas(int w, int h, Rgb fill, float alpha)
    : w_(w), h_(h), c_(static_cast<size_t>(w) * h, fill), a_(static_cast<size_t>(w) * h, alpha) {}

// Porter-Duff "over" in straight alpha: the output coverage is a + da(1 - a), and the colour is
// weighted and then divided by it. Red at 0.5 over opaque blue gives oa = 1 and an even mix; over
// a fully transparent pixel it gives oa = 0.5 and pure red, so the colour under transparency never
// leaks in. Pixels off the canvas and coverage at or below 0 are ignored, and coverage above 1 is
// clamped.
void Canvas::blend(int x, int y, Rgb col, float a) {
    if (!inside(x, y) || a <= 0) return;
    if (a > 1) a = 1;
    size_t i = static_cast<size_t>(y) * w_ + x;
    float da = a_[i];
    float oa = a + da * (1 - a);
    if (oa <= 0) return;
    c_[i] = (col * a + c_[i] * (da * (1 - a))) * (1 / oa);
    a_[i] = oa;
}

// f sees the current colour only; alpha stays as it was.
void Canvas::apply(const std::function<Rgb(int, int, Rgb)>& f) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) at(x, y) = f(x, y, at(x, y));
}

// Clipping comes from blend, so src may hang off any edge of this canvas.
void Canvas::draw(const Canvas& src, int dx, int dy, float opacity) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) blend(x + dx, y + dy, src.at(x, y), src.alpha(x, y) * opacity);
}

// sx and sy are source pixels per output pixel. When neither axis grows, a box filter averages the
// source rectangle [x*sx, (x+1)*sx), at least one pixel wide; otherwise it samples bilinearly. In
// both cases colour is weighted by alpha so transparent neighbours do not darken edges, and alpha
// is the weighted mean. Shrinking 100 to 25 wide gives sx = 4, so output column 3 averages source
// columns 12 to 15.
Canvas Canvas::scaled(int w, int h) const {
    Canvas out(w, h, {}, 0);
    float sx = static_cast<float>(w_) / w, sy = static_cast<float>(h_) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb acc{};
            float aa = 0, n = 0;
            if (sx >= 1 && sy >= 1) {
                int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
                int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
                for (int j = y0; j < y1 && j < h_; ++j)
                    for (int i = x0; i < x1 && i < w_; ++i) {
                        float a = alpha(i, j);
                        acc = acc + at(i, j) * a;
                        aa += a;
                        n += 1;
                    }
            } else {
                // Pixel centres are aligned: with sx = 0.5, output x = 0 maps to fx = -0.25, so ix
                // = -1 and tx = 0.75, and both samples clamp to column 0.
                float fx = (x + 0.5f) * sx - 0.5f, fy = (y + 0.5f) * sy - 0.5f;
                int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
                float tx = fx - ix, ty = fy - iy;
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < 2; ++i) {
                        int px = std::clamp(ix + i, 0, w_ - 1), py = std::clamp(iy + j, 0, h_ - 1);
                        float wgt = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
                        float a = alpha(px, py) * wgt;
                        acc = acc + at(px, py) * a;
                        aa += a;
                        n += wgt;
                    }
            }
            // Fully transparent outputs keep black with alpha 0.
            if (aa > 0) out.at(x, y) = acc * (1 / aa);
            out.alpha(x, y) = n > 0 ? aa / n : 0;
        }
    return out;
}

Canvas Canvas::flippedX() const {
    // The default fill is opaque, but every pixel is overwritten below.
    Canvas out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            out.at(w_ - 1 - x, y) = at(x, y);
            out.alpha(w_ - 1 - x, y) = alpha(x, y);
        }
    return out;
}

// Parts of the requested rectangle outside the source stay transparent black rather than being
// clamped.
Canvas Canvas::region(int x0, int y0, int w, int h) const {
    Canvas out(w, h, {}, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside(x0 + x, y0 + y)) {
                out.at(x, y) = at(x0 + x, y0 + y);
                out.alpha(x, y) = alpha(x0 + x, y0 + y);
            }
    return out;
}

static std::uint32_t Byte(float v) {
    // Clamps to [0,1] and rounds to the nearest of 0..255.
    int i = static_cast<int>(std::lround(Clamp01(v) * 255.0f));
    return static_cast<std::uint32_t>(i);
}

tk::Image Canvas::image(Rgb under) const {
    tk::Image img;
    img.width = w_;
    img.height = h_;
    img.pixels.resize(static_cast<size_t>(w_) * h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            // Flattens over under by coverage; the packed pixel is 0xFFRRGGBB with the top byte
            // always set.
            Rgb c = Mix(under, at(x, y), Clamp01(alpha(x, y)));
            img.pixels[static_cast<size_t>(y) * w_ + x] = 0xFF000000u | Byte(c.r) << 16 | Byte(c.g) << 8 | Byte(c.b);
        }
    return img;
}

float SdCircle(float px, float py, float cx, float cy, float r) { return std::hypot(px - cx, py - cy) - r; }

// Scales the point so the ellipse becomes a unit circle; k is the scaled radius, so the sign is
// exact. For rx = 10, ry = 5 and an offset of (20, 0): k = 2, g = 0.1, and the result is 10, which
// is exact along an axis.
float SdEllipse(float px, float py, float cx, float cy, float rx, float ry) {
    float dx = (px - cx) / rx, dy = (py - cy) / ry;
    float k = std::sqrt(dx * dx + dy * dy);
    // At the centre the gradient vanishes, so the smaller radius is returned as the depth.
    if (k < 1e-6f) return -std::min(rx, ry);
    // First-order distance: value over gradient length.
    float gx = dx / rx, gy = dy / ry;
    float g = std::sqrt(gx * gx + gy * gy) / k;
    return (k - 1) / std::max(g, 1e-6f);
}

// Rounded box: the half extents shrink by round and the result is then reduced by round, which
// turns the corners into quarter circles. For the box 0..10 with round 0 and point (15, 5): dx =
// 5, dy = -5, giving 5.
float SdBox(float px, float py, float x0, float y0, float x1, float y1, float round) {
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    float hx = (x1 - x0) / 2 - round, hy = (y1 - y0) / 2 - round;
    float dx = std::fabs(px - cx) - hx, dy = std::fabs(py - cy) - hy;
    float ox = std::max(dx, 0.0f), oy = std::max(dy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(dx, dy), 0.0f) - round;
}

// Projects onto the segment, clamps to its ends and measures the distance to that point; a
// zero-length segment measures to the point itself. The value is unsigned, so callers subtract a
// radius.
float SdSegment(float px, float py, float ax, float ay, float bx, float by) {
    float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
    float l2 = bax * bax + bay * bay;
    float h = l2 > 0 ? Clamp01((pax * bax + pay * bay) / l2) : 0;
    return std::hypot(pax - bax * h, pay - bay * h);
}

// Takes the smallest squared distance to any edge, then applies a sign from a crossing test in
// which each upward or downward edge crossing to one side flips s. The result is negative inside
// for either winding. At least one vertex is required, since v[0] seeds d.
float SdPolygon(float px, float py, const std::vector<Pt>& v) {
    size_t n = v.size();
    float d = (px - v[0].x) * (px - v[0].x) + (py - v[0].y) * (py - v[0].y);
    float s = 1;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        float wx = px - v[i].x, wy = py - v[i].y;
        float l2 = ex * ex + ey * ey;
        float h = l2 > 0 ? Clamp01((wx * ex + wy * ey) / l2) : 0;
        float bx = wx - ex * h, by = wy - ey * h;
        d = std::min(d, bx * bx + by * by);
        bool c1 = py >= v[i].y, c2 = py < v[j].y, c3 = ex * wy > ey * wx;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// Coverage is 0.5 minus the distance at the pixel centre, clamped: 1 from half a pixel inside, 0
// from half a pixel outside, and 0.5 exactly on the edge. The box grows by one pixel before
// clipping so that ramp is not cut off.
void FillSdf(Canvas& c, float x0, float y0, float x1, float y1, const std::function<float(float, float)>& sdf,
             const Paint& p, float alpha) {
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int ix1 = std::min(c.width(), static_cast<int>(std::ceil(x1)) + 1);
    int iy1 = std::min(c.height(), static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            float cov = Clamp01(0.5f - sdf(fx, fy));
            if (cov > 0) c.blend(x, y, p.at(fx, fy), cov * alpha);
        }
}

void FillRect(Canvas& c, float x0, float y0, float x1, float y1, const Paint& p, float alpha, float round) {
    FillSdf(c, x0, y0, x1, y1, [&](float x, float y) { return SdBox(x, y, x0, y0, x1, y1, round); }, p, alpha);
}

void FillCircle(Canvas& c, float cx, float cy, float r, const Paint& p, float alpha) {
    FillSdf(c, cx - r, cy - r, cx + r, cy + r, [&](float x, float y) { return SdCircle(x, y, cx, cy, r); }, p,
            alpha);
}

void FillEllipse(Canvas& c, float cx, float cy, float rx, float ry, const Paint& p, float alpha) {
    FillSdf(c, cx - rx, cy - ry, cx + rx, cy + ry, [&](float x, float y) { return SdEllipse(x, y, cx, cy, rx, ry); },
            p, alpha);
}

void FillPoly(Canvas& c, const std::vector<Pt>& poly, const Paint& p, float alpha) {
    // Fewer than three points cannot enclose an area, so nothing is drawn.
    if (poly.size() < 3) return;
    float x0 = poly[0].x, x1 = x0, y0 = poly[0].y, y1 = y0;
    for (const Pt& q : poly) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    FillSdf(c, x0, y0, x1, y1, [&](float x, float y) { return SdPolygon(x, y, poly); }, p, alpha);
}

// Subtracting the half width from the segment distance gives a capsule, which produces the round
// ends.
void Line(Canvas& c, float ax, float ay, float bx, float by, float width, const Paint& p, float alpha) {
    float r = width / 2;
    FillSdf(c, std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
            [&](float x, float y) { return SdSegment(x, y, ax, ay, bx, by) - r; }, p, alpha);
}

// Like Line, but the radius is interpolated along the projected position h; the box uses the
// larger half width so the wide end fits.
void Taper(Canvas& c, float ax, float ay, float bx, float by, float wa, float wb, const Paint& p, float alpha) {
    float r = std::max(wa, wb) / 2;
    float bax = bx - ax, bay = by - ay, l2 = bax * bax + bay * bay;
    FillSdf(c, std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
            [&](float x, float y) {
                float h = l2 > 0 ? Clamp01(((x - ax) * bax + (y - ay) * bay) / l2) : 0;
                return std::hypot(x - ax - bax * h, y - ay - bay * h) - Lerp(wa, wb, h) / 2;
            },
            p, alpha);
}

// |sdf| - r is a band centred on the shape's boundary, half inside and half outside, so the box
// grows by r on each side.
void StrokeSdf(Canvas& c, float x0, float y0, float x1, float y1, const std::function<float(float, float)>& sdf,
               float width, const Paint& p, float alpha) {
    float r = width / 2;
    FillSdf(c, x0 - r, y0 - r, x1 + r, y1 + r, [&](float x, float y) { return std::fabs(sdf(x, y)) - r; }, p, alpha);
}

// Weight (1 - d)^2 reaches 0 at the ellipse edge; halfway out it is alpha * 0.25. rx and ry must
// be nonzero.
void Glow(Canvas& c, float cx, float cy, float rx, float ry, Rgb col, float alpha) {
    int x0 = std::max(0, static_cast<int>(cx - rx)), x1 = std::min(c.width(), static_cast<int>(cx + rx) + 1);
    int y0 = std::max(0, static_cast<int>(cy - ry)), y1 = std::min(c.height(), static_cast<int>(cy + ry) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            float d = 1 - std::sqrt(dx * dx + dy * dy);
            if (d > 0) c.blend(x, y, col, alpha * d * d);
        }
}

// Works from a copy so outline pixels added in this pass do not spread further. A pixel that is
// not nearly opaque takes the strongest neighbour coverage, with diagonals weighted by 0.6. If
// that beats its own coverage, the pixel becomes col at that strength, and its original content is
// blended back on top so soft edges keep their colour. A transparent pixel beside an opaque one
// ends at alpha strength; one touching only diagonally ends at 0.6 * strength.
void Outline(Canvas& c, Rgb col, float strength) {
    Canvas src = c;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            float a = src.alpha(x, y);
            if (a >= 0.99f) continue;
            float m = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    if ((i || j) && src.inside(x + i, y + j)) m = std::max(m, src.alpha(x + i, y + j) * ((i && j) ? 0.6f : 1.0f));
            if (m > a) {
                Rgb under = c.at(x, y);
                float ua = a;
                c.at(x, y) = col;
                c.alpha(x, y) = m * strength;
                c.blend(x, y, under, ua);
            }
        }
}

void VGradient(Canvas& c, int y0, int y1, Rgb top, Rgb bottom) {
    for (int y = std::max(0, y0); y < std::min(c.height(), y1); ++y) {
        // t runs from 0 at y0 to 1 at y1 - 1; a one-row span uses the top colour. Rows are clipped
        // to the canvas and set opaque, replacing the pixels rather than blending.
        float t = y1 - 1 > y0 ? static_cast<float>(y - y0) / (y1 - 1 - y0) : 0;
        for (int x = 0; x < c.width(); ++x) c.set(x, y, Mix(top, bottom, t));
    }
}

void Save(const std::string& dir, const std::string& name, const tk::Image& img) {
    std::string path = dir + "/" + name;
    // The whole file is encoded in memory before opening, and a failed open throws runtime_error
    // naming the path.
    std::string bytes = tk::EncodeBmp24(img);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Flattens over black, the default under colour.
void Save(const std::string& dir, const std::string& name, const Canvas& c) { Save(dir, name, c.image()); }

}  // namespace assetgen
