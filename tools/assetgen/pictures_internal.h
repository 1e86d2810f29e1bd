// The parts of the picture generator that WritePictures puts together.
#pragma once

#include <string>

#include "paint.h"

namespace assetgen {

Canvas DrawFloorPicture(const std::string& name);
// Portrait defaults, overlays and the halves of two-handed weapons.
Canvas DrawPortraitPicture(const std::string& name);
Canvas DrawPaper(const std::string& name);
Canvas DrawDesignPicture(const std::string& name);

}  // namespace assetgen
