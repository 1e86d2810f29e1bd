// The window's menu bar: its titles with their access letters, the drop-down of
// the open menu, and the mouse and keyboard that work them.
#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "backend/sdl/canvas.h"
#include "backend/sdl/fonts.h"
#include "toolkit/control.h"

namespace sdlb {

// A caption with its access letter taken out ("&Score": "Score", S underlined).
struct AccessCaption {
    std::string text;      // the caption's own code page, without the marker
    int underline = -1;    // byte index of the access letter, -1 for none
    char key = 0;          // the access letter in lower case, 0 for none
};
AccessCaption ParseAccess(const std::string& caption);

class MenuBar {
public:
    static constexpr int kHeight = 20;
    static constexpr int kItemHeight = 17;

    explicit MenuBar(FontCache& fonts);

    // The bar across the top of the canvas and the open drop-down under it.
    void draw(Canvas& cv, tk::Form& form);

    // Input in window pixels; true when the menu took it.
    bool mouseDown(tk::Form& form, int x, int y);
    bool mouseUp(tk::Form& form, int x, int y);
    bool mouseMotion(tk::Form& form, int x, int y);
    bool keyDown(tk::Form& form, SDL_Keycode key, Uint16 mod);

    bool isOpen() const { return open_ >= 0; }
    int openMenu() const { return open_; }
    int hoverItem() const { return hover_; }
    void close();
    // True once after the bar's look changed.
    bool takeDirty();

    // Where things are, in window pixels (for the pointer and for tests).
    SDL_Rect titleRect(tk::Form& form, int menu);
    SDL_Rect dropRect(tk::Form& form, int menu);
    SDL_Rect itemRect(tk::Form& form, int menu, int item);
    std::vector<tk::Control*> titles(tk::Form& form) const;
    std::vector<tk::Control*> items(tk::Form& form, int menu) const;

private:
    void openAt(tk::Form& form, int menu, int hover);
    void activate(tk::Form& form, tk::Control& item);
    int titleAt(tk::Form& form, int x, int y);
    int itemAt(tk::Form& form, int x, int y);
    void drawCaption(Canvas& cv, TTF_Font* font, const AccessCaption& cap, int x, int y, Rgb ink, bool enabled);

    FontCache& fonts_;
    // The desktop's menu font, not one of the design's faces: the free sans at its full
    // size, which the share the design's labels are drawn at does not touch.
    tk::Font font_{"Liberation Sans", 8.25, false, false};
    int open_ = -1;
    int hover_ = -1;
    bool dirty_ = false;
};

}  // namespace sdlb
