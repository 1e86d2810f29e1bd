/*
 * Paints every portrait picture: the default heads, bodies and arms for both sexes, struck and
 * invisible figures, the rat forms, a grave, and weapons held in a bare hand. Layer pictures come
 * from PortraitLayer, which runs PartPainter callbacks on a canvas four times the portrait's size,
 * shrinks it, crops it to a layer rectangle and lays it over PortraitBackground. That background
 * is a pure function of the pixel, so layers drawn one at a time still line up. Whole pictures
 * such as Figure, Hit, Invisible, Rat and Grave are built at the portrait's own size instead, and
 * DrawPortraitPicture picks one of these by file name.
 */
#include "portrait.h"

#include <string>

#include "figures.h"
#include "font.h"
#include "names.h"
#include "pictures_internal.h"
#include "things.h"

namespace assetgen {

namespace {

const Rgb kSkin = Hex(0xe0aa80);
const Rgb kInk = Hex(0x120c0a);

}  // namespace

// Row 0 to 52 is a sky gradient and rows from 53 a ground gradient over five rows. Inside the
// shadow ellipse the colour is scaled by 0.55 + 0.45·d: at pixel (24, 53), dx = 0, dy ≈ -0.19, d ≈
// 0.037, so the factor is about 0.57.
Rgb PortraitBackground(int x, int y) {
    Rgb top = Hex(0x1e2230), bottom = Hex(0x2c2c38);
    Rgb c = Mix(top, bottom, Clamp01(y / 52.0f));
    if (y >= 53) c = Mix(Hex(0x2e2a26), Hex(0x24201c), Clamp01((y - 53) / 5.0f));
    // The figure's shadow on the ground.
    float dx = (x + 0.5f - 24.5f) / 13, dy = (y + 0.5f - 54.0f) / 2.6f;
    float d = dx * dx + dy * dy;
    if (d < 1) c = c * (0.55f + 0.45f * d);
    // A faint light behind the head.
    float hx = (x + 0.5f - 24.5f) / 20, hy = (y + 0.5f - 16.0f) / 22;
    float g = 1 - (hx * hx + hy * hy);
    // The halo adds light only where g > 0, inside an ellipse 20 wide and 22 tall around (24.5,
    // 16), and most at its centre.
    if (g > 0) c = c + Rgb{0.05f, 0.05f, 0.06f} * g;
    return c;
}

Canvas PortraitLayer(const LayerRect& r, const std::vector<PartPainter>& parts) {
    // The canvas is 60 portrait rows tall rather than kPortraitH, because the arm rectangles start
    // at row 2 and reach row 59.
    Canvas big(kPortraitW * kPortraitScale, 60 * kPortraitScale, {}, 0);
    for (const PartPainter& p : parts) p(big);
    Canvas small = big.scaled(kPortraitW, 60);
    Canvas out(r.w, r.h);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            // ax and ay are portrait coordinates. Each layer pixel starts as background, so
            // wherever the parts leave a gap it matches the layer next to it.
            int ax = r.x + x, ay = r.y + y;
            out.at(x, y) = PortraitBackground(ax, ay);
            if (small.inside(ax, ay)) out.blend(x, y, small.at(ax, ay), small.alpha(ax, ay));
        }
    return out;
}

void PaintNeck(Canvas& c, bool female) {
    (void)female;   // one neck for both, so any head meets any body
    const float w = 2.5f;
    // The neck runs from row 13 to 23.5. It therefore covers rows 20 and 21, which the head layer
    // and the body layer both include, and both layers paint it the same way.
    FillRect(c, S(24.5f - w), S(13), S(24.5f + w), S(23.5f), Lit(kSkin * 0.88f, S(22), S(27)));
}

