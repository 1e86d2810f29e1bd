/*
 * Draws item sprites onto a Canvas with the painting primitives and per-pixel Shader lambdas.
 * MetalShade turns a 0..1 position across a shape into a brightness factor, giving metal a bright
 * side and a dark side; Across feeds it the signed distance from a weapon's axis. DrawWeapon
 * builds that axis from grip to tip and places every part in fractions of its length, while the
 * other routines work from a centre and a size. Shapes are painted in call order, so later calls
 * cover earlier ones and the order of steps inside each routine sets its layering.
 */
#include "things.h"

#include "figures.h"

namespace assetgen {

// Piecewise linear factor: 1.45 at t = 0, 1.05 at t = 0.35, 0.55 at t = 1, continuous at the
// break; t = 0.5 gives 1.05 - 0.5 * 0.15 / 0.65 ≈ 0.93.
Rgb MetalShade(Rgb base, float t) {
    // A polished look: bright rim on one side, dark on the other.
    float k = t < 0.35f ? Lerp(1.45f, 1.05f, t / 0.35f) : Lerp(1.05f, 0.55f, (t - 0.35f) / 0.65f);
    return base * k;
}

namespace {

// A weapon's frame: origin o at the grip, unit direction d toward the tip, unit normal n turned to
// its left, and the grip-to-tip length.
struct Axis {
    Pt o, d, n;
    float len;
    // t is the distance along d and s the distance along n, both in canvas units.
    Pt at(float t, float s) const { return {o.x + d.x * t + n.x * s, o.y + d.y * t + n.y * s}; }
};

Axis MakeAxis(Pt a, Pt b) {
    float dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    // The clamp avoids dividing by zero; coincident points then give zero d and n, so every part
    // is drawn at the grip.
    if (l < 1e-3f) l = 1e-3f;
    return {a, {dx / l, dy / l}, {-dy / l, dx / l}, l};
}

// Metal across a shape: shaded by the side of the axis.
Shader Across(const Axis& ax, Rgb base, float halfWidth) {
    return [ax, base, halfWidth](float x, float y) {
        // Projects the pixel onto the normal and divides by halfWidth (at least 0.5), so the side
        // at -halfWidth maps to t = 0, the brightest shade, and +halfWidth to the darkest.
        float s = ((x - ax.o.x) * ax.n.x + (y - ax.o.y) * ax.n.y) / std::max(0.5f, halfWidth);
        return MetalShade(base, Clamp01(0.5f + 0.5f * s));
    };
}

// t0 and t1 are absolute distances along the axis, not fractions; the line's half-width sets the
// shading span.
void Shaft(Canvas& c, const Axis& a, float t0, float t1, float w, Rgb col) {
    Pt p = a.at(t0, 0), q = a.at(t1, 0);
    Line(c, p.x, p.y, q.x, q.y, w, Across(a, col, w / 2));
}

}  // namespace

void DrawWeapon(Canvas& c, const WeaponLook& w, Pt grip, Pt tip) {
    Axis a = MakeAxis(grip, tip);
    const float L = a.len;
    const float G = w.girth;
    // P takes fractions: t of the length along the axis, s of length times girth across; shaft
    // widths do not use girth.
    auto P = [&](float t, float s) { return a.at(t * L, s * L * G); };
    // Glow appears only when glowStrength is positive; each case calls it before drawing the parts
    // meant to sit over it.
    auto glow = [&](float t) {
        if (w.glowStrength > 0) {
            Pt g = P(t, 0);
            Glow(c, g.x, g.y, L * 0.35f, L * 0.35f, w.glow, w.glowStrength);
        }
    };
    switch (w.kind) {
        case Weapon::Dagger:
        case Weapon::Sword:
        case Weapon::Greatsword: {
            // Blade half-width as a fraction of L * girth: 0.1 for a dagger, 0.075 for a
            // greatsword, 0.06 for a sword; gt, where the guard sits, is further out on a dagger.
            float bw = w.kind == Weapon::Greatsword ? 0.075f : (w.kind == Weapon::Dagger ? 0.1f : 0.06f);
            float gt = w.kind == Weapon::Dagger ? 0.25f : 0.17f;
            glow(0.6f);
            // Pommel and grip.
            Pt pm = P(-0.07f, 0);
            FillCircle(c, pm.x, pm.y, std::max(0.8f, L * 0.035f), w.guard);
            Shaft(c, a, -0.05f * L, gt * L, std::max(1.0f, L * 0.04f), w.handle);
            // Blade.
            std::vector<Pt> blade;
            int n = 12;
            for (int i = 0; i <= n; ++i) {
                float t = gt + (1 - gt) * i / n;
                // Stations i < 10 taper from bw to 0.8125 bw; the last three use 0.7, 0.35 and 0
                // times bw, closing to a point at the tip.
                float half = bw * (i < n - 2 ? 1.0f - 0.25f * i / n : (n - i) * 0.35f);
                // The bend grows with the square of the position along the blade, up to 0.08 at
                // the tip, and is added to both edges so the whole blade curves toward +s.
                float bend = w.curved ? 0.08f * ((t - gt) / (1 - gt)) * ((t - gt) / (1 - gt)) : 0;
                float wave = w.wavy ? 0.018f * std::sin(t * 40) : 0;
                blade.push_back(P(t, half + bend + wave));
            }
            for (int i = n; i >= 0; --i) {
                float t = gt + (1 - gt) * i / n;
                float half = bw * (i < n - 2 ? 1.0f - 0.25f * i / n : (n - i) * 0.35f);
                float bend = w.curved ? 0.08f * ((t - gt) / (1 - gt)) * ((t - gt) / (1 - gt)) : 0;
                float wave = w.wavy ? 0.018f * std::sin(t * 40) : 0;
                // On a curved blade the back edge keeps only 40% of the half-width.
                blade.push_back(P(t, -half * (w.curved ? 0.4f : 1.0f) + bend + wave));
            }
            FillPoly(c, blade, Across(a, w.metal, bw * L));
            // Fuller.
            Pt f0 = P(gt + 0.03f, 0), f1 = P(0.75f, w.curved ? 0.03f : 0);
            Line(c, f0.x, f0.y, f1.x, f1.y, std::max(0.5f, L * 0.012f), w.metal * 0.7f, 0.6f);
            // Guard.
            Pt g0 = P(gt, -0.16f * (w.kind == Weapon::Dagger ? 0.8f : 1.0f)), g1 = P(gt, 0.16f * (w.kind == Weapon::Dagger ? 0.8f : 1.0f));
            Line(c, g0.x, g0.y, g1.x, g1.y, std::max(1.0f, L * 0.04f), Across(a, w.guard, 1));
            break;
        }
        case Weapon::Staff:
        case Weapon::Rod: {
            bool rod = w.kind == Weapon::Rod;
            // A rod's shaft stops at 0.88 with a band at 0.86 and a plain ball; a staff's runs to
            // 0.95 and ends in a shaded orb held by two prongs from 0.9.
            Shaft(c, a, -0.02f * L, (rod ? 0.88f : 0.95f) * L, std::max(1.2f, L * (rod ? 0.045f : 0.04f)), w.handle);
            glow(0.97f);
            Pt t = P(0.96f, 0);
            if (rod) {
                Pt b0 = P(0.86f, -0.05f), b1 = P(0.86f, 0.05f);
                Line(c, b0.x, b0.y, b1.x, b1.y, std::max(1.0f, L * 0.03f), w.guard);
                FillCircle(c, t.x, t.y, std::max(1.0f, L * 0.05f), w.metal);
            } else {
                FillCircle(c, t.x, t.y, std::max(1.0f, L * 0.045f), Across(a, w.metal, L * 0.045f));
                for (float s : {-1.0f, 1.0f}) {
                    Pt q = P(0.9f, s * 0.05f);
                    Line(c, q.x, q.y, t.x, t.y, std::max(0.8f, L * 0.02f), w.handle * 0.8f);
                }
            }
            break;
        }
        case Weapon::Hammer: {
            Shaft(c, a, -0.02f * L, 0.88f * L, std::max(1.2f, L * 0.045f), w.handle);
            glow(0.9f);
            // The head spans 0.78 to 1.0 along and ±0.2 across; the dark line at 0.77 marks where
            // it meets the haft.
            std::vector<Pt> head = {P(0.78f, -0.2f), P(0.78f, 0.2f), P(1.0f, 0.2f), P(1.0f, -0.2f)};
            FillPoly(c, head, Across(a, w.metal, L * 0.2f));
            Pt b0 = P(0.77f, -0.2f), b1 = P(0.77f, 0.2f);
            Line(c, b0.x, b0.y, b1.x, b1.y, std::max(0.6f, L * 0.015f), w.metal * 0.5f, 0.8f);
            break;
        }
        case Weapon::Mace: {
            Shaft(c, a, -0.02f * L, 0.82f * L, std::max(1.2f, L * 0.045f), w.handle);
            glow(0.88f);
            Pt h = P(0.88f, 0);
            // The radius carries girth a second time on top of P; the eight spikes, 1.55 r long at
            // 0.785 rad steps, are drawn first so the ball covers their roots.
            float r = L * 0.11f * G;
            for (int i = 0; i < 8; ++i) {
                float ang = i * 0.785f;
                Pt s{h.x + std::cos(ang) * r * 1.55f, h.y + std::sin(ang) * r * 1.55f};
                Line(c, h.x, h.y, s.x, s.y, std::max(0.6f, r * 0.4f), w.metal * 0.8f);
            }
            FillCircle(c, h.x, h.y, r, Across(a, w.metal, r));
            break;
        }
        case Weapon::Club: {
            Pt p = P(0, 0), q = P(0.95f, 0);
            // The club widens from 0.06 L at the grip to 0.16 L at the end; knots alternate sides
            // at 0.45, 0.57, 0.69 and 0.81.
            Taper(c, p.x, p.y, q.x, q.y, L * 0.06f, L * 0.16f, Across(a, w.handle, L * 0.08f));
            glow(0.85f);
            for (int i = 0; i < 4; ++i) {
                Pt k = P(0.45f + i * 0.12f, (i % 2 ? 1 : -1) * 0.05f);
                FillCircle(c, k.x, k.y, std::max(0.6f, L * 0.025f), w.handle * 0.6f);
            }
            // Studs are skipped when metal is nearly black (channels summing to 0.1 or less) or
            // shares its red channel with the handle.
            if (w.metal.r + w.metal.g + w.metal.b > 0.1f && w.metal.r != w.handle.r) {
                for (int i = 0; i < 5; ++i) {
                    Pt s = P(0.7f + i * 0.06f, (i % 2 ? 1 : -1) * 0.09f);
                    FillCircle(c, s.x, s.y, std::max(0.6f, L * 0.02f), w.metal);
                }
            }
            break;
        }
        case Weapon::Flail: {
            Shaft(c, a, -0.02f * L, 0.5f * L, std::max(1.2f, L * 0.045f), w.handle);
            Pt c0 = P(0.5f, 0);
            // The handle covers half the length; six links from its end to the ball sag by sin(πt)
            // * 0.03 L in canvas y, not along the axis normal.
            Pt ball = P(0.85f, 0.12f);
            for (int i = 0; i <= 5; ++i) {
                float t = i / 5.0f;
                FillCircle(c, Lerp(c0.x, ball.x, t), Lerp(c0.y, ball.y, t) + std::sin(t * 3.14f) * L * 0.03f, std::max(0.5f, L * 0.018f), Hex(0x8a8a8a));
            }
            glow(0.85f);
            float r = L * 0.1f * G;
            for (int i = 0; i < 8; ++i) {
                float ang = i * 0.785f + 0.3f;
                Line(c, ball.x, ball.y, ball.x + std::cos(ang) * r * 1.6f, ball.y + std::sin(ang) * r * 1.6f, std::max(0.6f, r * 0.35f), w.metal * 0.8f);
            }
            FillCircle(c, ball.x, ball.y, r, Across(a, w.metal, r));
            break;
        }
        case Weapon::Axe:
        case Weapon::BigAxe: {
            bool big = w.kind == Weapon::BigAxe;
            Shaft(c, a, -0.02f * L, 0.95f * L, std::max(1.2f, L * 0.045f), w.handle);
            glow(0.8f);
            float bs = big ? 0.3f : 0.22f;
            // The blade lies on the +s side between 0.6 and 1.0; a big axe adds a back blade on -s
            // at 0.8 of the reach, and the last line brightens the cutting edge.
            std::vector<Pt> blade = {P(0.7f, 0.02f), P(0.6f, bs), P(0.74f, bs + 0.04f), P(0.86f, bs + 0.04f), P(1.0f, bs), P(0.9f, 0.02f)};
            FillPoly(c, blade, Across(a, w.metal, L * bs));
            if (big) FillPoly(c, {P(0.72f, -0.02f), P(0.66f, -bs * 0.8f), P(0.95f, -bs * 0.8f), P(0.88f, -0.02f)}, Across(a, w.metal, L * bs));
            Pt e0 = P(0.6f, bs), e1 = P(1.0f, bs);
            Line(c, e0.x, e0.y, e1.x, e1.y, std::max(0.5f, L * 0.012f), w.metal * 1.4f, 0.8f);
            break;
        }
        case Weapon::Spear:
        case Weapon::Halberd:
        case Weapon::Lance: {
            bool lance = w.kind == Weapon::Lance;
            Shaft(c, a, -0.02f * L, 0.82f * L, std::max(1.0f, L * (lance ? 0.04f : 0.03f)), w.handle);
            glow(0.9f);
            // A lance gets a hand guard near the grip and a long cone from 0.5 to the tip; spear
            // and halberd get a short head from 0.8, and the halberd adds a blade on +s.
            if (lance) {
                FillPoly(c, {P(0.05f, -0.08f), P(0.05f, 0.08f), P(0.18f, 0.03f), P(0.18f, -0.03f)}, Across(a, w.guard, L * 0.08f));
                FillPoly(c, {P(0.5f, -0.05f), P(0.5f, 0.05f), P(1.0f, 0)}, Across(a, w.metal, L * 0.05f));
            } else {
                FillPoly(c, {P(0.8f, -0.045f), P(0.8f, 0.045f), P(1.0f, 0)}, Across(a, w.metal, L * 0.045f));
            }
            if (w.kind == Weapon::Halberd)
                FillPoly(c, {P(0.72f, 0.02f), P(0.66f, 0.17f), P(0.86f, 0.19f), P(0.84f, 0.02f)}, Across(a, w.metal, L * 0.17f));
            break;
        }
        case Weapon::Bow: {
            // The bow's belly bends away from the string.
            std::vector<Pt> arc;
            // 17 points bowing 0.16 of L * girth toward +s at the middle; the string below stays
            // on the axis.
            for (int i = 0; i <= 16; ++i) {
                float t = i / 16.0f;
                arc.push_back(P(t, 0.16f * std::sin(t * 3.14159f)));
            }
            for (size_t i = 1; i < arc.size(); ++i) {
                // Dividing by arc.size() (17) gives t from 1/17 to 16/17, so limbs are about 0.034
                // L thick near the middle and about 0.026 L at the ends.
                float t = static_cast<float>(i) / arc.size();
                float wdt = std::max(0.8f, L * (0.035f - 0.02f * std::fabs(t - 0.5f)));
                Line(c, arc[i - 1].x, arc[i - 1].y, arc[i].x, arc[i].y, wdt, w.handle);
            }
            glow(0.5f);
            Pt s0 = P(0.01f, 0), s1 = P(0.99f, 0);
            Line(c, s0.x, s0.y, s1.x, s1.y, std::max(0.5f, L * 0.008f), Hex(0xe8e0c8), 0.9f);
            Pt g = P(0.5f, 0.16f);
            FillCircle(c, g.x, g.y, std::max(0.8f, L * 0.03f), w.guard);
            break;
        }
        case Weapon::Crossbow: {
            Shaft(c, a, 0, 0.95f * L, std::max(1.4f, L * 0.07f), w.handle);
            std::vector<Pt> arc;
            for (int i = 0; i <= 10; ++i) {
                // The prod spans s = -0.35 to 0.35 and bows toward the tip: 0.88 along at s = 0,
                // 0.78 at both ends, where the two strings start on their way to 0.55.
                float s = -0.35f + 0.7f * i / 10;
                arc.push_back(P(0.78f + 0.1f * (1 - (s / 0.35f) * (s / 0.35f)), s));
            }
            for (size_t i = 1; i < arc.size(); ++i) Line(c, arc[i - 1].x, arc[i - 1].y, arc[i].x, arc[i].y, std::max(0.8f, L * 0.035f), w.metal);
            Line(c, arc.front().x, arc.front().y, P(0.55f, 0).x, P(0.55f, 0).y, std::max(0.5f, L * 0.01f), Hex(0xe8e0c8));
            Line(c, arc.back().x, arc.back().y, P(0.55f, 0).x, P(0.55f, 0).y, std::max(0.5f, L * 0.01f), Hex(0xe8e0c8));
            break;
        }
        case Weapon::Nunchuck: {
            // Two sticks leave a gap from 0.42 to 0.58, bridged by four links alternating ±0.02
            // across.
            Shaft(c, a, 0, 0.42f * L, std::max(1.4f, L * 0.06f), w.handle);
            Shaft(c, a, 0.58f * L, L, std::max(1.4f, L * 0.06f), w.handle);
            for (int i = 0; i < 4; ++i) {
                Pt p = P(0.43f + i * 0.045f, (i % 2 ? 0.02f : -0.02f));
                FillCircle(c, p.x, p.y, std::max(0.5f, L * 0.018f), w.metal);
            }
            break;
        }
    }
}

// The last parameter is unused. Smaller y is higher here: the cork sits above the bulb, from cy -
// 0.52h to cy - 0.38h.
void DrawPotion(Canvas& c, float cx, float cy, float h, Rgb liquid, float) {
    // An upright round flask; (cx, cy) is the middle of its height.
    float w = h * 0.62f;
    float bulbY = cy + h * 0.18f, r = w * 0.5f;
    auto glass = [&](float x, float y) {
        // Glass is the union (min) of the bulb circle and a neck box running from cy - 0.42h to
        // the bulb's centre.
        return std::min(SdCircle(x, y, cx, bulbY, r), SdBox(x, y, cx - w * 0.15f, cy - h * 0.42f, cx + w * 0.15f, bulbY));
    };
    FillSdf(c, cx - w, cy - h, cx + w, cy + h, glass, Hex(0xd8e8f0), 0.5f);
    // Liquid is the intersection (max) of a circle at 84% of the bulb radius and the region with y
    // at or below bulbY - 0.45r in value, leaving air at the top of the bulb.
    auto fill = [&](float x, float y) { return std::max(SdCircle(x, y, cx, bulbY, r * 0.84f), (bulbY - r * 0.45f) - y); };
    FillSdf(c, cx - w, cy - h, cx + w, cy + h, fill, [&](float x, float y) {
        // Shading runs along the x + y diagonal of the bulb, from 1.4 down to 0.65 times the
        // liquid colour.
        float t = Clamp01(((x - cx) + (y - bulbY)) / (r * 2) + 0.5f);
        return liquid * (1.4f - 0.75f * t);
    });
    FillRect(c, cx - w * 0.17f, cy - h * 0.52f, cx + w * 0.17f, cy - h * 0.38f, Hex(0x9a7040), 1, 0.5f);
    FillEllipse(c, cx - r * 0.4f, bulbY - r * 0.25f, std::max(0.6f, r * 0.16f), std::max(0.6f, r * 0.24f), Hex(0xffffff), 0.75f);
}

void DrawCoins(Canvas& c, float cx, float cy, float w, float h, Rgb metal, int count, int seed) {
    for (int i = 0; i < count; ++i) {
        float x = cx + (Hash1(i, seed) - 0.5f) * w, y = cy + (Hash1(i, seed + 1) - 0.5f) * h;
        // Heaped towards the middle.
        float pull = 1 - std::fabs(x - cx) / (w * 0.5f);
        y -= pull * h * 0.3f * Hash1(i, seed + 2);
        float r = std::max(1.2f, h * 0.18f);
        // Each coin is a darker copy shifted 0.25 r down as its edge, then the shaded face, then a
        // smaller inner disc; later coins overlap earlier ones.
        FillEllipse(c, x, y + r * 0.25f, r, r * 0.55f, metal * 0.55f);
        FillEllipse(c, x, y, r, r * 0.55f, [&, x, y, r](float px, float py) {
            return MetalShade(metal, Clamp01(0.5f + ((px - x) + (py - y)) / (r * 2)));
        });
        FillEllipse(c, x, y, r * 0.55f, r * 0.28f, metal * 0.85f, 0.8f);
    }
}

void DrawShield(Canvas& c, float cx, float cy, float w, float h, Rgb face, Rgb rim, int emblem) {
    // Emblems of 10 and up make a round shield; otherwise a rounded box over the top half joins an
    // ellipse kept only below y = cy - 0.1h.
    auto shape = [&](float x, float y) {
        if (emblem >= 10) return SdEllipse(x, y, cx, cy, w / 2, h / 2);   // round
        float top = SdBox(x, y, cx - w / 2, cy - h / 2, cx + w / 2, cy, w * 0.08f);
        float point = SdEllipse(x, y, cx, cy - h * 0.1f, w / 2, h * 0.6f);
        return std::min(top, std::max(point, cy - h * 0.1f - y));
    };
    FillSdf(c, cx - w, cy - h, cx + w, cy + h, shape, [&](float x, float y) {
        return face * (1.25f - 0.5f * Clamp01((x - cx + w / 2) / w) - 0.2f * Clamp01((y - cy + h / 2) / h));
    });
    // Adding a positive amount to the distance shrinks the outline, so the rim stroke lies just
    // inside the shield's edge.
    StrokeSdf(c, cx - w, cy - h, cx + w, cy + h, [&](float x, float y) { return shape(x, y) + std::max(0.6f, w * 0.05f); },
              std::max(0.8f, w * 0.08f), rim);
    // Only the last digit picks the device, so emblem 13 is a round shield with a skull; digits 0
    // and 6 to 9 add nothing.
    int e = emblem % 10;
    if (e == 1) {   // a cross
        Line(c, cx, cy - h * 0.3f, cx, cy + h * 0.3f, std::max(0.8f, w * 0.12f), rim);
        Line(c, cx - w * 0.28f, cy - h * 0.05f, cx + w * 0.28f, cy - h * 0.05f, std::max(0.8f, w * 0.12f), rim);
    } else if (e == 2) {   // a boss
        FillCircle(c, cx, cy - h * 0.02f, std::max(0.8f, w * 0.15f), [&](float x, float y) { return MetalShade(rim, Clamp01(0.5f + (x - cx + y - cy) / (w * 0.3f))); });
    } else if (e == 3) {   // a skull
        DrawSkull(c, cx, cy - h * 0.05f, w * 0.2f);
    } else if (e == 4) {   // a lion's head
        FillCircle(c, cx, cy - h * 0.05f, w * 0.22f, Hex(0xc89030));
        FillCircle(c, cx, cy - h * 0.05f, w * 0.13f, Hex(0xe0b050));
    } else if (e == 5) {   // a moon
        FillCircle(c, cx, cy - h * 0.05f, w * 0.2f, Hex(0xf0e8c0));
        // Covering the light disc with an offset disc in the face colour leaves a crescent.
        FillCircle(c, cx + w * 0.08f, cy - h * 0.08f, w * 0.17f, face);
    }
}

void DrawHelmet(Canvas& c, float cx, float cy, float w, float h, Rgb metal, int style) {
    // style: 0 open helm with nasal, 1 cap, 2 horned, 3 closed great helm, 4 hat with brim, 5 crown, 6 hood
    Shader sh = [=](float x, float y) { return MetalShade(metal, Clamp01((x - cx + w / 2) / w * 0.8f + (y - cy + h / 2) / h * 0.4f)); };
    switch (style) {
        case 1:
            // A dome: an ellipse kept where y < cy + 0.2h, with a band across its lower edge.
            FillSdf(c, cx - w, cy - h, cx + w, cy + h, [&](float x, float y) { return std::max(SdEllipse(x, y, cx, cy + h * 0.2f, w / 2, h * 0.7f), y - cy - h * 0.2f); }, sh);
            FillRect(c, cx - w * 0.55f, cy + h * 0.12f, cx + w * 0.6f, cy + h * 0.3f, metal * 0.8f, 1, 1);
            break;
        case 4:
            FillEllipse(c, cx, cy + h * 0.3f, w * 0.6f, h * 0.15f, metal * 0.85f);
            FillSdf(c, cx - w, cy - h, cx + w, cy + h, [&](float x, float y) { return std::max(SdEllipse(x, y, cx, cy + h * 0.3f, w * 0.35f, h * 0.8f), y - cy - h * 0.3f); }, sh);
            FillRect(c, cx - w * 0.36f, cy + h * 0.12f, cx + w * 0.36f, cy + h * 0.25f, Hex(0xd8c060));
            break;
        case 5: {
            std::vector<Pt> crown = {{cx - w / 2, cy + h / 2}, {cx - w / 2, cy - h * 0.1f}, {cx - w * 0.3f, cy + h * 0.15f}, {cx - w * 0.15f, cy - h / 2}, {cx, cy + h * 0.1f}, {cx + w * 0.15f, cy - h / 2}, {cx + w * 0.3f, cy + h * 0.15f}, {cx + w / 2, cy - h * 0.1f}, {cx + w / 2, cy + h / 2}};
            FillPoly(c, crown, sh);
            FillCircle(c, cx, cy + h * 0.25f, std::max(0.8f, w * 0.08f), Hex(0xc02030));
            break;
        }
        case 6:
            FillSdf(c, cx - w, cy - h, cx + w, cy + h, [&](float x, float y) { return SdEllipse(x, y, cx, cy, w / 2, h / 2); }, sh);
            FillEllipse(c, cx + w * 0.05f, cy + h * 0.1f, w * 0.3f, h * 0.3f, Hex(0x0e0a08));
            break;
        default: {
            // The dome is kept where y < cy + 0.45h; a closed helm gets a visor slit and breath
            // line, other styles a nasal bar, all get a rim at 0.42h, and horns come last so they
            // sit over the dome.
            FillSdf(c, cx - w, cy - h, cx + w, cy + h, [&](float x, float y) { return std::max(SdEllipse(x, y, cx, cy + h * 0.25f, w / 2, h * 0.75f), y - cy - h * 0.45f); }, sh);
            if (style == 3) {
                FillRect(c, cx - w * 0.35f, cy - h * 0.02f, cx + w * 0.35f, cy + h * 0.06f, Hex(0x101010));
                Line(c, cx, cy + h * 0.1f, cx, cy + h * 0.4f, std::max(0.5f, w * 0.03f), Hex(0x202020));
            } else {
                Line(c, cx, cy - h * 0.05f, cx, cy + h * 0.45f, std::max(0.8f, w * 0.08f), metal * 0.75f);
            }
            Line(c, cx - w / 2, cy + h * 0.42f, cx + w / 2, cy + h * 0.42f, std::max(0.8f, h * 0.1f), metal * 0.7f);
            if (style == 2) {
                for (float s : {-1.0f, 1.0f}) Taper(c, cx + s * w * 0.45f, cy + h * 0.1f, cx + s * w * 0.8f, cy - h * 0.5f, std::max(1.0f, w * 0.14f), 0.6f, Lit(Hex(0xe8e0c8), cx - w, cx + w));
            }
            break;
        }
    }
}

void DrawArmor(Canvas& c, float cx, float cy, float w, float h, Rgb main, Rgb trim, int style) {
    // style: 0 plate/breastplate, 1 shirt or tunic, 2 robe, 3 vest
    Shader sh = [=](float x, float y) { return main * (1.2f - 0.5f * Clamp01((x - cx + w / 2) / w) - 0.15f * Clamp01((y - cy + h / 2) / h)); };
    // Robes set sl to 0.5, which removes the underarm notch, and widen the hem from 0.3 w to 0.42
    // w.
    float sl = style == 2 ? 0.5f : 0.3f;
    std::vector<Pt> body = {{cx - w * 0.5f, cy - h * 0.35f}, {cx - w * 0.2f, cy - h * 0.5f}, {cx + w * 0.2f, cy - h * 0.5f},
                            {cx + w * 0.5f, cy - h * 0.35f}, {cx + w * 0.5f, cy - h * 0.05f}, {cx + w * sl, cy - h * 0.05f},
                            {cx + w * (style == 2 ? 0.42f : 0.3f), cy + h * 0.5f}, {cx - w * (style == 2 ? 0.42f : 0.3f), cy + h * 0.5f},
                            {cx - w * sl, cy - h * 0.05f}, {cx - w * 0.5f, cy - h * 0.05f}};
    FillPoly(c, body, sh);
    FillPoly(c, {{cx - w * 0.12f, cy - h * 0.5f}, {cx + w * 0.12f, cy - h * 0.5f}, {cx, cy - h * 0.3f}}, Hex(0x1a120c), 0.8f);
    if (style == 0) {
        Line(c, cx, cy - h * 0.3f, cx, cy + h * 0.4f, std::max(0.6f, w * 0.03f), main * 0.6f, 0.8f);
        for (float t : {0.15f, 0.3f}) Line(c, cx - w * 0.28f, cy + h * t, cx + w * 0.28f, cy + h * t, std::max(0.6f, h * 0.03f), main * 0.65f, 0.8f);
    }
    // Every style gets a belt in the trim colour; a vest then lays a front strip over it.
    Line(c, cx - w * 0.3f, cy + h * 0.1f, cx + w * 0.3f, cy + h * 0.1f, std::max(0.8f, h * 0.06f), trim);
    if (style == 3) FillPoly(c, {{cx - w * 0.05f, cy - h * 0.4f}, {cx + w * 0.05f, cy - h * 0.4f}, {cx + w * 0.05f, cy + h * 0.5f}, {cx - w * 0.05f, cy + h * 0.5f}}, trim * 0.8f);
}

void DrawBone(Canvas& c, float ax, float ay, float bx, float by, float t) {
    Rgb bone = Hex(0xe0d4b8);
    Line(c, ax, ay, bx, by, t, Lit(bone, std::min(ax, bx), std::max(ax, bx)));
    float dx = bx - ax, dy = by - ay, l = std::hypot(dx, dy);
    // The unit normal scaled by 0.55 t places two knobs of radius 0.75 t at each end, one on
    // either side, the second 10% darker.
    float nx = -dy / l * t * 0.55f, ny = dx / l * t * 0.55f;
    for (Pt e : {Pt{ax, ay}, Pt{bx, by}}) {
        FillCircle(c, e.x + nx, e.y + ny, t * 0.75f, bone);
        FillCircle(c, e.x - nx, e.y - ny, t * 0.75f, bone * 0.9f);
    }
}

void DrawSkull(Canvas& c, float cx, float cy, float r) {
    Rgb bone = Hex(0xe4d8bc);
    FillCircle(c, cx, cy, r, Lit(bone, cx - r, cx + r));
    FillRect(c, cx - r * 0.55f, cy + r * 0.4f, cx + r * 0.55f, cy + r * 1.05f, bone * 0.9f, 1, r * 0.2f);
    FillCircle(c, cx - r * 0.38f, cy + r * 0.08f, r * 0.27f, Hex(0x1a120c));
    FillCircle(c, cx + r * 0.38f, cy + r * 0.08f, r * 0.27f, Hex(0x1a120c));
    FillPoly(c, {{cx, cy + r * 0.35f}, {cx - r * 0.12f, cy + r * 0.6f}, {cx + r * 0.12f, cy + r * 0.6f}}, Hex(0x2a1e14));
    for (int i = -2; i <= 2; ++i) Line(c, cx + i * r * 0.18f, cy + r * 0.75f, cx + i * r * 0.18f, cy + r * 1.0f, std::max(0.4f, r * 0.06f), Hex(0x6a5a40));
}

void DrawRing(Canvas& c, float cx, float cy, float r, Rgb metal, Rgb gem) {
    // The band is the stroke of an ellipse flattened to 55% height, shaded diagonally by
    // MetalShade; the gem sits above it at cy - 0.6r, with a glow.
    StrokeSdf(c, cx - r * 1.5f, cy - r, cx + r * 1.5f, cy + r, [&](float x, float y) { return SdEllipse(x, y, cx, cy, r, r * 0.55f); },
              std::max(1.0f, r * 0.3f), [&](float x, float y) { return MetalShade(metal, Clamp01(0.5f + (x - cx + y - cy) / (r * 2))); });
    FillCircle(c, cx, cy - r * 0.6f, std::max(1.0f, r * 0.35f), [&](float x, float y) { return gem * (1.4f - 0.8f * Clamp01((x - cx + y - cy + r) / (r * 1.2f))); });
    Glow(c, cx, cy - r * 0.6f, r * 1.2f, r * 1.2f, gem, 0.5f);
}

void DrawBag(Canvas& c, float cx, float cy, float w, float h, Rgb cloth) {
    auto shape = [&](float x, float y) {
        // Body ellipse joined with a neck box; the flap, gold tie and coin glint are painted over
        // it in that order.
        float body = SdEllipse(x, y, cx, cy + h * 0.12f, w / 2, h * 0.38f);
        float neck = SdBox(x, y, cx - w * 0.14f, cy - h * 0.38f, cx + w * 0.14f, cy - h * 0.1f);
        return std::min(body, neck);
    };
    FillSdf(c, cx - w, cy - h, cx + w, cy + h, shape, [&](float x, float y) {
        return cloth * (1.2f - 0.5f * Clamp01((x - cx + w / 2) / w)) * (0.9f + 0.2f * Noise(x * 0.8f, y * 0.8f, 2));
    });
    FillPoly(c, {{cx - w * 0.25f, cy - h * 0.5f}, {cx + w * 0.25f, cy - h * 0.5f}, {cx + w * 0.12f, cy - h * 0.35f}, {cx - w * 0.12f, cy - h * 0.35f}}, cloth * 0.9f);
    Line(c, cx - w * 0.18f, cy - h * 0.22f, cx + w * 0.18f, cy - h * 0.22f, std::max(0.8f, h * 0.06f), Hex(0xc8a040));
    // A glint of coins at the mouth.
    FillEllipse(c, cx, cy - h * 0.42f, w * 0.16f, h * 0.06f, Hex(0xf0c850));
}

}  // namespace assetgen
