// Mossgrave: the game in a real window.
#include "backend/sdl/sdl_platform.h"

int main() { return sdlb::RunGame(); }
