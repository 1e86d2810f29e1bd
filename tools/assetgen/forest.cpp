// The forest path and the gate of Mossgrave Castle (view codes 100 to 105):
// a sunlit ground with the path, the castle's walls traced as boxes, trees
// painted as standing pictures from the far ones to the near ones.
#include <algorithm>

#include "figures.h"
#include "names.h"
#include "render3d.h"
#include "stone.h"
#include "views.h"

namespace assetgen {

namespace {

// These material ids are matched by the albedo and emit lambdas in OutdoorScene. An id with no
// case there renders grey.
enum { kGround = 1, kCastle, kGateDark, kBanner, kTorchGlow, kBattlement, kPortcullis };

// This is the camera's eye height in world units. Trees and boxes use the same units, with the
// ground at y = 0.
constexpr float kEye = 1.6f;

Camera OutdoorCamera() {
    Camera c;
    c.pos = {0, kEye, 0};
    c.focal = 210;
    c.cx = kViewW / 2.0f;
    // Row 98 is the horizon for a level camera. Mountain relies on this: it builds its ridge
    // upward from 98 and paints no row below it.
    c.cy = 98;
    return c;
}

// A fresh camera is built on each call. That is cheap and keeps tree projection identical to the
// camera used by Render.
Pt ProjectOut(V3 p) { return ProjectPoint(OutdoorCamera(), p); }

const Rgb kHaze = Hex(0xb8c8c8);

Rgb SkyColour(V3 d) {
    // Straight ahead (d.y = 0), up is 0.05, and it reaches 1 at d.y of about 0.43. The 0.7 power
    // moves the blend toward the deep blue sooner than a straight line would.
    float up = Clamp01(d.y * 2.2f + 0.05f);
    Rgb c = Mix(Hex(0xd8e2dc), Hex(0x5a86b8), std::pow(up, 0.7f));
    // Soft clouds.
    if (d.y > 0) {
        // Dividing by d.y projects the view direction onto a cloud layer overhead. The +0.08 keeps
        // u and v finite just above the horizon.
        float u = d.x / (d.y + 0.08f), v = 1 / (d.y + 0.08f);
        float cl = Smooth(0.5f, 0.75f, Fbm(u * 0.6f, v * 0.35f, 4, 77));
        // Cloud cover fades to nothing as d.y falls to 0, so no clouds stretch along the horizon.
        c = Mix(c, Hex(0xf4f2ea), cl * 0.75f * Smooth(0.0f, 0.15f, d.y));
    }
    return c;
}

// Distance of a ground point from the middle of the path, by scene.
float PathDistance(int code, float x, float z) {
    switch (code) {
        case 100:
        case 105:
        case 104: return std::fabs(x - 0.5f * std::sin(z * 0.06f) * Smooth(2, 20, z));
        // For 101 and the wall views, the path crosses left to right 2.4 units ahead instead of
        // running away from the viewer.
        default: return std::fabs(z - 2.4f);   // the path crosses in front
    }
}

Rgb GroundColour(int code, float x, float z) {
    float g = Fbm(x * 0.9f, z * 0.9f, 3, 11);
    Rgb grass = Mix(Hex(0x3e6a26), Hex(0x6a8c34), g);
    grass = Mix(grass, Hex(0x2e4a1e), Smooth(0.55f, 0.8f, Fbm(x * 0.2f, z * 0.2f, 3, 12)) * 0.7f);
    grass = grass * (0.85f + 0.3f * Noise(x * 12, z * 12, 13));
    // A few flowers.
    {
        // The ground is cut into cells one sixth of a unit wide. Cells whose hash exceeds 0.97 get
        // a dot of radius 0.2 cell, because dx² + dz² < 0.04. Half of those dots are yellow and
        // half are pale.
        int fx = static_cast<int>(std::floor(x * 6)), fz = static_cast<int>(std::floor(z * 6));
        float dx = x * 6 - fx - 0.5f, dz = z * 6 - fz - 0.5f;
        if (Hash(fx, fz, 14) > 0.97f && dx * dx + dz * dz < 0.04f)
            grass = Hash(fx, fz, 15) > 0.5f ? Hex(0xe8e070) : Hex(0xe0e0f0);
    }
    float half = code == 104 ? 1.5f : 1.2f;
    float d = PathDistance(code, x, z) + (Fbm(x * 1.5f, z * 1.5f, 2, 16) - 0.5f) * 0.5f;
    // The path weight is 1 out to half - 0.15 from the noisy centre and 0 beyond half + 0.15. The
    // gate view's path is wider (1.5 against 1.2).
    float path = 1 - Smooth(half - 0.15f, half + 0.15f, d);
    Rgb dirt = Mix(Hex(0x8a6a44), Hex(0x6a5034), Fbm(x * 3, z * 3, 3, 17));
    {
        int px = static_cast<int>(std::floor(x * 14)), pz = static_cast<int>(std::floor(z * 14));
        float dx = x * 14 - px - 0.5f, dz = z * 14 - pz - 0.5f;
        // Pebbles use finer cells of 1/14 unit and a radius of about 0.35 cell. Shading by dz
        // makes one side of each pebble lighter.
        if (Hash(px, pz, 18) > 0.9f && dx * dx + dz * dz < 0.12f) dirt = Mix(Hex(0x9a9080), Hex(0x6a6458), Clamp01(dz + 0.5f));
    }
    // Wheel ruts along the path.
    if (code == 100 || code == 105 || code == 104) {
        float cx = 0.5f * std::sin(z * 0.06f) * Smooth(2, 20, z);
        // Two ruts run 0.55 either side of the centre line. Dirt is darkened to 0.8 in a rut and
        // returns to full brightness 0.2 away from it.
        float rut = std::min(std::fabs(x - cx - 0.55f), std::fabs(x - cx + 0.55f));
        dirt = dirt * (0.8f + 0.2f * Smooth(0.05f, 0.2f, rut));
    }
    return Mix(grass, dirt, path);
}

// Trees ---------------------------------------------------------------------

Canvas PaintTree(int kind, int h, int seed) {
    // A broad tree is 0.75h wide and a fir 0.5h, with a floor of 4 pixels. DrawTrees uses the same
    // ratios to guess widths for culling.
    int w = std::max(4, static_cast<int>(h * (kind == 0 ? 0.75f : 0.5f)));
    Canvas c(w, h, {}, 0);
    float cx = w / 2.0f;
    // The lean shifts the top of the trunk by up to 3% of the width either way. The crown is
    // centred on the leaned top.
    float lean = (Hash1(1, seed) - 0.5f) * w * 0.06f;
    Rgb bark = Mix(Hex(0x4a3a2a), Hex(0x5a4632), Hash1(2, seed));
    if (kind == 0) {
        // A broad-leafed tree: trunk, then a crown of clumps.
        Taper(c, cx, h * 1.0f, cx + lean, h * 0.38f, w * 0.13f, w * 0.06f, Lit(bark, cx - w * 0.07f, cx + w * 0.07f));
        for (int b = 0; b < 3; ++b) {
            // The three branches alternate: left, right, left.
            float side = b % 2 ? 1.0f : -1.0f;
            Taper(c, cx + lean, h * (0.55f - b * 0.06f), cx + side * w * 0.28f, h * (0.35f - b * 0.05f), w * 0.05f, w * 0.015f, bark);
        }
        int clumps = 26;
        for (int i = 0; i < clumps; ++i) {
            // The square root of the hash spreads clumps evenly over the elliptic crown instead of
            // bunching them at its centre.
            float a = Hash1(i, seed + 3) * 6.283f, r = std::sqrt(Hash1(i, seed + 4));
            float x = cx + lean + std::cos(a) * r * w * 0.38f, y = h * 0.3f + std::sin(a) * r * h * 0.24f;
            float rad = w * (0.12f + 0.08f * Hash1(i, seed + 5));
            // Clumps up and to the left of the crown's centre are lighter, matching light from the
            // upper left.
            float light = Clamp01(0.5f + (cx - x) / w * 0.8f + (h * 0.3f - y) / h * 1.2f);
            Rgb leaf = Mix(Hex(0x1e3a14), Hex(0x6a9a34), light) * (0.85f + 0.3f * Hash1(i, seed + 6));
            // The clump's own colour and centre are captured by value, so each call shades with
            // that clump's values.
            FillCircle(c, x, y, rad, [&, leaf, x, y, rad](float px, float py) {
                float n = Noise(px * 0.5f + seed, py * 0.5f, seed);
                float s = Clamp01(0.5f + ((x - px) + (y - py)) / (rad * 2.5f));
                return leaf * (0.75f + 0.35f * s) * (0.85f + 0.3f * n);
            });
        }
    } else {
        // A fir: a straight trunk and layers of drooping boughs.
        Taper(c, cx, h * 1.0f, cx, h * 0.1f, w * 0.1f, w * 0.03f, Lit(bark, cx - w * 0.05f, cx + w * 0.05f));
        int layers = 7;
        for (int i = 0; i < layers; ++i) {
            float t = static_cast<float>(i) / (layers - 1);
            // Layer i starts at 0.02h + 0.11h·i and hangs 0.2h down, so layers overlap. The lowest
            // layer spans 0.68h to 0.88h, above the trunk's foot.
            float top = h * (0.02f + 0.11f * i), bottom = top + h * 0.2f;
            // The half width grows from 0.14w at the top to 0.5w at the bottom, so the lowest
            // boughs fill the whole canvas width.
            float half = w * (0.14f + 0.36f * t);
            Rgb dark = Mix(Hex(0x142a18), Hex(0x1e3a22), Hash1(i, seed + 7));
            // The two inner points lie just above the bottom corners. This raises the bough's
            // underside between the tips so it appears to droop.
            FillPoly(c, {{cx, top}, {cx + half, bottom}, {cx + half * 0.3f, bottom - h * 0.025f}, {cx - half * 0.35f, bottom - h * 0.015f}, {cx - half, bottom}},
                     [&, dark, half](float px, float py) {
                         float s = Clamp01(0.6f - (px - cx) / (half * 2));
                         return Mix(dark, Hex(0x3e6a3a), s * 0.6f) * (0.85f + 0.3f * Noise(px * 0.6f, py * 0.6f, seed + i));
                     });
        }
    }
    return c;
}

// In this struct, kind 0 is the broad tree and 1 the fir. x, z and height are in world units.
struct Tree {
    float x, z;
    int kind;
    float height;
    int seed;
};

void PlantRow(std::vector<Tree>& t, float x0, float x1, float z0, float z1, float density, int seed) {
    // The tree count is the area times the density. For example, PathAhead's left row spans 37.4
    // by 68, which at 0.08 gives 203 trees.
    int n = static_cast<int>((x1 - x0) * (z1 - z0) * density);
    for (int i = 0; i < n; ++i) {
        float x = Lerp(x0, x1, Hash1(i, seed)), z = Lerp(z0, z1, Hash1(i, seed + 1));
        // Positions, kinds and heights come from hashes of the seed and the index only. The same
        // seed therefore plants the same forest on every run. About 45% of the trees are firs, and
        // heights run from 7 to 14.
        t.push_back({x, z, Hash1(i, seed + 2) < 0.45f ? 1 : 0, 7 + 7 * Hash1(i, seed + 3), seed * 1000 + i});
    }
}

// The tree list is taken by value because it is sorted here.
void DrawTrees(Frame& f, std::vector<Tree> trees) {
    // Far trees come first so that nearer ones are painted over them.
    std::sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.z > b.z; });
    for (const Tree& t : trees) {
        // Trees closer than 0.8 units are skipped.
        if (t.z < 0.8f) continue;
        Pt top = ProjectOut({t.x, t.height, t.z}), foot = ProjectOut({t.x, 0, t.z});
        int h = static_cast<int>(foot.y - top.y);
        if (h < 3) continue;
        float wguess = h * (t.kind == 0 ? 0.75f : 0.5f);
        // Trees more than 10 pixels outside the view, by the guessed width, are skipped before the
        // costly PaintTree call.
        if (foot.x + wguess < -10 || foot.x - wguess > kViewW + 10) continue;
        Canvas tree = PaintTree(t.kind, h, t.seed);
        // Far trees fade into the haze.
        float haze = 1 - std::exp(-t.z * 0.018f);
        tree.apply([&](int, int, Rgb c) { return Mix(c, kHaze, haze); });
        Canvas shadow(tree.width() * 2, std::max(2, h / 10), {}, 0);
        Glow(shadow, shadow.width() / 2.0f, shadow.height() / 2.0f, shadow.width() / 2.0f, shadow.height() / 2.0f, Hex(0x102008), 0.6f);
        // The shadow is twice the tree's width and a tenth of its height (at least 2 pixels),
        // centred on the foot. It gets a depth half a unit beyond the tree.
        Composite(f, shadow, static_cast<int>(foot.x - shadow.width() / 2.0f), static_cast<int>(foot.y - shadow.height() / 2.0f), t.z + 0.5f);
        // The canvas's bottom row sits on the projected foot.
        Composite(f, tree, static_cast<int>(foot.x - tree.width() / 2.0f), static_cast<int>(foot.y - h), t.z);
    }
}

