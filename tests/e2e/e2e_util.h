// Helpers of the window tests: real SDL events pushed at the window, and small
// sound files written by the test itself.
#pragma once

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backend/sdl/sdl_platform.h"

namespace e2e {

inline void PushButton(sdlb::App& app, Uint32 type, int x, int y, Uint8 clicks = 1) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = app.windowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

inline void PushMotion(sdlb::App& app, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = app.windowId();
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

inline void PushWheel(sdlb::App& app, int x, int y, int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = app.windowId();
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    SDL_PushEvent(&e);
}

inline void PushKey(sdlb::App& app, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = app.windowId();
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

inline void PushText(sdlb::App& app, const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = app.windowId();
    SDL_strlcpy(e.text.text, utf8.c_str(), sizeof e.text.text);
    SDL_PushEvent(&e);
}

// A press and release at one point of the window, handled at once.
inline void ClickAt(sdlb::App& app, int x, int y) {
    PushMotion(app, x, y);
    PushButton(app, SDL_MOUSEBUTTONDOWN, x, y);
    PushButton(app, SDL_MOUSEBUTTONUP, x, y);
    app.step(0);
}

// Two presses and releases at one point, handled in one step: a double-click within the
// double-click time however long the machine takes to draw after the first.
inline void DoubleClickAt(sdlb::App& app, int x, int y) {
    PushMotion(app, x, y);
    for (int i = 0; i < 2; ++i) {
        PushButton(app, SDL_MOUSEBUTTONDOWN, x, y);
        PushButton(app, SDL_MOUSEBUTTONUP, x, y);
    }
    app.step(0);
}

// Runs the loop until done() holds, waking at least every 100 ms; false when it still
// does not hold after limitMs, or the window has closed, so that a fault fails the test
// with a message instead of hanging it.
template <class Done>
bool StepUntil(sdlb::App& app, Done done, std::int64_t limitMs) {
    const std::int64_t start = app.platform().nowMs();
    while (!done()) {
        if (app.platform().nowMs() - start >= limitMs || !app.step(100)) return false;
    }
    return true;
}

inline SDL_Point Centre(const SDL_Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// How many pixels of a window rectangle have exactly this colour (0xRRGGBB).
inline int CountColour(const sdlb::App& app, const SDL_Rect& r, std::uint32_t rgb) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) n += app.pixel(x, y) == rgb;
    return n;
}

// The pixels of a window rectangle, row by row, as last drawn.
inline std::vector<std::uint32_t> PixelsOf(const sdlb::App& app, const SDL_Rect& r) {
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<size_t>(r.w > 0 && r.h > 0 ? r.w * r.h : 0));
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) out.push_back(app.pixel(x, y));
    return out;
}

template <class Pred>
int CountIf(const sdlb::App& app, const SDL_Rect& r, Pred pred) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) n += pred(app.pixel(x, y)) ? 1 : 0;
    return n;
}

inline void Le(std::string& s, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline void Be(std::string& s, std::uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A mono 16-bit tone.
inline void WriteWav(const std::string& path, double seconds, double hz = 440) {
    const int rate = 22050;
    int n = static_cast<int>(seconds * rate);
    std::string data;
    for (int i = 0; i < n; ++i) Le(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * hz * i / rate))), 2);
    std::string s = "RIFF";
    Le(s, 36 + static_cast<std::uint32_t>(data.size()), 4);
    s += "WAVEfmt ";
    Le(s, 16, 4), Le(s, 1, 2), Le(s, 1, 2), Le(s, rate, 4), Le(s, rate * 2, 4), Le(s, 2, 2), Le(s, 16, 2);
    s += "data";
    Le(s, static_cast<std::uint32_t>(data.size()), 4);
    std::ofstream(path, std::ios::binary) << s + data;
}

// A format-0 MIDI file: a piano playing a few loud notes, about a second long.
inline void WriteMidi(const std::string& path) {
    std::string t;
    auto ev = [&](int delta, std::vector<int> bytes) {
        t += static_cast<char>(delta);   // every delta here is below 128
        for (int b : bytes) t += static_cast<char>(b);
    };
    ev(0, {0xC0, 0});   // piano
    const int notes[4] = {60, 64, 67, 72};
    for (int n : notes) {
        ev(0, {0x90, n, 110});
        ev(48, {0x80, n, 0});   // an eighth at 120 beats a minute
    }
    ev(0, {0x90, 60, 110});
    ev(96, {0x80, 60, 0});
    ev(0, {0xFF, 0x2F, 0});
    std::string s = "MThd";
    Be(s, 6, 4), Be(s, 0, 2), Be(s, 1, 2), Be(s, 96, 2);
    s += "MTrk";
    Be(s, static_cast<std::uint32_t>(t.size()), 4);
    std::ofstream(path, std::ios::binary) << s + t;
}

// A directory of its own for a test's files, removed with everything in it.
struct TempDir {
    std::string path;
    TempDir() {
        char tmpl[] = "/tmp/mg_e2e_XXXXXX";
        const char* d = mkdtemp(tmpl);
        path = d ? d : "";
    }
    ~TempDir() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

}  // namespace e2e
