// Where the window writes the door signs over the view pictures, in the pictures' own
// pixels: read from the game's sign table and the window's design, so that the plaques
// painted in the pictures and the words written on them cannot drift apart.
#pragma once

#include <optional>

#include "room.h"

namespace assetgen {

// The plaque a view picture carries under its signs: the box of every sign label shown
// over that picture, and a rim around it; none when no sign is shown over it.
std::optional<PixelBox> Plaque(int viewCode);

}  // namespace assetgen
