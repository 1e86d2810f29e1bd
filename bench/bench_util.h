// What the benchmarks share: a scratch copy of the game directory and a real mouse
// press on a control of the window.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "backend/sdl/sdl_platform.h"
#include "toolkit/text.h"

namespace bench {

// A scratch game directory named after the benchmark: every picture, sound and music
// file of the build, linked; the record files are the benchmark's own.
inline std::string ScratchDir(const std::string& tag) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("mossgrave-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(MG_GAME_DIR)) {
        std::string lower = tk::Lower(e.path().filename().string());
        if (lower == "gamefile" || lower == "svgamefile" || lower == "mfile" || lower == "mossgrave") continue;
        fs::create_symlink(e.path(), dir / e.path().filename());
    }
    return dir.string();
}

// A real press and release over the middle of a control, then one turn of the loop.
inline void Press(sdlb::App& app, const tk::Control& c) {
    SDL_Rect r = app.windowRect(c);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = app.windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = r.x + r.w / 2;
        e.button.y = r.y + r.h / 2;
        SDL_PushEvent(&e);
    }
    app.step(0);
}

}  // namespace bench