// The mountain that holds the underground town, painted over the sky.
void Mountain(Frame& f, float offset, float height) {
    for (int x = 0; x < kViewW; ++x) {
        // Offset slides the range sideways, so each view shows a different stretch of the same
        // ridge.
        float u = (x + offset) / 90.0f;
        float ridge = 98 - height * (0.55f + 0.45f * std::sin(u * 1.3f + 0.5f)) - Fbm(u * 2, 0.5f, 4, 21) * height * 0.5f;
        for (int y = 0; y < 98; ++y) {
            // Only pixels with depth 1e8 or more, where nothing was hit, are painted. Ground and
            // castle stay in front of the mountain.
            if (y < ridge || f.depthAt(x, y) < 1e8f) continue;
            float n = Fbm(x * 0.05f, y * 0.08f, 4, 22);
            Rgb rock = Mix(Hex(0x7a8490), Hex(0x9aa4ac), n);
            // Snow needs high noise and lies only within 25 rows below the ridge line.
            float snow = Smooth(0.55f, 0.65f, n + (ridge + 20 - y) * 0.02f) * Smooth(ridge + 25, ridge, y);
            rock = Mix(rock, Hex(0xe8eef0), snow);
            // The top 1.2 rows blend into the sky to soften the ridge edge.
            float edge = Smooth(ridge, ridge + 1.2f, y);
            f.img.at(x, y) = Mix(f.img.at(x, y), Mix(rock, kHaze, 0.35f), edge);
        }
    }
}

