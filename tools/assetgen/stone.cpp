/*
 * Procedural surface textures: each function maps a point (u, v) in world units and a seed to a
 * colour, or for StoneWallRelief a height. Block-laid surfaces go through Blocks, which cuts the
 * plane into rows of hashed width and offset; StoneWall and StoneWallRelief pass it identical
 * sizes so painted joints and relief agree. Flagstones and the lair surfaces use Voronoi cells
 * instead. Colours are built in layers: base tone, grain, joints, then moss, dirt, soot or stains
 * on top, so the order of the Mix calls decides what covers what.
 */
#include "stone.h"

namespace assetgen {

namespace {

struct BlockPos {
    int row, col;
    float fu, fv;   // 0..1 inside the block
    float edge;     // distance to the block's edge, world units
    float bw, bh;
};

// Rows have fixed height rowH, and each row hashes its own width between minW and maxW and its own
// horizontal offset from the row index, so vertical joints shift from row to row. Trace v = 1.0,
// rowH = 0.42: row = floor(2.38) = 2, fv ≈ 0.38, and the vertical distance to the nearer joint is
// min(0.38, 0.62) * 0.42 ≈ 0.16.
BlockPos Blocks(float u, float v, float rowH, float minW, float maxW, int seed) {
    BlockPos b;
    b.row = static_cast<int>(std::floor(v / rowH));
    b.bh = rowH;
    b.bw = Lerp(minW, maxW, Hash1(b.row, seed));
    float off = Hash1(b.row, seed + 1) * b.bw;
    float uu = u + off;
    b.col = static_cast<int>(std::floor(uu / b.bw));
    b.fu = uu / b.bw - b.col;
    b.fv = v / rowH - b.row;
    // The fractions are multiplied back by the block size so edge is in world units, taking the
    // nearer of the horizontal and vertical joints.
    float ex = std::min(b.fu, 1 - b.fu) * b.bw, ey = std::min(b.fv, 1 - b.fv) * rowH;
    b.edge = std::min(ex, ey);
    return b;
}

}  // namespace

// Must use the same Blocks sizes as StoneWall or the relief no longer lines up with the painted
// mortar; the bulge ramps over 0.015 to 0.09 units from a joint, with noise changing it by at most
// 15%.
float StoneWallRelief(float u, float v, int seed) {
    BlockPos b = Blocks(u, v, 0.42f, 0.65f, 1.05f, seed);
    float bulge = Smooth(0.015f, 0.09f, b.edge);
    return bulge * (0.85f + 0.15f * Noise(u * 9, v * 9, seed + 3));
}

Rgb StoneWall(float u, float v, int seed) {
    BlockPos b = Blocks(u, v, 0.42f, 0.65f, 1.05f, seed);
    float h = Hash(b.col, b.row, seed + 5);
    float h2 = Hash(b.col, b.row, seed + 9);
    Rgb base = Mix(Hex(0x8c8272), Hex(0x6f6a60), h);
    base = Mix(base, Hex(0x8a7a62), h2 * 0.5f);
    float grain = Fbm(u * 5, v * 5, 2, seed + 11);
    float speck = Noise(u * 37, v * 37, seed + 13);
    Rgb c = base * (0.72f + 0.55f * grain) * (0.9f + 0.18f * speck);
    // Worn top edges catch the light, undersides lie in shadow.
    float top = Smooth(0.75f, 1.0f, b.fv), bottom = Smooth(0.25f, 0.0f, b.fv);
    c = c * (1 + 0.12f * top - 0.18f * bottom);
    // Moss creeps up from the floor and along the joints.
    float m = Fbm(u * 1.7f + 3, v * 2.3f, 3, seed + 17);
    // The (0.9 - v) * 0.22 term raises the moss field near the floor: +0.2 at v = 0, nothing at v
    // = 0.9, negative above.
    float moss = Smooth(0.52f, 0.66f, m + (0.9f - v) * 0.22f);
    Rgb mossCol = Mix(Hex(0x3d5a26), Hex(0x5f7a30), Noise(u * 20, v * 20, seed + 19));
    float mortar = 1 - Smooth(0.012f, 0.03f, b.edge);
    Rgb mortarCol = Hex(0x3a342c) * (0.8f + 0.4f * speck);
    // Mortar goes on before moss so moss can cover joints; moss counts fully in the joints and 55%
    // on block faces.
    c = Mix(c, mortarCol, mortar);
    c = Mix(c, mossCol, Clamp01(moss * (0.55f + 0.45f * mortar)));
    // A few darker stains.
    float stain = Fbm(u * 0.8f, v * 0.8f, 2, seed + 23);
    c = c * (0.85f + 0.3f * stain);
    return c;
}

Rgb Flagstones(float u, float v, int seed) {
    Cell cell = Voronoi(u * 1.3f, v * 1.3f, seed);
    // Dividing by the 1.3 coordinate scale puts the joint thresholds below in world units.
    float edge = (cell.d2 - cell.d1) / 1.3f;
    float h = Hash(cell.id, 17, seed);
    Rgb base = Mix(Hex(0x6a645a), Hex(0x4e4a44), h);
    float grain = Fbm(u * 6, v * 6, 2, seed + 3);
    Rgb c = base * (0.75f + 0.5f * grain);
    float joint = 1 - Smooth(0.015f, 0.05f, edge);
    c = Mix(c, Hex(0x24211d), joint);
    float dirt = Fbm(u * 0.9f, v * 0.9f, 3, seed + 7);
    c = Mix(c, Hex(0x3e3528), Smooth(0.5f, 0.75f, dirt) * 0.6f);
    float moss = Smooth(0.62f, 0.75f, Fbm(u * 2 + 9, v * 2, 2, seed + 9)) * joint;
    c = Mix(c, Hex(0x415c28), moss * 0.8f);
    return c;
}

Rgb CeilingStone(float u, float v, int seed) {
    BlockPos b = Blocks(u, v, 0.7f, 0.9f, 1.4f, seed);
    float h = Hash(b.col, b.row, seed + 2);
    Rgb base = Mix(Hex(0x5a554c), Hex(0x48443d), h);
    float grain = Fbm(u * 4, v * 4, 2, seed + 4);
    Rgb c = base * (0.7f + 0.6f * grain);
    float mortar = 1 - Smooth(0.015f, 0.04f, b.edge);
    c = Mix(c, Hex(0x221f1b), mortar);
    float soot = Fbm(u * 0.7f, v * 0.7f, 2, seed + 6);
    return c * (0.7f + 0.4f * soot);
}

Rgb Wood(float u, float v, Rgb base, int seed) {
    // Noise stretched along v makes the grain run along v; it bends the sine stripes across u, and
    // 0.5 + 0.5 sin keeps streak in 0..1.
    float ring = Noise(u * 3, v * 40, seed) * 0.6f + Noise(u * 1.5f, v * 90, seed + 1) * 0.4f;
    float streak = 0.5f + 0.5f * std::sin((u * 30 + ring * 6) * 3.14159f);
    return base * (0.78f + 0.22f * streak) * (0.9f + 0.2f * Noise(u * 15, v * 3, seed + 2));
}

Rgb DoorWood(float u, float v, float width, float height, int seed) {
    const float plank = 0.19f;
    // Planks are 0.19 units wide; u = 0.40 gives plank n = 2 and fu ≈ 0.105, outside the 0.08 seam
    // ramp, so no gap darkening there.
    int n = static_cast<int>(std::floor(u / plank));
    float fu = u / plank - n;
    Rgb base = Mix(Hex(0x8a5a32), Hex(0x74482a), Hash1(n, seed));
    Rgb c = Wood(u * 0.5f + n * 0.37f, v, base, seed + n);
    float gap = 1 - Smooth(0.0f, 0.08f, std::min(fu, 1 - fu));
    c = Mix(c, Hex(0x2a1a10), gap * 0.85f);
    // Iron bands with rivets.
    for (float bv : {0.35f, height - 0.45f}) {
        float d = std::fabs(v - bv);
        if (d < 0.07f) {
            Rgb iron = Iron(u, v, seed + 5);
            float rivet = 0;
            for (float ru = 0.09f; ru < width; ru += 0.19f) rivet = std::max(rivet, 1 - Smooth(0.012f, 0.026f, std::hypot(u - ru, v - bv)));
            c = Mix(iron, Hex(0xb0aaa0), rivet * 0.7f);
            if (d > 0.055f) c = c * 0.55f;
        }
    }
    // Darker toward the edges of the leaf.
    float side = Smooth(0.0f, 0.12f, std::min(u, width - u));
    return c * (0.7f + 0.3f * side);
}

Rgb Iron(float u, float v, int seed) {
    float n = Fbm(u * 8, v * 8, 2, seed);
    Rgb c = Mix(Hex(0x2e2e30), Hex(0x4a4846), n);
    float rust = Smooth(0.6f, 0.75f, Fbm(u * 4 + 3, v * 4, 2, seed + 1));
    return Mix(c, Hex(0x5a3220), rust * 0.6f);
}

Rgb LairRock(float u, float v, int seed) {
    Cell cell = Voronoi(u * 1.6f, v * 1.6f, seed);
    float edge = (cell.d2 - cell.d1) / 1.6f;
    float h = Hash(cell.id, 3, seed);
    Rgb base = Mix(Hex(0x3a2520), Hex(0x4a3028), h);
    float grain = Fbm(u * 5, v * 5, 3, seed + 1);
    Rgb c = base * (0.6f + 0.8f * grain);
    c = Mix(c, Hex(0x120a08), 1 - Smooth(0.01f, 0.06f, edge));
    float soot = Smooth(0.45f, 0.8f, Fbm(u * 0.6f, v * 0.9f, 3, seed + 2));
    return c * (1 - 0.7f * soot);
}

Rgb LairEmbers(float u, float v, int seed) {
    // Same scale 1.6 and seed as LairRock, so the glowing veins fall on the rock's dark cracks;
    // the vein band (0 to 0.02) is narrower than the crack (0.01 to 0.06). Outside the fbm mask
    // the result is black and adds no light.
    Cell cell = Voronoi(u * 1.6f, v * 1.6f, seed);
    float edge = (cell.d2 - cell.d1) / 1.6f;
    float vein = 1 - Smooth(0.0f, 0.02f, edge);
    float where = Smooth(0.58f, 0.72f, Fbm(u * 0.7f + 5, v * 0.7f, 3, seed + 4));
    float heat = vein * where;
    return Rgb{1.0f, 0.35f, 0.05f} * (heat * 1.4f);
}

Rgb LairFloor(float u, float v, int seed) {
    Cell cell = Voronoi(u * 1.1f, v * 1.1f, seed);
    float edge = (cell.d2 - cell.d1) / 1.1f;
    Rgb base = Mix(Hex(0x3b2b24), Hex(0x2a201c), Hash(cell.id, 5, seed));
    Rgb c = base * (0.6f + 0.8f * Fbm(u * 6, v * 6, 2, seed + 1));
    c = Mix(c, Hex(0x0e0806), 1 - Smooth(0.01f, 0.05f, edge));
    float ash = Smooth(0.5f, 0.8f, Fbm(u * 1.3f, v * 1.3f, 3, seed + 2));
    return Mix(c, Hex(0x5a5450), ash * 0.5f);
}

}  // namespace assetgen
