// Figures and props painted as flat pictures with transparency: the people of
// the town, furniture and clutter that stand in the first-person views.
#pragma once

#include "paint.h"

namespace assetgen {

Canvas PaintSkeletonPile(int w, int h, int seed);

// The special scenes of the town and the caves (shop, inn, trainer ...).
Canvas DrawSpecialRoom(int code);

}  // namespace assetgen
