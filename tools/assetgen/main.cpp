// Writes every picture, sound and music file the game loads into the directory
// given on the command line. Deterministic: the same bytes on every run.
#include <cstdio>

#include "assetgen.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mg_assetgen GAME_DIR\n");
        return 2;
    }
    assetgen::WritePictures(argv[1]);
    assetgen::WriteSounds(argv[1]);
    assetgen::WriteMusic(argv[1]);
    return 0;
}
