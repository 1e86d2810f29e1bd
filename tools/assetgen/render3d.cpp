/*
 * Ray traces a scene of axis-aligned boxes into a picture with a depth buffer. Render sends
 * samples×samples rays through each pixel. Trace finds the nearest box for each ray with the slab
 * test in HitBox. Shade lights the hit with ambient light, diffuse light from each lamp (the
 * shadow rays are Trace calls in any-hit mode), emission and fog. The depth buffer keeps, per
 * pixel, the nearest distance along the view axis among the samples, and Composite uses it to hide
 * sprite pixels that lie behind the scene.
 */
#include "render3d.h"

#include <limits>

namespace assetgen {

// Slab test. t0 starts at 1e-4, so entry points at or behind the origin do not count. sign is -1
// when the ray enters through the lo face of the entry axis and +1 when it enters through the hi
// face, which makes it the outward normal there.
static bool HitBox(const Box& b, V3 o, V3 inv, float tmax, float& t, int& axis, float& sign) {
    float t0 = 1e-4f, t1 = tmax;
    const float* lo = &b.lo.x;
    const float* hi = &b.hi.x;
    const float* oo = &o.x;
    const float* ii = &inv.x;
    int ax = -1;
    float sg = 0;
    for (int a = 0; a < 3; ++a) {
        float ta = (lo[a] - oo[a]) * ii[a];
        float tb = (hi[a] - oo[a]) * ii[a];
        float s = -1;
        if (ta > tb) std::swap(ta, tb), s = 1;
        // The entry axis is the one whose slab is entered last. If the origin lies inside the box,
        // no entry lies past t0 and ax stays -1.
        if (ta > t0) t0 = ta, ax = a, sg = s;
        if (tb < t1) t1 = tb;
        if (t0 > t1) return false;
    }
    if (ax < 0) return false;   // origin inside the box
    t = t0;
    axis = ax;
    sign = sg;
    return true;
}

bool Trace(const Scene& s, V3 o, V3 d, float tmax, Hit& hit, bool anyHit) {
    // Components near zero are clamped to 1e-9 so that the slab products in HitBox stay finite.
    V3 inv{1 / (std::fabs(d.x) > 1e-9f ? d.x : 1e-9f), 1 / (std::fabs(d.y) > 1e-9f ? d.y : 1e-9f),
           1 / (std::fabs(d.z) > 1e-9f ? d.z : 1e-9f)};
    float best = tmax;
    int bi = -1, bax = 0;
    float bs = 0;
    for (size_t i = 0; i < s.boxes.size(); ++i) {
        const Box& b = s.boxes[i];
        if (anyHit && !b.castsShadow) continue;
        float t;
        int ax;
        float sg;
        // Passing best as the limit drops any box farther than the current hit. In any-hit mode,
        // boxes with castsShadow false are skipped, the first hit returns, and hit is left
        // unfilled.
        if (HitBox(b, o, inv, best, t, ax, sg) && t < best) {
            best = t, bi = static_cast<int>(i), bax = ax, bs = sg;
            if (anyHit) return true;
        }
    }
    if (bi < 0) return false;
    const Box& b = s.boxes[bi];
    hit.t = best;
    hit.p = o + d * best;
    hit.n = {};
    (&hit.n.x)[bax] = bs;
    hit.mat = b.mat;
    hit.box = bi;
    hit.lo = b.lo;
    hit.hi = b.hi;
    // The face coordinates are world coordinates: x-facing faces use (z, y), z-facing faces use
    // (x, y), and floors and ceilings use (x, z).
    if (bax == 0) hit.u = hit.p.z, hit.v = hit.p.y;
    else if (bax == 2) hit.u = hit.p.x, hit.v = hit.p.y;
    else hit.u = hit.p.x, hit.v = hit.p.z;
    return true;
}

static Rgb Shade(const Scene& s, const Hit& h, V3 dir) {
    Rgb alb = s.albedo ? s.albedo(h) : Rgb{0.5f, 0.5f, 0.5f};
    V3 n = s.bump ? s.bump(h) : h.n;
    Rgb acc = alb * s.ambient;
    float reach = s.reach ? s.reach(h.p) : 1.0f;
    for (const Light& l : s.lights) {
        V3 to = l.pos - h.p;
        float dist = Len(to);
        V3 ld = to * (1 / dist);
        float ndl = Dot(n, ld);
        if (ndl <= 0) continue;
        if (l.shadows) {
            Hit sh;
            // The shadow ray starts 0.003 off the geometric normal and stops 0.01 short of the
            // light, so neither the surface nor the lamp's spot blocks it.
            if (Trace(s, h.p + h.n * 0.003f, ld, dist - 0.01f, sh, true)) continue;
        }
        // Falloff is 1/(1+(dist/range)²). With range 4 and dist 2, k is 0.5 and att is 0.8. At
        // dist equal to range, att is 0.5.
        float k = dist / l.range;
        float att = 1 / (1 + k * k);
        acc = acc + alb * l.col * (ndl * att * reach);
    }
    if (s.emit) acc = acc + s.emit(h);
    // h.t·|dir.z| is the depth along the view axis, so fog depends on depth and not on ray length.
    float f = std::exp(-s.fog * h.t * std::fabs(dir.z));
    return Mix(s.fogColor, acc, f);
}

Frame Render(const Scene& s, const Camera& cam, int w, int h, int samples) {
    Frame f{Canvas(w, h), std::vector<float>(static_cast<size_t>(w) * h, 1e9f)};
    int n = samples * samples;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb acc{};
            float dmin = std::numeric_limits<float>::max();
            for (int k = 0; k < n; ++k) {
                // A rotated grid of sub-samples.
                float sx = (k % samples + 0.5f) / samples, sy = (k / samples + 0.5f) / samples;
                float jx = sx + (sy - 0.5f) * 0.25f, jy = sy - (sx - 0.5f) * 0.25f;
                // Screen y runs down, so it is negated. z is 1 before normalising.
                V3 d{(x + jx - cam.cx) / cam.focal, -(y + jy - cam.cy) / cam.focal, 1};
                V3 dn = Norm(d);
                Hit hit;
                if (Trace(s, cam.pos, dn, 1e6f, hit)) {
                    acc = acc + Shade(s, hit, dn);
                    // t·dn.z is the distance along the view axis, the same measure Composite
                    // compares against.
                    dmin = std::min(dmin, hit.t * dn.z);
                } else {
                    acc = acc + (s.sky ? s.sky(dn) : s.background);
                }
            }
            f.img.at(x, y) = acc * (1.0f / n);
            f.depth[static_cast<size_t>(y) * w + x] = dmin;
        }
    return f;
}

// A sprite pixel is skipped when it falls off the frame or when the frame is nearer there than
// depth. Its alpha is scaled by opacity.
void Composite(Frame& f, const Canvas& sprite, int x0, int y0, float depth, float opacity) {
    for (int y = 0; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x) {
            int X = x0 + x, Y = y0 + y;
            if (!f.img.inside(X, Y) || f.depthAt(X, Y) < depth) continue;
            f.img.blend(X, Y, sprite.at(x, y), sprite.alpha(x, y) * opacity);
        }
}

}  // namespace assetgen
