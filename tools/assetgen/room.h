// First-person rooms of the town, the caves and the lair: the current cell
// seen from its back edge, with what lies left, ahead and right of it.
#pragma once

#include <optional>
#include <vector>

#include "render3d.h"

namespace assetgen {

enum class Side { Wall, Open, Door, MouseHole, StairsDown, StairsUp };
enum class Style { Stone, Lair };

// Geometry of every room view.
constexpr float kCell = 3.0f;     // cell width
constexpr float kRoomH = 3.2f;    // floor to ceiling
constexpr float kEyeH = 1.6f;

// A picture painted on the wall ahead (world rectangle on the face z = kCell/2).
struct Decal {
    Canvas img;
    float x0, y0, x1, y1;   // world units: x across, y up
};

// A box of a picture's pixels, right and bottom edges excluded.
struct PixelBox {
    int x0, y0, x1, y1;
};

struct RoomSpec {
    Side left = Side::Wall, ahead = Side::Wall, right = Side::Wall;
    Style style = Style::Stone;
    int seed = 1;
    std::vector<Box> props;           // extra boxes (material ids of Mat)
    std::vector<Light> lights;        // extra lights
    std::vector<Decal> decals;        // on the wall ahead
    // A name board that covers these pixels of the picture, on the door or wall ahead;
    // a door ahead is moved and widened to carry it.
    std::optional<PixelBox> plaque;
    bool torch = true;                // the player's own light
    float torchPower = 1.0f;
};

// Material ids for props.
enum Mat {
    kMatWall = 1, kMatFloor, kMatCeil, kMatDoor, kMatBoard, kMatWood, kMatDarkWood, kMatIron, kMatStep,
    kMatCounter, kMatShelfGoods, kMatGlow, kMatCloth, kMatBrass, kMatLairWall, kMatLairFloor, kMatLairCeil,
    kMatLairDoor, kMatStump, kMatGold
};

// The camera every room view uses.
Camera RoomCamera();
Frame RenderRoom(const RoomSpec& spec);
// Screen position of a world point seen by the room camera.
Pt Project(V3 p);
// Final touches shared by every view: vignette and a little grain.
void FinishView(Canvas& c, int seed, float vignette = 0.35f);

}  // namespace assetgen
