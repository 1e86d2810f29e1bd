/*
 * Defines WriteSounds and WriteMusic; both take the directory and return without writing.
 */
#include "assetgen.h"

namespace assetgen {
void WriteSounds(const std::string&) {}
void WriteMusic(const std::string&) {}
}  // namespace assetgen