// A far castle on the mountain's foot, for the path that leads to it.
void FarCastle(Frame& f, float cx, float base, float scale) {
    // The castle is drawn on a full-view layer, then blended only onto sky pixels. Mountain writes
    // the image but not the depth, so calling this after Mountain puts the castle over the
    // mountain.
    Canvas c(kViewW, kViewH, {}, 0);
    Rgb wall = Mix(Hex(0x8a8a84), kHaze, 0.45f), dark = Mix(Hex(0x5a5a58), kHaze, 0.45f);
    FillRect(c, cx - 30 * scale, base - 12 * scale, cx + 30 * scale, base, Lit(wall, cx - 30 * scale, cx + 30 * scale));
    for (float tx : {-30.0f, -12.0f, 12.0f, 30.0f}) {
        // The outer towers are 24 units tall and the inner two 30, all multiplied by scale.
        float th = (std::fabs(tx) > 20 ? 24 : 30) * scale;
        FillRect(c, cx + (tx - 4) * scale, base - th, cx + (tx + 4) * scale, base, Lit(wall, cx + (tx - 4) * scale, cx + (tx + 4) * scale));
        FillPoly(c, {{cx + (tx - 5) * scale, base - th}, {cx + (tx + 5) * scale, base - th}, {cx + tx * scale, base - th - 9 * scale}}, Mix(Hex(0x6a3a30), kHaze, 0.4f));
    }
    for (float x = -28; x < 28; x += 4) FillRect(c, cx + x * scale, base - 14 * scale, cx + (x + 2) * scale, base - 12 * scale, wall);
    FillRect(c, cx - 3 * scale, base - 7 * scale, cx + 3 * scale, base, dark, 1, 2 * scale);
    // Only covered pixels with no rendered depth are blended, each by its own alpha.
    for (int y = 0; y < kViewH; ++y)
        for (int x = 0; x < kViewW; ++x)
            if (c.alpha(x, y) > 0 && f.depthAt(x, y) > 1e8f) f.img.blend(x, y, c.at(x, y), c.alpha(x, y));
}

