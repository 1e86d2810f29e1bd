/*
 * The SDL2 backend: SdlPlatform gives the game its clock, dice, Yes/No box, media hooks and
 * pictures, and App owns the window and turns SDL events into calls on the form. Each call to step
 * waits for an event or the earliest due time, dispatches every waiting event through handle to
 * the mouse and key handlers, then fires due timers and the scroll-bar repeat. It redraws only
 * when the form's revision or UI-only state changed. Handlers convert window pixels to client
 * coordinates by subtracting the menu bar height, then to twips for the form. They share view_,
 * uiDirty_, needPresent_ and the last pointer position with the drawing code.
 */
#include "backend/sdl/sdl_platform.h"
#include "shell/shell.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "toolkit/text.h"

namespace sdlb {

namespace {

// Steady-clock milliseconds, which never go backwards; nowMs subtracts the value taken at
// construction, so the game clock starts near zero.
std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Controls drawn sunken while they are held down under the pointer; updatePressedLook asks this.
bool ShowsPressedLook(const tk::Control& c) {
    return c.kind() == tk::Kind::CommandButton || c.kind() == tk::Kind::CheckBox ||
           c.kind() == tk::Kind::OptionButton;
}

// Controls a mouse press may give the keyboard focus to; mouseDown still leaves out text boxes
// from this set.
bool TakesFocus(const tk::Control& c) {
    return ShowsPressedLook(c) || c.kind() == tk::Kind::ListBox || c.kind() == tk::Kind::TextBox;
}

// A held scroll-bar part first repeats 350 ms after the press, then every 50 ms; one wheel notch
// moves three rows.
constexpr int kRepeatDelayMs = 350;
constexpr int kRepeatMs = 50;
constexpr int kWheelRows = 3;

}  // namespace

// ---------------------------------------------------------------- platform

SdlPlatform::SdlPlatform(std::string dir, Audio& audio) : dir_(std::move(dir)), audio_(audio), start_(SteadyMs()) {}

std::int64_t SdlPlatform::nowMs() { return SteadyMs() - start_; }

// The modal scope lives in a unique_ptr, so the form stays modal for the whole call and is
// released on every return path; without an attached form there is none.
bool SdlPlatform::askYesNo(const std::string& text, const std::string& title) {
    std::unique_ptr<tk::Form::ModalScope> modal;
    if (form_) modal = std::make_unique<tk::Form::ModalScope>(*form_);
    if (beforeModal) beforeModal();
    std::string t = tk::Cp1252ToUtf8(text), ti = tk::Cp1252ToUtf8(title);
    const SDL_MessageBoxButtonData buttons[2] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "No"},
    };
    SDL_MessageBoxData data{SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT, window_, ti.c_str(), t.c_str(), 2, buttons, nullptr};
    int id = -1;
    // The test hook replaces SDL's box when it is set.
    const int shown = showMessageBox ? showMessageBox(data, &id) : SDL_ShowMessageBox(&data, &id);
    // Whatever was clicked or typed at the window while the box was open is dropped.
    SDL_PumpEvents();
    // This range of event types spans key, text-input and mouse events, so quit and window events
    // queued meanwhile still arrive.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    if (shown < 0) {
        // The static flag makes the warning print once per process, while every later failure
        // still answers Yes.
        static bool told = false;
        if (!told) std::fprintf(stderr, "mossgrave: cannot show a Yes/No box (%s); answering Yes\n", SDL_GetError());
        told = true;
        return true;
    }
    // A box closed by its title bar's cross chose no button: that is No, as Escape is.
    return id == kYes;
}

void SdlPlatform::mediaFileChanged(tk::Control& player) {
    audio_.fileChanged(player.name(), player.fileName(), player.playCount());
}

void SdlPlatform::mediaCountChanged(tk::Control& player) { audio_.countChanged(player.name(), player.playCount()); }

std::shared_ptr<const tk::Image> SdlPlatform::loadPicture(const std::string& path) { return pictures_.get(path); }

// ---------------------------------------------------------------- application

