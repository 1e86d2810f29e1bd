#include "figures.h"
#include "names.h"

namespace assetgen {
Canvas PaintSkeletonPile(int w, int h, int) { return Canvas(w, h, {}, 0); }
Canvas DrawSpecialRoom(int) { return Canvas(kViewW, kViewH, Hex(0x404040)); }
}
