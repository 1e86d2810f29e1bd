// The parts of the picture generator that WritePictures puts together.
#pragma once

#include <string>

#include <vector>

#include "font.h"
#include "paint.h"

namespace assetgen {

Canvas DrawFloorPicture(const std::string& name);
// Portrait defaults, overlays and the halves of two-handed weapons.
Canvas DrawPortraitPicture(const std::string& name);
// Papers and maps: the parchment with its drawing, and its writing over it.
Canvas DrawPaper(const std::string& name);
std::vector<Writing> PaperWriting(const std::string& name);
Canvas DrawDesignPicture(const std::string& name);
// Item layers: file names as the item table gives them (body and head items
// with their sex letter).
Canvas DrawItemPicture(const std::string& file);
// A monster in the view, or struck ("<word>hit").
Canvas DrawMonster(const std::string& word, bool hit);

}  // namespace assetgen