void PaintDefaultHead(Canvas& c, bool female) {
    Rgb hair = female ? Hex(0xb86a2a) : Hex(0x5a3a20);
    // The long hair is painted before the neck and the face, so those cover it and only the part
    // behind the head shows.
    if (female) {
        // Long hair falls behind the shoulders' line but stops above row 20.
        FillSdf(c, S(17), S(0), S(32), S(20), [](float x, float y) {
            // Taking the max of two distances intersects the shapes, so the hair ellipse is cut
            // off flat at row 19.5.
            return std::max(SdEllipse(x, y, S(24.5f), S(9.5f), S(7.4f), S(10)), y - S(19.5f));
        }, Lit(hair * 0.85f, S(17), S(32)));
    }
    PaintNeck(c, female);
    // Ears and face.
    FillEllipse(c, S(19.4f), S(10.2f), S(1.1f), S(1.7f), kSkin * 0.85f);
    FillEllipse(c, S(29.6f), S(10.2f), S(1.1f), S(1.7f), kSkin * 0.75f);
    FillEllipse(c, S(24.5f), S(9.6f), S(female ? 4.9f : 5.2f), S(6.4f), Lit(kSkin, S(19), S(30), S(4), S(16)));
    // Hair on top.
    FillSdf(c, S(17), S(0), S(32), S(12), [&](float x, float y) {
        float cap = SdEllipse(x, y, S(24.5f), S(6.8f), S(5.9f), S(5.4f));
        // The hairline sits at row 6.2 for female heads and 5.6 for male heads within 4.2 of the
        // centre, and 2.8 rows lower beyond that, so the hair comes further down at the sides. The
        // max intersects this with the cap.
        float line = y - S(female ? 6.2f : 5.6f) - (std::fabs(x - S(24.5f)) > S(4.2f) ? S(2.8f) : 0);
        return std::max(cap, line);
    }, Lit(hair, S(18), S(31)));
    if (!female) FillRect(c, S(19.6f), S(6), S(20.8f), S(10.5f), hair * 0.9f);
}

void PaintDefaultBody(Canvas& c, bool female) {
    Rgb tunic = female ? Hex(0x9a3a5a) : Hex(0x4a6a34);
    Rgb trousers = Hex(0x5a4632), boots = Hex(0x3a2618);
    PaintNeck(c, female);
    // Legs and boots are painted before the torso, so the torso covers their tops.
    if (!female) {
        for (float x : {20.3f, 28.7f}) {
            FillRect(c, S(x - 2.9f), S(36), S(x + 2.9f), S(50.5f), Lit(trousers, S(x - 3), S(x + 3)));
            // The right edge of each boot moves by 0.4: inward for the boot left of the centre and
            // outward for the one right of it.
            FillRect(c, S(x - 3.2f), S(49), S(x + 3.2f + (x > 24 ? 0.4f : -0.4f)), S(54), Lit(boots, S(x - 3), S(x + 3)), 1, S(0.8f));
        }
    } else {
        for (float x : {21.2f, 27.8f}) {
            FillRect(c, S(x - 2.2f), S(44), S(x + 2.2f), S(50.5f), Lit(kSkin * 0.9f, S(x - 2), S(x + 2)));
            FillRect(c, S(x - 2.7f), S(49.5f), S(x + 2.7f), S(54), Lit(boots, S(x - 3), S(x + 3)), 1, S(0.8f));
        }
        // Skirt.
        FillPoly(c, {{S(17.5f), S(35)}, {S(31.5f), S(35)}, {S(34), S(46.5f)}, {S(15), S(46.5f)}}, Lit(tunic * 0.9f, S(15), S(34)));
    }
    // Torso with rounded shoulders (kept inside columns 14 to 34: column 35
    // belongs to the left arm as well).
    FillSdf(c, S(14), S(21), S(35), S(40), [&](float x, float y) {
        float sh = SdBox(x, y, S(14.0f), S(22.2f), S(35.0f), S(30), S(2.4f));
        float waist = SdPolygon(x, y, {{S(14.6f), S(26)}, {S(34.4f), S(26)}, {S(female ? 30.8f : 31.6f), S(37.5f)}, {S(female ? 18.2f : 17.4f), S(37.5f)}});
        // Taking the min unites the rounded shoulder box with the tapering waist polygon.
        return std::min(sh, waist);
    }, Lit(tunic, S(15), S(34), S(22), S(38)));
    // Collar opening and belt.
    FillPoly(c, {{S(22), S(22.2f)}, {S(27), S(22.2f)}, {S(24.5f), S(female ? 26 : 25.5f)}}, kSkin * 0.85f);
    // The belt is painted last, so it lies over both the torso and the top of the skirt at row 35.
    FillRect(c, S(17.4f), S(35), S(31.6f), S(37.4f), Hex(0x3a2616));
    FillRect(c, S(23.4f), S(34.8f), S(25.6f), S(37.6f), Hex(0xd0a840));
}

// The two hands mirror each other about 24.5: 49 − 11 = 38, the same mapping that PaintBareArm
// uses.
Pt HandPoint(bool left) { return {left ? 38.0f : 11.0f, 42.6f}; }

