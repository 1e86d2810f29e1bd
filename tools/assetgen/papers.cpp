// Papers: the three maps, drawn from the game's own room maps, the town
// bulletin and the three quest decrees, all on parchment (270 by 215).
#include <map>
#include <queue>
#include <set>

#include "font.h"
#include "names.h"
#include "pictures_internal.h"
#include "world/maps.h"

namespace assetgen {

namespace {

// Papers share the size of the view picture.
constexpr int W = kViewW, H = kViewH;
const Rgb kInkBrown = Hex(0x3a2414);

// Large-scale noise mixes two paper tones, fine noise varies the brightness slightly, the edges
// fade toward brown and blotches darken by up to 12%. The seed picks a different sheet, and the
// result is opaque because apply leaves the default alpha. A pixel 7 pixels from the edge with a
// neutral noise term gets e = 0.5 and is half brown.
Canvas Parchment(int seed) {
    Canvas c(W, H);
    c.apply([&](int x, int y, Rgb) {
        float n = Fbm(x * 0.03f, y * 0.03f, 4, seed);
        float fine = Noise(x * 0.4f, y * 0.4f, seed + 1);
        Rgb p = Mix(Hex(0xe8d6a8), Hex(0xc8aa74), n) * (0.95f + 0.08f * fine);
        // Darkened, burnt-looking edges.
        float ex = std::min(x, W - 1 - x) / 14.0f, ey = std::min(y, H - 1 - y) / 14.0f;
        float e = Clamp01(std::min(ex, ey) + (Fbm(x * 0.1f, y * 0.1f, 2, seed + 2) - 0.5f) * 0.5f);
        p = Mix(Hex(0x6a4a24), p, Smooth(0.0f, 1.0f, e));
        // A few stains.
        float st = Smooth(0.62f, 0.7f, Fbm(x * 0.02f + 9, y * 0.02f, 3, seed + 3));
        return p * (1 - 0.12f * st);
    });
    return c;
}

// Only records text; DrawPaper draws it after all painting. x centres the text on the full sheet
// width.
void Centered(std::vector<Writing>& out, int y, const std::string& text, Rgb ink, int scale) {
    out.push_back({(W - TextWidth(text, scale)) / 2.0f, static_cast<float>(y), text, ink, scale});
}

// Emits one scale-1 line per wrapped line and returns the y below the last one, so callers can
// chain paragraphs.
int Paragraph(std::vector<Writing>& out, int x, int y, int width, const std::string& text, Rgb ink) {
    for (const std::string& line : WrapText(text, width)) {
        out.push_back({static_cast<float>(x), static_cast<float>(y), line, ink, 1});
        y += kLineAdvance;
    }
    return y;
}

void Rule(Canvas& c, int y) {
    // Noise in [0,1) keeps the opacity between 0.36 and 0.6, so the rule looks hand-inked; it
    // spans x = 40 to W - 41.
    for (int x = 40; x < W - 40; ++x) c.blend(x, y, kInkBrown, 0.6f * (0.6f + 0.4f * Noise(x * 0.3f, 1, 5)));
}

// The wax seal of the decrees, and the letter pressed into it.
constexpr Pt kSeal{225, 180};

// Two concentric discs, then two triangular tails hanging from y + 8 to y + 20.
void Seal(Canvas& c, float x, float y) {
    FillCircle(c, x, y, 11, Hex(0x8a1a14));
    FillCircle(c, x, y, 8, Hex(0xa82a20));
    for (int i = 0; i < 2; ++i) FillPoly(c, {{x - 4 + i * 6, y + 8}, {x + 1 + i * 6, y + 8}, {x - 2 + i * 8, y + 20}}, Hex(0x8a1a14));
}

// The bulletin's rule and column of text; the row of the signature at the foot of
// the bulletin and of the decrees, clear of the text above it and of the burnt edge.
constexpr int kBulletinRule = 31, kBulletinLeft = 24, kBulletinWidth = 222, kSignatureY = H - 28;

// The title sits at y 12 at scale 2, and the body starts 7 pixels below the rule, with 4 extra
// pixels after the welcome and 3 between items. The signature is placed at kSignatureY, not below
// the text, so the text must stay short enough to clear it.
std::vector<Writing> BulletinWriting() {
    std::vector<Writing> w;
    Centered(w, 12, "TOWN BULLETIN", kInkBrown, 2);
    int y = kBulletinRule + 7;
    y = Paragraph(w, kBulletinLeft, y, kBulletinWidth, "Welcome to Mossgrave, a vast town beneath the mountain.", kInkBrown) + 4;
    const char* items[] = {
        "* GENERAL STORE - arms, armor and tools. The smith seeks copper and indigo.",
        "* MOSSGRAVE INN - rest, and curses lifted for a fee.",
        "* TRAINING HALL - training and quests for brave souls.",
        "* THE WIZARD'S SHOP - potions and magic.",
        "* BEWARE the Cave of Evil below the town!"};
    for (const char* t : items) y = Paragraph(w, kBulletinLeft, y, kBulletinWidth, t, kInkBrown) + 3;
    const std::string signature = "- The Castle Guard";   // right-aligned with the text
    // The signature's right end meets the column's right edge at x = 246.
    w.push_back({static_cast<float>(kBulletinLeft + kBulletinWidth - TextWidth(signature)), kSignatureY, signature, kInkBrown, 1});
    return w;
}

// Only the paper and the rule; the text comes from BulletinWriting.
Canvas Bulletin() {
    Canvas c = Parchment(31);
    Rule(c, kBulletinRule);
    return c;
}

// n must be 1 to 3, because it indexes titles and bodies by n - 1.
std::vector<Writing> QuestWriting(int n) {
    std::vector<Writing> w;
    Centered(w, 12, "QUEST DECREE #" + std::to_string(n), kInkBrown, 2);
    const char* titles[] = {"No Bones About It", "Re-Arm for Battle", "The King is Dead??"};
    Centered(w, 32, titles[n - 1], Hex(0x7a1a10), 1);
    const char* bodies[] = {
        "Many of our soldiers fell in the Cave of Evil and never came home. Their remains lie scattered in the dark. "
        "Bring their bones back to the Training Hall so that they may rest in peace.\n\n"
        "Legbone: 5 gold\nArmbone: 10 gold\nSkull: 50 gold",
        "The Squashers, a reptilian army deep in the caves, make war on the evil insects there and on Mossgrave too. "
        "Take their weapons from them and bring them to the Training Hall: with them we can fend off the insects "
        "ourselves.\n\n"
        "Bug Hammer: 300 gold\nInsectivorious, their best sword: 2500 gold",
        "The Goblin King rules the goblins of the cave. Some say he is dead; we say prove it. End his reign and bring "
        "his rod to the Training Hall.\n\n"
        "Goblin King's Rod: 500 gold"};
    Paragraph(w, 26, 54, 218, bodies[n - 1], kInkBrown);
    // The letter is offset (-2, -3) from the seal centre so it sits inside the disc that Quest
    // paints.
    w.push_back({kSeal.x - 2, kSeal.y - 3, "M", Hex(0x5a0e0a), 1});
    w.push_back({26, kSignatureY, "By order of the Training Hall", kInkBrown, 1});
    return w;
}

Canvas Quest(int n) {
    // Seeds 41 to 43 give each decree its own sheet; the rule at y 44 falls between the red
    // subtitle and the body starting at y 54.
    Canvas c = Parchment(40 + n);
    Rule(c, 44);
    Seal(c, kSeal.x, kSeal.y);
    return c;
}

// Maps ----------------------------------------------------------------------

struct Link {
    int a, b;
    char facing;   // from a
    mg::ExitKind kind;
};

// Grid squares per placed room, and the exits between placed rooms.
struct Layout {
    std::map<int, std::pair<int, int>> pos;
    std::vector<Link> links;
};

// Rooms on a grid by their exits: a breadth-first walk from the first room,
// each exit one square in its direction. A room keeps the first square it gets;
// where two rooms would share a square, the later one moves to the nearest free one.
Layout LayOut(const mg::MoveTable& map, int lo, int hi, int start) {
    Layout l;
    std::set<std::pair<int, int>> used;
    std::queue<int> q;
    l.pos[start] = {0, 0};
    used.insert({0, 0});
    q.push(start);
    // Any facing other than N, S or E counts as west.
    auto step = [](char f) -> std::pair<int, int> {
        switch (f) {
            case 'N': return {0, -1};
            case 'S': return {0, 1};
            case 'E': return {1, 0};
            default: return {-1, 0};
        }
    };
    // Places only targets inside [lo, hi] that have no square yet. If the neighbouring square is
    // taken, it tries farther along the same direction, at distances 2 to 50; if all are taken,
    // the room shares the last square tried. A room at (0,0) with an east exit and (1,0) occupied
    // tries (2,0) next.
    auto visit = [&](int from) {
        for (const mg::RoomExit& e : map.exits()) {
            if (e.Room != from || e.Target < lo || e.Target > hi) continue;
            if (l.pos.count(e.Target)) continue;
            auto [dx, dy] = step(e.Facing);
            auto p = l.pos[from];
            std::pair<int, int> want{p.first + dx, p.second + dy};
            for (int k = 1; used.count(want) && k < 50; ++k) want = {p.first + dx * (k + 1), p.second + dy * (k + 1)};
            l.pos[e.Target] = want;
            used.insert(want);
            q.push(e.Target);
        }
    };
    // The queue is drained first; then the first unplaced room in range opens a new group two
    // columns right of the rightmost square, at row 0. The loop ends once every room in range that
    // map.rooms() lists has a square; 0 marks that none was found.
    for (;;) {
        while (!q.empty()) {
            int r = q.front();
            q.pop();
            visit(r);
        }
        // Rooms not reached from the start (cut off by the range) start a new group beside.
        int next = 0;
        for (int r : map.rooms())
            if (r >= lo && r <= hi && !l.pos.count(r)) {
                next = r;
                break;
            }
        if (!next) break;
        int maxX = 0;
        for (auto& [r, p] : l.pos) maxX = std::max(maxX, p.first);
        l.pos[next] = {maxX + 2, 0};
        used.insert(l.pos[next]);
        q.push(next);
    }
    // Links are gathered only after placement, so every exit between placed rooms appears,
    // including loops, and a two-way exit gives two links.
    for (const mg::RoomExit& e : map.exits())
        if (l.pos.count(e.Room) && l.pos.count(e.Target)) l.links.push_back({e.Room, e.Target, e.Facing, e.Kind});
    return l;
}

struct MapStyle {
    std::function<Rgb(int room)> fill;
    std::set<int> stairs;   // rooms with the way to another level
};

// The cell size fits the grid's bounding box into a 242 by 175 area below the title, capped at 16
// pixels, and the grid is centred in it; 20 columns by 12 rows give min(12.1, 14.58) = 12.1. Room
// squares fill 0.72 of a cell, leaving gaps where passages show.
Canvas DrawMap(const mg::MoveTable& map, int lo, int hi, int start, const MapStyle& st, int seed) {
    Canvas c = Parchment(seed);
    Layout l = LayOut(map, lo, hi, start);
    // The sentinels are always replaced, since the start room is always placed.
    int minX = 1 << 20, maxX = -(1 << 20), minY = minX, maxY = maxX;
    for (auto& [r, p] : l.pos) minX = std::min(minX, p.first), maxX = std::max(maxX, p.first), minY = std::min(minY, p.second), maxY = std::max(maxY, p.second);
    const float top = 28, left = 14, areaW = W - 28, areaH = H - 40;
    float cell = std::min(areaW / (maxX - minX + 1), areaH / (maxY - minY + 1));
    cell = std::min(cell, 16.0f);
    float ox = left + (areaW - cell * (maxX - minX + 1)) / 2, oy = top + (areaH - cell * (maxY - minY + 1)) / 2;
    auto centre = [&](int room) {
        auto p = l.pos.at(room);
        return Pt{ox + (p.first - minX + 0.5f) * cell, oy + (p.second - minY + 0.5f) * cell};
    };
    float half = cell * 0.36f;
    // Passages first, then the rooms over them.
    for (const Link& k : l.links) {
        Pt a = centre(k.a), b = centre(k.b);
        // Rooms that are not grid neighbours, pushed apart by collisions or in separate groups,
        // get a thin faint ink line and, below, no door mark.
        if (std::fabs(a.x - b.x) + std::fabs(a.y - b.y) > cell * 1.5f) {
            Line(c, a.x, a.y, b.x, b.y, 1, kInkBrown, 0.35f);
            continue;
        }
        Line(c, a.x, a.y, b.x, b.y, std::max(2.0f, cell * 0.3f), Hex(0x8a7452), 0.9f);
    }
    for (auto& [r, p] : l.pos) {
        Pt m = centre(r);
        FillRect(c, m.x - half, m.y - half, m.x + half, m.y + half, st.fill(r));
        StrokeSdf(c, m.x - half - 1, m.y - half - 1, m.x + half + 1, m.y + half + 1,
                  [&](float x, float y) { return SdBox(x, y, m.x - half, m.y - half, m.x + half, m.y + half); }, 0.8f, kInkBrown, 0.8f);
        if (st.stairs.count(r))
            for (int i = 0; i < 3; ++i) {
                // Three red strokes, each starting further right and all ending at the same x,
                // make a small flight of steps.
                float y = m.y - half * 0.6f + i * half * 0.6f;
                Line(c, m.x - half * 0.7f + i * half * 0.35f, y, m.x + half * 0.7f, y, 1, Hex(0xb01810));
            }
    }
    // Doors and secret walls across the passages, at the edge of the room.
    for (const Link& k : l.links) {
        Pt a = centre(k.a), b = centre(k.b);
        if (std::fabs(a.x - b.x) + std::fabs(a.y - b.y) > cell * 1.5f) continue;
        Rgb col;
        // Door kinds are brown and secret walls red; other kinds get no mark.
        if (k.kind == mg::ExitKind::Door || k.kind == mg::ExitKind::DoorSlam || k.kind == mg::ExitKind::LockedDoor) col = Hex(0x7a4010);
        else if (k.kind == mg::ExitKind::SecretWall) col = Hex(0xd01810);
        else continue;
        float mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
        float len = cell * 0.42f;
        // The mark crosses the passage at the midpoint between the centres: a vertical bar for a
        // horizontal passage, and the reverse.
        if (std::fabs(a.x - b.x) > std::fabs(a.y - b.y)) Line(c, mx, my - len / 2, mx, my + len / 2, std::max(1.5f, cell * 0.16f), col);
        else Line(c, mx - len / 2, my, mx + len / 2, my, std::max(1.5f, cell * 0.16f), col);
    }
    return c;
}

bool InDark(int r) {
    // Rooms in these ranges are filled grey on the cave maps.
    return (r >= 58 && r <= 69) || (r >= 82 && r <= 86) || (r >= 88 && r <= 91) || (r >= 104 && r <= 109) || (r >= 188 && r <= 198);
}

Canvas TownMap() {
    MapStyle st;
    st.fill = [](int r) {
        if (r == 2 || r == 25 || r == 36) return Hex(0x3a6ac8);   // shops
        if (r == 18) return Hex(0x3a9a3a);                        // training hall
        if (r == 13) return Hex(0x8a3aa8);                        // inn
        return Hex(0xd8c8a0);
    };
    st.stairs = {46};
    // The town map covers upper-map rooms 1 to 46, laid out from room 1.
    return DrawMap(mg::UpperMap(), 1, 46, 1, st, 61);
}

Canvas CaveMap(bool second) {
    MapStyle st;
    st.fill = [](int r) { return InDark(r) ? Hex(0x7a7a7a) : Hex(0xd8c8a0); };
    // Level 2 uses the lower map, rooms 185 to 273; level 1 uses upper-map rooms 47 to 184, with
    // steps drawn in rooms 47 and 181.
    if (second) {
        st.stairs = {185};
        return DrawMap(mg::LowerMap(), 185, 273, 185, st, 67);
    }
    st.stairs = {47, 181};
    return DrawMap(mg::UpperMap(), 47, 184, 47, st, 63);
}

std::vector<Writing> MapTitle(const std::string& title) {
    std::vector<Writing> w;
    // At y 8, above the map area, which starts at y 28.
    Centered(w, 8, title, kInkBrown, 2);
    return w;
}

}  // namespace

// Any name besides the six listed falls through to decree 3.
std::vector<Writing> PaperWriting(const std::string& name) {
    if (name == "Map2") return MapTitle("MOSSGRAVE");
    if (name == "Map1") return MapTitle("LEVEL 1");
    if (name == "Map7") return MapTitle("LEVEL 2");
    if (name == "Map3") return BulletinWriting();
    if (name == "Map4") return QuestWriting(1);
    if (name == "Map5") return QuestWriting(2);
    return QuestWriting(3);
}

Canvas DrawPaper(const std::string& name) {
    // Uses the same name dispatch as PaperWriting, so the two must change together; the writing is
    // drawn last so it lies over the paper, maps and seal.
    Canvas c = name == "Map2"   ? TownMap()
               : name == "Map1" ? CaveMap(false)
               : name == "Map7" ? CaveMap(true)
               : name == "Map3" ? Bulletin()
               : name == "Map4" ? Quest(1)
               : name == "Map5" ? Quest(2)
                                : Quest(3);
    for (const Writing& w : PaperWriting(name)) DrawWriting(c, w);
    return c;
}

}  // namespace assetgen