VideoInit::VideoInit() {
    // The first click on an inactive window reaches the control under it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The picture is drawn in software: show it through the plain window surface,
    // without probing OpenGL for a faster path.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // ok records whether the subsystems started, so the destructor only quits what was started.
    ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!ok) std::fprintf(stderr, "mossgrave: cannot open a window: %s\n", SDL_GetError());
}

VideoInit::~VideoInit() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Quit();
}

// Members initialise in declaration order: video_ starts SDL before anything else, and audio_
// exists before platform_ takes a reference to it.
App::App(std::string programDir)
    : platform_(std::move(programDir), audio_),
      game_(std::make_unique<mg::Game>(platform_)),
      renderer_(fonts_),
      menu_(fonts_) {
    // Events are bound and Form_Load runs even when video failed; only the window setup below is
    // skipped.
    mg::BindEvents(*game_);
    mg::Form_Load(*game_);
    if (!video_.ok) return;

    tk::Control& w = form().window();
    int cw = Px(w.width()), ch = Px(w.height());
    client_ = std::make_unique<Canvas>(cw, ch);
    // canvas_ is the whole window: a strip of MenuBar::kHeight pixels on top, with the client
    // picture below it.
    canvas_ = std::make_unique<Canvas>(cw, ch + MenuBar::kHeight);
    // With no blending, blits copy pixels outright instead of mixing with what is already there.
    SDL_SetSurfaceBlendMode(client_->surface(), SDL_BLENDMODE_NONE);
    SDL_SetSurfaceBlendMode(canvas_->surface(), SDL_BLENDMODE_NONE);

    title_ = w.caption();
    window_ = SDL_CreateWindow(tk::Cp1252ToUtf8(title_).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, cw,
                               ch + MenuBar::kHeight, SDL_WINDOW_HIDDEN);
    if (!window_) {
        std::fprintf(stderr, "mossgrave: cannot open a window: %s\n", SDL_GetError());
        return;
    }
    setIcon();
    platform_.attach(&form(), window_);
    // Before a Yes/No box opens, queued sound is flushed, the title updated and the frame redrawn,
    // because the box blocks the loop.
    platform_.beforeModal = [this] {
        audio_.flush();
        syncTitle();
        render();
    };
    // Typed characters then arrive as SDL_TEXTINPUT and go to form().typeText.
    SDL_StartTextInput();
    render();
    SDL_ShowWindow(window_);
    present();
}

App::~App() {
    // The game goes first: nothing may reach the platform once the window is gone.
    game_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

void App::setIcon() {
    auto img = tk::LoadBmpFile(platform_.path("form_icon.bmp"));
    // A missing or empty bitmap leaves the window's default icon.
    if (!img || img->width <= 0) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(img->pixels.data()), img->width,
                                                        img->height, 32, img->width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
}

int App::run() {
    if (!ok()) return 1;
    while (step(-1)) {
    }
    return 0;
}

bool App::step(int maxWaitMs) {
    if (!ok() || platform_.quitRequested()) return false;
    std::int64_t now = platform_.nowMs();
    // Sleep until an event comes or the next timer falls due.
    std::int64_t wake = -1;
    // The wake time is the earliest of now plus maxWaitMs, the next timer and the scroll repeat,
    // and -1 means none. Example: now 1000, maxWaitMs -1, timer at 1200, repeat at 1050: wake is
    // 1050, so the wait is 50 ms.
    if (maxWaitMs >= 0) wake = now + maxWaitMs;
    for (std::int64_t due : {form().nextTimerDue(), scrollRepeatAt_})
        if (due >= 0 && (wake < 0 || due < wake)) wake = due;
    SDL_Event e;
    bool got;
    if (wake < 0) {
        got = SDL_WaitEvent(&e) != 0;
    } else {
        // An overdue time gives a zero wait, not a negative one.
        got = SDL_WaitEventTimeout(&e, static_cast<int>(std::max<std::int64_t>(0, wake - now))) != 0;
    }
    if (got) {
        handle(e);
        while (!platform_.quitRequested() && SDL_PollEvent(&e)) handle(e);
    }
    if (platform_.quitRequested()) return false;

    now = platform_.nowMs();
    // Timers fire inside one audio batch, as each event's handling does.
    audio_.beginBatch();
    form().fireDueTimers(now);
    audio_.endBatch();
    scrollRepeat(now);
    if (platform_.quitRequested()) return false;

    syncTitle();
    updatePressedLook();
    if (menu_.takeDirty()) uiDirty_ = true;
    // The form's revision covers model changes; uiDirty_ covers backend-only state such as a held
    // scroll part or the pressed look.
    if (form().revision() != drawnRevision_ || uiDirty_) {
        render();
    } else if (needPresent_) {
        present();
    }
    return !platform_.quitRequested();
}

void App::render() {
    if (!ok()) return;
    renderer_.draw(*client_, form(), view_);
    SDL_Rect at{0, MenuBar::kHeight, client_->width(), client_->height()};
    SDL_BlitSurface(client_->surface(), nullptr, canvas_->surface(), &at);
    menu_.draw(*canvas_, form());
    // Storing the drawn revision is what lets step skip the next redraw.
    drawnRevision_ = form().revision();
    uiDirty_ = false;
    ++redraws_;
    present();
}

void App::present() {
    // The flag is cleared even when no window surface is available.
    needPresent_ = false;
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws) return;
    SDL_BlitSurface(canvas_->surface(), nullptr, ws, nullptr);
    SDL_UpdateWindowSurface(window_);
}

