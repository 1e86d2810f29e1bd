#pragma once

#include "paint.h"

namespace assetgen {

// The first-person picture of a view code (270 by 215).
Canvas DrawView(int code);

// Scenes of the forest path and the castle gate (codes 100 to 105).
Canvas DrawForest(int code);

// A plain corridor of the caves, the background of a monster.
Canvas CaveBackdrop(int kind);

}  // namespace assetgen
