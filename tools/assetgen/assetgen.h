// The build-time generator of the game's pictures, sounds and music.
#pragma once

#include <string>

namespace assetgen {

// Each writes its files into dir (the game directory beside the executable).
void WritePictures(const std::string& dir);
void WriteSounds(const std::string& dir);
void WriteMusic(const std::string& dir);

}  // namespace assetgen