std::uint32_t App::pixel(int x, int y) const {
    SDL_Surface* ws = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    // No window or a point outside the surface reads as 0.
    if (!ws || x < 0 || y < 0 || x >= ws->w || y >= ws->h) return 0;
    if (SDL_MUSTLOCK(ws)) SDL_LockSurface(ws);
    const Uint8* p = static_cast<const Uint8*>(ws->pixels) + y * ws->pitch + x * ws->format->BytesPerPixel;
    Uint32 v = 0;
    // At most four bytes are copied, so narrower pixel formats fill only the low bytes before
    // SDL_GetRGB decodes them.
    std::memcpy(&v, p, std::min<int>(4, ws->format->BytesPerPixel));
    if (SDL_MUSTLOCK(ws)) SDL_UnlockSurface(ws);
    Uint8 r, g, b;
    SDL_GetRGB(v, ws->format, &r, &g, &b);
    return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
}

SDL_Rect App::windowRect(const tk::Control& c) const {
    SDL_Rect r = PixelRect(c);
    // PixelRect is in client coordinates; the window puts the menu bar above them.
    r.y += MenuBar::kHeight;
    return r;
}

void App::syncTitle() {
    const std::string& cap = form().window().caption();
    // The window title is only pushed when the form's caption really changed.
    if (cap == title_) return;
    title_ = cap;
    if (window_) SDL_SetWindowTitle(window_, tk::Cp1252ToUtf8(title_).c_str());
}

