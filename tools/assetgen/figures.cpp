/*
 * Paints procedural sprites onto transparent canvases: a configurable person and a set of props,
 * each sized from the requested pixel dimensions. Each painter makes a Canvas and draws filled
 * shapes back to front, so later calls cover earlier ones. Every painter except
 * PaintSquasherEmblem ends with Outline. Most fills use a Lit shader, which shades a colour bright
 * on one side and dark on the other. PaintPerson places everything in a body-unit frame scaled to
 * the output height, and HeldItem draws props at the hand points the arm pass returns. Prop
 * variation comes from Hash1 and Noise, keyed by an index and a seed.
 */
#include "figures.h"

namespace assetgen {

// Returns a shader that scales base by 1.22 at x0, falling linearly to 0.72 at x1. When y1 is
// below 1e8, it also darkens by up to 0.15 from y0 down to y1. For example, halfway across with no
// vertical term the factor is 1.22 - 0.25 = 0.97, and at the bottom-right corner it is 0.57.
Shader Lit(Rgb base, float x0, float x1, float y0, float y1) {
    return [=](float x, float y) {
        // The max(1, …) divisor guards against a zero-width span. A span narrower than one pixel,
        // or a reversed one, is treated as one pixel wide, so t still clamps to 0..1.
        float t = Clamp01((x - x0) / std::max(1.0f, x1 - x0));
        float s = y1 < 1e8f ? Clamp01((y - y0) / std::max(1.0f, y1 - y0)) : 0;
        return base * (1.22f - 0.5f * t - 0.15f * s);
    };
}

namespace {

// Maps body units to pixels: u is horizontal from the centre line cx, v runs downward from top,
// and k is pixels per unit.
struct Frame2 {
    float k, cx, top;
    float X(float u) const { return cx + u * k; }
    float Y(float v) const { return top + v * k; }
};

// Draws the prop so that its grip sits at the hand point (hx, hy), with every size in body units
// through k. leftSide only changes which way the sword leans. Held::None and any other value draw
// nothing.
void HeldItem(Canvas& c, const Frame2& f, Held what, float hx, float hy, bool leftSide) {
    float k = f.k;
    switch (what) {
        case Held::Mug: {
            FillRect(c, hx - 3 * k, hy - 5 * k, hx + 3 * k, hy + 2 * k, Lit(Hex(0x8a8a90), hx - 3 * k, hx + 3 * k), 1, 0.6f * k);
            StrokeSdf(c, hx + 2 * k, hy - 4 * k, hx + 6 * k, hy + 1 * k,
                      [&](float x, float y) { return SdEllipse(x, y, hx + 3.5f * k, hy - 1.5f * k, 2.2f * k, 2.5f * k); },
                      1.0f * k, Hex(0x5a5a60));
            FillEllipse(c, hx, hy - 5 * k, 3.2f * k, 1.4f * k, Hex(0xf0e8d0));
            break;
        }
        case Held::Staff: {
            // The shaft runs from 42 units below the hand to 48 above it, and the glowing orb is
            // set 50 units up, just past the shaft's end.
            Line(c, hx, hy + 42 * k, hx, hy - 48 * k, 2.2f * k, Lit(Hex(0x6a4424), hx - 1.1f * k, hx + 1.1f * k));
            Glow(c, hx, hy - 50 * k, 10 * k, 10 * k, Hex(0x80e0ff), 0.9f);
            FillCircle(c, hx, hy - 50 * k, 2.6f * k, Hex(0xc0f4ff));
            break;
        }
        case Held::Sword: {
            // The blade tip leans 6 units outward from the body, so a sword in the left hand tilts
            // left.
            float dir = leftSide ? -1.0f : 1.0f;
            float tx = hx + dir * 6 * k, ty = hy - 36 * k;
            Taper(c, hx, hy - 3 * k, tx, ty, 2.6f * k, 0.6f * k, Lit(Hex(0xd8dce4), hx - 2 * k, hx + 4 * k));
            Line(c, hx - 4 * k, hy - 2.5f * k, hx + 4 * k, hy - 3.5f * k, 1.6f * k, Hex(0x8a6a30));
            Line(c, hx, hy - 2 * k, hx - dir * 0.4f * k, hy + 4 * k, 1.4f * k, Hex(0x4a3020));
            break;
        }
        case Held::Dagger: {
            Taper(c, hx, hy - 2 * k, hx + 1.5f * k, hy - 12 * k, 2.2f * k, 0.5f * k, Lit(Hex(0xd0d4dc), hx - 1 * k, hx + 2 * k));
            Line(c, hx - 2.5f * k, hy - 2 * k, hx + 2.5f * k, hy - 2 * k, 1.2f * k, Hex(0x6a5030));
            break;
        }
        case Held::Cloth: {
            FillPoly(c, {{hx - 2 * k, hy}, {hx + 3 * k, hy}, {hx + 4 * k, hy + 10 * k}, {hx - 1 * k, hy + 11 * k}},
                     Lit(Hex(0xe8e4d8), hx - 2 * k, hx + 4 * k));
            break;
        }
        case Held::Coin: FillCircle(c, hx, hy - 2 * k, 2 * k, Hex(0xf0c040)); break;
        default: break;
    }
}

}  // namespace

Canvas PaintPerson(const PersonLook& L, int h) {
    // A wizard hat reaches v = -17, so the frame gets 16 extra units of height. top = (units -
    // 100) * k puts v = 0 at 18k for a wizard and 2k otherwise. For h = 204 with no wizard hat, k
    // = 2, w = 128 and top = 4, and the boot soles at v = 99.5 land at 203.
    const float units = L.hat == Hat::Wizard ? 118.0f : 102.0f;
    const float k = h / units;
    // The figure is designed within u = -32..32, and ceil keeps the canvas at least that wide.
    const int w = static_cast<int>(std::ceil(64 * k));
    Canvas c(w, h, {}, 0);
    Frame2 f{k, w / 2.0f, (units - 100) * k};
    auto X = [&](float u) { return f.X(u); };
    auto Y = [&](float v) { return f.Y(v); };
    const float sh = L.broad ? 16 : 13;   // half the shoulders
    // All body parts shade across the same span, so the torso, legs and arms light consistently
    // instead of each piece getting its own gradient.
    const float bodyL = X(-sh - 4), bodyR = X(sh + 4);

    // Legs and boots, or the hem of a robe.
    if (!L.robe) {
        // side -1 is the figure's left and +1 its right. Because the extra 1.5 units go on the
        // right edge of each boot, the left boot spans u -11 to -3.5 and the right one 2 to 12.5.
        for (float side : {-1.0f, 1.0f}) {
            Taper(c, X(side * 5.5f), Y(52), X(side * 6.5f), Y(92), 9 * k, 7 * k, Lit(L.legs, bodyL, bodyR));
            FillRect(c, X(side * 6.5f - 4.5f), Y(89), X(side * 6.5f + 4.5f + (side > 0 ? 1.5f : -1.5f)), Y(99.5f),
                     Lit(L.boots, bodyL, bodyR), 1, 1.5f * k);
        }
    } else {
        // The feet are drawn first and the robe laid over them. They reach v = 100.7 against the
        // hem at 98, so only the toes show below it.
        for (float side : {-1.0f, 1.0f})
            FillEllipse(c, X(side * 6), Y(98.5f), 5 * k, 2.2f * k, L.boots);
        FillPoly(c, {{X(-sh), Y(22)}, {X(sh), Y(22)}, {X(sh + 7), Y(98)}, {X(-sh - 7), Y(98)}},
                 Lit(L.tunic, X(-sh - 7), X(sh + 7), Y(22), Y(98)));
        // Folds.
        for (float u : {-8.0f, -2.0f, 5.0f})
            Line(c, X(u * 0.6f), Y(55), X(u), Y(97), 1.2f * k, L.tunic * 0.65f, 0.8f);
        // The trim band sits over the bottom 3 units of the hem at 0.9 opacity.
        FillRect(c, X(-sh - 7), Y(95), X(sh + 7), Y(98), L.trim, 0.9f);
    }
    // Torso.
    FillPoly(c, {{X(-sh), Y(21)}, {X(sh), Y(21)}, {X(sh - 3), Y(52)}, {X(-sh + 3), Y(52)}}, Lit(L.tunic, bodyL, bodyR, Y(21), Y(52)));
    // Without a robe, this hip band bridges the torso's bottom edge at v = 52 and the leg tops.
    if (!L.robe) {
        FillPoly(c, {{X(-sh + 3), Y(50)}, {X(sh - 3), Y(50)}, {X(sh - 1), Y(58)}, {X(-sh + 1), Y(58)}}, Lit(L.tunic * 0.9f, bodyL, bodyR));
    }
    // Collar trim and belt.
    FillPoly(c, {{X(-5), Y(21)}, {X(5), Y(21)}, {X(0), Y(29)}}, L.trim * 0.9f);
    // The belt is drawn after the torso and hip band so it covers their seam, and the buckle is
    // drawn over its middle.
    FillRect(c, X(-sh + 2.5f), Y(47), X(sh - 2.5f), Y(51), Hex(0x3a2618));
    FillRect(c, X(-2), Y(46.5f), X(2), Y(51.5f), Hex(0xc8a040));
    if (L.apron) {
        FillPoly(c, {{X(-9), Y(28)}, {X(9), Y(28)}, {X(12), Y(80)}, {X(-12), Y(80)}}, Lit(L.apronCol, X(-12), X(12)));
        Line(c, X(-9), Y(28), X(-4), Y(21), 1 * k, L.apronCol * 0.8f);
        Line(c, X(9), Y(28), X(4), Y(21), 1 * k, L.apronCol * 0.8f);
        FillRect(c, X(-5), Y(55), X(5), Y(64), L.apronCol * 0.85f, 1, 1 * k);
    }
    // Neck.
    FillRect(c, X(-2.8f), Y(15), X(2.8f), Y(23), L.skin * 0.85f);

    // Arms: upper arm from the shoulder, then the forearm by pose.
    const float armW = (L.broad ? 8.5f : 6.5f) * k;
    // Draws one arm and returns its hand point for HeldItem and the hand circles. With crossed
    // arms the hand lands 7 units past the centre on the opposite side. An empty hand or one
    // holding cloth hangs at v = 56 outside the shoulder. Any other held item raises the hand to v
    // = 50 just inside the shoulder.
    auto arm = [&](float side, Held held) {
        float sx = X(side * (sh - 1)), sy = Y(24);
        float ex = X(side * (sh + 3)), ey = Y(40);
        float hx, hy;
        if (L.armsCrossed) hx = X(-side * 7), hy = Y(39);
        else if (held == Held::None || held == Held::Cloth) hx = X(side * (sh + 3.5f)), hy = Y(56);
        else hx = X(side * (sh - 2)), hy = Y(50);
        // Broad figures without a robe get bare arms in skin colour. All other figures get tunic
        // sleeves.
        Rgb sleeve = L.broad && !L.robe ? L.skin : L.tunic;
        Line(c, sx, sy, ex, ey, armW, Lit(sleeve, bodyL, bodyR));
        Line(c, ex, ey, hx, hy, armW * 0.9f, Lit(L.broad && !L.robe ? L.skin : sleeve, bodyL, bodyR));
        // Robes add a cuff just above the hand point.
        if (L.robe) FillEllipse(c, hx, hy - 2 * k, armW * 0.7f, 2.5f * k, L.trim * 0.9f);
        return Pt{hx, hy};
    };
    Pt lh = arm(-1, L.left);
    Pt rh = arm(1, L.right);
    // Items are drawn after both arms but before the hands, so the hand circle covers the grip.
    // Crossed arms draw no items at all.
    if (!L.armsCrossed) HeldItem(c, f, L.left, lh.x, lh.y, true);
    if (!L.armsCrossed) HeldItem(c, f, L.right, rh.x, rh.y, false);
    for (Pt hp : {lh, rh}) FillCircle(c, hp.x, hp.y, 3.2f * k, Lit(L.skin, hp.x - 3 * k, hp.x + 3 * k));

    // Hood behind the head.
    if (L.hat == Hat::Hood) {
        // The hood is painted before the head so it frames it from behind, and its lower part
        // drapes onto the shoulders.
        FillEllipse(c, X(0), Y(12), 10 * k, 12 * k, Lit(L.hatCol, X(-10), X(10)));
        FillPoly(c, {{X(-10), Y(14)}, {X(10), Y(14)}, {X(sh + 1), Y(26)}, {X(-sh - 1), Y(26)}}, Lit(L.hatCol, bodyL, bodyR));
    }
    // Head.
    FillEllipse(c, X(0), Y(11), 6.4f * k, 7.8f * k, Lit(L.skin, X(-6), X(6)));
    // The right ear uses a darker factor (0.7 against 0.8) to follow Lit's bright-left, dark-right
    // shading.
    FillEllipse(c, X(-6.2f), Y(12), 1.4f * k, 2.2f * k, L.skin * 0.8f);
    FillEllipse(c, X(6.2f), Y(12), 1.4f * k, 2.2f * k, L.skin * 0.7f);
    // Hair is skipped for bald figures and under a hood, which would hide it.
    if (!L.bald && L.hat != Hat::Hood) {
        FillSdf(c, X(-8), Y(1), X(8), Y(12),
                [&](float x, float y) {
                    // This is the intersection of an ellipse with the region above a brow line.
                    // The line sits at v = 7.5 within 4.5 units of centre and drops to v = 11.5
                    // further out, so the hair comes down as sideburns beside the face.
                    return std::max(SdEllipse(x, y, X(0), Y(8.5f), 7.2f * k, 6.8f * k), y - Y(7.5f) - (std::fabs(x - X(0)) > 4.5f * k ? 4 * k : 0));
                },
                Lit(L.hair, X(-7), X(7)));
    }
    // Face.
    float ey = Y(11);
    // For each eye, draws the white, then the pupil, then a brow. Under a hood the brow's outer
    // end rises 0.6 units. Bald figures get skin-toned brows.
    for (float side : {-1.0f, 1.0f}) {
        FillEllipse(c, X(side * 2.6f), ey, 1.2f * k, 0.9f * k, Hex(0xf4f0e8));
        FillCircle(c, X(side * 2.5f), ey, 0.7f * k, Hex(0x20160e));
        Line(c, X(side * 1.2f), Y(8.6f), X(side * 4.2f), Y(8.8f - (L.hat == Hat::Hood ? 0.6f : 0)), 0.9f * k,
             L.bald ? L.skin * 0.55f : L.hair * 0.8f);
    }
    // A short slanted nose line and a flat mouth line at v = 16 follow.
    Line(c, X(0.3f), Y(11.5f), X(0.9f), Y(14), 1.0f * k, L.skin * 0.7f);
    Line(c, X(-2), Y(16), X(2), Y(16), 0.9f * k, Hex(0x7a3a2a));
    if (L.beard) {
        // The beard polygon covers the lower face, including the mouth drawn above it.
        FillPoly(c, {{X(-6.3f), Y(11.5f)}, {X(-3.5f), Y(15)}, {X(3.5f), Y(15)}, {X(6.3f), Y(11.5f)}, {X(5.5f), Y(20)}, {X(0), Y(28)}, {X(-5.5f), Y(20)}},
                 Lit(L.beardCol, X(-6), X(6)));
        // The mouth is redrawn on top of the beard in a dark beard shade so it stays visible.
        Line(c, X(-2.5f), Y(16.3f), X(2.5f), Y(16.3f), 0.9f * k, L.beardCol * 0.55f);
    }
    // Hats.
    switch (L.hat) {
        // The cone bends to a tip at v = -17, the reason for the taller 118-unit frame. A brim
        // ellipse, a trim band and three small stars are then laid over it.
        case Hat::Wizard:
            FillPoly(c, {{X(-7.5f), Y(5)}, {X(7.5f), Y(5)}, {X(4), Y(-9)}, {X(9), Y(-17)}, {X(-1), Y(-8)}}, Lit(L.hatCol, X(-8), X(8)));
            FillEllipse(c, X(0), Y(5), 12 * k, 2.6f * k, Lit(L.hatCol * 0.9f, X(-12), X(12)));
            FillPoly(c, {{X(-6.5f), Y(2)}, {X(6.5f), Y(2)}, {X(6.8f), Y(4)}, {X(-6.8f), Y(4)}}, L.trim);
            for (Pt s : {Pt{-2.5f, -2}, Pt{2.5f, -6}, Pt{1, 0.5f}}) FillCircle(c, X(s.x), Y(s.y), 0.9f * k, Hex(0xf0e070));
            break;
        case Hat::Cap:
            FillEllipse(c, X(0), Y(4.5f), 7.2f * k, 4.2f * k, Lit(L.hatCol, X(-7), X(7)));
            FillRect(c, X(-7.5f), Y(4.5f), X(7.5f), Y(6.5f), L.hatCol * 0.8f);
            break;
        case Hat::Headband:
            FillRect(c, X(-6.6f), Y(5.5f), X(6.6f), Y(7.8f), L.hatCol);
            Line(c, X(6), Y(7), X(10), Y(12), 1.4f * k, L.hatCol);
            break;
        case Hat::Hood:
            // The hood's rim shades the brow.
            FillSdf(c, X(-8), Y(1), X(8), Y(9), [&](float x, float y) { return SdEllipse(x, y, X(0), Y(5), 7.2f * k, 4.5f * k); },
                    L.hatCol * 0.75f);
            break;
        default: break;
    }
    // Applied last, so the outline follows the combined silhouette of every layer.
    Outline(c, Hex(0x140c08), 0.9f);
    return c;
}

Canvas PaintSkeletonPile(int w, int h, int seed) {
    Canvas c(w, h, {}, 0);
    Rgb bone = Hex(0xd8ccb0);
    for (int i = 0; i < 7; ++i) {
        float x = w * (0.15f + 0.7f * Hash1(i, seed)), y = h * (0.55f + 0.35f * Hash1(i, seed + 1));
        float a = Hash1(i, seed + 2) * 3.1f, l = w * (0.12f + 0.1f * Hash1(i, seed + 3));
        float x1 = x + std::cos(a) * l, y1 = y + std::sin(a) * l * 0.4f;
        Line(c, x, y, x1, y1, h * 0.07f, Lit(bone, 0, static_cast<float>(w)));
        FillCircle(c, x, y, h * 0.06f, bone);
        FillCircle(c, x1, y1, h * 0.06f, bone);
    }
    // Ribs.
    for (int i = 0; i < 4; ++i) {
        float x = w * 0.35f + i * w * 0.05f;
        // max with h*0.7 - py keeps only the part of each ellipse below 0.7h, so each rib is a
        // curved arc. The four ribs are spaced 0.05w apart.
        StrokeSdf(c, x - w * 0.08f, h * 0.35f, x + w * 0.08f, h * 0.8f,
                  [&](float px, float py) { return std::max(SdEllipse(px, py, x, h * 0.72f, w * 0.05f, h * 0.3f), h * 0.7f - py); },
                  h * 0.04f, bone * 0.9f);
    }
    // The skull.
    float sx = w * 0.72f, sy = h * 0.55f, r = h * 0.2f;
    FillCircle(c, sx, sy, r, Lit(bone, sx - r, sx + r));
    // A jaw block hangs below the skull, then two dark eye sockets are set slightly below its
    // centre.
    FillRect(c, sx - r * 0.6f, sy + r * 0.4f, sx + r * 0.6f, sy + r * 1.1f, bone * 0.9f, 1, r * 0.2f);
    FillCircle(c, sx - r * 0.38f, sy + r * 0.05f, r * 0.26f, Hex(0x1a120c));
    FillCircle(c, sx + r * 0.38f, sy + r * 0.05f, r * 0.26f, Hex(0x1a120c));
    Outline(c, Hex(0x1a120c), 0.7f);
    return c;
}

// Fills a barrel whose sides bulge out, with eight shaded staves, four hoops and a lid.
Canvas PaintBarrel(int w, int h, int seed) {
    Canvas c(w, h, {}, 0);
    float cx = w / 2.0f;
    // The signed distance is a box whose half-width depends on height. It is 0.5w at mid-height
    // and 0.43w at the top and bottom. For w = 40 that is 20 px in the middle and 17.2 px at the
    // ends.
    auto body = [&](float x, float y) {
        float t = (y - h * 0.5f) / (h * 0.5f);
        float half = w * 0.5f * (0.86f + 0.14f * (1 - t * t));
        return std::max(std::fabs(x - cx) - half, std::fabs(y - h * 0.5f) - h * 0.5f);
    };
    FillSdf(c, 0, 0, w, h, body, [&](float x, float y) {
        float u = (x - cx) / (w * 0.5f);
        // u runs from -1 to 1 across the barrel, so (u + 1) * 4 spans 0..8 and gives eight staves.
        // Each stave takes a tint from Hash1 of its index.
        int stave = static_cast<int>(std::floor((u + 1) * 4));
        Rgb base = Mix(Hex(0x7a4e2a), Hex(0x6a4022), Hash1(stave, seed));
        float shade = 1.15f - 0.55f * (u + 1) / 2 - 0.3f * u * u;
        // Pixels within 0.06 of a whole stave boundary are darkened to 0.6, which draws the seams.
        float seam = std::fabs((u + 1) * 4 - std::round((u + 1) * 4)) < 0.06f ? 0.6f : 1.0f;
        return base * (shade * seam) * (0.9f + 0.2f * Noise(x * 0.3f, y * 0.05f, seed));
    });
    // Each hoop is a band of half-thickness 0.025h, intersected with the body so it follows the
    // bulge.
    for (float t : {0.14f, 0.4f, 0.6f, 0.86f})
        FillSdf(c, 0, h * t - 3, w, h * t + 3,
                [&](float x, float y) { return std::max(body(x, y), std::fabs(y - h * t) - h * 0.025f); },
                Lit(Hex(0x3a3634), 0, static_cast<float>(w)));
    FillEllipse(c, cx, h * 0.02f + 2, w * 0.42f, h * 0.05f, Hex(0x4a3018));
    Outline(c, Hex(0x140c08), 0.8f);
    return c;
}

// The fire is painted first so the pot covers its upper part. The pot body, rim, contents, a glow
// and four bubbles follow in that order.
Canvas PaintCauldron(int w, int h) {
    Canvas c(w, h, {}, 0);
    float cx = w / 2.0f;
    // Fire beneath.
    for (int i = 0; i < 6; ++i) {
        float x = cx - w * 0.25f + i * w * 0.1f;
        // Six flames alternate between two tip heights. Each blends from the first colour at the
        // canvas bottom to the second colour a quarter of the height above it.
        FillPoly(c, {{x - w * 0.06f, h * 0.98f}, {x + w * 0.06f, h * 0.98f}, {x + w * 0.01f, h * (0.72f + 0.05f * (i % 2))}},
                 [&](float, float y) { return Mix(Hex(0xffe070), Hex(0xff5010), Clamp01((h - y) / (h * 0.25f))); });
    }
    FillEllipse(c, cx, h * 0.58f, w * 0.42f, h * 0.3f, Lit(Hex(0x2a2a2e), cx - w * 0.42f, cx + w * 0.42f));
    FillEllipse(c, cx, h * 0.33f, w * 0.44f, h * 0.09f, Hex(0x3a3a40));
    FillEllipse(c, cx, h * 0.33f, w * 0.38f, h * 0.065f, Hex(0x50d060));
    Glow(c, cx, h * 0.25f, w * 0.5f, h * 0.3f, Hex(0x70ff80), 0.6f);
    for (int i = 0; i < 4; ++i) FillCircle(c, cx - w * 0.2f + i * w * 0.13f, h * (0.2f - 0.04f * (i % 2)), w * 0.03f, Hex(0xa0ffa0), 0.8f);
    Outline(c, Hex(0x0a0a0a), 0.6f);
    return c;
}

// The width is h / 2 in integer division. A post and a crossbar go down first, then the straw body
// with noise, two binding bands, a round head and a target ring.
Canvas PaintDummy(int h) {
    int w = h / 2;
    Canvas c(w, h, {}, 0);
    float cx = w / 2.0f;
    Line(c, cx, h * 0.2f, cx, h * 0.99f, w * 0.08f, Lit(Hex(0x6a4424), cx - 3, cx + 3));
    Line(c, cx - w * 0.42f, h * 0.33f, cx + w * 0.42f, h * 0.33f, w * 0.07f, Lit(Hex(0x6a4424), 0, static_cast<float>(w)));
    FillEllipse(c, cx, h * 0.44f, w * 0.26f, h * 0.18f, [&](float x, float y) {
        return Lit(Hex(0xc8a860), cx - w * 0.26f, cx + w * 0.26f)(x, y) * (0.85f + 0.3f * Noise(x * 0.8f, y * 0.15f, 4));
    });
    for (float t : {0.34f, 0.5f}) Line(c, cx - w * 0.24f, h * t, cx + w * 0.24f, h * t, 1.5f, Hex(0x6a4a2a));
    FillCircle(c, cx, h * 0.16f, w * 0.16f, Lit(Hex(0xc8a860), cx - w * 0.16f, cx + w * 0.16f));
    // Target marks.
    StrokeSdf(c, cx - 8, h * 0.4f, cx + 8, h * 0.5f, [&](float x, float y) { return SdCircle(x, y, cx, h * 0.45f, w * 0.1f); }, 2,
              Hex(0xa02020));
    Outline(c, Hex(0x140c08), 0.8f);
    return c;
}

// Paints a stone basin: block walls, a base shadow, a rim, a noisy water surface and seven small
// flecks.
Canvas PaintBasin(int w, int h) {
    Canvas c(w, h, {}, 0);
    float cx = w / 2.0f;
    FillRect(c, cx - w * 0.46f, h * 0.35f, cx + w * 0.46f, h * 0.95f,
             [&](float x, float y) {
                 // The block id combines the column (width 0.12w) and the row (height 0.2h). Hash1
                 // of that id then picks each block's shade between the two stones.
                 int blk = static_cast<int>(x / (w * 0.12f)) + static_cast<int>(y / (h * 0.2f)) * 7;
                 Rgb base = Mix(Hex(0x8a8272), Hex(0x6a645a), Hash1(blk, 3));
                 return Lit(base, cx - w * 0.46f, cx + w * 0.46f)(x, y);
             });
    FillEllipse(c, cx, h * 0.95f, w * 0.46f, h * 0.07f, Hex(0x5a544a));
    FillEllipse(c, cx, h * 0.35f, w * 0.48f, h * 0.16f, Hex(0x9a9282));
    FillEllipse(c, cx, h * 0.36f, w * 0.42f, h * 0.12f, [&](float x, float y) {
        float n = Noise(x * 0.2f, y * 0.6f, 8);
        return Mix(Hex(0x1a3a4a), Hex(0x3a6a7a), n);
    });
    // The fleck positions come from fixed Hash1 seeds 5 and 6, not from a caller seed, and their
    // sizes are in raw pixels.
    for (int i = 0; i < 7; ++i)
        FillEllipse(c, cx - w * 0.3f + Hash1(i, 5) * w * 0.6f, h * (0.31f + Hash1(i, 6) * 0.1f), 2.2f, 1.2f, Hex(0xd08a40), 0.9f);
    Outline(c, Hex(0x140c08), 0.7f);
    return c;
}

// Draws 60 random straw strokes first as a bed. The coins, button, thimble, cheese wedge and spool
// are then layered over them.
Canvas PaintJunkPile(int w, int h, int seed) {
    Canvas c(w, h, {}, 0);
    // Straw.
    for (int i = 0; i < 60; ++i) {
        float x = Hash1(i, seed) * w, y = h * (0.6f + 0.4f * Hash1(i, seed + 1));
        float a = Hash1(i, seed + 2) * 3.14f;
        Line(c, x, y, x + std::cos(a) * w * 0.08f, y + std::sin(a) * h * 0.05f, 1.2f, Mix(Hex(0xc8a850), Hex(0x8a7030), Hash1(i, seed + 3)));
    }
    // Coins, a button, a thimble, a cheese rind and a spool.
    for (int i = 0; i < 6; ++i) {
        float x = w * (0.1f + 0.8f * Hash1(i, seed + 9)), y = h * (0.72f + 0.2f * Hash1(i, seed + 10));
        FillEllipse(c, x, y, w * 0.05f, h * 0.035f, Lit(Hex(0xe0b040), x - w * 0.05f, x + w * 0.05f));
    }
    float bx = w * 0.25f, by = h * 0.6f;
    FillCircle(c, bx, by, h * 0.14f, Lit(Hex(0xb03030), bx - h * 0.14f, bx + h * 0.14f));
    // The four button holes sit on the diagonals, 0.04h from the button's centre.
    for (Pt p : {Pt{-1, -1}, Pt{1, -1}, Pt{-1, 1}, Pt{1, 1}}) FillCircle(c, bx + p.x * h * 0.04f, by + p.y * h * 0.04f, h * 0.02f, Hex(0x4a1010));
    float tx = w * 0.6f;
    FillPoly(c, {{tx - w * 0.06f, h * 0.82f}, {tx + w * 0.06f, h * 0.82f}, {tx + w * 0.045f, h * 0.45f}, {tx - w * 0.045f, h * 0.45f}},
             Lit(Hex(0xb8b8c0), tx - w * 0.06f, tx + w * 0.06f));
    FillEllipse(c, tx, h * 0.45f, w * 0.045f, h * 0.04f, Hex(0x9a9aa2));
    float cx = w * 0.82f;
    FillPoly(c, {{cx - w * 0.1f, h * 0.85f}, {cx + w * 0.1f, h * 0.85f}, {cx + w * 0.02f, h * 0.55f}},
             Lit(Hex(0xf0c850), cx - w * 0.1f, cx + w * 0.1f));
    float sx = w * 0.43f;
    FillRect(c, sx - w * 0.05f, h * 0.5f, sx + w * 0.05f, h * 0.8f, Lit(Hex(0x3060a0), sx - w * 0.05f, sx + w * 0.05f));
    FillRect(c, sx - w * 0.07f, h * 0.46f, sx + w * 0.07f, h * 0.52f, Hex(0x8a6a40));
    FillRect(c, sx - w * 0.07f, h * 0.78f, sx + w * 0.07f, h * 0.84f, Hex(0x8a6a40));
    Outline(c, Hex(0x140c08), 0.7f);
    return c;
}

// The planks are shaded by Lit and modulated by noise keyed to seed. Two dark slats and a diagonal
// brace go over them, then the goods on top.
Canvas PaintCrate(int w, int h, int seed) {
    Canvas c(w, h, {}, 0);
    FillRect(c, 0, h * 0.25f, w, h, [&](float x, float y) {
        return Lit(Hex(0x7a5a34), 0, static_cast<float>(w))(x, y) * (0.85f + 0.3f * Noise(x * 0.1f, y * 0.6f, seed));
    });
    for (float t : {0.45f, 0.7f}) FillRect(c, 0, h * t, w, h * t + 2, Hex(0x3a2818));
    Line(c, 2, h * 0.28f, w - 2, h - 2, 3, Hex(0x5a4024));
    // Goods on top: a goblet, a necklace, a bottle.
    FillPoly(c, {{w * 0.2f, h * 0.25f}, {w * 0.3f, h * 0.25f}, {w * 0.27f, h * 0.12f}, {w * 0.23f, h * 0.12f}}, Hex(0xd8b040));
    FillEllipse(c, w * 0.25f, h * 0.08f, w * 0.07f, h * 0.06f, Lit(Hex(0xd8b040), w * 0.18f, w * 0.32f));
    FillRect(c, w * 0.62f, h * 0.02f, w * 0.72f, h * 0.25f, Lit(Hex(0x3a7a4a), w * 0.62f, w * 0.72f), 1, 2);
    StrokeSdf(c, w * 0.38f, h * 0.12f, w * 0.58f, h * 0.26f, [&](float x, float y) { return SdEllipse(x, y, w * 0.48f, h * 0.2f, w * 0.09f, h * 0.05f); },
              1.5f, Hex(0xe0e0f0));
    Outline(c, Hex(0x140c08), 0.8f);
    return c;
}

// Paints the emblem with a gold rim from StrokeSdf instead of the usual Outline pass.
Canvas PaintSquasherEmblem(int w, int h) {
    Canvas c(w, h, {}, 0);
    float cx = w / 2.0f;
    // A red shield.
    auto shield = [&](float x, float y) {
        float top = SdBox(x, y, w * 0.06f, h * 0.02f, w * 0.94f, h * 0.55f, w * 0.04f);
        float point = SdEllipse(x, y, cx, h * 0.45f, w * 0.44f, h * 0.53f);
        // The min takes the union of a rounded box covering the top and the part of an ellipse
        // below 0.45h. That ellipse part forms the shield's point.
        return std::min(top, std::max(point, h * 0.45f - y));
    };
    FillSdf(c, 0, 0, w, h, shield, [&](float x, float y) {
        // The gradient darkens toward the bottom right, and noise adds texture.
        return Mix(Hex(0x9a1c14), Hex(0x5a0c08), Clamp01((x + y * 0.5f) / (w * 1.2f))) * (0.85f + 0.25f * Noise(x * 0.2f, y * 0.2f, 3));
    });
    StrokeSdf(c, 0, 0, w, h, shield, w * 0.04f, Hex(0xc8a040));
    // Two crossed hammers.
    for (float side : {-1.0f, 1.0f}) {
        // The hammer handles run from opposite bottom corners to the top, crossing at the middle,
        // and a head is placed near each upper end.
        Line(c, cx - side * w * 0.3f, h * 0.8f, cx + side * w * 0.28f, h * 0.16f, w * 0.04f, Hex(0x6a4424));
        float hx = cx + side * w * 0.26f, hy = h * 0.2f;
        FillPoly(c, {{hx - w * 0.1f, hy - h * 0.02f}, {hx + w * 0.06f, hy - h * 0.1f}, {hx + w * 0.1f, hy + h * 0.0f}, {hx - w * 0.06f, hy + h * 0.08f}},
                 Lit(Hex(0xb0b0b8), hx - w * 0.1f, hx + w * 0.1f));
    }
    // A beetle squashed flat beneath them.
    FillEllipse(c, cx, h * 0.5f, w * 0.14f, h * 0.15f, Lit(Hex(0x1a1a14), cx - w * 0.14f, cx + w * 0.14f));
    FillCircle(c, cx, h * 0.33f, w * 0.06f, Hex(0x1a1a14));
    Line(c, cx, h * 0.37f, cx, h * 0.64f, 1.5f, Hex(0x5a5a40));
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i) {
            // Three legs per side fan out. The leg ends move by (i - 1) * 0.06h, so the first
            // rises, the middle stays level and the last drops.
            float y = h * (0.42f + i * 0.08f);
            Line(c, cx + side * w * 0.12f, y, cx + side * w * 0.24f, y + h * (i - 1) * 0.06f, 2, Hex(0x1a1a14));
        }
    for (float side : {-1.0f, 1.0f}) Line(c, cx + side * w * 0.03f, h * 0.29f, cx + side * w * 0.1f, h * 0.2f, 1.5f, Hex(0x1a1a14));
    return c;
}

}  // namespace assetgen
