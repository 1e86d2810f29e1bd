#include "views.h"
#include "names.h"

namespace assetgen {
Canvas DrawForest(int) { return Canvas(kViewW, kViewH, Hex(0x204020)); }
}