Scene OutdoorScene(int code) {
    Scene s;
    s.sky = SkyColour;
    s.fogColor = kHaze;
    s.fog = 0.012f;
    s.ambient = Rgb{0.42f, 0.45f, 0.5f};
    s.lights.push_back({{-300, 500, -200}, Rgb{0.95f, 0.9f, 0.8f}, 1e7f, true});
    s.boxes.push_back({{-400, -5, -10}, {400, 0, 600}, kGround, false});
    // The scene code is captured by value because the lambda is called during Render, after
    // OutdoorScene returns.
    s.albedo = [code](const Hit& h) -> Rgb {
        switch (h.mat) {
            case kGround: return GroundColour(code, h.p.x, h.p.z);
            case kCastle:
            case kBattlement: {
                // Faces with a nonzero x normal get a shifted u, so side faces don't repeat the
                // front faces' stones.
                Rgb c = StoneWall(h.u * 0.6f + (h.n.x != 0 ? 0.3f : 0), h.v * 0.6f, 3);
                return Mix(c, Hex(0x9a968c), 0.35f);
            }
            case kGateDark: return Hex(0x0a0806);
            case kBanner: {
                float across = h.p.x - h.lo.x, w = h.hi.x - h.lo.x, up = h.p.y - h.lo.y;
                Rgb c = Mix(Hex(0x2a5a2a), Hex(0x1e421e), Noise(across * 8, up * 2, 5));
                // A gold upright (from 0.8 to 2.6 up) and a crossbar (at 1.9 up, 0.9 wide) form a
                // cross emblem in the banner's middle.
                if (std::fabs(across - w / 2) < 0.12f && up > 0.8f && up < 2.6f) c = Hex(0xd8c060);
                if (std::fabs(up - 1.9f) < 0.1f && std::fabs(across - w / 2) < 0.45f) c = Hex(0xd8c060);
                return c;
            }
            case kTorchGlow: return Hex(0x302010);
            case kPortcullis: return Iron(h.u, h.v, 4);
            default: return Hex(0x808080);
        }
    };
    s.emit = [](const Hit& h) -> Rgb { return h.mat == kTorchGlow ? Hex(0xffc060) : Rgb{}; };
    return s;
}

