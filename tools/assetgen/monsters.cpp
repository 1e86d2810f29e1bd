// The monsters in the first-person view, each on a corridor of the caves (the
// dragon in its lair), and the same monster struck for its hit picture.
#include <functional>
#include <map>
#include <string>

#include "figures.h"
#include "names.h"
#include "pictures_internal.h"
#include "things.h"
#include "views.h"

namespace assetgen {

namespace {

// The feet line of the view. DrawMonster stands every walking sprite with its bottom edge here and
// centres its shadow on it, so changing this moves all ground monsters and their shadows together.
constexpr float kBase = 208;   // where the feet stand
// The dark edge colour that every painter below passes to Outline as its last step.
const Rgb kOutline = Hex(0x0c0806);

// The frame PaintPerson paints in, for adding to a person.
struct PersonFrame {
    // k is pixels per figure unit, cx is the canvas x of the figure's centre line, and top is the
    // canvas y of unit 0. A point given in figure units (u across, v down) maps to pixels through
    // X and Y.
    float k, cx, top;
    float X(float u) const { return cx + u * k; }
    float Y(float v) const { return top + v * k; }
};
// Builds the frame for a person h pixels tall. The figure spans 102 units, or 118 with a wizard
// hat, and unit 100 always lands on the canvas bottom. Example: h=200 without a wizard hat gives
// k=200/102≈1.961, width ceil(125.5)=126, cx=63 and top=2·1.961≈3.9. A wizard at h=230 gives
// k≈1.949 and top=18·1.949≈35.1, so the body keeps nearly the same scale and the extra height
// holds the hat.
PersonFrame FrameOf(const PersonLook& l, int h) {
    float units = l.hat == Hat::Wizard ? 118.0f : 102.0f;
    float k = h / units;
    float w = std::ceil(64 * k);
    return {k, w / 2.0f, (units - 100) * k};
}

// A person-shaped monster: the person, then what makes it a monster.
Canvas Creature(const PersonLook& l, int h, const std::function<void(Canvas&, const PersonFrame&)>& extra,
                const std::function<void(Canvas&, const PersonFrame&)>& behind = nullptr) {
    PersonFrame f = FrameOf(l, h);
    Canvas person = PaintPerson(l, h);
    // Side margin for props that stick out past the person, 30% of the height. At h=200 it is 60
    // px per side, so a 126 px person gets a 246 px canvas.
    int pad = static_cast<int>(h * 0.3f);
    Canvas c(person.width() + 2 * pad, h, {}, 0);
    // The same frame moved right by the margin, so the lambdas can place additions in the person's
    // units on the wider canvas.
    PersonFrame g{f.k, f.cx + pad, f.top};
    // The order matters. Behind is painted before the person so capes, wings and glows sit under
    // it, and extra is painted after so faces and weapons lie on top.
    if (behind) behind(c, g);
    c.draw(person, pad, 0);
    if (extra) extra(c, g);
    return c;
}

// Two eyes at ±2.6 units across and 11 down. A soft halo of strength glow is laid first, then a
// solid ellipse of the same colour on top.
void Eyes(Canvas& c, const PersonFrame& f, Rgb col, float glow = 0.5f) {
    for (float s : {-1.0f, 1.0f}) {
        Glow(c, f.X(s * 2.6f), f.Y(11), 4 * f.k, 3 * f.k, col, glow);
        FillEllipse(c, f.X(s * 2.6f), f.Y(11), 1.4f * f.k, 1.0f * f.k, col);
    }
}

// One triangle per side, reaching out to ±13 units. It is lit across the full ±13 span so both
// ears share one left-to-right shade.
void PointedEars(Canvas& c, const PersonFrame& f, Rgb skin) {
    for (float s : {-1.0f, 1.0f})
        FillPoly(c, {{f.X(s * 5.8f), f.Y(9)}, {f.X(s * 13), f.Y(4)}, {f.X(s * 6.2f), f.Y(14)}}, Lit(skin, f.X(-13), f.X(13)));
}

// A club gripped at hand height (57 units) on the given side, rising len units toward x=28·side.
// Handle and metal both take the wood colour, so the whole weapon reads as wood.
void Club(Canvas& c, const PersonFrame& f, float side, float len, Rgb wood) {
    WeaponLook w;
    w.kind = Weapon::Club;
    w.handle = wood;
    w.metal = wood;
    DrawWeapon(c, w, {f.X(side * 17), f.Y(57)}, {f.X(side * 28), f.Y(57 - len)});
}

// Insect heads for the ant, wasp and Squasher kin.
void InsectHead(Canvas& c, const PersonFrame& f, Rgb shell, Rgb eye, bool mandibles) {
    // The head is metal-shaded by a weight that grows mostly left to right (0.8 over 16 units) and
    // a little top to bottom (0.3 over 18 units), clamped to 0..1.
    FillEllipse(c, f.X(0), f.Y(11), 8.5f * f.k, 9 * f.k, [&](float x, float y) { return MetalShade(shell, Clamp01((x - f.X(-8)) / (16 * f.k) * 0.8f + (y - f.Y(3)) / (18 * f.k) * 0.3f)); });
    for (float s : {-1.0f, 1.0f}) {
        FillEllipse(c, f.X(s * 4.6f), f.Y(9.5f), 3.2f * f.k, 4.2f * f.k, eye);
        FillEllipse(c, f.X(s * 4.0f), f.Y(8.3f), 1.0f * f.k, 1.3f * f.k, Hex(0xffffff), 0.7f);
        // Antennae run from the brow at y=3 up to y=-12, above unit 0 of the frame.
        Taper(c, f.X(s * 2.5f), f.Y(3), f.X(s * 10), f.Y(-12), 1.2f * f.k, 0.5f * f.k, shell * 0.7f);
        // Mandibles are added only when asked; the Waspman passes false.
        if (mandibles) FillPoly(c, {{f.X(s * 2), f.Y(17)}, {f.X(s * 6.5f), f.Y(19)}, {f.X(s * 1.0f), f.Y(23)}}, shell * 0.6f);
    }
}

// Monster painters ---------------------------------------------------------

Canvas Bat(bool fire) {
    // The whole bat is mirrored about x=120, and each loop below runs once per side with s=-1 for
    // left and s=+1 for right.
    Canvas c(240, 150, {}, 0);
    Rgb body = fire ? Hex(0xc04018) : Hex(0x4a3a3a), wing = fire ? Hex(0x902010) : Hex(0x3a2a2e);
    if (fire) Glow(c, 120, 75, 130, 80, Hex(0xff6010), 0.5f);
    for (float s : {-1.0f, 1.0f}) {
        // The wing's leading edge runs from the shoulder out to the tip. The loop then walks back
        // inward along the trailing edge, making a scalloped hem.
        std::vector<Pt> w = {{120 + s * 12, 60}, {120 + s * 50, 25}, {120 + s * 85, 18}, {120 + s * 115, 40}};
        for (int i = 0; i < 4; ++i) {
            // Scallop tips step 26 px inward from 112. Every other tip drops 10 px lower (y 88
            // instead of 78), and a notch sits 13 px further in at y=66. Example for i=0 on the
            // right: a tip at (232,78), then a notch at (219,66).
            float x = 120 + s * (112 - i * 26);
            w.push_back({x, 78 + (i % 2 ? 10.0f : 0.0f)});
            w.push_back({x - s * 13, 66});
        }
        w.push_back({120 + s * 10, 85});
        FillPoly(c, w, Lit(wing, 0, 240, 20, 90));
        // Four wing bones, each running from the shoulder at (120±20,55) to a point near its
        // scallop tip.
        for (int i = 0; i < 4; ++i) Line(c, 120 + s * 20, 55, 120 + s * (112 - i * 26), 76, 2, wing * 0.6f);
        FillPoly(c, {{120 + s * 6, 48}, {120 + s * 16, 26}, {120 + s * 15, 52}}, Lit(body, 100, 140));
    }
    FillEllipse(c, 120, 72, 16, 22, Lit(body, 104, 136));
    FillEllipse(c, 120, 54, 13, 11, Lit(body, 107, 133));
    for (float s : {-1.0f, 1.0f}) {
        Glow(c, 120 + s * 5, 52, 6, 5, fire ? Hex(0xffe060) : Hex(0xff3020), 0.7f);
        FillCircle(c, 120 + s * 5, 52, 2.3f, fire ? Hex(0xffe060) : Hex(0xff3020));
        FillPoly(c, {{120 + s * 2.5f, 60}, {120 + s * 5, 60}, {120 + s * 3.5f, 66}}, Hex(0xf0f0e0));
    }
    if (fire)
        for (int i = 0; i < 10; ++i) {
            // Ember positions come from Hash1 on the loop index, so the sparks land in the same
            // place on every run.
            float x = 20 + Hash1(i, 3) * 200, y = 20 + Hash1(i, 4) * 70;
            FillPoly(c, {{x - 4, y + 8}, {x + 4, y + 8}, {x, y - 6}}, Hex(0xffb030), 0.8f);
        }
    Outline(c, kOutline);
    return c;
}

Canvas Spider(float scale, Rgb body, Rgb mark, bool frost) {
    // The canvas grows with scale, and every offset below is multiplied by s. At scale 0.6 the
    // canvas is 156×102 and the whole drawing shrinks with it.
    int w = static_cast<int>(260 * scale), h = static_cast<int>(170 * scale);
    Canvas c(w, h, {}, 0);
    float cx = w / 2.0f, cy = h * 0.45f, s = scale;
    if (frost) Glow(c, cx, cy, w * 0.6f, h * 0.6f, Hex(0x80d0ff), 0.35f);
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 4; ++i) {
            // The spread term a runs -0.7, -0.25, 0.2, 0.65 across the four legs. It scales the
            // foot drop by (1-0.2a), so front feet drop a little further than rear ones.
            float a = -0.7f + i * 0.45f;
            Pt knee{cx + side * (55 + i * 10) * s, cy - (40 - i * 14) * s};
            Pt foot{cx + side * (95 + i * 12) * s, cy + (60 + i * 8) * s * (1 - 0.2f * a)};
            // Each leg is drawn from the body out to the knee, then tapered from the knee to the
            // foot, with a joint disc drawn over the knee.
            Line(c, cx + side * 18 * s, cy, knee.x, knee.y, 8 * s, Lit(body, cx - 120 * s, cx + 120 * s));
            Taper(c, knee.x, knee.y, foot.x, foot.y, 7 * s, 2 * s, Lit(body, cx - 120 * s, cx + 120 * s));
            FillCircle(c, knee.x, knee.y, 5 * s, body * 1.1f);
        }
    FillEllipse(c, cx, cy - 22 * s, 52 * s, 40 * s, Lit(body, cx - 50 * s, cx + 50 * s, cy - 60 * s, cy + 20 * s));
    FillPoly(c, {{cx, cy - 50 * s}, {cx - 14 * s, cy - 25 * s}, {cx, cy - 5 * s}, {cx + 14 * s, cy - 25 * s}}, mark);
    FillEllipse(c, cx, cy + 16 * s, 30 * s, 24 * s, Lit(body * 1.1f, cx - 30 * s, cx + 30 * s));
    for (int i = 0; i < 8; ++i) {
        // Eight eyes in two rows of four. The column offsets are (i%4-1.5)·9 = -13.5, -4.5, 4.5,
        // 13.5, and the first row sits higher with larger eyes (3.5 vs 2.5).
        float ex = cx + (i % 4 - 1.5f) * 9 * s, ey = cy + (i < 4 ? 8 : 17) * s;
        Glow(c, ex, ey, 5 * s, 5 * s, frost ? Hex(0x80e0ff) : Hex(0xff2020), 0.6f);
        FillCircle(c, ex, ey, (i < 4 ? 3.5f : 2.5f) * s, frost ? Hex(0xc0f0ff) : Hex(0xe02020));
    }
    for (float side : {-1.0f, 1.0f}) Taper(c, cx + side * 8 * s, cy + 32 * s, cx + side * 4 * s, cy + 52 * s, 7 * s, 2 * s, Hex(0x2a1a12));
    Outline(c, kOutline);
    return c;
}

Canvas Newt(bool fire) {
    Canvas c(260, 150, {}, 0);
    Rgb skin = fire ? Hex(0xd85018) : Hex(0x6a7a3a), belly = fire ? Hex(0xffc040) : Hex(0xc8b870);
    float cx = 130, cy = 95;
    if (fire) Glow(c, cx, cy, 140, 70, Hex(0xff6010), 0.45f);
    // Tail curling away behind.
    std::vector<Pt> tail;
    for (int i = 0; i <= 20; ++i) {
        // A 21-point tail; t runs 0..1, sweeping 80 px right while the sine lifts and drops it by
        // up to 40 px.
        float t = i / 20.0f;
        tail.push_back({cx + 40 + t * 80, cy + 10 - std::sin(t * 3.0f) * 40});
    }
    // Segment width tapers with the index: i=1 gives 22·(20/21)+2≈23 px and i=20 gives about 3 px,
    // so the tail thins to a point.
    for (size_t i = 1; i < tail.size(); ++i) Line(c, tail[i - 1].x, tail[i - 1].y, tail[i].x, tail[i].y, 22 * (1 - static_cast<float>(i) / tail.size()) + 2, Lit(skin, 150, 250));
    for (float s : {-1.0f, 1.0f}) {
        Line(c, cx + s * 30, cy + 5, cx + s * 62, cy + 30, 12, Lit(skin, 60, 200));
        Line(c, cx + s * 62, cy + 30, cx + s * 70, cy + 48, 10, Lit(skin, 60, 200));
        for (int t = -1; t <= 1; ++t) Line(c, cx + s * 70, cy + 48, cx + s * (76 + t * 6), cy + 54, 3, skin * 0.8f);
    }
    FillEllipse(c, cx, cy + 5, 45, 28, Lit(skin, cx - 45, cx + 45, cy - 20, cy + 30));
    FillEllipse(c, cx, cy + 14, 28, 14, belly);
    FillEllipse(c, cx, cy - 28, 34, 24, Lit(skin, cx - 34, cx + 34));
    for (float s : {-1.0f, 1.0f}) {
        FillCircle(c, cx + s * 20, cy - 42, 10, skin * 1.1f);
        FillCircle(c, cx + s * 20, cy - 42, 7, Hex(0xf0e070));
        FillEllipse(c, cx + s * 20, cy - 42, 2.2f, 6, Hex(0x101010));
    }
    Line(c, cx - 22, cy - 16, cx + 22, cy - 16, 2.5f, skin * 0.4f);
    // Eight Hash1-placed spots over the back. They are bright for the fire newt and dark green for
    // the plain one.
    for (int i = 0; i < 8; ++i) FillCircle(c, cx - 30 + Hash1(i, 2) * 60, cy - 5 + Hash1(i, 3) * 20, 3, fire ? Hex(0xffe080) : Hex(0x3a4a1a), 0.8f);
    Outline(c, kOutline);
    return c;
}

Canvas Dog() {
    Canvas c(240, 190, {}, 0);
    Rgb fur = Hex(0x7a6248), dark = Hex(0x4a3a2a);
    float cx = 120;
    for (float s : {-1.0f, 1.0f}) {
        Taper(c, cx + s * 30, 105, cx + s * 34, 178, 20, 13, Lit(fur, 60, 180));
        FillEllipse(c, cx + s * 35, 180, 12, 7, dark);
        Taper(c, cx + s * 52, 95, cx + s * 70, 160, 18, 12, Lit(fur * 0.85f, 60, 180));
        FillEllipse(c, cx + s * 71, 162, 11, 6, dark);
    }
    // The body colour is mixed toward dark wherever the noise passes about 0.55–0.62. The smooth
    // step gives the patches soft edges instead of a speckle.
    FillEllipse(c, cx, 100, 62, 42, [&](float x, float y) {
        Rgb b = Lit(fur, cx - 62, cx + 62, 60, 140)(x, y);
        return Mix(b, dark, Smooth(0.55f, 0.62f, Noise(x * 0.06f, y * 0.06f, 5)));
    });
    // Head coming at the viewer, snarling.
    FillEllipse(c, cx, 62, 40, 34, Lit(fur, cx - 40, cx + 40));
    for (float s : {-1.0f, 1.0f}) FillPoly(c, {{cx + s * 18, 38}, {cx + s * 42, 8}, {cx + s * 38, 44}}, Lit(fur * 0.9f, cx - 40, cx + 40));
    FillEllipse(c, cx, 84, 22, 18, Lit(Hex(0xa08868), cx - 22, cx + 22));
    FillEllipse(c, cx, 74, 8, 6, Hex(0x1a1210));
    // The open mouth is a dark red rectangle; the last two arguments are passed to FillRect as
    // given. Seven teeth 4.5 px apart hang into it.
    FillRect(c, cx - 16, 88, cx + 16, 96, Hex(0x4a1010), 1, 3);
    for (int i = -3; i <= 3; ++i) FillPoly(c, {{cx + i * 4.5f - 2, 88}, {cx + i * 4.5f + 2, 88}, {cx + i * 4.5f, 93}}, Hex(0xf0ecd8));
    for (float s : {-1.0f, 1.0f}) {
        Glow(c, cx + s * 15, 56, 7, 5, Hex(0xffd040), 0.6f);
        FillCircle(c, cx + s * 15, 56, 3.5f, Hex(0xffd040));
        FillCircle(c, cx + s * 15, 56, 1.5f, Hex(0x101010));
    }
    // Mangy patches.
    for (int i = 0; i < 6; ++i) FillEllipse(c, cx - 50 + Hash1(i, 7) * 100, 85 + Hash1(i, 8) * 40, 6, 4, Hex(0xb08870), 0.8f);
    Outline(c, kOutline);
    return c;
}

Canvas Shell() {
    Canvas c(240, 170, {}, 0);
    float cx = 120;
    FillEllipse(c, cx, 150, 100, 18, Lit(Hex(0x8a9a6a), 20, 220));
    // The spiral shell.
    FillCircle(c, cx + 10, 90, 62, [&](float x, float y) {
        float a = std::atan2(y - 90, x - cx - 10), r = std::hypot(x - cx - 10, y - 90);
        float band = std::sin(r * 0.25f - a * 2.0f);
        return Mix(Hex(0x8a5a30), Hex(0xd8b080), 0.5f + 0.5f * band) * (1.15f - 0.4f * Clamp01((x - cx + 50) / 120));
    });
    // The rim outline is stroked from the same circle's distance field, so it matches the filled
    // disc exactly.
    StrokeSdf(c, cx - 60, 30, cx + 80, 150, [&](float x, float y) { return SdCircle(x, y, cx + 10, 90, 62); }, 3, Hex(0x4a2a10));
    // Soft head with eye stalks, peering out.
    FillEllipse(c, cx - 55, 120, 36, 26, Lit(Hex(0x9aaa7a), cx - 90, cx - 20));
    for (float s : {-1.0f, 1.0f}) {
        Taper(c, cx - 55 + s * 12, 105, cx - 60 + s * 24, 60, 8, 5, Hex(0x9aaa7a));
        FillCircle(c, cx - 60 + s * 24, 58, 8, Hex(0xf0f0e0));
        FillCircle(c, cx - 60 + s * 24, 59, 4, Hex(0x101010));
    }
    FillEllipse(c, cx - 55, 130, 12, 5, Hex(0x3a2a20));
    Outline(c, kOutline);
    return c;
}

Canvas Skeleton(bool mage) {
    Canvas c(200, 200, {}, 0);
    Rgb bone = Hex(0xe4d8bc);
    // The figure is laid out in 100 units and k=2 maps it onto the 200 px canvas. B takes x in
    // units relative to the centre line and y in units from the top.
    float cx = 100, k = 2.0f;
    auto B = [&](float x0, float y0, float x1, float y1, float t) { DrawBone(c, cx + x0 * k, y0 * k, cx + x1 * k, y1 * k, t * k); };
    // The mage gets a robe, a hood and a glowing staff in place of the legs and pelvis that the
    // plain skeleton draws in the else branch.
    if (mage) {
        FillPoly(c, {{cx - 18 * k, 44 * k}, {cx + 18 * k, 44 * k}, {cx + 26 * k, 99 * k}, {cx - 26 * k, 99 * k}}, Lit(Hex(0x3a2a5a), cx - 26 * k, cx + 26 * k));
        FillEllipse(c, cx, 16 * k, 14 * k, 16 * k, Lit(Hex(0x3a2a5a), cx - 14 * k, cx + 14 * k));
        WeaponLook st;
        st.kind = Weapon::Staff;
        st.metal = Hex(0x80c0ff);
        st.handle = Hex(0x4a3a30);
        st.glow = Hex(0x60a0ff);
        st.glowStrength = 0.7f;
        DrawWeapon(c, st, {cx + 30 * k, 99 * k}, {cx + 32 * k, 2 * k});
    } else {
        for (float s : {-1.0f, 1.0f}) {
            B(s * 7, 52, s * 9, 74, 2.6f);
            B(s * 9, 74, s * 10, 96, 2.3f);
            FillEllipse(c, cx + s * 11 * k, 97 * k, 5 * k, 2 * k, bone);
        }
        FillEllipse(c, cx, 50 * k, 12 * k, 5 * k, Lit(bone, cx - 12 * k, cx + 12 * k));
    }
    Line(c, cx, 22 * k, cx, 50 * k, 3 * k, bone * 0.9f);
    for (int i = 0; i < 5; ++i) {
        // Five ribs 4.5 units apart. The half-width peaks in the middle: i=0 gives 13-2.25=10.75
        // units, i=1 and i=2 give 12.25, and i=4 gives 9.25.
        float y = (26 + i * 4.5f) * k, w = (13 - std::fabs(i - 1.5f) * 1.5f) * k;
        // The max with the half-plane y+k-yy removes every point above y+k, so each stroke keeps
        // only the lower arc of its ellipse, a rib curving down.
        StrokeSdf(c, cx - w - 4, y - 6 * k, cx + w + 4, y + 6 * k, [&](float x, float yy) { return std::max(SdEllipse(x, yy, cx, y + 2 * k, w, 4 * k), y + 1 * k - yy); }, 1.8f * k, bone);
    }
    for (float s : {-1.0f, 1.0f}) {
        B(s * 14, 25, s * 18, 44, 2.4f);
        // The forearm ends further out for the mage (26 units) than for the plain skeleton (20).
        // The fingers on the next line use the same choice so they hang from the hand.
        B(s * 18, 44, s * (mage ? 26.0f : 20.0f), 60, 2.1f);
        for (int f = -1; f <= 1; ++f) Line(c, cx + s * (mage ? 26 : 20) * k, 60 * k, cx + s * ((mage ? 26 : 20) + f * 2) * k, 65 * k, 1.2f * k, bone);
    }
    if (!mage) {
        WeaponLook sw;
        sw.kind = Weapon::Sword;
        sw.metal = Hex(0x9a968a);
        DrawWeapon(c, sw, {cx - 20 * k, 62 * k}, {cx - 34 * k, 22 * k});
    }
    DrawSkull(c, cx, 14 * k, 9 * k);
    // Eye glows go on after DrawSkull so they light the sockets: blue for the mage, red otherwise.
    Glow(c, cx - 3.4f * k, 14.7f * k, 4 * k, 4 * k, mage ? Hex(0x60a0ff) : Hex(0xff4020), 0.7f);
    Glow(c, cx + 3.4f * k, 14.7f * k, 4 * k, 4 * k, mage ? Hex(0x60a0ff) : Hex(0xff4020), 0.7f);
    Outline(c, kOutline);
    return c;
}

Canvas Wyvern(Rgb scales, Rgb belly, bool ice, float size) {
    // Sized like the spider. Size 1 gives 270×215 px, and every offset below is multiplied by s.
    int w = static_cast<int>(270 * size), h = static_cast<int>(215 * size);
    Canvas c(w, h, {}, 0);
    float cx = w / 2.0f, s = size;
    if (ice) Glow(c, cx, h * 0.5f, w * 0.6f, h * 0.5f, Hex(0x80d0ff), 0.3f);
    for (float side : {-1.0f, 1.0f}) {
        // Built like the bat wing: the leading edge out to the tip, then four scallops walking
        // inward 24 units apart, every other one 8 units lower.
        std::vector<Pt> wing = {{cx + side * 30 * s, 70 * s}, {cx + side * 70 * s, 10 * s}, {cx + side * 135 * s, 5 * s}};
        for (int i = 0; i < 4; ++i) {
            wing.push_back({cx + side * (130 - i * 24) * s, (85 + (i % 2) * 8) * s});
            wing.push_back({cx + side * (118 - i * 24) * s, 60 * s});
        }
        wing.push_back({cx + side * 40 * s, 100 * s});
        FillPoly(c, wing, Lit(scales * 0.8f, cx - 135 * s, cx + 135 * s, 0, 100 * s));
        for (int i = 0; i < 4; ++i) Line(c, cx + side * 70 * s, 12 * s, cx + side * (130 - i * 24) * s, 84 * s, 2.5f * s, scales * 0.5f);
        // Legs with claws.
        Taper(c, cx + side * 30 * s, 140 * s, cx + side * 40 * s, 195 * s, 24 * s, 14 * s, Lit(scales, cx - 60 * s, cx + 60 * s));
        for (int t = -1; t <= 1; ++t) Taper(c, cx + side * 40 * s, 195 * s, cx + side * (44 + t * 9) * s, 208 * s, 6 * s, 1.5f * s, Hex(0xe8e0c8));
    }
    FillEllipse(c, cx, 130 * s, 48 * s, 60 * s, Lit(scales, cx - 48 * s, cx + 48 * s, 70 * s, 190 * s));
    // The belly is banded by a sine of y with a period of 12π·s px, which shades it between 0.75
    // and 1.05 of the belly colour.
    FillEllipse(c, cx, 138 * s, 28 * s, 46 * s, [&](float, float y) { return belly * (0.9f + 0.15f * std::sin(y / (6 * s))); });
    // Neck and head, jaws open.
    Taper(c, cx, 90 * s, cx + 8 * s, 45 * s, 36 * s, 26 * s, Lit(scales, cx - 30 * s, cx + 30 * s));
    FillEllipse(c, cx + 8 * s, 38 * s, 30 * s, 22 * s, Lit(scales, cx - 22 * s, cx + 38 * s));
    FillPoly(c, {{cx - 12 * s, 48 * s}, {cx + 28 * s, 48 * s}, {cx + 20 * s, 70 * s}, {cx - 4 * s, 70 * s}}, Lit(scales * 0.85f, cx - 12 * s, cx + 28 * s));
    FillPoly(c, {{cx - 8 * s, 48 * s}, {cx + 24 * s, 48 * s}, {cx + 8 * s, 62 * s}}, Hex(0x6a1010));
    for (int i = 0; i < 5; ++i) FillPoly(c, {{cx + (-6 + i * 7) * s, 48 * s}, {cx + (-2 + i * 7) * s, 48 * s}, {cx + (-4 + i * 7) * s, 55 * s}}, Hex(0xf0ecd8));
    for (float side : {-1.0f, 1.0f}) {
        Taper(c, cx + (8 + side * 16) * s, 24 * s, cx + (8 + side * 30) * s, 2 * s, 8 * s, 2 * s, Hex(0xe8e0c8));
        Glow(c, cx + (8 + side * 11) * s, 33 * s, 7 * s, 5 * s, ice ? Hex(0x80e0ff) : Hex(0xffd020), 0.8f);
        FillEllipse(c, cx + (8 + side * 11) * s, 33 * s, 4 * s, 2.5f * s, ice ? Hex(0xd0f8ff) : Hex(0xffe040));
    }
    // For the ice wyvern only: twelve small crosses at Hash1 positions across the canvas width and
    // the top 90% of its height.
    if (ice) for (int i = 0; i < 12; ++i) {
        float x = Hash1(i, 5) * w, y = Hash1(i, 6) * h * 0.9f;
        Line(c, x - 3, y, x + 3, y, 1.2f, Hex(0xffffff), 0.8f);
        Line(c, x, y - 3, x, y + 3, 1.2f, Hex(0xffffff), 0.8f);
    }
    Outline(c, kOutline);
    return c;
}

// The dragon fills the screen: head, horns and the glow of its breath.
Canvas DragonHead() {
    Canvas c(270, 215, {}, 0);
    Rgb scales = Hex(0x2a6a3a), belly = Hex(0xc8b070);
    float cx = 135;
    // Wings spread behind, edge to edge.
    for (float side : {-1.0f, 1.0f}) {
        // Wing points reach x=cx±160 (-25 and 295) and y=-10, past the 270×215 canvas, so the
        // wings run off every edge.
        std::vector<Pt> wing = {{cx + side * 40, 120}, {cx + side * 90, 10}, {cx + side * 160, -10}, {cx + side * 160, 170}};
        FillPoly(c, wing, Lit(scales * 0.55f, 0, 270));
        for (int i = 0; i < 4; ++i) Line(c, cx + side * 90, 10, cx + side * 160, 20 + i * 45, 4, scales * 0.35f);
    }
    FillEllipse(c, cx, 200, 80, 70, Lit(scales, cx - 80, cx + 80));
    FillEllipse(c, cx, 205, 45, 60, [&](float, float y) { return belly * (0.9f + 0.15f * std::sin(y / 6)); });
    Taper(c, cx, 190, cx, 110, 70, 56, Lit(scales, cx - 35, cx + 35));
    // Head.
    FillEllipse(c, cx, 92, 62, 44, [&](float x, float y) {
        Rgb b = Lit(scales, cx - 62, cx + 62, 50, 136)(x, y);
        // Voronoi scales: d2-d1 is small near cell borders, so the factor falls to 0.8 along the
        // seams and rises to 1.1 inside a cell.
        Cell v = Voronoi(x * 0.12f, y * 0.12f, 3);
        return b * (0.8f + 0.3f * Smooth(0.0f, 0.3f, v.d2 - v.d1));
    });
    FillPoly(c, {{cx - 44, 110}, {cx + 44, 110}, {cx + 30, 158}, {cx - 30, 158}}, Lit(scales * 0.85f, cx - 44, cx + 44));
    // Inside the open jaw, the colour runs from yellow at the top (y=112) to red at the bottom
    // (y=148).
    FillPoly(c, {{cx - 36, 112}, {cx + 36, 112}, {cx + 22, 148}, {cx - 22, 148}}, [&](float, float y) { return Mix(Hex(0xffe080), Hex(0xd02010), Clamp01((y - 112) / 36)); });
    Glow(c, cx, 130, 90, 60, Hex(0xff6010), 0.6f);
    for (int i = 0; i < 8; ++i) {
        // Eight upper and lower fangs from cx-34 to cx+32.5, 9.5 px apart; the lower ones point
        // upward from y=150.
        float x = cx - 34 + i * 9.5f;
        FillPoly(c, {{x - 3, 110}, {x + 3, 110}, {x, 122}}, Hex(0xf0ecd8));
        FillPoly(c, {{x - 3, 150}, {x + 3, 150}, {x, 140}}, Hex(0xf0ecd8));
    }
    for (float side : {-1.0f, 1.0f}) {
        Taper(c, cx + side * 38, 60, cx + side * 90, 2, 18, 3, Lit(Hex(0xe8e0c8), cx - 90, cx + 90));
        Taper(c, cx + side * 52, 78, cx + side * 100, 50, 10, 2, Lit(Hex(0xd8d0b8), cx - 100, cx + 100));
        Glow(c, cx + side * 28, 80, 14, 9, Hex(0xffd020), 0.9f);
        FillEllipse(c, cx + side * 28, 80, 9, 5, Hex(0xffe040));
        FillEllipse(c, cx + side * 28, 80, 2, 5, Hex(0x101010));
        FillCircle(c, cx + side * 12, 106, 3, Hex(0x101010));
    }
    Outline(c, kOutline);
    return c;
}

// Monsters by word -------------------------------------------------------------

struct Painted {
    Canvas sprite;
    // The target pixel height. DrawMonster scales the sprite uniformly so that its canvas height
    // equals this value.
    float height;     // how tall it stands on the screen
    // Flying monsters hang at a fixed height and get no ground shadow.
    bool flying;
};

// The word is matched exactly and with case, including the space in the Squasher names. Any
// unmatched word falls through to a blank 10×10 canvas of height 10.
Painted PaintMonster(const std::string& w) {
    PersonLook p;
    const int H = 200;
    if (w == "Bat") return {Bat(false), 120, true};
    if (w == "Firebat") return {Bat(true), 130, true};
    if (w == "Babyspider") return {Spider(0.6f, Hex(0x4a3a30), Hex(0xa02020), false), 70, false};
    if (w == "Spider") return {Spider(1.0f, Hex(0x2a2220), Hex(0xc02020), false), 150, false};
    if (w == "FrostSpider") return {Spider(1.0f, Hex(0x8ab0d0), Hex(0xffffff), true), 150, false};
    if (w == "Cellarnewt") return {Newt(false), 95, false};
    if (w == "Firenewt") return {Newt(true), 120, false};
    if (w == "MangyDog") return {Dog(), 120, false};
    if (w == "ShellMonster") return {Shell(), 110, false};
    if (w == "Skeleton") return {Skeleton(false), 180, false};
    if (w == "Skeletonmage") return {Skeleton(true), 180, false};
    if (w == "Wyvern") return {Wyvern(Hex(0x6a4a2a), Hex(0xc8a060), false, 1), 205, false};
    if (w == "IceWyvern") return {Wyvern(Hex(0x7ab0d8), Hex(0xe0f0ff), true, 1), 205, false};
    if (w == "Dragon") return {DragonHead(), 215, false};
    // The goblin king differs from a goblin by a purple robe with gold trim, a staff, a broad
    // build, a crown in the front pass and a red cape in the behind pass.
    if (w == "Goblin" || w == "Goblinking") {
        bool king = w == "Goblinking";
        p.skin = Hex(0x7a9a4a);
        p.bald = true;
        p.tunic = king ? Hex(0x6a2a8a) : Hex(0x5a4a30);
        p.trim = king ? Hex(0xe0c040) : Hex(0x3a2a18);
        p.legs = Hex(0x4a3a24);
        p.right = king ? Held::Staff : Held::Sword;
        p.robe = king;
        p.broad = king;
        Canvas c = Creature(p, H, [&](Canvas& k, const PersonFrame& f) {
            PointedEars(k, f, p.skin);
            Eyes(k, f, Hex(0xffe020), 0.4f);
            for (float s : {-1.0f, 1.0f}) FillPoly(k, {{f.X(s * 1.8f), f.Y(15.5f)}, {f.X(s * 0.6f), f.Y(15.5f)}, {f.X(s * 1.2f), f.Y(18)}}, Hex(0xf0ecd8));
            if (king) {
                // A three-pointed crown from -6 to 6 units at the brow, metal-shaded across its
                // 12-unit width.
                FillPoly(k, {{f.X(-6), f.Y(5)}, {f.X(-6), f.Y(-2)}, {f.X(-3), f.Y(1)}, {f.X(0), f.Y(-4)}, {f.X(3), f.Y(1)}, {f.X(6), f.Y(-2)}, {f.X(6), f.Y(5)}},
                         [&](float x, float) { return MetalShade(Hex(0xf0c040), Clamp01((x - f.X(-6)) / (12 * f.k))); });
            }
        }, [&](Canvas& k, const PersonFrame& f) {
            // The cape is painted before the person, so only the parts wider than the body show,
            // flaring from ±14 units at the shoulders to ±24 at the hem.
            if (king) FillPoly(k, {{f.X(-14), f.Y(22)}, {f.X(14), f.Y(22)}, {f.X(24), f.Y(98)}, {f.X(-24), f.Y(98)}}, Lit(Hex(0x8a1a20), f.X(-24), f.X(24)));
        });
        return {c, king ? 150.0f : 120.0f, false};
    }
    if (w == "Zombie" || w == "Ghoul" || w == "TheDead") {
        // Three undead share one body. The ghoul is broad with red eyes, TheDead is violet with
        // painted ribs, and the zombie keeps its hair.
        bool ghoul = w == "Ghoul", dead = w == "TheDead";
        p.skin = ghoul ? Hex(0x8a9a8a) : dead ? Hex(0x9a8aa0) : Hex(0x8aa070);
        p.bald = ghoul || dead;
        p.hair = Hex(0x3a3a30);
        p.tunic = dead ? Hex(0x3a3040) : Hex(0x4a4a3a);
        p.legs = Hex(0x3a3a30);
        p.broad = ghoul;
        Canvas c = Creature(p, H, [&](Canvas& k, const PersonFrame& f) {
            Eyes(k, f, ghoul ? Hex(0xff3020) : dead ? Hex(0xc060ff) : Hex(0xe0f0a0), 0.5f);
            for (int i = 0; i < 5; ++i) {
                // Five dark wounds at Hash1 positions, within ±10 units across and 25..50 units
                // down the torso.
                float x = f.X(-10 + Hash1(i, 3) * 20), y = f.Y(25 + Hash1(i, 4) * 25);
                FillEllipse(k, x, y, 3 * f.k, 2 * f.k, Hex(0x1a1210), 0.9f);
            }
            if (dead)
                for (int i = 0; i < 4; ++i) Line(k, f.X(-8), f.Y(28 + i * 4), f.X(8), f.Y(28 + i * 4), 1.2f * f.k, Hex(0xe0d8c0));
            // Three claws per hand, fanned 2 units apart from the hands at (±16,57).
            for (float s : {-1.0f, 1.0f})
                for (int t = -1; t <= 1; ++t)
                    Taper(k, f.X(s * 16), f.Y(57), f.X(s * (17 + t * 2)), f.Y(65), 1.4f * f.k, 0.4f * f.k, Hex(0xe8e0c8));
            Line(k, f.X(-2), f.Y(16), f.X(2), f.Y(16.5f), 1.2f * f.k, Hex(0x2a0a0a));
        });
        return {c, ghoul ? 185.0f : 175.0f, false};
    }
    if (w == "Ogre" || w == "FireOgre") {
        bool fire = w == "FireOgre";
        p.skin = fire ? Hex(0xc85a2a) : Hex(0x9a9a5a);
        p.bald = true;
        p.broad = true;
        p.tunic = fire ? Hex(0x5a2a1a) : Hex(0x6a4a2a);
        p.legs = Hex(0x4a3420);
        // A broad, bald person with tusks rising from the jaw and a club in the right hand. The
        // fire ogre adds chest flames on top and a glow behind.
        Canvas c = Creature(p, H, [&](Canvas& k, const PersonFrame& f) {
            Eyes(k, f, fire ? Hex(0xffe040) : Hex(0xff4020), 0.4f);
            for (float s : {-1.0f, 1.0f}) FillPoly(k, {{f.X(s * 3), f.Y(15.5f)}, {f.X(s * 1.5f), f.Y(15.5f)}, {f.X(s * 2.6f), f.Y(11.5f)}}, Hex(0xf0ecd8));
            Club(k, f, 1, 45, fire ? Hex(0x3a2010) : Hex(0x6a4a2a));
            if (fire) for (int i = 0; i < 6; ++i) {
                // Six flames stepping 5.5 units across the chest, alternating between 20 and 26
                // units down.
                float x = f.X(-14 + i * 5.5f), y = f.Y(20 + (i % 2) * 6);
                FillPoly(k, {{x - 3 * f.k, y}, {x + 3 * f.k, y}, {x, y - 9 * f.k}}, Hex(0xffa020), 0.8f);
            }
        }, [&](Canvas& k, const PersonFrame& f) {
            if (fire) Glow(k, f.X(0), f.Y(45), 45 * f.k, 55 * f.k, Hex(0xff5010), 0.5f);
        });
        return {c, 205, false};
    }
    if (w == "Evilguard" || w == "Knight" || w == "Ninja" || w == "Wizard") {
        bool knight = w == "Knight", ninja = w == "Ninja", wiz = w == "Wizard";
        p.tunic = knight ? Hex(0xa8acb8) : ninja ? Hex(0x1a1a20) : wiz ? Hex(0x4a1018) : Hex(0x5a5a60);
        p.legs = knight ? Hex(0x8a8e98) : ninja ? Hex(0x1a1a20) : Hex(0x3a3a40);
        p.trim = knight ? Hex(0xe0c040) : wiz ? Hex(0xc0a040) : Hex(0x3a3a40);
        // Choosing Hat::Wizard also changes FrameOf to 118 units. The wizard is therefore painted
        // at 230 px so his body keeps about the same scale as the 200 px figures.
        p.hat = ninja ? Hat::Hood : wiz ? Hat::Wizard : Hat::Cap;
        p.hatCol = ninja ? Hex(0x1a1a20) : wiz ? Hex(0x2a0a10) : Hex(0x6a6e78);
        p.robe = wiz;
        p.beard = wiz || w == "Evilguard";
        p.beardCol = wiz ? Hex(0x7a7a7a) : Hex(0x3a2a1a);
        p.right = ninja || knight ? Held::Sword : wiz ? Held::Staff : Held::None;
        p.broad = w == "Evilguard" || knight;
        Canvas c = Creature(p, wiz ? 230 : H, [&](Canvas& k, const PersonFrame& f) {
            if (knight) {
                // The knight's helm is a rounded box from -7.5 to 7.5 units across and 1 to 19
                // down, shaded like metal, with a dark visor slit and a red plume above.
                FillSdf(k, f.X(-9), f.Y(0), f.X(9), f.Y(20), [&](float x, float y) { return SdBox(x, y, f.X(-7.5f), f.Y(1), f.X(7.5f), f.Y(19), 3 * f.k); },
                        [&](float x, float) { return MetalShade(Hex(0xb8bcc8), Clamp01((x - f.X(-7.5f)) / (15 * f.k))); });
                FillRect(k, f.X(-5.5f), f.Y(9.5f), f.X(5.5f), f.Y(11.5f), Hex(0x0a0808));
                FillEllipse(k, f.X(0), f.Y(-1), 2 * f.k, 4 * f.k, Hex(0xb02020));
                DrawShield(k, f.X(-19), f.Y(52), 16 * f.k, 22 * f.k, Hex(0x2a4a9a), Hex(0xe0c060), 1);
            }
            if (ninja) {
                FillRect(k, f.X(-6), f.Y(12.5f), f.X(6), f.Y(18), Hex(0x1a1a20));
                Eyes(k, f, Hex(0xf0f0f0), 0.1f);
            }
            if (wiz) Eyes(k, f, Hex(0xff3030), 0.6f);
            if (w == "Evilguard") {
                WeaponLook hm;
                hm.kind = Weapon::Hammer;
                hm.metal = Hex(0x8a8e98);
                DrawWeapon(k, hm, {f.X(16), f.Y(64)}, {f.X(26), f.Y(18)});
                Line(k, f.X(-4), f.Y(9), f.X(-1.5f), f.Y(10), 1.2f * f.k, Hex(0x1a1010));
                Line(k, f.X(4), f.Y(9), f.X(1.5f), f.Y(10), 1.2f * f.k, Hex(0x1a1010));
            }
        }, [&](Canvas& k, const PersonFrame& f) {
            if (wiz) Glow(k, f.X(0), f.Y(40), 40 * f.k, 60 * f.k, Hex(0x8010a0), 0.4f);
        });
        return {c, wiz ? 200.0f : 190.0f, false};
    }
    if (w == "GiantAnt" || w == "Antman" || w == "Waspman" || w == "Squasher Footsoldier" || w == "Squasher Commander") {
        // Five kin share one shell-coloured body. The shell colour is picked by word, and a
        // GiantAnt takes the last fallback colour.
        bool wasp = w == "Waspman", big = w == "Antman", commander = w == "Squasher Commander", soldier = w == "Squasher Footsoldier";
        Rgb shell = wasp ? Hex(0xd8b020) : big ? Hex(0x5a2a1a) : commander ? Hex(0x2a4a2a) : soldier ? Hex(0x3a5a3a) : Hex(0x8a3a20);
        p.skin = shell;
        p.tunic = wasp ? Hex(0x2a2418) : shell * 0.85f;
        p.legs = shell * 0.7f;
        p.boots = shell * 0.5f;
        p.trim = commander ? Hex(0xe0c040) : shell * 0.6f;
        p.bald = true;
        p.broad = big || commander || soldier;
        // The Waspman, Antman and Footsoldier get no held item from the person painter; the
        // GiantAnt and Commander get a sword.
        p.right = wasp ? Held::None : (big || soldier) ? Held::None : Held::Sword;
        Canvas c = Creature(p, H, [&](Canvas& k, const PersonFrame& f) {
            // The wasp's three black stripes across the abdomen are painted before the head so the
            // head lies over them.
            if (wasp) for (float y : {30.0f, 38.0f, 46.0f}) FillRect(k, f.X(-11), f.Y(y), f.X(11), f.Y(y + 3.5f), Hex(0x1a1610));
            InsectHead(k, f, shell, wasp ? Hex(0x202020) : Hex(0x1a1010), !wasp);
            // Armoured plates on the chest.
            for (float y : {26.0f, 34.0f}) Line(k, f.X(-10), f.Y(y), f.X(10), f.Y(y), 1.2f * f.k, shell * 0.5f);
            if (big) Club(k, f, 1, 42, Hex(0x5a4a3a));
            if (soldier) {
                WeaponLook hm;
                hm.kind = Weapon::Hammer;
                hm.metal = Hex(0x9ab050);
                hm.handle = Hex(0x3a2a18);
                DrawWeapon(k, hm, {f.X(17), f.Y(64)}, {f.X(28), f.Y(16)});
            }
            if (commander) {
                WeaponLook sw;
                sw.kind = Weapon::Greatsword;
                sw.metal = Hex(0x9ad040);
                sw.glow = Hex(0x80ff40);
                sw.glowStrength = 0.35f;
                sw.wavy = true;
                DrawWeapon(k, sw, {f.X(16), f.Y(58)}, {f.X(30), f.Y(0)});
                FillPoly(k, {{f.X(-3), f.Y(2)}, {f.X(3), f.Y(2)}, {f.X(0), f.Y(-8)}}, Hex(0xc02020));
            }
            if (wasp) {
                WeaponLook sp;
                sp.kind = Weapon::Spear;
                sp.handle = Hex(0x3a2a18);
                DrawWeapon(k, sp, {f.X(17), f.Y(90)}, {f.X(22), f.Y(-8)});
                FillPoly(k, {{f.X(-4), f.Y(56)}, {f.X(4), f.Y(56)}, {f.X(0), f.Y(70)}}, Hex(0x1a1610));
            }
        }, [&](Canvas& k, const PersonFrame& f) {
            if (wasp)
                for (float s : {-1.0f, 1.0f}) FillEllipse(k, f.X(s * 20), f.Y(20), 16 * f.k, 8 * f.k, Hex(0xd0e8f0), 0.45f);
            if (commander) FillPoly(k, {{f.X(-15), f.Y(22)}, {f.X(15), f.Y(22)}, {f.X(26), f.Y(99)}, {f.X(-26), f.Y(99)}}, Lit(Hex(0x8a1a1a), f.X(-26), f.X(26)));
            // Every kin except the wasp gets a second pair of arms, painted behind the body.
            if (!wasp)
                for (float s : {-1.0f, 1.0f}) Taper(k, f.X(s * 12), f.Y(32), f.X(s * 24), f.Y(48), 3 * f.k, 1.5f * f.k, shell * 0.7f);
        });
        return {c, big || commander ? 205.0f : 185.0f, false};
    }
    if (w == "CorporalBrickbone") {
        p.skin = Hex(0xd8ccb0);
        p.bald = true;
        p.broad = true;
        p.tunic = Hex(0x8a4a3a);
        p.legs = Hex(0x7a4a3a);
        p.boots = Hex(0x4a3a34);
        Canvas c = Creature(p, H, [&](Canvas& k, const PersonFrame& f) {
            // A body of bricks, a skull for a head, an arm of frozen bone.
            for (int row = 0; row < 6; ++row)
                for (int col = 0; col < 4; ++col) {
                    // Bricks are 7×5 units in six rows; odd rows shift by half a brick so the
                    // joints stagger.
                    float x0 = f.X(-14 + col * 7 + (row % 2) * 3.5f), y0 = f.Y(22 + row * 5);
                    if (x0 > f.X(13)) continue;
                    StrokeSdf(k, x0, y0, x0 + 7 * f.k, y0 + 5 * f.k, [&](float x, float y) { return SdBox(x, y, x0, y0, x0 + 7 * f.k, y0 + 5 * f.k); }, 0.8f * f.k, Hex(0x3a2018));
                }
            DrawSkull(k, f.X(0), f.Y(9), 8 * f.k);
            Glow(k, f.X(0), f.Y(10), 10 * f.k, 6 * f.k, Hex(0x60d0ff), 0.5f);
            WeaponLook hm;
            hm.kind = Weapon::Hammer;
            hm.metal = Hex(0xc0e8ff);
            hm.handle = Hex(0xe0d8c8);
            hm.glow = Hex(0x80d0ff);
            hm.glowStrength = 0.5f;
            // The hammer is pale, icy metal on a bone-white handle with a blue glow, drawn in the
            // right hand.
            DrawWeapon(k, hm, {f.X(17), f.Y(64)}, {f.X(30), f.Y(8)});
        });
        return {c, 212, false};
    }
    // The fallback for words not listed above.
    return {Canvas(10, 10, {}, 0), 10, false};
}

}  // namespace

