// Draws the control model of the window's client area in software, 15 twips
// to the pixel, the way the desktop draws each kind of control.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "backend/sdl/canvas.h"
#include "backend/sdl/fonts.h"
#include "toolkit/control.h"

namespace sdlb {

// Twips to pixels, rounded to the nearest pixel; a pixel's twips are its centre.
int Px(int twips);
int TwipsOf(int px);

// The control's rectangle in client-area pixels.
SDL_Rect PixelRect(const tk::Control& c);
// The part inside its border (picture boxes, lists, text boxes and labels with one).
SDL_Rect InnerRect(const tk::Control& c);

// The smallest rectangle of client-area pixels that holds a decorative line as it is
// drawn, both end pixels included.
SDL_Rect LineRect(const tk::Control& line);

// The vertical scroll bar of a list box, in client-area pixels.
struct ScrollBar {
    bool shown = false;
    SDL_Rect bar{}, up{}, down{}, track{}, thumb{};
    int maxTop = 0;
};
constexpr int kScrollBarWidth = 16;
ScrollBar ListScrollBar(const tk::Control& list);
// The top row that puts the thumb's top at pixel y of the track.
int TopIndexForThumb(const tk::Control& list, const ScrollBar& sb, int thumbTop);

// What the window draws beyond the model: the pressed look of a held control and
// of a held scroll bar part.
struct ViewState {
    const tk::Control* pressedLook = nullptr;
    const tk::Control* scrollList = nullptr;
    enum Part { None, Up, Down, PageUp, PageDown, Thumb } scrollPart = None;
};

// Lines of a caption (the record's code page) broken at blanks to fit a width, as a
// label shows them, in UTF-8; only the first maxLines are laid out. Runs of blanks
// inside a line are kept; a word wider than the line is broken.
std::vector<std::string> WrapText(TTF_Font* font, std::string_view caption, int width,
                                  size_t maxLines = std::numeric_limits<size_t>::max());

// What a label with shortenable spans (the player's name) shows: the caption itself
// when it fits the lines shown; otherwise the caption with every span put in the
// longest shorter form of its text that lets it fit: the text's first word, then that
// word cut and ended with "...". When no form lets it fit, the narrowest is taken and
// the caption wraps as any other. Code page in, code page out.
std::string ShortenToFit(TTF_Font* font, std::string_view caption, const std::vector<tk::TextSpan>& spans, int width,
                         size_t lines);

class Renderer {
public:
    explicit Renderer(FontCache& fonts) : fonts_(fonts) {}
    // Draws the whole client area at the canvas' top-left.
    void draw(Canvas& cv, const tk::Form& form, const ViewState& view);

private:
    void drawChildren(Canvas& cv, const tk::Control& container);
    void drawControl(Canvas& cv, const tk::Control& c);
    void drawLabel(Canvas& cv, const tk::Control& c);
    void drawPictureBox(Canvas& cv, const tk::Control& c);
    void drawFrame(Canvas& cv, const tk::Control& c);
    void drawToggle(Canvas& cv, const tk::Control& c);   // check boxes and option buttons
    void drawButton(Canvas& cv, const tk::Control& c);
    void drawTextBox(Canvas& cv, const tk::Control& c);
    void drawImage(Canvas& cv, const tk::Control& c);
    void drawLine(Canvas& cv, const tk::Control& c);
    void drawList(Canvas& cv, const tk::Control& c);
    void drawScrollBar(Canvas& cv, const tk::Control& c, const ScrollBar& sb);

    FontCache& fonts_;
    const tk::Form* form_ = nullptr;
    ViewState view_;
};

}  // namespace sdlb
