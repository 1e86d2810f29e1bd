#pragma once
namespace sdlb {
int RunGame();
}
