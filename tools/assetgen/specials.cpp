// The scenes of their own: the shop counter, the innkeeper, the trainer, the
// wizard, the black-market thief, the pack rat's home, the stairways, the
// well room, the anvil and the Squashers' emblem.
#include "figures.h"
#include "names.h"
#include "room.h"

namespace assetgen {

namespace {

// The room camera looks along +z, so feet.z minus this value matches the view-axis depth that
// Render stores.
float CamZ() { return RoomCamera().pos.z; }

// A figure standing with its feet at a point of the floor, with its shadow.
void Stand(Frame& f, const Canvas& fig, V3 feet, float height, float light = 0.9f, float below = 0.02f) {
    // Projects the feet and the point straight above them at the given height.
    Pt top = Project({feet.x, height, feet.z}), bottom = Project(feet);
    // The projected span covers only 1 - below of the picture, so the figure reaches a little
    // below its feet. A span of 100 pixels with below 0.02 gives px of about 102.
    float px = (bottom.y - top.y) / (1 - below);
    // The width keeps the figure's aspect ratio, and neither side drops below one pixel.
    Canvas scaled = fig.scaled(std::max(1, static_cast<int>(std::round(fig.width() * px / fig.height()))), std::max(1, static_cast<int>(std::round(px))));
    scaled.apply([&](int, int, Rgb c) { return c * light; });
    // The shadow is an ellipse 1.2 times the figure's width and 12% of its height plus 2 pixels.
    Canvas shadow(static_cast<int>(scaled.width() * 1.2f), static_cast<int>(px * 0.12f) + 2, {}, 0);
    Glow(shadow, shadow.width() / 2.0f, shadow.height() / 2.0f, shadow.width() / 2.0f, shadow.height() / 2.0f, Hex(0x000000), 0.8f);
    float depth = feet.z - CamZ();
    // The shadow goes down first so the figure covers it. The extra 0.05 of depth lets the front
    // half of the ellipse, where the floor is nearer than the feet, still pass Composite's test.
    Composite(f, shadow, static_cast<int>(bottom.x - shadow.width() / 2.0f), static_cast<int>(bottom.y - shadow.height() / 2.0f), depth + 0.05f);
    // Centred on the feet, with the picture's bottom row at the feet's projected row.
    Composite(f, scaled, static_cast<int>(std::round(bottom.x - scaled.width() / 2.0f)), static_cast<int>(std::round(bottom.y - px)), depth);
}

// Shadow rays skip boxes built with shadow false, which lets glowing parts sit right next to their
// own lamp.
Box B(float x0, float y0, float z0, float x1, float y1, float z1, int mat, bool shadow = true) {
    return {{x0, y0, z0}, {x1, y1, z1}, mat, shadow};
}

// Only the image is kept. The depth buffer is no longer needed once every sprite is composited.
Canvas Done(Frame f, int seed) {
    FinishView(f.img, seed);
    return f.img;
}

// Goods standing on a shelf plank from x0 to x1 at height y, against depth z.
void ShelfGoods(std::vector<Box>& p, float x0, float x1, float y, float z0, float z1, int seed, bool alongZ = false) {
    float a = x0;
    int i = 0;
    while (a < x1 - 0.1f) {
        float w = 0.1f + 0.16f * Hash1(i, seed);
        float h = 0.12f + 0.28f * Hash1(i, seed + 1);
        float b = std::min(a + w, x1);
        if (alongZ) p.push_back(B(z0, y, a, z1, y + h, b, kMatShelfGoods));
        else p.push_back(B(a, y, z0, b, y + h, z1, kMatShelfGoods));
        a = b + 0.03f + 0.08f * Hash1(i, seed + 2);
        ++i;
    }
}

Canvas GeneralStore() {
    RoomSpec s;
    s.seed = 23;
    auto& p = s.props;
    // Shelves along the back wall, loaded with goods.
    for (float y : {0.9f, 1.5f, 2.1f}) {
        p.push_back(B(-1.45f, y - 0.06f, 1.1f, 1.45f, y, 1.5f, kMatWood));
        ShelfGoods(p, -1.4f, 1.4f, y, 1.2f, 1.45f, static_cast<int>(y * 10));
    }
    p.push_back(B(-1.45f, 0, 1.05f, -1.35f, 2.5f, 1.5f, kMatDarkWood));
    p.push_back(B(1.35f, 0, 1.05f, 1.45f, 2.5f, 1.5f, kMatDarkWood));
    // The counter.
    p.push_back(B(-1.5f, 0, 0.15f, 1.5f, 0.98f, 0.65f, kMatCounter));
    p.push_back(B(-1.5f, 0.98f, 0.08f, 1.5f, 1.06f, 0.7f, kMatWood));
    // A candle and a set of scales on it.
    p.push_back(B(-0.95f, 1.06f, 0.3f, -0.9f, 1.22f, 0.35f, kMatGlow, false));
    p.push_back(B(0.6f, 1.06f, 0.3f, 0.9f, 1.1f, 0.5f, kMatBrass));
    p.push_back(B(0.73f, 1.1f, 0.38f, 0.77f, 1.4f, 0.42f, kMatBrass));
    p.push_back(B(0.55f, 1.38f, 0.38f, 0.95f, 1.41f, 0.42f, kMatBrass));
    s.lights.push_back({{-0.92f, 1.3f, 0.32f}, {1.2f, 0.8f, 0.45f}, 1.2f, true});
    Frame f = RenderRoom(s);
    PersonLook keeper;
    keeper.bald = true;
    keeper.beard = true;
    keeper.beardCol = Hex(0x7a5a3a);
    keeper.tunic = Hex(0x3a6a4a);
    keeper.apron = true;
    keeper.armsCrossed = true;
    Stand(f, PaintPerson(keeper, 200), {0.05f, 0, 0.95f}, 1.75f, 0.95f);
    return Done(std::move(f), 23);
}

// The hanging lamp is a glow box with an iron rod up to the ceiling, and a light placed on the
// box's top face.
Canvas Innkeeper() {
    RoomSpec s;
    s.left = Side::Open;
    s.ahead = Side::Open;
    s.seed = 25;
    s.lights.push_back({{0.6f, 2.6f, 0.4f}, {1.0f, 0.7f, 0.35f}, 1.6f, true});
    s.props.push_back(B(0.55f, 2.45f, 0.35f, 0.65f, 2.6f, 0.45f, kMatGlow, false));
    s.props.push_back(B(0.58f, 2.6f, 0.38f, 0.62f, kRoomH, 0.42f, kMatIron, false));
    Frame f = RenderRoom(s);
    // Barrels and other props pass below 0, so they stand exactly on their feet point.
    Stand(f, PaintBarrel(60, 80, 3), {1.05f, 0, 1.05f}, 0.95f, 0.8f, 0);
    Stand(f, PaintBarrel(60, 80, 5), {0.95f, 0, 0.35f}, 0.95f, 0.85f, 0);
    PersonLook inn;
    inn.tunic = Hex(0x8a3a2a);
    inn.hair = Hex(0x8a5a2a);
    inn.apron = true;
    inn.left = Held::Cloth;
    inn.right = Held::Mug;
    inn.beard = true;
    inn.beardCol = Hex(0x8a5a2a);
    Stand(f, PaintPerson(inn, 200), {0.0f, 0, 0.2f}, 1.72f, 0.95f);
    return Done(std::move(f), 25);
}

// Open on every side. The dummy stands to the left, behind the trainer.
Canvas Trainer() {
    RoomSpec s;
    s.left = s.ahead = s.right = Side::Open;
    s.seed = 26;
    Frame f = RenderRoom(s);
    Stand(f, PaintDummy(160), {-1.0f, 0, 1.0f}, 1.7f, 0.8f, 0);
    PersonLook t;
    t.broad = true;
    t.tunic = Hex(0x5a4a3a);
    t.skin = Hex(0xc89068);
    t.hair = Hex(0x2a1a10);
    t.hat = Hat::Headband;
    t.hatCol = Hex(0xa02020);
    t.right = Held::Sword;
    t.legs = Hex(0x3a3026);
    Stand(f, PaintPerson(t, 200), {0.3f, 0, 0.3f}, 1.85f, 0.95f);
    return Done(std::move(f), 26);
}

// The potion shelves run along z on the right wall (x up to 1.5). alongZ turns the range -0.55 to
// 1.25 into z and puts the goods between x 1.22 and 1.45.
Canvas Wizard() {
    RoomSpec s;
    s.left = Side::Open;
    s.ahead = Side::Open;
    s.seed = 27;
    auto& p = s.props;
    // Shelves of potions on the right wall.
    for (float y : {1.2f, 1.75f}) {
        p.push_back(B(1.15f, y - 0.05f, -0.6f, 1.5f, y, 1.3f, kMatWood));
        ShelfGoods(p, -0.55f, 1.25f, y, 1.22f, 1.45f, static_cast<int>(y * 13), true);
    }
    // A green light beside the cauldron with no shadows, so the cauldron sprite is lit without
    // blocking anything.
    s.lights.push_back({{0.7f, 0.6f, 0.9f}, {0.3f, 1.2f, 0.4f}, 1.4f, false});
    Frame f = RenderRoom(s);
    Stand(f, PaintCauldron(80, 70), {0.75f, 0, 0.95f}, 0.8f, 1.0f, 0);
    PersonLook w;
    w.robe = true;
    w.tunic = Hex(0x2a3a8a);
    w.trim = Hex(0xd0b040);
    w.hat = Hat::Wizard;
    w.hatCol = Hex(0x2a3a8a);
    w.beard = true;
    w.beardCol = Hex(0xe0e0e0);
    w.hair = Hex(0xd8d8d8);
    w.left = Held::Staff;
    Stand(f, PaintPerson(w, 230), {-0.3f, 0, 0.3f}, 2.05f, 0.95f);
    return Done(std::move(f), 27);
}

Canvas Thief() {
    RoomSpec s;
    s.seed = 28;
    // A dimmer torch leaves the small lamp at the left as the main light.
    s.torchPower = 0.75f;
    s.props.push_back(B(-1.0f, 0.62f, 0.85f, -0.96f, 0.8f, 0.89f, kMatGlow, false));
    s.lights.push_back({{-0.98f, 1.0f, 0.7f}, {1.1f, 0.7f, 0.35f}, 1.1f, true});
    Frame f = RenderRoom(s);
    Stand(f, PaintCrate(70, 60, 4), {-0.9f, 0, 1.0f}, 0.62f, 0.85f, 0);
    PersonLook t;
    t.hat = Hat::Hood;
    t.hatCol = Hex(0x2a3a2a);
    t.tunic = Hex(0x2e3a30);
    t.trim = Hex(0x5a5a4a);
    t.legs = Hex(0x2a2a26);
    t.right = Held::Dagger;
    t.left = Held::Coin;
    t.skin = Hex(0xc0906a);
    Stand(f, PaintPerson(t, 200), {0.3f, 0, 0.55f}, 1.7f, 0.85f);
    return Done(std::move(f), 28);
}

Canvas PackRatHome() {
    RoomSpec s;
    s.seed = 30;
    // Seen through a mouse's eyes the hole is a doorway.
    Decal hole{Canvas(120, 110, {}, 0), -0.55f, 0.0f, 0.75f, 1.45f};
    auto arch = [](float x, float y) { return std::min(SdBox(x, y, 14, 50, 106, 111), SdEllipse(x, y, 60, 50, 46, 44)); };
    // The first fill uses the arch widened by 6 pixels, leaving a rim in stone colour around the
    // dark opening.
    FillSdf(hole.img, 0, 0, 120, 110, [&](float x, float y) { return arch(x, y) - 6; }, Hex(0x3a3128), 0.85f);
    // The inside darkens toward the top: y 20 and above gives the darkest colour, and y 110 gives
    // the lightest.
    FillSdf(hole.img, 0, 0, 120, 110, arch, [](float, float y) { return Mix(Hex(0x080604), Hex(0x16110c), Clamp01((y - 20) / 90)); });
    s.decals.push_back(std::move(hole));
    Frame f = RenderRoom(s);
    Stand(f, PaintJunkPile(150, 70, 7), {-0.85f, 0, 0.9f}, 0.75f, 0.9f, 0);
    Stand(f, PaintJunkPile(150, 70, 19), {0.9f, 0, 0.5f}, 0.8f, 0.9f, 0);
    return Done(std::move(f), 30);
}

// The seed and the stair direction both follow down.
Canvas Stairway(bool down) {
    RoomSpec s;
    s.seed = down ? 31 : 32;
    s.ahead = down ? Side::StairsDown : Side::StairsUp;
    if (!down) {
        // Light from the town above.
        s.lights.push_back({{0, 5.5f, 8.5f}, {2.6f, 2.1f, 1.4f}, 3.5f, false});
    }
    Frame f = RenderRoom(s);
    // A screen-space glow near the top of the picture, over the way up.
    if (!down) Glow(f.img, 135, 40, 60, 40, Hex(0xffe0a0), 0.35f);
    return Done(std::move(f), s.seed);
}

Canvas WellRoom() {
    RoomSpec s;
    s.left = s.ahead = s.right = Side::Open;
    s.seed = 37;
    Frame f = RenderRoom(s);
    Stand(f, PaintBasin(120, 60), {0.0f, 0, 0.6f}, 0.75f, 0.9f, 0);
    return Done(std::move(f), 37);
}

// The anvil is a stump with stacked iron boxes and a horn on its right.
Canvas Anvil() {
    RoomSpec s;
    s.seed = 39;
    auto& p = s.props;
    p.push_back(B(-0.35f, 0, 0.45f, 0.35f, 0.55f, 0.95f, kMatStump));
    p.push_back(B(-0.25f, 0.55f, 0.55f, 0.25f, 0.65f, 0.85f, kMatIron));
    p.push_back(B(-0.15f, 0.65f, 0.6f, 0.15f, 0.8f, 0.8f, kMatIron));
    p.push_back(B(-0.42f, 0.8f, 0.55f, 0.38f, 0.98f, 0.85f, kMatIron));
    p.push_back(B(0.38f, 0.85f, 0.62f, 0.62f, 0.96f, 0.78f, kMatIron));
    p.push_back(B(0.62f, 0.88f, 0.66f, 0.72f, 0.94f, 0.74f, kMatIron));
    // A hammer resting on it.
    p.push_back(B(-0.3f, 0.98f, 0.62f, 0.1f, 1.02f, 0.66f, kMatDarkWood));
    p.push_back(B(0.1f, 0.98f, 0.58f, 0.2f, 1.08f, 0.7f, kMatIron));
    // Glow of a forge in the corner.
    p.push_back(B(-1.5f, 0, 0.6f, -0.9f, 0.7f, 1.5f, kMatWall));
    p.push_back(B(-1.4f, 0.7f, 0.7f, -1.0f, 0.75f, 1.4f, kMatGlow, false));
    s.lights.push_back({{-1.1f, 1.1f, 1.0f}, {1.8f, 0.7f, 0.2f}, 1.5f, true});
    // Tongs and hammers hung on the wall.
    Decal tools{Canvas(140, 60, {}, 0), 0.2f, 1.5f, 1.4f, 2.0f};
    // Three tools at x 20, 65 and 110, each with a handle line from y 5 to 45 and a head from y 40
    // to 54.
    for (int i = 0; i < 3; ++i) {
        float x = 20 + i * 45;
        Line(tools.img, x, 5, x, 45, 4, Hex(0x4a3020));
        FillRect(tools.img, x - 10, 40, x + 10, 54, Lit(Hex(0x3a3a3e), x - 10, x + 10), 1, 2);
    }
    s.decals.push_back(std::move(tools));
    Frame f = RenderRoom(s);
    return Done(std::move(f), 39);
}

Canvas Emblem() {
    RoomSpec s;
    s.left = s.right = Side::Open;
    s.seed = 40;
    // The emblem is a decal on the wall ahead, between side openings.
    s.decals.push_back({PaintSquasherEmblem(160, 190), -0.75f, 0.55f, 0.95f, 2.75f});
    return Done(RenderRoom(s), 40);
}

}  // namespace

// Each case is a view code with a scene of its own. Any other code gives a plain canvas of the
// view size.
Canvas DrawSpecialRoom(int code) {
    switch (code) {
        case 23: return GeneralStore();
        case 25: return Innkeeper();
        case 26: return Trainer();
        case 27: return Wizard();
        case 28: return Thief();
        case 30: return PackRatHome();
        case 31: return Stairway(true);
        case 32: return Stairway(false);
        case 37: return WellRoom();
        case 39: return Anvil();
        case 40: return Emblem();
        default: return Canvas(kViewW, kViewH);
    }
}

}  // namespace assetgen
