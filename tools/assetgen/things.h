// The things of the game drawn at any size and direction: weapons along an
// axis from the grip to the tip, and the shapes of armour, helmets, shields,
// potions, coins and bones. The floor strips, the class icons and the
// portrait layers are all drawn from these.
#pragma once

#include "paint.h"

namespace assetgen {

enum class Weapon { Dagger, Sword, Greatsword, Staff, Rod, Hammer, Mace, Club, Flail, Axe, BigAxe, Spear, Halberd, Lance, Bow, Crossbow, Nunchuck };

struct WeaponLook {
    Weapon kind = Weapon::Sword;
    Rgb metal = Hex(0xc8ccd4);   // blade or head
    Rgb handle = Hex(0x5a3a22);
    Rgb guard = Hex(0x9a7a3a);
    Rgb glow{};                  // a glow around the head (none when black)
    float glowStrength = 0;
    bool curved = false;         // a sabre's curve
    bool wavy = false;
    float girth = 1;             // scales everything across the axis (heads, guards, bends)
};

// Draws the weapon from grip to tip; size is the length in pixels between them.
void DrawWeapon(Canvas& c, const WeaponLook& w, Pt grip, Pt tip);

// A potion bottle standing, its centre at (cx, cy), h pixels tall.
void DrawPotion(Canvas& c, float cx, float cy, float h, Rgb liquid, float lying = 0);
void DrawCoins(Canvas& c, float cx, float cy, float w, float h, Rgb metal, int count, int seed);
void DrawShield(Canvas& c, float cx, float cy, float w, float h, Rgb face, Rgb rim, int emblem);
void DrawHelmet(Canvas& c, float cx, float cy, float w, float h, Rgb metal, int style);
void DrawArmor(Canvas& c, float cx, float cy, float w, float h, Rgb main, Rgb trim, int style);
void DrawBone(Canvas& c, float ax, float ay, float bx, float by, float thick);
void DrawSkull(Canvas& c, float cx, float cy, float r);
void DrawRing(Canvas& c, float cx, float cy, float r, Rgb metal, Rgb gem);
void DrawBag(Canvas& c, float cx, float cy, float w, float h, Rgb cloth);

// Metals and woods named by items.
Rgb MetalShade(Rgb base, float t);

}  // namespace assetgen