void PaintBareArm(Canvas& c, bool left) {
    // For the left arm the mirror maps x to 49 − x, so 12.2 becomes 36.8 and 11.0 becomes 38,
    // which is the left HandPoint.
    auto X = [&](float x) { return left ? S(49 - x) : S(x); };
    Shader skin = Lit(kSkin, left ? S(36) : S(9), left ? S(40) : S(13));
    Taper(c, X(12.2f), S(24.3f), X(11.4f), S(33), S(3.6f), S(3.2f), skin);
    Taper(c, X(11.4f), S(33), X(11.0f), S(41.5f), S(3.2f), S(2.8f), skin);
    PaintHand(c, left);
}

void PaintHand(Canvas& c, bool left) {
    Pt h = HandPoint(left);
    FillCircle(c, S(h.x), S(h.y), S(2.0f), Lit(kSkin, S(h.x - 2), S(h.x + 2)));
}

void PaintFaceDetails(Canvas& head, bool female, bool eyes) {
    const int ox = kHeadRect.x, oy = kHeadRect.y;
    Rgb eye = Hex(0x1a1410), brow = female ? Hex(0x8a4a1a) : Hex(0x3a2414);
    // P takes portrait coordinates and subtracts the head layer's origin (17, 0), so the eye at
    // (22, 10) lands on layer pixel (5, 10).
    auto P = [&](int x, int y, Rgb c, float a = 1) { head.blend(x - ox, y - oy, c, a); };
    if (eyes) {
        P(22, 10, eye);
        P(27, 10, eye);
        P(21, 9, brow, 0.6f);
        P(22, 9, brow, 0.8f);
        P(27, 9, brow, 0.8f);
        P(28, 9, brow, 0.6f);
    }
    P(24, 12, kSkin * 0.7f, 0.6f);
    Rgb mouth = female ? Hex(0xb03a3a) : Hex(0x8a4a3a);
    P(24, 14, mouth, 0.8f);
    P(25, 14, mouth, 0.8f);
    if (female) {
        P(21, 11, Hex(0xe08080), 0.35f);
        P(28, 11, Hex(0xe08080), 0.35f);
    }
}

