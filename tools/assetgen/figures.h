// Figures and props painted as flat pictures with transparency: the people of
// the town, furniture and clutter that stand in the first-person views.
#pragma once

#include "paint.h"

namespace assetgen {

// Light falls from the upper left: a colour that darkens across [x0, x1] and
// a little downwards over [y0, y1].
Shader Lit(Rgb base, float x0, float x1, float y0 = 0, float y1 = 1e9f);

enum class Hat { None, Wizard, Hood, Cap, Headband };
enum class Held { None, Mug, Staff, Sword, Dagger, Cloth, Coin };

struct PersonLook {
    Rgb skin = Hex(0xd9a47a);
    Rgb hair = Hex(0x4a3020);
    Rgb tunic = Hex(0x6a4a8a);
    Rgb trim = Hex(0xc8a040);
    Rgb legs = Hex(0x4a3a2a);
    Rgb boots = Hex(0x2e2018);
    Hat hat = Hat::None;
    Rgb hatCol = Hex(0x304080);
    bool beard = false;
    Rgb beardCol = Hex(0x8a8a8a);
    bool bald = false;
    bool robe = false;          // a long robe to the floor instead of legs
    bool apron = false;
    Rgb apronCol = Hex(0xd8ccb0);
    bool broad = false;         // a strong build
    Held left = Held::None;     // in the hand on the picture's left
    Held right = Held::None;
    bool armsCrossed = false;
};

// A standing person h pixels tall in a canvas of about h/2 by h.
Canvas PaintPerson(const PersonLook& look, int h);

// Props.
Canvas PaintSkeletonPile(int w, int h, int seed);
Canvas PaintBarrel(int w, int h, int seed);
Canvas PaintCauldron(int w, int h);
Canvas PaintDummy(int h);
Canvas PaintBasin(int w, int h);
Canvas PaintJunkPile(int w, int h, int seed);
Canvas PaintCrate(int w, int h, int seed);
Canvas PaintSquasherEmblem(int w, int h);

// The special scenes of the town and the caves (shop, inn, trainer ...).
Canvas DrawSpecialRoom(int code);

}  // namespace assetgen
