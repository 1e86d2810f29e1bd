// The game in a real window: the platform services over SDL2 (clock, dice, the
// Yes/No box, media players, pictures) and the application that owns the window,
// draws the model and feeds it mouse, keyboard and timers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "backend/sdl/audio.h"
#include "backend/sdl/canvas.h"
#include "backend/sdl/fonts.h"
#include "backend/sdl/menubar.h"
#include "backend/sdl/render.h"
#include "game/game.h"
#include "toolkit/dice.h"
#include "toolkit/files.h"
#include "toolkit/image.h"
#include "toolkit/platform.h"

namespace sdlb {

class SdlPlatform : public tk::Platform {
public:
    SdlPlatform(std::string dir, Audio& audio);

    std::int64_t nowMs() override;
    tk::Dice& dice() override { return fixedDice_ ? *fixedDice_ : dice_; }
    // Rolls from another generator instead of the clock's (benchmarks replay a route).
    void useDice(tk::Dice* d) { fixedDice_ = d; }
    // A modal box with Yes (the default, Return) and No (Escape); the window takes
    // no input while it is open.
    bool askYesNo(const std::string& text, const std::string& title) override;
    void mediaFileChanged(tk::Control& player) override;
    void mediaCountChanged(tk::Control& player) override;
    std::shared_ptr<const tk::Image> loadPicture(const std::string& path) override;
    void quit() override { quit_ = true; }
    const std::string& programDir() const override { return dir_; }

    bool quitRequested() const { return quit_; }
    void attach(tk::Form* form, SDL_Window* window) { form_ = form, window_ = window; }

    static constexpr int kYes = 1;
    static constexpr int kNo = 0;
    // Shows the box as SDL_ShowMessageBox does: returns 0 once the box was shown,
    // with the id of the button chosen in *buttonId (-1 when it was closed without
    // one), and less than 0 when no box could be shown. SDL's own when empty; tests
    // put theirs here.
    std::function<int(const SDL_MessageBoxData&, int* buttonId)> showMessageBox;
    // Called just before the box opens, so the window shows the state it asks about.
    std::function<void()> beforeModal;

private:
    std::string dir_;
    Audio& audio_;
    tk::ClockDice dice_;
    tk::Dice* fixedDice_ = nullptr;
    tk::PictureCache pictures_;
    tk::Form* form_ = nullptr;
    SDL_Window* window_ = nullptr;
    bool quit_ = false;
    std::int64_t start_;
};

// SDL's video subsystem for the lifetime of the application.
struct VideoInit {
    VideoInit();
    ~VideoInit();
    bool ok;
};

class App {
public:
    // The game with its files in programDir (the executable's directory).
    explicit App(std::string programDir = tk::ExecutableDir());
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // False when no window could be made; the reason went to standard error.
    bool ok() const { return window_ != nullptr; }

    // One turn of the loop: waits for an event or the next timer (at most maxWaitMs;
    // -1 waits as long as it takes), handles every event waiting, fires the timers
    // that are due and redraws if anything changed. False once the program ends.
    bool step(int maxWaitMs);
    // Runs until the game quits.
    int run();

    // Draws the model now and shows it.
    void render();

    mg::Game& game() { return *game_; }
    tk::Form& form() { return game_->form; }
    SdlPlatform& platform() { return platform_; }
    Audio& audio() { return audio_; }
    MenuBar& menuBar() { return menu_; }
    SDL_Window* window() const { return window_; }
    Uint32 windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }
    int menuBarHeight() const { return MenuBar::kHeight; }
    // The window's pixel at (x, y) as 0xRRGGBB, read back from the window surface.
    std::uint32_t pixel(int x, int y) const;
    // Where a control lies in the window, in pixels.
    SDL_Rect windowRect(const tk::Control& c) const;
    int redraws() const { return redraws_; }

private:
    void handle(const SDL_Event& e);
    void mouseDown(int x, int y);
    void mouseUp(int x, int y);
    void mouseMotion(int x, int y);
    void keyDown(const SDL_KeyboardEvent& k);
    void closeWindow();
    bool scrollPress(int cx, int cy);
    void scrollBy(tk::Control& list, int rows);
    void scrollRepeat(std::int64_t now);
    void updatePressedLook();
    void syncTitle();
    void present();
    void setIcon();

    VideoInit video_;
    Audio audio_;
    SdlPlatform platform_;
    std::unique_ptr<mg::Game> game_;
    FontCache fonts_;
    Renderer renderer_;
    MenuBar menu_;
    std::unique_ptr<Canvas> client_;
    std::unique_ptr<Canvas> canvas_;
    SDL_Window* window_ = nullptr;

    ViewState view_;
    std::uint64_t drawnRevision_ = 0;
    bool uiDirty_ = true;
    bool needPresent_ = false;
    int redraws_ = 0;
    std::string title_;
    int mouseX_ = -1, mouseY_ = -1;
    bool swallowText_ = false;

    // A held scroll bar: its list, the part, where the thumb was grabbed, when it repeats.
    tk::Control* scrollList_ = nullptr;
    int scrollGrab_ = 0;
    std::int64_t scrollRepeatAt_ = -1;
};

// The program: the window, the game in it, the loop until it quits.
int RunGame();

}  // namespace sdlb
