#include "room.h"

#include "names.h"
#include "stone.h"

namespace assetgen {

namespace {

constexpr float kHalf = kCell / 2;
constexpr float kDoorW = 1.9f, kDoorH = 2.55f, kRecess = 0.22f;
// A door ahead with no sign stands a little right of the middle.
constexpr float kAheadDoorShift = 0.2f;
constexpr float kBoardDepth = 0.04f;

// A board whose face, at depth z, covers a box of the picture's pixels exactly.
Box BoardOver(const PixelBox& px, float z, int mat) {
    const Camera cam = RoomCamera();
    const float k = (z - cam.pos.z) / cam.focal;   // world units per pixel at that depth
    return {{(px.x0 - cam.cx) * k, cam.pos.y + (cam.cy - px.y1) * k, z},
            {(px.x1 - cam.cx) * k, cam.pos.y + (cam.cy - px.y0) * k, z + kBoardDepth}, mat};
}

// Boxes of a cell seen through an opening or filled in.
void SolidCell(std::vector<Box>& out, int i, int j, int mat, float floorY = 0) {
    out.push_back({{i * kCell - kHalf, floorY - 8, j * kCell - kHalf}, {i * kCell + kHalf, kRoomH + 0.5f, j * kCell + kHalf}, mat});
}

// Maps a box given in the frame of a wall (a across the wall, b outward from
// the room's centre, y up) to world space for the wall ahead, left or right.
Box WallBox(int which, float a0, float a1, float y0, float y1, float b0, float b1, int mat) {
    V3 p, q;
    if (which == 0) {   // ahead: a = x, b = z
        p = {a0, y0, b0}, q = {a1, y1, b1};
    } else if (which < 0) {   // left: a runs from far to near along z, b = -x
        p = {-b1, y0, -a1}, q = {-b0, y1, -a0};
    } else {   // right: a runs from near to far along z, b = x
        p = {b0, y0, a0}, q = {b1, y1, a1};
    }
    return {{std::min(p.x, q.x), std::min(p.y, q.y), std::min(p.z, q.z)},
            {std::max(p.x, q.x), std::max(p.y, q.y), std::max(p.z, q.z)}, mat};
}

// A wall with a door: stone around the opening, the leaf set back, a name
// board on the leaf where the sign is written. The door ahead stands under its
// plaque, wide enough to carry it.
void DoorWall(std::vector<Box>& out, int which, Style style, const std::optional<PixelBox>& plaque = std::nullopt) {
    float shift = which == 0 ? kAheadDoorShift : 0, half = kDoorW / 2;
    std::optional<Box> board;
    if (which == 0 && plaque) {
        board = BoardOver(*plaque, kHalf + kRecess - kBoardDepth, kMatBoard);
        shift = (board->lo.x + board->hi.x) / 2;
        half = std::max(half, (board->hi.x - board->lo.x) / 2 + 0.06f);
    }
    float d0 = shift - half, d1 = shift + half;
    int wall = style == Style::Lair ? kMatLairWall : kMatWall;
    int leaf = style == Style::Lair ? kMatLairDoor : kMatDoor;
    out.push_back(WallBox(which, -kHalf, d0, -8, kRoomH + 0.5f, kHalf, kHalf + kCell, wall));
    out.push_back(WallBox(which, d1, kHalf, -8, kRoomH + 0.5f, kHalf, kHalf + kCell, wall));
    out.push_back(WallBox(which, d0, d1, kDoorH, kRoomH + 0.5f, kHalf, kHalf + kCell, wall));
    out.push_back(WallBox(which, d0, d1, -8, kDoorH, kHalf + kRecess, kHalf + kCell, leaf));
    // Lintel beam.
    out.push_back(WallBox(which, d0 - 0.12f, d1 + 0.12f, kDoorH, kDoorH + 0.2f, kHalf - 0.06f, kHalf, kMatDarkWood));
    if (style == Style::Stone) {
        // Name board.
        out.push_back(board ? *board
                            : WallBox(which, d0 + 0.1f, d1 - 0.1f, 1.72f, 2.42f, kHalf + kRecess - kBoardDepth,
                                      kHalf + kRecess, kMatBoard));
        // Ring handles.
        out.push_back(WallBox(which, shift - 0.2f, shift - 0.12f, 1.05f, 1.2f, kHalf + kRecess - 0.05f, kHalf + kRecess, kMatIron));
        out.push_back(WallBox(which, shift + 0.12f, shift + 0.2f, 1.05f, 1.2f, kHalf + kRecess - 0.05f, kHalf + kRecess, kMatIron));
    }
}

// Pillars and a lintel framing an opening in a wall, so that a way out reads
// as one. depth moves the frame further out (for the ribs of a corridor).
void OpeningFrame(std::vector<Box>& out, int which, float depth, int wall) {
    const float t = 0.28f, p = 0.12f;
    float b0 = kHalf - p + depth, b1 = kHalf + t + depth;
    out.push_back(WallBox(which, -kHalf, -kHalf + t, -8, kRoomH + 0.5f, b0, b1, wall));
    out.push_back(WallBox(which, kHalf - t, kHalf, -8, kRoomH + 0.5f, b0, b1, wall));
    out.push_back(WallBox(which, -kHalf, kHalf, kRoomH - 0.42f, kRoomH + 0.5f, b0, b1, wall));
}

}  // namespace

Camera RoomCamera() {
    Camera c;
    c.pos = {0, kEyeH, -kHalf - 2.0f};
    c.focal = 238;
    c.cx = kViewW / 2.0f;
    c.cy = 107;
    return c;
}

Pt Project(V3 p) { return ProjectPoint(RoomCamera(), p); }

Frame RenderRoom(const RoomSpec& spec) {
    Scene s;
    const bool lair = spec.style == Style::Lair;
    const int wall = lair ? kMatLairWall : kMatWall;
    std::vector<Box>& b = s.boxes;
    auto sideCells = [&](int dir, Side side) {
        // dir -1 left, +1 right.
        if (side == Side::Open) {
            OpeningFrame(b, dir, 0, wall);
            for (int k = 1; k <= 3; ++k) {
                SolidCell(b, dir * k, 1, wall);
                SolidCell(b, dir * k, -1, wall);
            }
            SolidCell(b, dir * 4, 0, wall);
        } else if (side == Side::Door) {
            DoorWall(b, dir, spec.style);
            SolidCell(b, dir, 1, wall);
        } else {
            SolidCell(b, dir, 0, wall);
            SolidCell(b, dir, 1, wall);
        }
        SolidCell(b, dir, -1, wall);
    };
    sideCells(-1, spec.left);
    sideCells(1, spec.right);
    // Behind the camera.
    SolidCell(b, 0, -2, wall);

    float floorTop = 0;
    switch (spec.ahead) {
        case Side::Open:
            for (int k = 0; k <= 4; ++k) OpeningFrame(b, 0, k * kCell, wall);
            for (int k = 1; k <= 5; ++k) {
                SolidCell(b, -1, k, wall);
                SolidCell(b, 1, k, wall);
            }
            SolidCell(b, 0, 7, wall);
            break;
        case Side::Door:
            DoorWall(b, 0, spec.style, spec.plaque);
            break;
        case Side::StairsDown:
        case Side::StairsUp: {
            // The stairway starts in the room and runs on under an arch.
            bool down = spec.ahead == Side::StairsDown;
            const float start = down ? -0.6f : 0.3f, inner = kHalf - 0.3f;
            for (int k = 1; k <= 5; ++k) {
                b.push_back({{-kCell * 1.5f, -12, k * kCell - kHalf}, {-inner, kRoomH + 6, k * kCell + kHalf}, wall});
                b.push_back({{inner, -12, k * kCell - kHalf}, {kCell * 1.5f, kRoomH + 6, k * kCell + kHalf}, wall});
            }
            b.push_back({{-inner, kRoomH - 0.55f, kHalf}, {inner, kRoomH + 6, kHalf + 0.35f}, wall});
            b.push_back({{-inner - 0.12f, -12, kHalf - 0.12f}, {-inner, kRoomH, kHalf + 0.35f}, wall});
            b.push_back({{inner, -12, kHalf - 0.12f}, {inner + 0.12f, kRoomH, kHalf + 0.35f}, wall});
            const float rise = down ? 0.2f : 0.22f, run = down ? 0.42f : 0.38f;
            const int steps = 26;
            for (int k = 0; k < steps; ++k) {
                float z0 = start + k * run, z1 = z0 + run;
                float top = down ? -rise * (k + 1) : rise * (k + 1);
                b.push_back({{-inner, -20, z0}, {inner, top, z1}, kMatStep});
                // The vault follows the steps.
                if (z0 >= kHalf) b.push_back({{-inner, top + kRoomH - 0.5f, z0}, {inner, top + kRoomH + 6, z1}, wall});
            }
            float end = start + steps * run;
            b.push_back({{-kHalf, -20, end}, {kHalf, 20, end + 1}, wall});
            // The floor of the room around the stairwell.
            b.push_back({{-20, -9, start}, {-inner, floorTop, kHalf}, kMatFloor});
            b.push_back({{inner, -9, start}, {20, floorTop, kHalf}, kMatFloor});
            // A lamp further down (or up) the stairway shows the steps.
            s.lights.push_back({{0.5f, down ? -1.2f : 2.6f, kHalf + 2.5f}, Rgb{1.3f, 0.9f, 0.5f}, 1.8f, false});
            break;
        }
        default:
            SolidCell(b, 0, 1, wall);
            // A plaque on a wall hangs on its face.
            if (spec.plaque) b.push_back(BoardOver(*spec.plaque, kHalf - kBoardDepth, kMatBoard));
            break;
    }
    // Floor and ceiling of everything.
    const bool stairs = spec.ahead == Side::StairsDown || spec.ahead == Side::StairsUp;
    const float floorEnd = stairs ? (spec.ahead == Side::StairsDown ? -0.6f : 0.3f) : 30.0f;
    b.push_back({{-20, -9, -12}, {20, floorTop, floorEnd}, lair ? kMatLairFloor : kMatFloor});
    b.push_back({{-20, kRoomH, -12}, {20, kRoomH + 3, kHalf}, lair ? kMatLairCeil : kMatCeil});
    if (!stairs) b.push_back({{-20, kRoomH, kHalf}, {20, kRoomH + 3, 30}, lair ? kMatLairCeil : kMatCeil});
    for (const Box& p : spec.props) b.push_back(p);

    // Light: the player's torch, held up and to the right.
    if (spec.torch) {
        Rgb torch = lair ? Rgb{1.9f, 1.05f, 0.6f} : Rgb{2.0f, 1.55f, 1.05f};
        s.lights.push_back({RoomCamera().pos + V3{0.6f, 0.5f, 0.6f}, torch * spec.torchPower, 4.2f, false});
    }
    for (const Light& l : spec.lights) s.lights.push_back(l);
    s.ambient = lair ? Rgb{0.07f, 0.03f, 0.02f} : Rgb{0.05f, 0.05f, 0.06f};
    s.fog = lair ? 0.05f : 0.06f;
    s.background = lair ? Rgb{0.03f, 0.01f, 0.0f} : Rgb{0.0f, 0.0f, 0.0f};
    s.fogColor = s.background;

    const int seed = spec.seed;
    const std::vector<Decal>* decals = &spec.decals;
    s.albedo = [seed, decals](const Hit& h) -> Rgb {
        switch (h.mat) {
            case kMatWall:
            case kMatLairWall: {
                float u = h.u + (h.n.x != 0 ? 0.37f : 0), v = h.v;
                Rgb c = h.mat == kMatWall ? StoneWall(u, v, seed) : LairRock(u, v, seed + 120);
                if (h.n.z < -0.5f && std::fabs(h.p.z - kHalf) < 0.01f) {
                    for (const Decal& d : *decals) {
                        if (h.p.x < d.x0 || h.p.x >= d.x1 || h.p.y < d.y0 || h.p.y >= d.y1) continue;
                        int px = static_cast<int>((h.p.x - d.x0) / (d.x1 - d.x0) * d.img.width());
                        int py = static_cast<int>((d.y1 - h.p.y) / (d.y1 - d.y0) * d.img.height());
                        if (d.img.inside(px, py)) c = Mix(c, d.img.at(px, py), d.img.alpha(px, py));
                    }
                }
                return c;
            }
            case kMatFloor: return Flagstones(h.u, h.v, seed + 40);
            case kMatCeil: return CeilingStone(h.u, h.v, seed + 50);
            case kMatDoor: {
                // Leaf coordinates from the box: across and up.
                float across = h.n.z != 0 ? h.p.x - h.lo.x : h.p.z - h.lo.z;
                float width = h.n.z != 0 ? h.hi.x - h.lo.x : h.hi.z - h.lo.z;
                if (h.n.x > 0) across = width - across;
                if (std::fabs(h.n.y) > 0.5f || (h.n.z != 0 ? std::fabs(h.n.z) : std::fabs(h.n.x)) < 0.5f)
                    return Hex(0x3a2418);
                Rgb c = DoorWood(across, h.p.y, width, kDoorH, seed + 60);
                // The seam between the two leaves.
                if (std::fabs(across - width / 2) < 0.02f) c = c * 0.3f;
                return c;
            }
            case kMatBoard: {
                float across = h.n.z != 0 ? h.p.x - h.lo.x : h.p.z - h.lo.z;
                float width = h.n.z != 0 ? h.hi.x - h.lo.x : h.hi.z - h.lo.z;
                float up = h.p.y - h.lo.y, height = h.hi.y - h.lo.y;
                float e = std::min(std::min(across, width - across), std::min(up, height - up));
                Rgb c = Mix(Hex(0xf4e8c4), Hex(0xe0cc9c), Fbm(across * 6, up * 6, 2, seed + 70));
                if (e < 0.05f) c = Wood(across, up, Hex(0x5a3a20), seed + 71);
                return c;
            }
            case kMatWood: return Wood(h.u + h.v * 0.1f, h.v + h.u * 0.05f, Hex(0x7a5030), seed + 80);
            case kMatDarkWood: return Wood(h.u, h.v, Hex(0x4a3020), seed + 81);
            case kMatIron: return Iron(h.u, h.v, seed + 82);
            case kMatStep: {
                Rgb c = Flagstones(h.u * 1.5f, h.v * 1.5f + h.p.y, seed + 90);
                if (h.n.y < 0.5f) c = c * 0.7f;
                return c;
            }
            case kMatCounter: return Wood(h.u * 0.7f, h.v, Hex(0x6a4026), seed + 100);
            case kMatShelfGoods: {
                float k = Hash(static_cast<int>(std::floor(h.p.x * 7)), static_cast<int>(std::floor(h.p.y * 3)), seed + 110);
                const Rgb goods[] = {Hex(0x9a3030), Hex(0x3a6a9a), Hex(0xb08a40), Hex(0x4a7a3a), Hex(0x7a5a3a), Hex(0xc0b090)};
                return goods[static_cast<int>(k * 6) % 6];
            }
            case kMatGlow: return Hex(0x202020);
            case kMatCloth: return Mix(Hex(0x7a2a22), Hex(0x5a1e18), Noise(h.u * 10, h.v * 10, seed));
            case kMatBrass: return Mix(Hex(0xb08a40), Hex(0x8a6a30), Noise(h.u * 12, h.v * 12, seed));
            case kMatLairFloor: return LairFloor(h.u, h.v, seed + 130);
            case kMatLairCeil: return LairRock(h.u * 0.7f, h.v * 0.7f, seed + 140) * 0.6f;
            case kMatLairDoor: {
                float across = h.n.z != 0 ? h.p.x - h.lo.x : h.p.z - h.lo.z;
                float width = h.n.z != 0 ? h.hi.x - h.lo.x : h.hi.z - h.lo.z;
                Rgb c = DoorWood(across, h.p.y, width, kDoorH, seed + 150) * 0.45f;
                float scorch = Smooth(0.35f, 0.7f, Fbm(across * 2, h.p.y * 2, 3, seed + 151));
                return Mix(c, Hex(0x0c0806), scorch * 0.8f);
            }
            case kMatStump: return Wood(h.u, h.v * 0.3f, Hex(0x5a3a22), seed + 160);
            case kMatGold: return Mix(Hex(0xd8a830), Hex(0x9a7020), Noise(h.u * 30, h.v * 30, seed));
            default: return Hex(0x808080);
        }
    };
    s.emit = [seed, lair](const Hit& h) -> Rgb {
        if (h.mat == kMatGlow) return Hex(0xffb050);
        // The name boards of the doors are painted pale, so a sign reads.
        if (h.mat == kMatBoard) return Rgb{0.1f, 0.09f, 0.07f};
        if (!lair) return {};
        float side = std::max(std::fabs(h.p.x) - kHalf - 0.05f, 0.0f) * 2.0f;
        float fade = 1 / (1 + side * side);
        if (h.mat == kMatLairWall) return LairEmbers(h.u + (h.n.x != 0 ? 0.37f : 0), h.v, seed + 120) * (0.9f * fade);
        if (h.mat == kMatLairFloor) return LairEmbers(h.u * 0.8f, h.v * 0.8f, seed + 131) * (0.7f * fade);
        return {};
    };
    s.bump = [seed](const Hit& h) -> V3 {
        if (h.mat != kMatWall || std::fabs(h.n.y) > 0.5f) return h.n;
        float u = h.u + (h.n.x != 0 ? 0.37f : 0), v = h.v;
        const float e = 0.012f;
        float du = StoneWallRelief(u + e, v, seed) - StoneWallRelief(u - e, v, seed);
        float dv = StoneWallRelief(u, v + e, seed) - StoneWallRelief(u, v - e, seed);
        V3 tu = h.n.x != 0 ? V3{0, 0, 1} : V3{1, 0, 0};
        V3 n = h.n - tu * (du * 1.6f) - V3{0, 1, 0} * (dv * 1.6f);
        return Norm(n);
    };
    // The torch lights the room the player stands in; what lies beyond the
    // openings falls off into the dark, so that the ways out read as such.
    s.reach = [](V3 p) {
        float side = std::max(std::fabs(p.x) - kHalf - 0.05f, 0.0f) * 2.4f;
        float ahead = std::max(p.z - kHalf - 0.3f, 0.0f) * 0.35f;
        return 1 / (1 + side * side + ahead * ahead);
    };
    return Render(s, RoomCamera(), kViewW, kViewH, 3);
}

void FinishView(Canvas& c, int seed, float vignette) {
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
    c.apply([&](int x, int y, Rgb col) {
        float dx = (x - cx) / cx, dy = (y - cy) / cy;
        float v = 1 - vignette * Smooth(0.35f, 1.4f, dx * dx + dy * dy);
        float g = (Hash(x, y, seed) - 0.5f) * 0.025f;
        // A gentle lift of the shadows so that dark rooms still read.
        Rgb o = col * v + Rgb{g, g, g};
        return Rgb{std::pow(Clamp01(o.r), 0.92f), std::pow(Clamp01(o.g), 0.92f), std::pow(Clamp01(o.b), 0.92f)};
    });
}

}  // namespace assetgen