Canvas DrawMonster(const std::string& word, bool hit) {
    // The dragon gets backdrop 1, its lair; every other monster stands in corridor 0.
    Canvas view = CaveBackdrop(word == "Dragon" ? 1 : 0);
    Painted p = PaintMonster(word);
    // Uniform scale to the target height. Example Bat: 150 px tall to 120 gives 0.8, so 240×150
    // becomes 192×120. Each side is kept at least 1 px.
    float scale = p.height / p.sprite.height();
    Canvas sprite = p.sprite.scaled(std::max(1, static_cast<int>(p.sprite.width() * scale)), std::max(1, static_cast<int>(p.sprite.height() * scale)));
    float x = (kViewW - sprite.width()) / 2.0f;
    // Flying sprites hang with their top at y=40. Others stand with their bottom on kBase; a
    // Spider scaled to 150 px gets y=208-150=58.
    float y = p.flying ? 40.0f : kBase - sprite.height();
    // The dragon's head is pinned to the top edge so it fills the view.
    if (word == "Dragon") y = 0;
    if (hit) {
        // Struck: knocked back a little, flushed with red, an impact burst.
        x += 6;
        y -= 3;
        sprite.apply([](int, int, Rgb c) { return Mix(c, Rgb{1.0f, 0.25f, 0.15f}, 0.45f) * 1.15f; });
    }
    if (!p.flying && word != "Dragon") {
        // A 20 px strip with a dark oval in its middle row. Drawing it at kBase-10 centres the
        // oval on the feet line, and drawing it before the sprite keeps it underneath.
        Canvas shadow(sprite.width(), 20, {}, 0);
        Glow(shadow, shadow.width() / 2.0f, 10, shadow.width() * 0.45f, 9, Hex(0x000000), 0.75f);
        view.draw(shadow, static_cast<int>(x), static_cast<int>(kBase - 10));
    }
    view.draw(sprite, static_cast<int>(x), static_cast<int>(y));
    if (hit) {
        // The burst centre is the sprite's horizontal middle, at 45% of its height for flyers and
        // 35% for walkers, roughly chest height.
        float cx = x + sprite.width() * 0.5f, cy = y + sprite.height() * (p.flying ? 0.45f : 0.35f);
        Canvas burst(kViewW, kViewH, {}, 0);
        std::vector<Pt> star;
        for (int i = 0; i < 20; ++i) {
            // The 20 points go around a full circle in steps of π/10. Even indices reach out 34 px
            // and odd ones pull in to 12, which gives a ten-pointed star.
            float a = i * 3.14159f / 10, r = i % 2 ? 12.0f : 34.0f;
            star.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
        }
        Glow(burst, cx, cy, 70, 60, Hex(0xffffff), 0.5f);
        FillPoly(burst, star, Hex(0xffe070), 0.95f);
        FillCircle(burst, cx, cy, 10, Hex(0xffffff));
        // Three parallel red slashes, each offset 12 px right and 6 px down from the last, running
        // down and to the right across the burst.
        for (int i = 0; i < 3; ++i) Line(burst, cx - 50 + i * 12, cy - 40 + i * 6, cx + 40 + i * 12, cy + 30 + i * 6, 3, Hex(0xff2010), 0.8f);
        // The burst layer covers the whole view and is drawn last, so it lies over both the sprite
        // and the backdrop.
        view.draw(burst, 0, 0);
    }
    return view;
}

}  // namespace assetgen