void App::handle(const SDL_Event& e) {
    // windowId is 0 without a window, so no window-specific event matches then.
    Uint32 id = windowId();
    audio_.beginBatch();
    switch (e.type) {
    case SDL_QUIT:
        closeWindow();
        break;
    case SDL_WINDOWEVENT:
        // Only these three window events request a re-present; focus loss is handled separately
        // below.
        if (e.window.windowID == id &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
             e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            needPresent_ = true;
        if (e.window.windowID == id && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The menu closes when the window loses the keyboard.
            menu_.close();
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.windowID == id && e.button.button == SDL_BUTTON_LEFT) mouseDown(e.button.x, e.button.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.windowID == id && e.button.button == SDL_BUTTON_LEFT) mouseUp(e.button.x, e.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.windowID == id) mouseMotion(e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEWHEEL:
        if (e.wheel.windowID == id && !menu_.isOpen()) {
            // A flipped wheel is negated so positive dy means up; the form gets -dy*3, so one
            // notch up scrolls by -3 rows.
            int dy = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (dy != 0) {
                mouseX_ = e.wheel.mouseX, mouseY_ = e.wheel.mouseY;
                form().mouseWheel(TwipsOf(mouseX_), TwipsOf(mouseY_ - MenuBar::kHeight), -dy * kWheelRows);
            }
        }
        break;
    case SDL_KEYDOWN:
        if (e.key.windowID == id) keyDown(e.key);
        break;
    case SDL_TEXTINPUT:
        if (e.text.windowID == id) {
            // One text event after a left-Alt key-down is dropped and the flag cleared; text typed
            // while the menu is open is dropped too.
            if (swallowText_ || menu_.isOpen()) {
                swallowText_ = false;
            } else {
                form().typeText(e.text.text);
            }
        }
        break;
    default:
        break;
    }
    audio_.endBatch();
}

void App::closeWindow() {
    // Closing the window is the menu's "Quit Game".
    menu_.close();
    // A click handler on "mnurestart" is given the quit; without one the platform quits directly.
    tk::Control* q = form().find("mnurestart");
    if (q && q->onClick) {
        q->raiseClick();
    } else {
        platform_.quit();
    }
}

void App::mouseDown(int x, int y) {
    mouseX_ = x, mouseY_ = y;
    // The menu bar takes the press first, then a list's scroll bar, and only then the form.
    if (menu_.mouseDown(form(), x, y)) return;
    int cx = x, cy = y - MenuBar::kHeight;
    if (scrollPress(cx, cy)) return;
    tk::Form& f = form();
    tk::Control* hit = f.hitTest(TwipsOf(cx), TwipsOf(cy));
    // A windowed control that can take the keyboard takes it from the text box.
    if (hit && !f.modal() && hit->active() && TakesFocus(*hit) && hit->kind() != tk::Kind::TextBox) f.setFocus(hit);
    f.mouseDown(TwipsOf(cx), TwipsOf(cy));
    updatePressedLook();
}

void App::mouseUp(int x, int y) {
    mouseX_ = x, mouseY_ = y;
    // Releasing a held scroll bar ends the hold and nothing else: the form sees no mouseUp for it.
    if (scrollList_) {
        scrollList_ = nullptr;
        scrollRepeatAt_ = -1;
        view_.scrollList = nullptr;
        view_.scrollPart = ViewState::None;
        uiDirty_ = true;
        return;
    }
    if (form().pressed()) {
        // A press that began on a control ends there, wherever the button comes up.
        form().mouseUp(TwipsOf(x), TwipsOf(y - MenuBar::kHeight));
        updatePressedLook();
        return;
    }
    // The menu only gets the release when neither a scroll bar nor a form control is being held.
    menu_.mouseUp(form(), x, y);
}

void App::mouseMotion(int x, int y) {
    mouseX_ = x, mouseY_ = y;
    // While the thumb is dragged, subtracting scrollGrab_ keeps the grabbed point of the thumb
    // under the pointer.
    if (scrollList_ && view_.scrollPart == ViewState::Thumb) {
        if (!scrollList_->shown()) return;
        ScrollBar sb = ListScrollBar(*scrollList_);
        if (sb.shown) scrollList_->setTopIndex(TopIndexForThumb(*scrollList_, sb, y - MenuBar::kHeight - scrollGrab_));
        return;
    }
    if (form().pressed()) {
        updatePressedLook();
        return;
    }
    menu_.mouseMotion(form(), x, y);
}

void App::keyDown(const SDL_KeyboardEvent& k) {
    SDL_Keycode sym = k.keysym.sym;
    Uint16 mod = k.keysym.mod;
    // An Alt chord types nothing into the text box.
    swallowText_ = (mod & KMOD_LALT) != 0;
    if (menu_.keyDown(form(), sym, mod)) return;
    // Only these six editing keys reach the form; any other key the menu did not take is ignored
    // here.
    switch (sym) {
    case SDLK_BACKSPACE: form().keyDown(tk::Key::Backspace); break;
    case SDLK_DELETE: form().keyDown(tk::Key::Delete); break;
    case SDLK_LEFT: form().keyDown(tk::Key::Left); break;
    case SDLK_RIGHT: form().keyDown(tk::Key::Right); break;
    case SDLK_HOME: form().keyDown(tk::Key::Home); break;
    case SDLK_END: form().keyDown(tk::Key::End); break;
    default: break;
    }
}

bool App::scrollPress(int cx, int cy) {
    tk::Form& f = form();
    // A modal form leaves scroll bars to the form, which then handles the press itself.
    if (f.modal()) return false;
    tk::Control* hit = f.hitTest(TwipsOf(cx), TwipsOf(cy));
    if (!hit || hit->kind() != tk::Kind::ListBox || !hit->active()) return false;
    ScrollBar sb = ListScrollBar(*hit);
    if (!sb.shown || !Contains(sb.bar, cx, cy)) return false;
    scrollList_ = hit;
    view_.scrollList = hit;
    uiDirty_ = true;
    // A page is at least one row, even for a list that shows none.
    int page = std::max(1, hit->visibleRows());
    if (Contains(sb.thumb, cx, cy)) {
        view_.scrollPart = ViewState::Thumb;
        // Grabbing the thumb sets no repeat time, so scrollRepeat never acts on a drag.
        scrollGrab_ = cy - sb.thumb.y;
        return true;
    }
    if (Contains(sb.up, cx, cy)) {
        view_.scrollPart = ViewState::Up;
        scrollBy(*hit, -1);
    } else if (Contains(sb.down, cx, cy)) {
        view_.scrollPart = ViewState::Down;
        scrollBy(*hit, 1);
    } else if (cy < sb.thumb.y) {
        view_.scrollPart = ViewState::PageUp;
        scrollBy(*hit, -page);
    } else {
        view_.scrollPart = ViewState::PageDown;
        scrollBy(*hit, page);
    }
    scrollRepeatAt_ = platform_.nowMs() + kRepeatDelayMs;
    return true;
}

void App::scrollBy(tk::Control& list, int rows) { list.setTopIndex(list.topIndex() + rows); }

void App::scrollRepeat(std::int64_t now) {
    if (!scrollList_ || scrollRepeatAt_ < 0 || now < scrollRepeatAt_) return;
    // The next repeat is scheduled before the checks, so repeats keep ticking every 50 ms until
    // release, even while they do nothing.
    scrollRepeatAt_ = now + kRepeatMs;
    if (!scrollList_->shown() || !scrollList_->active()) return;
    ScrollBar sb = ListScrollBar(*scrollList_);
    if (!sb.shown) return;
    int cx = mouseX_, cy = mouseY_ - MenuBar::kHeight;
    int page = std::max(1, scrollList_->visibleRows());
    // It repeats only while the pointer stays on the part that was pressed.
    switch (view_.scrollPart) {
    case ViewState::Up:
        if (Contains(sb.up, cx, cy)) scrollBy(*scrollList_, -1);
        break;
    case ViewState::Down:
        if (Contains(sb.down, cx, cy)) scrollBy(*scrollList_, 1);
        break;
    case ViewState::PageUp:
        // Paging stops once the thumb reaches the pointer: page up needs the pointer above the
        // thumb, page down below its bottom edge.
        if (Contains(sb.track, cx, cy) && cy < sb.thumb.y) scrollBy(*scrollList_, -page);
        break;
    case ViewState::PageDown:
        if (Contains(sb.track, cx, cy) && cy >= sb.thumb.y + sb.thumb.h) scrollBy(*scrollList_, page);
        break;
    default: break;
    }
}

void App::updatePressedLook() {
    const tk::Control* look = nullptr;
    tk::Form& f = form();
    if (tk::Control* p = f.pressed())
        if (ShowsPressedLook(*p) && f.hitTest(TwipsOf(mouseX_), TwipsOf(mouseY_ - MenuBar::kHeight)) == p) look = p;
    if (look != view_.pressedLook) {
        view_.pressedLook = look;
        uiDirty_ = true;
    }
}

int RunGame() {
    App app;
    // A missing window ends the program with status 1 before the loop starts.
    if (!app.ok()) return 1;
    return app.run();
}

}  // namespace sdlb
