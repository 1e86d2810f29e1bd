/*
 * Draws the form's menu bar and its one open drop-down, and turns mouse and keyboard input into
 * menu clicks on the form. Titles and items are the form's visible menu controls, and every
 * rectangle is recomputed from their captions on each call, so changes to captions or visibility
 * show at once. Input handlers change which menu is open (open_) and which item is lit (hover_)
 * and set a dirty flag that the caller takes with takeDirty to know a redraw is due. Activating an
 * item closes the menu before the form's handler runs.
 */
#include "backend/sdl/menubar.h"

#include <algorithm>
#include <cctype>

#include "toolkit/text.h"

namespace sdlb {

// '&' marks the next character as the access key and '&&' is a literal '&'; only the first mark
// counts and a trailing '&' is kept. "Save &As" gives text "Save As", underline 5, key 'a'.
AccessCaption ParseAccess(const std::string& caption) {
    AccessCaption out;
    for (size_t i = 0; i < caption.size(); ++i) {
        char ch = caption[i];
        if (ch == '&' && i + 1 < caption.size()) {
            ++i;
            ch = caption[i];
            if (ch != '&' && out.underline < 0) {
                out.underline = static_cast<int>(out.text.size());
                out.key = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            }
        }
        out.text += ch;
    }
    return out;
}

MenuBar::MenuBar(FontCache& fonts) : fonts_(fonts) {}

// Menu indexes used throughout count only visible titles.
std::vector<tk::Control*> MenuBar::titles(tk::Form& form) const {
    std::vector<tk::Control*> out;
    for (tk::Control* m : form.menus())
        if (m->visible()) out.push_back(m);
    return out;
}

std::vector<tk::Control*> MenuBar::items(tk::Form& form, int menu) const {
    std::vector<tk::Control*> out;
    auto t = titles(form);
    if (menu < 0 || menu >= static_cast<int>(t.size())) return out;
    for (tk::Control* c : t[static_cast<size_t>(menu)]->children())
        if (c->kind() == tk::Kind::MenuItem && c->visible()) out.push_back(c);
    return out;
}

SDL_Rect MenuBar::titleRect(tk::Form& form, int menu) {
    TTF_Font* font = fonts_.get(font_);
    int x = 0;
    auto t = titles(form);
    for (int i = 0; i < static_cast<int>(t.size()); ++i) {
        AccessCaption cap = ParseAccess(t[static_cast<size_t>(i)]->caption());
        // 7 pixels of space each side of the caption, matching the caption drawn at r.x + 7.
        int w = Canvas::textWidth(font, tk::Cp1252ToUtf8(cap.text)) + 14;
        if (i == menu) return {x, 1, w, kHeight - 2};
        x += w;
    }
    // An index past the last title gives an empty rectangle.
    return {0, 0, 0, 0};
}

SDL_Rect MenuBar::dropRect(tk::Form& form, int menu) {
    TTF_Font* font = fonts_.get(font_);
    SDL_Rect title = titleRect(form, menu);
    int w = 0;
    auto it = items(form, menu);
    for (tk::Control* c : it) w = std::max(w, Canvas::textWidth(font, tk::Cp1252ToUtf8(ParseAccess(c->caption()).text)));
    // Room for the widest caption plus 19 pixels on the left where the check mark sits, 24 on the
    // right and a 3-pixel border each side, at least 80: a 100-pixel caption gives 149.
    w = std::max(w + 19 + 24 + 6, 80);
    return {title.x, kHeight, w, static_cast<int>(it.size()) * kItemHeight + 6};
}

SDL_Rect MenuBar::itemRect(tk::Form& form, int menu, int item) {
    SDL_Rect d = dropRect(form, menu);
    // Items lie inside the drop-down's 3-pixel border, one under the other.
    return {d.x + 3, d.y + 3 + item * kItemHeight, d.w - 6, kItemHeight};
}

int MenuBar::titleAt(tk::Form& form, int x, int y) {
    if (y < 0 || y >= kHeight) return -1;
    int n = static_cast<int>(titles(form).size());
    for (int i = 0; i < n; ++i)
        if (Contains(titleRect(form, i), x, y)) return i;
    return -1;
}

int MenuBar::itemAt(tk::Form& form, int x, int y) {
    if (open_ < 0) return -1;
    int n = static_cast<int>(items(form, open_).size());
    for (int i = 0; i < n; ++i)
        if (Contains(itemRect(form, open_, i), x, y)) return i;
    return -1;
}

void MenuBar::close() {
    // Only closing an open menu needs a redraw.
    if (open_ >= 0) dirty_ = true;
    open_ = -1;
    hover_ = -1;
}

// Reports once whether anything changed since the last call, then clears the flag.
bool MenuBar::takeDirty() {
    bool d = dirty_;
    dirty_ = false;
    return d;
}

void MenuBar::openAt(tk::Form& form, int menu, int hover) {
    auto t = titles(form);
    // A missing or disabled title leaves the state unchanged; hover -1 lights no item, 0 the first
    // (for keyboard opening).
    if (menu < 0 || menu >= static_cast<int>(t.size()) || !t[static_cast<size_t>(menu)]->enabled()) return;
    open_ = menu;
    hover_ = hover;
    dirty_ = true;
}

void MenuBar::activate(tk::Form& form, tk::Control& item) {
    if (!item.enabled()) return;   // a greyed item takes no click and leaves the menu open
    close();
    form.clickMenu(item);
}

bool MenuBar::mouseDown(tk::Form& form, int x, int y) {
    // On the bar a press opens the title under it, while a press on the open title or on empty bar
    // closes the menu.
    if (y >= 0 && y < kHeight) {
        int t = titleAt(form, x, y);
        if (t >= 0 && t != open_) {
            openAt(form, t, -1);
        } else {
            close();
        }
        return true;
    }
    if (open_ < 0) return false;
    // Inside the drop-down a press only lights the item; the click is taken on release.
    if (Contains(dropRect(form, open_), x, y)) {
        int i = itemAt(form, x, y);
        if (i != hover_) hover_ = i, dirty_ = true;
        return true;
    }
    // A press anywhere else only closes the menu.
    close();
    // The press is consumed, so it does not also reach what lies under the menu.
    return true;
}

bool MenuBar::mouseUp(tk::Form& form, int x, int y) {
    if (y >= 0 && y < kHeight) return true;
    if (open_ < 0) return false;
    if (Contains(dropRect(form, open_), x, y)) {
        int i = itemAt(form, x, y);
        auto it = items(form, open_);
        // Release on the border or a gap activates nothing and keeps the menu open.
        if (i >= 0) activate(form, *it[static_cast<size_t>(i)]);
        return true;
    }
    return true;
}

bool MenuBar::mouseMotion(tk::Form& form, int x, int y) {
    if (open_ < 0) return false;
    int t = titleAt(form, x, y);
    // With a menu open, sliding onto another title switches to it, as desktop menu bars do.
    if (t >= 0 && t != open_) {
        openAt(form, t, -1);
        return true;
    }
    int i = itemAt(form, x, y);
    // Off the items hover becomes -1, so no item stays lit.
    if (i != hover_) hover_ = i, dirty_ = true;
    return true;
}

bool MenuBar::keyDown(tk::Form& form, SDL_Keycode key, Uint16 mod) {
    auto t = titles(form);
    int n = static_cast<int>(t.size());
    bool letter = key >= SDLK_a && key <= SDLK_z;
    bool digit = key >= SDLK_0 && key <= SDLK_9;
    if (open_ < 0) {
        // With no menu open only Alt with a letter or digit is taken; SDL's letter keycodes are
        // lower-case characters, matching the lower-cased key from ParseAccess.
        if (!(mod & KMOD_ALT) || !(letter || digit)) return false;
        for (int i = 0; i < n; ++i)
            if (ParseAccess(t[static_cast<size_t>(i)]->caption()).key == static_cast<char>(key)) {
                openAt(form, i, 0);
                return true;
            }
        return false;
    }
    auto it = items(form, open_);
    int count = static_cast<int>(it.size());
    switch (key) {
    case SDLK_ESCAPE: close(); return true;
    case SDLK_UP:
        // Up and down wrap: from -1 or the first item Up goes to the last, and Down from the last
        // goes to the first.
        if (count) hover_ = hover_ <= 0 ? count - 1 : hover_ - 1, dirty_ = true;
        return true;
    case SDLK_DOWN:
        if (count) hover_ = (hover_ + 1) % count, dirty_ = true;
        return true;
    // Left and right step to the neighbouring title, wrapping; openAt refuses a disabled one,
    // leaving the current menu open.
    case SDLK_LEFT: openAt(form, (open_ + n - 1) % n, 0); return true;
    case SDLK_RIGHT: openAt(form, (open_ + 1) % n, 0); return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        if (hover_ >= 0 && hover_ < count) activate(form, *it[static_cast<size_t>(hover_)]);
        return true;
    default: break;
    }
    if (letter || digit) {
        if (mod & KMOD_ALT) {
            for (int i = 0; i < n; ++i)
                if (ParseAccess(t[static_cast<size_t>(i)]->caption()).key == static_cast<char>(key)) {
                    openAt(form, i, 0);
                    return true;
                }
        }
        // A plain letter lights and activates the first item with that access key; a disabled one
        // stays lit with the menu open.
        for (int i = 0; i < count; ++i)
            if (ParseAccess(it[static_cast<size_t>(i)]->caption()).key == static_cast<char>(key)) {
                hover_ = i;
                dirty_ = true;
                activate(form, *it[static_cast<size_t>(i)]);
                break;
            }
    }
    return true;   // while a menu is open the keyboard belongs to it
}

void MenuBar::drawCaption(Canvas& cv, TTF_Font* font, const AccessCaption& cap, int x, int y, Rgb ink, bool enabled) {
    std::string text = tk::Cp1252ToUtf8(cap.text);
    int ux = -1, uw = 0;
    if (cap.underline >= 0) {
        // The underline's x and width come from measuring the text before the access character and
        // that character alone, converted like the caption so the widths match what is drawn.
        ux = x + Canvas::textWidth(font, tk::Cp1252ToUtf8(cap.text.substr(0, static_cast<size_t>(cap.underline))));
        uw = Canvas::textWidth(font, tk::Cp1252ToUtf8(cap.text.substr(static_cast<size_t>(cap.underline), 1)));
    }
    // One pixel below the ascent, just under the baseline.
    int uy = y + (font ? TTF_FontAscent(font) : 0) + 1;
    if (enabled) {
        cv.text(font, text, x, y, ink);
        if (ux >= 0) cv.hline(ux, ux + uw - 1, uy, ink);
    } else {
        cv.embossed(font, text, x, y);
        if (ux >= 0) {
            // Disabled underline is embossed like the text: a white copy one pixel down-right
            // under the grey.
            cv.hline(ux + 1, ux + uw, uy + 1, sys::kLight);
            cv.hline(ux, ux + uw - 1, uy, sys::kGrayText);
        }
    }
}

void MenuBar::draw(Canvas& cv, tk::Form& form) {
    TTF_Font* font = fonts_.get(font_);
    int lh = Canvas::lineHeight(font);
    cv.fill({0, 0, cv.width(), kHeight}, sys::kFace);
    auto t = titles(form);
    for (int i = 0; i < static_cast<int>(t.size()); ++i) {
        SDL_Rect r = titleRect(form, i);
        bool open = i == open_;
        if (open) cv.fill(r, sys::kHighlight);
        drawCaption(cv, font, ParseAccess(t[static_cast<size_t>(i)]->caption()), r.x + 7, r.y + (r.h - lh) / 2,
                    open ? sys::kHighlightText : sys::kBlack, t[static_cast<size_t>(i)]->enabled());
    }
    if (open_ < 0) return;
    SDL_Rect d = dropRect(form, open_);
    // Drawing of the drop-down is confined to its own rectangle.
    Canvas::Clip clip(cv, d);
    cv.fill(d, sys::kFace);
    // The drop-down's raised edge.
    cv.hline(d.x, d.x + d.w - 2, d.y, sys::kFace);
    cv.vline(d.x, d.y, d.y + d.h - 2, sys::kFace);
    cv.hline(d.x + 1, d.x + d.w - 3, d.y + 1, sys::kLight);
    cv.vline(d.x + 1, d.y + 1, d.y + d.h - 3, sys::kLight);
    cv.hline(d.x, d.x + d.w - 1, d.y + d.h - 1, sys::kDarkShadow);
    cv.vline(d.x + d.w - 1, d.y, d.y + d.h - 1, sys::kDarkShadow);
    cv.hline(d.x + 1, d.x + d.w - 2, d.y + d.h - 2, sys::kShadow);
    cv.vline(d.x + d.w - 2, d.y + 1, d.y + d.h - 2, sys::kShadow);
    auto it = items(form, open_);
    for (int i = 0; i < static_cast<int>(it.size()); ++i) {
        tk::Control& item = *it[static_cast<size_t>(i)];
        SDL_Rect r = itemRect(form, open_, i);
        bool hot = i == hover_;
        bool enabled = item.enabled();
        if (hot) cv.fill(r, sys::kHighlight);
        Rgb ink = hot ? (enabled ? sys::kHighlightText : sys::kGrayText) : sys::kBlack;
        if (item.checked()) {
            // The 7-pixel mark is centred in the row, one pixel higher, in the 19-pixel left
            // margin.
            int cx = r.x + 6, cy = r.y + (r.h - 7) / 2 - 1;
            if (!enabled && !hot) cv.tick(cx + 1, cy + 1, sys::kLight);
            cv.tick(cx, cy, enabled || hot ? ink : sys::kGrayText);
        }
        AccessCaption cap = ParseAccess(item.caption());
        int y = r.y + (r.h - lh) / 2;
        // A lit disabled item shows plain grey on the highlight, since the white copy of the
        // embossed look would stand out there.
        if (!enabled && hot) {
            drawCaption(cv, font, cap, r.x + 19, y, sys::kGrayText, true);
        } else {
            drawCaption(cv, font, cap, r.x + 19, y, ink, enabled);
        }
    }
}

}  // namespace sdlb
