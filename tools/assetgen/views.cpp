/*
 * Turns a view code into a 270 by 215 first-person canvas. DrawView picks the scene by code: 100
 * to 105 are forest scenes, 99 is darkness, above 200 a lair room, then a plain room if the layout
 * table has the code, and any other code a special room. Plain and lair rooms build a RoomSpec
 * from the table's left, ahead and right letters, render it, and pass through Finish, which runs
 * FinishView seeded by the code. CaveBackdrop keeps one rendering each of codes 2 and 202 behind
 * once flags.
 */
#include "views.h"

#include <map>
#include <mutex>

#include "figures.h"
#include "names.h"
#include "room.h"
#include "signboards.h"

namespace assetgen {

namespace {

struct Layout {
    // ToSide turns any letter other than O, D or M into a wall.
    char l, a, r;   // W wall, O open, D door, M mouse hole
};

// What lies left, ahead and right for the codes drawn by the room renderer.
const std::map<int, Layout>& Layouts() {
    // A code missing here, such as 17, falls through DrawView to the special rooms, but a lair
    // code must be 200 plus a key here or .at throws std::out_of_range.
    static const std::map<int, Layout> m = {
        {1, {'W', 'W', 'W'}},  {2, {'W', 'O', 'W'}},  {3, {'W', 'O', 'O'}},  {4, {'O', 'O', 'W'}},
        {5, {'O', 'W', 'O'}},  {6, {'W', 'W', 'O'}},  {7, {'O', 'W', 'W'}},  {8, {'W', 'D', 'W'}},
        {9, {'O', 'D', 'O'}},  {10, {'W', 'D', 'O'}}, {11, {'O', 'D', 'W'}}, {12, {'D', 'O', 'O'}},
        {13, {'O', 'O', 'D'}}, {14, {'D', 'W', 'W'}}, {15, {'W', 'W', 'D'}}, {16, {'D', 'W', 'D'}},
        {18, {'O', 'W', 'D'}}, {19, {'D', 'W', 'O'}}, {20, {'D', 'O', 'W'}}, {21, {'W', 'O', 'D'}},
        {22, {'D', 'O', 'D'}}, {24, {'O', 'O', 'O'}}, {29, {'W', 'M', 'O'}}, {33, {'D', 'D', 'W'}},
        {34, {'W', 'D', 'D'}}, {35, {'O', 'D', 'D'}}, {36, {'D', 'D', 'O'}}, {38, {'O', 'M', 'O'}},
    };
    return m;
}

Side ToSide(char c) {
    switch (c) {
        case 'O': return Side::Open;
        case 'D': return Side::Door;
        case 'M': return Side::MouseHole;
        default: return Side::Wall;
    }
}

RoomSpec Spec(Layout l, int seed, Style style = Style::Stone) {
    RoomSpec s;
    s.left = ToSide(l.l);
    s.ahead = ToSide(l.a);
    s.right = ToSide(l.r);
    s.style = style;
    s.seed = seed;
    return s;
}

// A mouse hole at the foot of the wall ahead.
Decal MouseHoleDecal() {
    Decal d{Canvas(48, 40, {}, 0), 0.25f, 0.0f, 0.85f, 0.5f};
    auto arch = [](float x, float y) {
        // Taking the min of the two distances joins a box and an ellipse, so the hole has a flat
        // foot and a rounded crown.
        float box = SdBox(x, y, 8, 18, 40, 41);
        float top = SdEllipse(x, y, 24, 18, 16, 15);
        return std::min(box, top);
    };
    // Worn rim, then the dark inside.
    FillSdf(d.img, 0, 0, 48, 40, [&](float x, float y) { return arch(x, y) - 3; }, Hex(0x3a3128), 0.8f);
    FillSdf(d.img, 0, 0, 48, 40, arch,
            [](float, float y) { return Mix(Hex(0x0a0806), Hex(0x17120c), Clamp01((y - 10) / 30)); });
    return d;
}

Canvas Finish(Frame f, int seed) {
    FinishView(f.img, seed);
    return f.img;
}

Canvas PlainRoom(int code) {
    const Layout& l = Layouts().at(code);
    RoomSpec s = Spec(l, 7);
    s.plaque = Plaque(code);
    // A mouse hole is drawn as a mark on a plain wall, so the renderer gets a wall ahead and the
    // hole comes as a decal.
    if (s.ahead == Side::MouseHole) {
        s.ahead = Side::Wall;
        s.decals.push_back(MouseHoleDecal());
    }
    return Finish(RenderRoom(s), code);
}

Canvas LairRoom(int code) {
    // Code 201 uses layout 1, walls on all three sides.
    const Layout& l = Layouts().at(code - 200);
    RoomSpec s = Spec(l, 31, Style::Lair);
    // Heat from the lair's depths.
    s.lights.push_back({{0, 0.3f, 9}, {1.4f, 0.45f, 0.1f}, 4, false});
    if (code == 201) {
        Decal scorch{Canvas(120, 90, {}, 0), -1.4f, 0.0f, 1.4f, 2.6f};
        for (int i = 0; i < 9; ++i) {
            // For i from 0 to 8, a runs from -2.6 to -0.04 radians, so the streaks fan upward and
            // rightward from (60, 80).
            float a = -2.6f + i * 0.32f;
            Taper(scorch.img, 60, 80, 60 + std::cos(a) * 70, 80 + std::sin(a) * 75, 14, 2, Hex(0x050302), 0.55f);
        }
        Glow(scorch.img, 60, 78, 55, 45, Hex(0x050302), 0.9f);
        s.decals.push_back(std::move(scorch));
    }
    Frame f = RenderRoom(s);
    if (code == 201) {
        // The remains of someone who came too close.
        Canvas bones = PaintSkeletonPile(90, 40, 3);
        bones.apply([](int, int, Rgb c) { return c * Rgb{0.85f, 0.6f, 0.45f}; });
        Pt p = Project({0.1f, 0, 1.0f});
        // Subtracting 45, half the pile's 90-pixel width, centres it on the projected point.
        Composite(f, bones, static_cast<int>(p.x) - 45, static_cast<int>(p.y) - 34, 1.0f - RoomCamera().pos.z);
    }
    return Finish(std::move(f), code);
}

Canvas Darkness() {
    Canvas c(kViewW, kViewH, Hex(0x020202));
    // Only the nearest flagstones at the player's feet catch a glimmer.
    c.apply([](int x, int y, Rgb) {
        // g rises over y 150 to 215 and fades as x moves 60 to 140 pixels from column 135, peaking
        // at 0.05 at the bottom centre.
        float g = Smooth(150, 215, y) * (1 - Smooth(60, 140, std::fabs(x - 135.0f))) * 0.05f;
        float n = Fbm(x * 0.08f, y * 0.2f, 3, 9);
        float k = g * (0.5f + n) + (Hash(x, y, 99) - 0.5f) * 0.012f;
        return Rgb{0.012f + k, 0.011f + k * 0.95f, 0.010f + k * 0.85f};
    });
    return c;
}

}  // namespace

Canvas CaveBackdrop(int kind) {
    // Drawn once, then copied for every monster.
    static std::once_flag once[2];
    static Canvas backdrop[2];
    // Any nonzero kind maps to 1, keeping the index inside the two-slot arrays.
    kind = kind ? 1 : 0;
    std::call_once(once[kind], [kind] { backdrop[kind] = DrawView(kind ? 202 : 2); });
    // Returning the static by value hands each caller its own copy, so drawing on it leaves the
    // cache untouched.
    return backdrop[kind];
}

Canvas DrawView(int code) {
    if (code >= 100 && code <= 105) return DrawForest(code);
    if (code == 99) return Darkness();
    if (code > 200) return LairRoom(code);
    if (Layouts().count(code)) return PlainRoom(code);
    return DrawSpecialRoom(code);
}

}  // namespace assetgen