// Stone wall with battlements along x from x0 to x1 at depth z0..z1.
void CastleWallX(std::vector<Box>& b, float x0, float x1, float z0, float z1, float height) {
    b.push_back({{x0, 0, z0}, {x1, height, z1}, kCastle});
    // Merlons 0.8 wide repeat every 1.6 units and jut 0.1 in front of z0, the face toward the
    // viewer.
    for (float x = x0; x < x1 - 0.5f; x += 1.6f) b.push_back({{x, height, z0 - 0.1f}, {x + 0.8f, height + 0.9f, z0 + 0.6f}, kBattlement});
}
void CastleWallZ(std::vector<Box>& b, float x0, float x1, float z0, float z1, float height, bool battlementsOnLow) {
    b.push_back({{x0, 0, z0}, {x1, height, z1}, kCastle});
    for (float z = z0; z < z1 - 0.5f; z += 1.6f) {
        // battlementsOnLow puts the merlons along the x0 edge instead of the x1 edge.
        // BesideTheWall uses this to keep them on the face toward the viewer.
        float bx0 = battlementsOnLow ? x0 - 0.1f : x1 - 0.6f, bx1 = battlementsOnLow ? x0 + 0.6f : x1 + 0.1f;
        b.push_back({{bx0, height, z}, {bx1, height + 0.9f, z + 0.8f}, kBattlement});
    }
}
void Tower(std::vector<Box>& b, float x, float z, float half, float height) {
    b.push_back({{x - half, 0, z - half}, {x + half, height, z + half}, kCastle});
    for (int i = 0; i < 4; ++i) {
        float a0 = x - half + i * half / 2;
        // Four merlons, each half/4 wide, sit half/2 apart along the low-z face, starting at its
        // left corner.
        b.push_back({{a0, height, z - half - 0.15f}, {a0 + half / 4, height + 1.0f, z - half + 0.4f}, kBattlement});
    }
    // A cap 0.2 wider on each side and 0.3 deep juts out under the merlons.
    b.push_back({{x - half - 0.2f, height - 0.3f, z - half - 0.2f}, {x + half + 0.2f, height, z + half + 0.2f}, kCastle});
}

