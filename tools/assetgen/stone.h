// The surfaces of the town and the caves: stone blocks, flagstones, wooden
// doors, and the scorched rock of the dragon's lair.
#pragma once

#include "paint.h"

namespace assetgen {

// Block wall; u runs along the wall, v up from the floor (world units).
Rgb StoneWall(float u, float v, int seed);
// Height of the block relief at (u, v), 0 in the mortar and 1 on a block face.
float StoneWallRelief(float u, float v, int seed);
Rgb Flagstones(float u, float v, int seed);
Rgb CeilingStone(float u, float v, int seed);
// Planked door leaf; u across the leaf (0..width), v up (0..height).
Rgb DoorWood(float u, float v, float width, float height, int seed);
Rgb Wood(float u, float v, Rgb base, int seed);
Rgb LairRock(float u, float v, int seed);
// Glow of the ember cracks in the lair rock (emitted light).
Rgb LairEmbers(float u, float v, int seed);
Rgb LairFloor(float u, float v, int seed);
Rgb Iron(float u, float v, int seed);

}  // namespace assetgen
