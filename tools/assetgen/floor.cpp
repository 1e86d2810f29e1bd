// The strips of floor with a thing lying on them (157 by 25), shown in
// picGETITEM over the bottom of the view.
#include <map>
#include <string>

#include "figures.h"
#include "names.h"
#include "pictures_internal.h"
#include "stone.h"
#include "things.h"

namespace assetgen {

namespace {

// Both sizes come from the shared floor constants, so every canvas built in this file has the same
// W by H, and the bevel and the layer are drawn at (0, 0) with no clipping worries.
constexpr int W = kFloorW, H = kFloorH;

Canvas StoneStrip(int seed) {
    Canvas c(W, H);
    c.apply([&](int x, int y, Rgb) {
        // Adding seed to x slides the flagstone pattern sideways. Thing passes the name's length
        // as the seed, so names of equal length get the same floor and names of different length
        // get different ones.
        Rgb f = Flagstones(x * 0.035f + seed, y * 0.08f, 41);
        // Lit from the player's torch above: brighter in the middle.
        float l = 0.75f + 0.35f * (1 - std::fabs(x - W / 2.0f) / (W / 2.0f));
        // The factor l is 0.75 at the left and right edges and 1.1 in the middle column, so the
        // centre is brightened a little past the stone's own colour.
        return f * l;
    });
    return c;
}

Canvas GrassStrip() {
    Canvas c(W, H);
    c.apply([](int x, int y, Rgb) {
        float g = Fbm(x * 0.15f, y * 0.3f, 3, 5);
        Rgb grass = Mix(Hex(0x3e6a26), Hex(0x6a8c34), g);
        // The bias lifts the noise by 0.25 between columns 30 and 127 and lowers it by 0.2 outside
        // them. After the 0.35 to 0.6 ramp, dirt shows mostly in a middle band with ragged edges,
        // and grass shows at both ends.
        float path = Smooth(0.35f, 0.6f, Fbm(x * 0.03f, y * 0.1f, 2, 8) + (x > 30 && x < 127 ? 0.25f : -0.2f));
        Rgb dirt = Mix(Hex(0x8a6a44), Hex(0x6a5034), Fbm(x * 0.4f, y * 0.4f, 2, 9));
        return Mix(grass, dirt, path);
    });
    return c;
}

// A bevelled edge so the strip reads as a thing to click.
void Bevel(Canvas& c) {
    // Top and left edges are tinted 45% toward a pale gold, and bottom and right edges drop to 35%
    // brightness. Columns run after rows, so corner (0, H-1) ends up lightened and corner (W-1, 0)
    // ends up darkened.
    for (int x = 0; x < W; ++x) {
        c.at(x, 0) = Mix(c.at(x, 0), Hex(0xe0d0a0), 0.45f);
        c.at(x, H - 1) = c.at(x, H - 1) * 0.35f;
    }
    for (int y = 0; y < H; ++y) {
        c.at(0, y) = Mix(c.at(0, y), Hex(0xe0d0a0), 0.45f);
        c.at(W - 1, y) = c.at(W - 1, y) * 0.35f;
    }
}

// A soft shadow under a thing lying at (cx, cy).
void Shadow(Canvas& c, float cx, float cy, float rx, float ry) { Glow(c, cx, cy, rx, ry, Hex(0x000000), 0.75f); }

// The defaults give a brown handle and a glow of strength 0, so plain steel weapons pass only the
// kind and the metal.
WeaponLook Look(Weapon k, Rgb metal, Rgb handle = Hex(0x5a3a22), Rgb glow = {}, float gs = 0) {
    WeaponLook w;
    w.kind = k;
    w.metal = metal;
    w.handle = handle;
    w.glow = glow;
    w.glowStrength = gs;
    return w;
}

// A weapon lying across the strip.
void LyingWeapon(Canvas& c, WeaponLook w, float len) {
    // Heads, blades and bends are kept within the strip's height.
    float across = 0.1f;
    switch (w.kind) {
        case Weapon::Axe: across = 0.24f; break;
        case Weapon::BigAxe: across = 0.32f; break;
        case Weapon::Hammer: across = 0.22f; break;
        case Weapon::Mace: case Weapon::Flail: across = 0.18f; break;
        case Weapon::Bow: across = 0.17f; break;
        case Weapon::Halberd: across = 0.2f; break;
        default: break;
    }
    // Girth shrinks so that across * len * girth is at most 10 pixels. A 96-pixel axe gives 10 /
    // (0.24 * 96) = 0.43. A 110-pixel sword gives 10 / 11 = 0.91. A 56-pixel dagger gives 10 /
    // 5.6, which is clamped to 1.
    w.girth = std::min(1.0f, 10.0f / (across * len));
    // x0 centres the length in the strip. The drawn span starts 6% of len past x0 and rises 3
    // pixels from left to right, so the weapon lies slightly askew.
    float x0 = (W - len) / 2, y = H / 2.0f + 1;
    // The shadow sits 2 pixels right of and 4 below the weapon, as with light from the upper left.
    Shadow(c, W / 2.0f + 2, y + 4, len / 2, 5);
    DrawWeapon(c, w, {x0 + len * 0.06f, y + 1.5f}, {x0 + len, y - 1.5f});
}

// The thing is painted on its own layer t. Outline can then trace just the thing's edges before
// the layer is laid over the floor. A name matching no branch leaves t empty, which gives a bare
// bevelled floor.
Canvas Thing(const std::string& name) {
    // Only the plain gold pile lies on grass; every other name lies on stone.
    Canvas c = name == "getgold" ? GrassStrip() : StoneStrip(static_cast<int>(name.size()));
    Canvas t(W, H, {}, 0);
    const float cx = W / 2.0f, cy = H / 2.0f;
    // The map is static, so it is built on the first call only. Each potion differs only in the
    // liquid colour passed to DrawPotion.
    static const std::map<std::string, Rgb> potions = {
        {"getpotion", Hex(0xd02020)}, {"getpotion1", Hex(0x20b030)}, {"getpotion2", Hex(0x2050e0)},
        {"getpotion3", Hex(0x202020)}, {"getgpotion", Hex(0xe0b020)}, {"getpurplepotion", Hex(0x9030c0)}};
    if (auto it = potions.find(name); it != potions.end()) {
        Shadow(t, cx + 3, cy + 8, 10, 3);
        DrawPotion(t, cx, cy + 1, 21, it->second);
        // The black potion would vanish against the outline and the dark floor, so it gets a faint
        // purple halo.
        if (name == "getpotion3") Glow(t, cx, cy + 4, 10, 8, Hex(0x8040a0), 0.25f);
    } else if (name == "getsword") LyingWeapon(t, Look(Weapon::Sword, Hex(0xc8ccd4)), 110);
    else if (name == "getsword1") LyingWeapon(t, Look(Weapon::Sword, Hex(0xa0e0ff), Hex(0x3a4a6a), Hex(0x60c0ff), 0.35f), 112);
    else if (name == "getbsword") LyingWeapon(t, Look(Weapon::Sword, Hex(0xb02020), Hex(0x2a1010), Hex(0xff2020), 0.3f), 112);
    else if (name == "getsword2") {
        WeaponLook w = Look(Weapon::Greatsword, Hex(0x9ad040), Hex(0x2a3a10), Hex(0x80ff40), 0.25f);
        // The wavy flag is set after Look because Look has no parameter for it.
        w.wavy = true;
        LyingWeapon(t, w, 120);
    } else if (name == "getswordG") LyingWeapon(t, Look(Weapon::Greatsword, Hex(0xc0e8ff), Hex(0x2a3040), Hex(0x80d0ff), 0.3f), 124);
    else if (name == "getdagger") LyingWeapon(t, Look(Weapon::Dagger, Hex(0xc0c4cc)), 56);
    else if (name == "getstaff") LyingWeapon(t, Look(Weapon::Staff, Hex(0x60c0e0), Hex(0x7a5030), Hex(0x60c0ff), 0.3f), 124);
    else if (name == "getaxe") LyingWeapon(t, Look(Weapon::Axe, Hex(0xb8bcc4)), 96);
    else if (name == "getaxeG") LyingWeapon(t, Look(Weapon::BigAxe, Hex(0xd07030), Hex(0x4a2a18), Hex(0xff6020), 0.3f), 100);
    else if (name == "getsilveraxe") LyingWeapon(t, Look(Weapon::BigAxe, Hex(0xe8ecf4), Hex(0x3a3a48), Hex(0xffffff), 0.2f), 100);
    else if (name == "getdloot") LyingWeapon(t, Look(Weapon::BigAxe, Hex(0x50a0ff), Hex(0x1a2a4a), Hex(0x3080ff), 0.5f), 104);
    else if (name == "gethammer") LyingWeapon(t, Look(Weapon::Hammer, Hex(0x7a8a5a), Hex(0x4a3020)), 84);
    else if (name == "gethammer2") LyingWeapon(t, Look(Weapon::Hammer, Hex(0x9ab050), Hex(0x3a2a18), Hex(0x80ff40), 0.2f), 88);
    else if (name == "gethammer3") LyingWeapon(t, Look(Weapon::Hammer, Hex(0x90b8d0), Hex(0xd8d0c0), Hex(0x80d0ff), 0.35f), 92);
    else if (name == "getmace") LyingWeapon(t, Look(Weapon::Mace, Hex(0xa8acb4)), 80);
    else if (name == "getclub") LyingWeapon(t, Look(Weapon::Club, Hex(0x5a4a30), Hex(0x6a5a3a)), 84);
    else if (name == "getchucks") {
        Shadow(t, cx, cy + 4, 40, 5);
        DrawWeapon(t, Look(Weapon::Nunchuck, Hex(0x9a9aa0), Hex(0x5a5a60)), {cx - 38, cy + 3}, {cx + 38, cy - 2});
    } else if (name == "getbow") {
        Shadow(t, cx, cy + 5, 55, 5);
        WeaponLook bow = Look(Weapon::Bow, Hex(0x808080), Hex(0x4a7a2a));
        // The bow's girth is set by hand because it bypasses LyingWeapon and so skips the girth
        // calculation there.
        bow.girth = 0.5f;
        DrawWeapon(t, bow, {cx - 58, cy - 4}, {cx + 58, cy - 4});
    } else if (name == "getshield" || name == "getshieldG") {
        bool ice = name == "getshieldG";
        Shadow(t, cx + 2, cy + 6, 18, 4);
        // Lying flat: a squashed round shield.
        FillEllipse(t, cx, cy + 1, 26, 10, ice ? Hex(0xa0d0f0) : Hex(0x6a6e78));
        // The face shading runs from 1.2 at the left rim to 0.7 at the right rim. Vertically it
        // falls from about 1.16 at the top to 0.84 at the bottom, so the face looks lit from the
        // upper left.
        FillEllipse(t, cx, cy, 23, 8.5f, [&](float x, float y) { return (ice ? Hex(0xc8ecff) : Hex(0x8a3028)) * (1.2f - 0.5f * Clamp01((x - cx + 23) / 46)) * (1.0f - 0.15f * (y - cy) / 8); });
        FillEllipse(t, cx, cy, 5, 2.2f, ice ? Hex(0xffffff) : Hex(0xb0b4bc));
    } else if (name == "getarmor" || name == "getarmor2") {
        Shadow(t, cx, cy + 6, 24, 4);
        DrawArmor(t, cx, cy, 42, 22, name == "getarmor" ? Hex(0xa08850) : Hex(0xd8dce4), Hex(0x6a4a2a), 0);
    } else if (name == "getshirt" || name == "getshirtG") {
        Shadow(t, cx, cy + 6, 24, 4);
        DrawArmor(t, cx, cy, 42, 22, name == "getshirt" ? Hex(0x8a6040) : Hex(0x6a5a3a), Hex(0x3a2a1a), 1);
        if (name == "getshirtG") Glow(t, cx, cy, 24, 10, Hex(0x304020), 0.5f);
    } else if (name == "gethelmet" || name == "gethelmetG") {
        Shadow(t, cx + 2, cy + 8, 14, 3);
        DrawHelmet(t, cx, cy - 1, 26, 20, name == "gethelmet" ? Hex(0x9a9ea8) : Hex(0xb0e0ff), name == "gethelmet" ? 0 : 2);
    } else if (name == "getcap") {
        Shadow(t, cx + 2, cy + 7, 14, 3);
        DrawHelmet(t, cx, cy, 24, 16, Hex(0xa03028), 1);
    } else if (name == "getholyhat") {
        Shadow(t, cx + 2, cy + 7, 14, 3);
        DrawHelmet(t, cx, cy - 2, 20, 18, Hex(0xf0ecd8), 4);
    } else if (name == "getbone") {
        Shadow(t, cx, cy + 5, 40, 4);
        DrawBone(t, cx - 38, cy + 3, cx + 38, cy - 2, 4);
    } else if (name == "getskull") {
        Shadow(t, cx + 2, cy + 8, 12, 3);
        DrawSkull(t, cx, cy - 2, 8.5f);
    } else if (name == "getring") {
        Shadow(t, cx, cy + 6, 8, 2);
        DrawRing(t, cx, cy + 2, 7, Hex(0xe0b040), Hex(0x40d0ff));
    } else if (name == "getwater") {
        // Copper pieces.
        Shadow(t, cx, cy + 6, 34, 5);
        DrawCoins(t, cx, cy + 3, 60, 12, Hex(0xc87840), 22, 3);
    } else if (name == "getindigo") {
        Shadow(t, cx, cy + 6, 30, 5);
        for (int i = 0; i < 9; ++i) {
            // The nine shards step 6 pixels apart from cx - 24, with up to 3 pixels of hashed
            // jitter each way. The lift 4 * (1 - |i - 4| / 4) is 4 for the middle shard (i = 4)
            // and 0 for the end shards (i = 0 and i = 8), which heaps them into a mound.
            float x = cx - 24 + i * 6 + Hash1(i, 4) * 3, y = cy + 3 - 4 * (1 - std::fabs(i - 4.0f) / 4) + Hash1(i, 5) * 3;
            // Each shard gets its own left-to-right shading across its 8-pixel width, so
            // neighbouring shards stay distinct.
            FillPoly(t, {{x - 4, y + 3}, {x - 1, y - 4}, {x + 4, y - 2}, {x + 3, y + 4}}, Lit(Hex(0x4a30b0), x - 4, x + 4));
        }
        Glow(t, cx, cy, 30, 10, Hex(0x6040ff), 0.3f);
    } else if (name == "getgold" || name == "getgreygold") {
        bool hoard = name == "getgreygold";
        Shadow(t, cx, cy + 6, hoard ? 60 : 30, 5);
        // The grey hoard is a wider, deeper pile with about four times as many coins as the plain
        // gold.
        DrawCoins(t, cx, cy + 4, hoard ? 130 : 56, hoard ? 16 : 10, hoard ? Hex(0xd8c070) : Hex(0xf0c040), hoard ? 70 : 18, hoard ? 9 : 4);
        // A second, paler layer is drawn 4 pixels higher so the hoard looks heaped.
        if (hoard) DrawCoins(t, cx, cy, 70, 8, Hex(0xc0b8a0), 24, 12);
    } else if (name == "picgetgold") {
        Shadow(t, cx + 2, cy + 8, 14, 3);
        DrawBag(t, cx, cy + 1, 22, 22, Hex(0x8a6a44));
        // A few loose coins lie 22 pixels right of the bag's centre.
        DrawCoins(t, cx + 22, cy + 6, 18, 6, Hex(0xf0c040), 5, 6);
    }
    // Outlining runs before the merge at 232 so that only the thing's silhouette is traced, not
    // the floor's stones.
    Outline(t, Hex(0x0c0806), 0.7f);
    c.draw(t, 0, 0);
    // The bevel goes on last so that no thing can paint over the clickable edge.
    Bevel(c);
    return c;
}

}  // namespace

// This is the public entry point. It forwards to Thing, which keeps the helpers private to this
// file.
Canvas DrawFloorPicture(const std::string& name) { return Thing(name); }

}  // namespace assetgen
