#include "assetgen.h"

namespace assetgen {
void WriteMusic(const std::string&) {}
}  // namespace assetgen
