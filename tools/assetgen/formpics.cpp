// The pictures stored with the window's design: background, icon, the first
// view, the application's buttons, the portrait set, the frames and the eight
// weapon class icons of the abilities screen.
#include "figures.h"
#include "names.h"
#include "pictures_internal.h"
#include "stone.h"
#include "things.h"
#include "views.h"

namespace assetgen {

namespace {

// Dark stone blocks framed in old wood: the panel around the controls.
Canvas Background() {
    // The stone texture is sampled with y flipped, (386 - y), so its pattern runs from the bottom
    // edge up; both textures scale pixel coordinates down so one block spans many pixels.
    Canvas c(448, 386);
    c.apply([](int x, int y, Rgb) {
        Rgb s = StoneWall(x * 0.012f, (386 - y) * 0.012f, 91);
        Rgb wood = Wood(x * 0.01f, y * 0.004f, Hex(0x3a2616), 92);
        // A wooden band across the top and the bottom, stone between.
        bool band = y < 6 || y > 372 || x < 6 || x > 436;
        // Stone inside the band is darkened to 42% of its brightness.
        Rgb c = band ? wood : s * 0.42f;
        return c;
    });
    return c;
}

Canvas Icon() {
    Canvas c(32, 32);
    c.apply([](int x, int y, Rgb) {
        // Offsets from the centre (15.5, 15.5) are divided by 16, so the clamped squared distance
        // runs from 0 at the centre to 1 at the edge midpoints and stays 1 in the corners.
        float dx = (x - 15.5f) / 16, dy = (y - 15.5f) / 16;
        return Mix(Hex(0x2a3a24), Hex(0x101810), Clamp01(dx * dx + dy * dy));
    });
    // A mossy gravestone with a sword: the game's mark.
    auto stone = [](float x, float y) { return std::min(SdBox(x, y, 8, 12, 24, 30), SdCircle(x, y, 16, 12, 8)); };
    FillSdf(c, 6, 2, 26, 31, stone, Lit(Hex(0x9a9aa0), 8, 24, 4, 30));
    // Intersecting (max) with the stone keeps the moss on the stone; the second term is negative
    // only below about row 24, with noise making the edge ragged.
    FillSdf(c, 6, 2, 26, 31, [&](float x, float y) { return std::max(stone(x, y), 24 - y + 3 * Noise(x * 0.5f, 0, 3)); }, Hex(0x4a7a2a));
    WeaponLook w;
    w.kind = Weapon::Sword;
    // The sword stands upright from grip (16, 27) to tip (16, 5), over the stone.
    DrawWeapon(c, w, {16, 27}, {16, 5});
    // Outlining comes last so the black edge traces both the stone and the sword.
    Outline(c, Hex(0x000000), 0.5f);
    return c;
}

Canvas Button(Rgb tint) {
    Canvas c(54, 33);
    c.apply([&](int x, int y, Rgb) {
        Rgb s = StoneWall(x * 0.03f + 3, y * 0.03f, 95);
        Rgb face = Mix(s, tint, 0.35f) * 0.9f;
        // Raised bevel.
        if (x < 2 || y < 2) face = Mix(face, Hex(0xffffff), 0.35f);
        // Columns 52–53 and rows 31–32 are darkened; this test runs second, so corners that meet
        // both tests, such as (0, 32), end up dark.
        if (x > 51 || y > 30) face = face * 0.45f;
        return face;
    });
    return c;
}

Canvas DamageFrame() {
    Canvas c(74, 24);
    c.apply([](int x, int y, Rgb) { return Wood(x * 0.02f, y * 0.05f, Hex(0x4a3220), 96); });
    // Two dark wells for the numbers, a sword and a shield between them.
    for (float x0 : {2.0f, 44.0f}) FillRect(c, x0, 3, x0 + 28, 21, Hex(0x141010), 1, 3);
    WeaponLook w;
    w.kind = Weapon::Sword;
    DrawWeapon(c, w, {33, 19}, {36, 4});
    DrawShield(c, 39.5f, 13, 7, 10, Hex(0x8a3028), Hex(0xb0b4bc), 2);
    return c;
}

Canvas ClassIcon(int k) {
    Canvas c(32, 32);
    c.apply([](int x, int y, Rgb) {
        Rgb base = Mix(Hex(0x30303a), Hex(0x18181e), (x + y) / 64.0f);
        // Top and left rows are lit and bottom and right rows are dark; at (0, 31) and (31, 0) the
        // second test wins.
        if (x == 0 || y == 0) base = Hex(0x5a5a68);
        if (x == 31 || y == 31) base = Hex(0x08080a);
        return base;
    });
    // The weapon goes on its own canvas so that Outline traces only the weapon, not the tile's
    // bevel, before it is drawn onto the tile.
    Canvas t(32, 32, {}, 0);
    WeaponLook w;
    // The default diagonal runs from bottom left to top right; cases 2 and 3 use it unchanged.
    Pt grip{8, 25}, tip{25, 7};
    switch (k) {
        case 0: w.kind = Weapon::Dagger, grip = {10, 23}, tip = {23, 10}; break;
        case 1: w.kind = Weapon::Staff, w.metal = Hex(0x60c0e0), w.glow = Hex(0x60c0ff), w.glowStrength = 0.4f, grip = {6, 28}, tip = {26, 5}; break;
        case 2: w.kind = Weapon::Hammer, w.metal = Hex(0x9a9ea8); break;
        case 3: w.kind = Weapon::Mace, w.metal = Hex(0xa8acb4); break;
        case 4: w.kind = Weapon::Sword, grip = {7, 26}, tip = {27, 5}; break;
        case 5: w.kind = Weapon::Axe, grip = {7, 27}, tip = {25, 7}; break;
        case 6: w.kind = Weapon::Halberd, grip = {5, 29}, tip = {28, 3}; break;
        // Any k outside 0–6, including a negative one, draws the bow.
        default: w.kind = Weapon::Bow, w.handle = Hex(0x7a5030), grip = {6, 26}, tip = {26, 6}; break;
    }
    DrawWeapon(t, w, grip, tip);
    Outline(t, Hex(0x000000), 0.8f);
    c.draw(t, 0, 0);
    return c;
}

Canvas PickUpFrame() {
    Canvas c(kFloorW, kFloorH);
    c.apply([](int x, int y, Rgb) {
        Rgb f = Flagstones(x * 0.035f, y * 0.08f, 41) * 0.8f;
        // One-pixel highlight on the top and left, and one-pixel shadow on the last column and
        // last row.
        if (x < 1 || y < 1) f = Mix(f, Hex(0xe0d0a0), 0.45f);
        if (x > kFloorW - 2 || y > kFloorH - 2) f = f * 0.35f;
        return f;
    });
    return c;
}

}  // namespace

Canvas DrawDesignPicture(const std::string& name) {
    if (name == "form_background") return Background();
    if (name == "form_icon") return Icon();
    if (name == "form_view") return DrawView(100);
    if (name == "form_newbutton") return Button(Hex(0x8080ff));
    if (name == "form_loadbutton") return Button(Hex(0x00c000));
    if (name == "form_damageframe") return DamageFrame();
    if (name == "form_getitem") return PickUpFrame();
    // rfind with position 0 tests for a prefix; the last character is read as a digit, so
    // "form_class3" gives 3, a mace. A name ending in a non-digit, such as "form_class" itself
    // ('s' - '0' = 67), falls to the bow.
    if (name.rfind("form_class", 0) == 0) return ClassIcon(name.back() - '0');
    // Every name not matched above goes to the portrait drawer.
    return DrawPortraitPicture(name);
}

}  // namespace assetgen
