#include "backend/sdl/sdl_platform.h"
namespace sdlb {
int RunGame() { return 0; }
}