namespace {

Canvas Head(bool female) {
    Canvas c = PortraitLayer(kHeadRect, {[&](Canvas& k) { PaintDefaultHead(k, female); }});
    // Face details go onto the shrunk, full-size layer, so each one stays a single pixel instead
    // of being blurred by the scaling.
    PaintFaceDetails(c, female);
    return c;
}

// The whole default figure at the portrait's size.
Canvas Figure(bool female) {
    Canvas c(kPortraitW, kPortraitH);
    for (int y = 0; y < kPortraitH; ++y)
        for (int x = 0; x < kPortraitW; ++x) c.at(x, y) = PortraitBackground(x, y);
    // Layers are copied rather than blended, so a later one overwrites an earlier one where
    // rectangles overlap. The body therefore lies over the left arm and the head over the body.
    // The inside check drops the arm rows below row 57.
    auto put = [&](const Canvas& layer, const LayerRect& r) {
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
                if (c.inside(r.x + x, r.y + y)) c.at(r.x + x, r.y + y) = layer.at(x, y);
    };
    put(PortraitLayer(kRightArmRect, {[](Canvas& k) { PaintBareArm(k, false); }}), kRightArmRect);
    put(PortraitLayer(kLeftArmRect, {[](Canvas& k) { PaintBareArm(k, true); }}), kLeftArmRect);
    put(PortraitLayer(kBodyRect, {[&](Canvas& k) { PaintDefaultBody(k, female); }}), kBodyRect);
    put(Head(female), kHeadRect);
    return c;
}

// The silhouette of the figure, painted big.
Canvas Silhouette(bool female) {
    // All parts go on one uncropped canvas because Ghost uses only its alpha.
    Canvas big(kPortraitW * kPortraitScale, 60 * kPortraitScale, {}, 0);
    PaintDefaultHead(big, female);
    PaintDefaultBody(big, female);
    PaintBareArm(big, false);
    PaintBareArm(big, true);
    return big.scaled(kPortraitW, 60);
}

Canvas Background() {
    Canvas c(kPortraitW, kPortraitH);
    for (int y = 0; y < kPortraitH; ++y)
        for (int x = 0; x < kPortraitW; ++x) c.at(x, y) = PortraitBackground(x, y);
    return c;
}

Canvas Hit(bool female) {
    Canvas c = Figure(female);
    c.apply([](int x, int y, Rgb col) {
        float l = Luma(col);
        Rgb red = Rgb{0.35f + l * 1.4f, l * 0.35f, l * 0.3f};
        // edge is the larger of the normalized distances from (24.5, 29). At x = 0 it is 0.98, so
        // the mix toward bright red is close to its 0.7 cap near the border.
        float edge = std::max(std::fabs(x - 24.5f) / 25, std::fabs(y - 29.0f) / 29);
        return Mix(red, Hex(0xff2010), Smooth(0.75f, 1.0f, edge) * 0.7f);
    });
    // A burst where the blow landed.
    Canvas burst(kPortraitW, kPortraitH, {}, 0);
    std::vector<Pt> star;
    for (int i = 0; i < 16; ++i) {
        // There are 16 points, a step of π/8 apart, alternating between radius 12 for even i and
        // radius 5 for odd i, which gives eight spikes around (27, 28).
        float a = i * 3.14159f / 8, r = i % 2 ? 5.0f : 12.0f;
        star.push_back({27 + std::cos(a) * r, 28 + std::sin(a) * r});
    }
    FillPoly(burst, star, Hex(0xffe060), 0.9f);
    FillCircle(burst, 27, 28, 3.5f, Hex(0xffffff));
    c.draw(burst, 0, 0);
    return c;
}

// A faint, glimmering outline of a shape over the background: what is left
// to see of someone invisible.
void Ghost(Canvas& c, const Canvas& s) {
    for (int y = 0; y < kPortraitH; ++y)
        for (int x = 0; x < kPortraitW; ++x) {
            float a = s.alpha(x, y), m = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    if (s.inside(x + i, y + j)) m = std::max(m, std::fabs(s.alpha(x + i, y + j) - a));
            // The inside gets 12% of the glow colour, and edges gain up to 55% more from the
            // largest alpha step to a neighbour. A fully covered pixel next to an empty one gets
            // 0.67.
            c.blend(x, y, Hex(0xa8d8ff), a * 0.12f + m * 0.55f);
        }
}

Canvas Invisible(bool female) {
    Canvas c = Background();
    Canvas s = Silhouette(female);
    Ghost(c, s);
    for (int i = 0; i < 9; ++i) {
        // Hash1 makes the nine sparkles fixed for each sex, placed in columns 14 to 36 and rows 6
        // to 50. Only the x seed depends on the sex.
        float x = 14 + Hash1(i, female ? 3 : 4) * 22, y = 6 + Hash1(i, 5) * 44;
        c.blend(static_cast<int>(x), static_cast<int>(y), Hex(0xffffff), 0.8f);
    }
    return c;
}

void PaintRat(Canvas& k, float alpha) {
    Rgb fur = Hex(0x8a7a6a), pink = Hex(0xe0a0a0);
    // Tail.
    std::vector<Pt> tail;
    for (int i = 0; i <= 20; ++i) {
        float t = i / 20.0f;
        tail.push_back({S(31 + t * 14), S(51 - std::sin(t * 3.0f) * 10 + t * 2)});
    }
    // The tail width tapers from S(1.4 − 0.9/21) to S(1.4 − 0.9·20/21), about S(0.54). The tail is
    // drawn before the body so the body covers its root.
    for (size_t i = 1; i < tail.size(); ++i) Line(k, tail[i - 1].x, tail[i - 1].y, tail[i].x, tail[i].y, S(1.4f - 0.9f * i / tail.size()), pink * 0.85f, alpha);
    // Body sitting up, head and ears.
    FillEllipse(k, S(24.5f), S(42), S(9.5f), S(11), Lit(fur, S(15), S(34), S(31), S(53)), alpha);
    FillEllipse(k, S(24.5f), S(46), S(6), S(7), Lit(Hex(0xc8b8a8), S(18), S(31)), alpha);
    for (float s : {-1.0f, 1.0f}) {
        // Ears are painted before the head ellipse, so only their tops show.
        FillCircle(k, S(24.5f + s * 6), S(17), S(4.2f), fur * 0.9f, alpha);
        FillCircle(k, S(24.5f + s * 6), S(17), S(2.8f), pink, alpha);
    }
    FillEllipse(k, S(24.5f), S(26), S(7.5f), S(7), Lit(fur, S(17), S(32)), alpha);
    FillEllipse(k, S(24.5f), S(30.5f), S(3.6f), S(3.2f), Lit(fur * 1.1f, S(21), S(28)), alpha);
    FillCircle(k, S(24.5f), S(32.6f), S(1.3f), Hex(0xd07080), alpha);
    for (float s : {-1.0f, 1.0f}) {
        FillCircle(k, S(24.5f + s * 3.3f), S(24.5f), S(1.3f), Hex(0x100806), alpha);
        for (float dy : {-0.8f, 0.8f}) Line(k, S(24.5f + s * 2.5f), S(32 + dy), S(24.5f + s * 10), S(31 + dy * 2.5f), S(0.35f), Hex(0xe0e0e0), alpha * 0.8f);
        // Paws.
        FillEllipse(k, S(24.5f + s * 4), S(38), S(2), S(1.6f), pink, alpha);
        FillEllipse(k, S(24.5f + s * 5.5f), S(53), S(2.6f), S(1.4f), pink, alpha);
    }
}

Canvas Rat(bool invisible) {
    Canvas c = Background();
    Canvas big(kPortraitW * kPortraitScale, 60 * kPortraitScale, {}, 0);
    PaintRat(big, 1);
    Canvas small = big.scaled(kPortraitW, 60);
    if (!invisible) {
        Outline(small, kInk, 0.8f);
        c.draw(small, 0, 0);
        // The highlights land on the painted eyes: 24.5 ± 3.3 at row 24.5 gives pixels 21 and 27
        // in row 24.
        c.blend(21, 24, Hex(0xffffff), 0.9f);
        c.blend(27, 24, Hex(0xffffff), 0.9f);
        return c;
    }
    // The invisible rat shows only the ghostly outline of the rat's alpha, with no fur colour.
    Ghost(c, small);
    return c;
}

Canvas Grave() {
    Canvas c(kPortraitW, kPortraitH);
    c.apply([](int, int y, Rgb) {
        Rgb sky = Mix(Hex(0x0e1020), Hex(0x2a2a40), y / 58.0f);
        return sky;
    });
    FillCircle(c, 40, 9, 4, Hex(0xe8e8d0));
    // A sky-coloured circle offset by (2, −1) over the bright one leaves a crescent.
    FillCircle(c, 42, 8, 3.6f, Hex(0x12142a));
    // Mound of earth and grass.
    FillEllipse(c, 25, 58, 26, 10, Lit(Hex(0x4a3a28), 0, 50));
    for (int i = 0; i < 30; ++i) {
        float x = Hash1(i, 8) * 50;
        Line(c, x, 56, x + (Hash1(i, 9) - 0.5f) * 2, 51 - Hash1(i, 10) * 3, 0.8f, Hex(0x3a5a28), 0.8f);
    }
    // The stone.
    auto stone = [](float x, float y) { return std::min(SdBox(x, y, 13, 20, 36, 52), SdCircle(x, y, 24.5f, 21, 11.5f)); };
    FillSdf(c, 10, 8, 40, 52, stone, Lit(Hex(0x9a9aa0), 13, 36, 10, 52));
    StrokeSdf(c, 10, 8, 40, 52, stone, 1, Hex(0x4a4a50));
    DrawText(c, 16, 24, "RIP", Hex(0x2a2a30));
    Line(c, 19, 36, 30, 36, 1, Hex(0x5a5a60));
    Line(c, 19, 40, 30, 40, 1, Hex(0x5a5a60));
    return c;
}

WeaponLook Nunchuck(bool iron) {
    WeaponLook w;
    w.kind = Weapon::Nunchuck;
    w.metal = Hex(0x9a9aa0);
    // iron changes only the handle colour.
    w.handle = iron ? Hex(0x6a6e78) : Hex(0x7a4a2a);
    return w;
}

// One half of a pair of nunchucks: a stick in the hand, the other hanging.
Canvas NunchuckHalf(bool left, bool iron) {
    return PortraitLayer(left ? kLeftArmRect : kRightArmRect, {[&](Canvas& k) {
        PaintBareArm(k, left);
        Pt h = HandPoint(left);
        WeaponLook w = Nunchuck(iron);
        // dir mirrors every sideways offset for the left arm. The hand is painted again at the end
        // so it covers the grip.
        float dir = left ? -1.0f : 1.0f;
        // The held stick points up, the chain and the other stick swing down.
        DrawWeapon(k, w, {S(h.x), S(h.y + 3)}, {S(h.x + dir * 0.5f), S(h.y - 9)});
        // Four chain links, 1.1 rows apart, run from 3.5 rows below the hand down to the hanging
        // stick, which spans 7.5 to 16.5 rows below it.
        for (int i = 0; i < 4; ++i) FillCircle(k, S(h.x + dir * 0.3f * i), S(h.y + 3.5f + i * 1.1f), S(0.45f), Hex(0x9a9aa0));
        DrawWeapon(k, w, {S(h.x + dir * 1.2f), S(h.y + 7.5f)}, {S(h.x + dir * 1.8f), S(h.y + 16.5f)});
        PaintHand(k, left);
    }});
}

Canvas FallenSouls(bool left) {
    return PortraitLayer(left ? kLeftArmRect : kRightArmRect, {[&](Canvas& k) {
        PaintBareArm(k, left);
        Pt h = HandPoint(left);
        WeaponLook w;
        w.kind = Weapon::Sword;
        w.metal = Hex(0x6a5a8a);
        w.handle = Hex(0x1a1420);
        w.guard = Hex(0x4a3a6a);
        w.glow = Hex(0xa080ff);
        w.glowStrength = 0.45f;
        // The blade reaches from 2.5 rows below the hand to 36 rows above it, leaning one pixel
        // outward.
        DrawWeapon(k, w, {S(h.x), S(h.y + 2.5f)}, {S(h.x + (left ? -1.0f : 1.0f)), S(h.y - 36)});
        PaintHand(k, left);
    }});
}

Canvas Arrows() {
    return PortraitLayer(kLeftArmRect, {[](Canvas& k) {
        PaintBareArm(k, true);
        Pt h = HandPoint(true);
        for (int i = 0; i < 4; ++i) {
            // The four arrows spread at dx = −1.35, −0.45, 0.45 and 1.35. Their heads point down
            // below the hand, and the fletching above alternates red and white.
            float dx = (i - 1.5f) * 0.9f;
            Line(k, S(h.x + dx * 0.4f), S(h.y + 8), S(h.x + dx), S(h.y - 16), S(0.55f), Hex(0x9a7a4a));
            FillPoly(k, {{S(h.x + dx - 0.6f), S(h.y + 8)}, {S(h.x + dx + 0.6f), S(h.y + 8)}, {S(h.x + dx * 0.4f), S(h.y + 10.5f)}}, Hex(0xa0a4ac));
            FillPoly(k, {{S(h.x + dx), S(h.y - 16)}, {S(h.x + dx - 1.1f), S(h.y - 13)}, {S(h.x + dx - 1.1f), S(h.y - 10)}, {S(h.x + dx), S(h.y - 12)}}, i % 2 ? Hex(0xd0d0d0) : Hex(0xb03030));
            FillPoly(k, {{S(h.x + dx), S(h.y - 16)}, {S(h.x + dx + 1.1f), S(h.y - 13)}, {S(h.x + dx + 1.1f), S(h.y - 10)}, {S(h.x + dx), S(h.y - 12)}}, i % 2 ? Hex(0xb0b0b0) : Hex(0x902020));
        }
        PaintHand(k, true);
    }});
}

}  // namespace