Canvas Finish(Frame& f, int seed) {
    f.img.apply([&](int x, int y, Rgb c) {
        // The vignette darkens by up to 22% toward the corners. The grain is a hash seeded by the
        // scene code, so a given view always gets the same grain.
        float dx = (x - 135.0f) / 135, dy = (y - 107.0f) / 107;
        float v = 1 - 0.22f * Smooth(0.4f, 1.5f, dx * dx + dy * dy);
        float g = (Hash(x, y, seed) - 0.5f) * 0.02f;
        return c * v + Rgb{g, g, g};
    });
    return f.img;
}

Canvas PathAhead(int code) {
    Scene s = OutdoorScene(code);
    Frame f = Render(s, OutdoorCamera(), kViewW, kViewH, 2);
    if (code == 105) {
        Mountain(f, 40, 60);
        FarCastle(f, 146, 99, 1.5f);
    }
    std::vector<Tree> trees;
    int seed = code * 7;
    // Open is the half width of the gap between the side rows. It is wider in 105 to leave room
    // for the far castle.
    float open = code == 105 ? 4.5f : 2.6f;
    PlantRow(trees, -40, -open, 2, 70, 0.08f, seed);
    PlantRow(trees, open, 40, 2, 70, 0.08f, seed + 1);
    // The path winds away between the trees.
    PlantRow(trees, -60, 60, 70, 140, code == 105 ? 0.0f : 0.03f, seed + 2);
    if (code == 105) {
        // In 105 the far band leaves a gap from x = -12 to 14, where the far castle shows.
        PlantRow(trees, -60, -12, 70, 140, 0.03f, seed + 3);
        PlantRow(trees, 14, 60, 70, 140, 0.03f, seed + 4);
    }
    DrawTrees(f, trees);
    return Finish(f, code);
}

Canvas NoPath(int code) {
    Scene s = OutdoorScene(code);
    Frame f = Render(s, OutdoorCamera(), kViewW, kViewH, 2);
    std::vector<Tree> trees;
    PlantRow(trees, -30, 30, 4.5f, 40, 0.12f, code * 11);
    // Two fixed near trees stand across the view, with the random row behind them.
    trees.push_back({-2.2f, 5.0f, 0, 11, 5});
    trees.push_back({1.9f, 6.5f, 1, 12, 6});
    DrawTrees(f, trees);
    return Finish(f, code);
}

Canvas CastleGate() {
    Scene s = OutdoorScene(104);
    auto& b = s.boxes;
    const float z0 = 16, z1 = 19, wallH = 7.5f;
    const float g0 = -1.9f, g1 = 1.9f, gateH = 4.2f;
    // Each wall stops 3 units short of the gate. The towers at g0 - 1.6 and g1 + 1.6, 1.8 half
    // wide, overlap the wall ends.
    CastleWallX(b, -60, g0 - 3, z0, z1, wallH);
    CastleWallX(b, g1 + 3, 60, z0, z1, wallH);
    // Gatehouse: two towers and the arch between them.
    Tower(b, g0 - 1.6f, z0 + 0.3f, 1.8f, wallH + 3.5f);
    Tower(b, g1 + 1.6f, z0 + 0.3f, 1.8f, wallH + 3.5f);
    // The lintel over the gate juts 0.6 in front of the wall.
    b.push_back({{g0, gateH, z0 - 0.6f}, {g1, wallH + 1.2f, z1}, kCastle});
    // A black block behind the opening stands for the dark passage.
    b.push_back({{g0, 0, z1 + 0.5f}, {g1, gateH, z1 + 1.5f}, kGateDark});
    b.push_back({{g0 - 0.2f, 0, z0 + 0.2f}, {g0, gateH, z1 + 0.5f}, kCastle});
    b.push_back({{g1, 0, z0 + 0.2f}, {g1 + 0.2f, gateH, z1 + 0.5f}, kCastle});
    // The raised portcullis: its teeth show under the arch.
    for (float x = g0 + 0.15f; x < g1 - 0.1f; x += 0.45f) b.push_back({{x, gateH - 0.7f, z0 - 0.2f}, {x + 0.12f, gateH, z0 - 0.05f}, kPortcullis});
    b.push_back({{g0, gateH - 0.55f, z0 - 0.22f}, {g1, gateH - 0.45f, z0 - 0.05f}, kPortcullis});
    // Banners and torches.
    for (float x : {g0 - 1.6f, g1 + 1.6f}) {
        // The banner's back face touches the tower front, which is at z0 - 1.5.
        b.push_back({{x - 0.7f, 3.6f, z0 - 1.6f}, {x + 0.7f, 7.4f, z0 - 1.5f}, kBanner});
        b.push_back({{x + (x < 0 ? 1.3f : -1.5f), 2.6f, z0 - 0.35f}, {x + (x < 0 ? 1.5f : -1.3f), 3.0f, z0 - 0.15f}, kTorchGlow, false});
        s.lights.push_back({{x + (x < 0 ? 1.4f : -1.4f), 3.1f, z0 - 0.8f}, Rgb{1.4f, 0.9f, 0.4f}, 2.0f, false});
    }
    // The scene is rendered before the mountain, trees and flames. Those are painted afterwards
    // and read its depth.
    Frame f = Render(s, OutdoorCamera(), kViewW, kViewH, 2);
    Mountain(f, 0, 70);
    std::vector<Tree> trees;
    PlantRow(trees, -40, -4.5f, 2, 14, 0.07f, 104);
    PlantRow(trees, 4.5f, 40, 2, 14, 0.07f, 105);
    DrawTrees(f, trees);
    // Torch flames.
    for (float x : {g0 - 1.6f + 1.4f, g1 + 1.6f - 1.4f}) {
        Pt p = ProjectOut({x, 3.1f, z0 - 0.25f});
        // The flames are painted last, directly on the image, so trees never cover them.
        Glow(f.img, p.x, p.y, 10, 10, Hex(0xffb040), 0.8f);
        FillEllipse(f.img, p.x, p.y - 2, 1.6f, 3.2f, Hex(0xfff0a0));
    }
    return Finish(f, 104);
}

Canvas BesideTheWall(int code) {
    // Facing east (102) the wall runs away on the right; facing west (103), on the left.
    bool right = code == 102;
    Scene s = OutdoorScene(code);
    auto& b = s.boxes;
    float side = right ? 1.0f : -1.0f;
    // The wall is 2.5 units thick, and its inner face lies 5 units to the side of the viewer.
    float x0 = right ? 5.0f : -7.5f, x1 = right ? 7.5f : -5.0f;
    CastleWallZ(b, x0, x1, -5, 200, 7.5f, right);
    // The towers stand 24 units apart along the wall.
    for (float z : {14.0f, 38.0f, 62.0f, 86.0f}) Tower(b, side * 7.2f, z, 1.8f, 11);
    Frame f = Render(s, OutdoorCamera(), kViewW, kViewH, 2);
    Mountain(f, right ? 160 : -60, 60);
    std::vector<Tree> trees;
    if (right) PlantRow(trees, -40, -1.5f, 4, 80, 0.07f, code * 5);
    else PlantRow(trees, 1.5f, 40, 4, 80, 0.07f, code * 5);
    PlantRow(trees, -40, 40, 80, 150, 0.02f, code * 5 + 1);
    // Any tree more than 3.5 units toward the wall side is removed, so none stand in or beyond the
    // wall.
    trees.erase(std::remove_if(trees.begin(), trees.end(), [&](const Tree& t) { return side * t.x > 3.5f; }), trees.end());
    DrawTrees(f, trees);
    return Finish(f, code);
}

}  // namespace

Canvas DrawForest(int code) {
    switch (code) {
        case 100:
        case 105: return PathAhead(code);
        case 101: return NoPath(code);
        case 104: return CastleGate();
        // This branch handles 102 and 103. Any other code also lands here, and BesideTheWall draws
        // it as the west view.
        default: return BesideTheWall(code);
    }
}

}  // namespace assetgen