Canvas DrawPortraitPicture(const std::string& name) {
    if (name == "mface" || name == "form_head") return Head(false);
    if (name == "fface") return Head(true);
    if (name == "mbody" || name == "form_body") return PortraitLayer(kBodyRect, {[](Canvas& k) { PaintDefaultBody(k, false); }});
    if (name == "fbody") return PortraitLayer(kBodyRect, {[](Canvas& k) { PaintDefaultBody(k, true); }});
    if (name == "arm" || name == "form_rightarm") return PortraitLayer(kRightArmRect, {[](Canvas& k) { PaintBareArm(k, false); }});
    if (name == "rightarm" || name == "form_leftarm") return PortraitLayer(kLeftArmRect, {[](Canvas& k) { PaintBareArm(k, true); }});
    if (name == "Mhit") return Hit(false);
    if (name == "Fhit") return Hit(true);
    if (name == "Maleinvis" || name == "form_overlay") return Invisible(false);
    if (name == "Femaleinvis") return Invisible(true);
    if (name == "Ratform") return Rat(false);
    if (name == "invisrat") return Rat(true);
    if (name == "rip") return Grave();
    if (name == "lnunchuck") return NunchuckHalf(false, false);
    if (name == "linunchuck") return NunchuckHalf(false, true);
    if (name == "rnunchuck") return NunchuckHalf(true, false);
    if (name == "rinunchuck") return NunchuckHalf(true, true);
    if (name == "LFallenSouls") return FallenSouls(false);
    if (name == "RFallenSouls") return FallenSouls(true);
    if (name == "Quarrelofarrows") return Arrows();
    if (name == "form_portrait") return Figure(false);
    // Any name not listed here gets the plain background.
    return Background();
}

}  // namespace assetgen
