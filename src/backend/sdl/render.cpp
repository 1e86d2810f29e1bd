#include "backend/sdl/render.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "toolkit/image.h"
#include "toolkit/text.h"

namespace sdlb {

namespace {

SDL_Rect Inset(const SDL_Rect& r, int n) { return {r.x + n, r.y + n, std::max(0, r.w - 2 * n), std::max(0, r.h - 2 * n)}; }

bool HasInsetBorder(const tk::Control& c) {
    switch (c.kind()) {
    case tk::Kind::PictureBox:
    case tk::Kind::ListBox:
    case tk::Kind::TextBox:
    case tk::Kind::Label:
        return c.border();
    case tk::Kind::CommandButton:
        return true;
    default:
        return false;
    }
}

// The width of a stretch of a caption (the record's code page) in a font.
int Width(TTF_Font* font, std::string_view caption) { return Canvas::textWidth(font, tk::Cp1252ToUtf8(caption)); }

enum class Measured { TooWide, Fits, FitsAll };

// The largest n for which the first n characters of something fit, given that what
// does not fit only grows: from a guess it steps up 1, 4, 16 ... or down 1, 2, 4 ...
// until it crosses the edge, then halves the gap. A good guess costs two measurements, and it
// never measures much more than fits, however long the text. fits(n) answers FitsAll
// once n takes in the whole text. No n above `most` is tried.
template <class Fits>
size_t LargestFitting(size_t guess, Fits fits, size_t most = std::numeric_limits<size_t>::max()) {
    guess = std::min(guess, most);
    size_t good = 0, bad = 0;   // fits(good) holds; fits(bad) does not
    Measured m = fits(guess);
    if (m == Measured::FitsAll) return guess;
    if (m == Measured::Fits) {
        good = guess;
        for (size_t step = 1; good < most; step *= 4) {
            const size_t next = most - good > step ? good + step : most;
            m = fits(next);
            if (m == Measured::TooWide) {
                bad = next;
                break;
            }
            good = next;
            if (m == Measured::FitsAll) return good;
        }
        if (good == most) return good;
    } else {
        bad = guess;
        for (size_t step = 1; step < bad; step *= 2) {
            if (fits(bad - step) != Measured::TooWide) {
                good = bad - step;
                break;
            }
            bad -= step;
        }
    }
    while (bad - good > 1) {
        size_t mid = good + (bad - good) / 2;
        (fits(mid) == Measured::TooWide ? bad : good) = mid;
    }
    return good;
}

// A stretch of text never takes more characters than it has pixels across, and a few
// more: each character counts as at least a pixel wide. Text whose characters all have
// a width never comes near it; a run of characters drawn with no width (soft hyphens)
// is broken there, so that it costs what the control shows, not what it holds. Where
// soft hyphens outnumber the pixels their neighbours' ink leaves on a line, that line
// ends sooner than the ink alone would end it.
constexpr size_t kSlack = 64;
size_t MostCharacters(int width) { return static_cast<size_t>(std::max(width, 0)) + kSlack; }

// A guess at how many characters of s, from p onwards (or back from p), fit a width:
// their advances added up, one glyph looked up at a time.
size_t AdvanceGuess(TTF_Font* font, std::string_view s, size_t p, int width, bool backwards = false) {
    size_t n = 0;
    for (int x = 0; backwards ? n < p : p + n < s.size(); ++n) {
        int advance = 0;
        char c = s[backwards ? p - n - 1 : p + n];
        if (TTF_GlyphMetrics32(font, tk::Cp1252CodePoint(c), nullptr, nullptr, nullptr, nullptr, &advance) != 0) break;
        x += std::max(advance, 1);
        if (x > width) break;
    }
    return n;
}

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// The stretch of s[from, to) that fits before a line break.
std::string_view InParagraph(std::string_view s, size_t from, size_t n) {
    std::string_view part = s.substr(from, n);
    return part.substr(0, static_cast<size_t>(std::find_if(part.begin(), part.end(), IsLineBreak) - part.begin()));
}

// The longest stretch from p that fits the width, within its paragraph.
struct Fit {
    size_t end;      // where the stretch ends
    bool paraEnd;    // the rest of the paragraph fits
};
Fit LongestFit(TTF_Font* font, std::string_view s, size_t p, int width) {
    size_t n = LargestFitting(AdvanceGuess(font, s, p, width), [&](size_t n) {
        std::string_view part = InParagraph(s, p, n);
        if (Width(font, part) > width) return Measured::TooWide;
        return part.size() < n || p + n >= s.size() ? Measured::FitsAll : Measured::Fits;
    }, MostCharacters(width));
    std::string_view part = InParagraph(s, p, n);
    size_t end = p + part.size();
    return {end, end == s.size() || IsLineBreak(s[end])};
}

bool EndsWord(std::string_view s, size_t e) {
    return e > 0 && s[e - 1] != ' ' && (e == s.size() || s[e] == ' ' || IsLineBreak(s[e]));
}

size_t SkipBlanks(std::string_view s, size_t i) {
    while (i < s.size() && s[i] == ' ') ++i;
    return i;
}

// The bordered controls: a sunken edge when they have one, their back colour
// inside it, and what they show drawn in there, clipped.
template <class Body>
void InWell(Canvas& cv, const tk::Control& c, Body body) {
    SDL_Rect rect = PixelRect(c);
    Canvas::Clip clip(cv, rect);
    if (Empty(cv.clip())) return;
    if (c.border()) cv.sunken(rect);
    SDL_Rect inner = InnerRect(c);
    Canvas::Clip innerClip(cv, inner);
    cv.fill(inner, Rgb::Of(c.backColor()));
    body(inner);
}

// A decorative line's end points in client-area pixels: its container's inside is its origin.
struct LineEnds {
    int x1, y1, x2, y2;
};
LineEnds EndsOf(const tk::Control& c) {
    int ox = 0, oy = 0;
    const tk::Control* p = c.parent();
    if (p && p->kind() != tk::Kind::Form) {
        ox = p->absLeft(), oy = p->absTop();
        if (p->kind() == tk::Kind::PictureBox && p->border()) ox += 2 * tk::kTwipsPerPixel, oy += 2 * tk::kTwipsPerPixel;
    }
    return {tk::PixelsOf(ox + c.x1), tk::PixelsOf(oy + c.y1), tk::PixelsOf(ox + c.x2), tk::PixelsOf(oy + c.y2)};
}

}  // namespace

int Px(int twips) { return tk::PixelsOf(twips); }
int TwipsOf(int px) { return px * tk::kTwipsPerPixel + 7; }

SDL_Rect PixelRect(const tk::Control& c) {
    int l = c.absLeft(), t = c.absTop();
    int x = Px(l), y = Px(t);
    return {x, y, std::max(0, Px(l + c.width()) - x), std::max(0, Px(t + c.height()) - y)};
}

SDL_Rect LineRect(const tk::Control& line) {
    const LineEnds e = EndsOf(line);
    const int x = std::min(e.x1, e.x2), y = std::min(e.y1, e.y2);
    return {x, y, std::max(e.x1, e.x2) - x + 1, std::max(e.y1, e.y2) - y + 1};
}

SDL_Rect InnerRect(const tk::Control& c) {
    SDL_Rect r = PixelRect(c);
    return HasInsetBorder(c) ? Inset(r, 2) : r;
}

ScrollBar ListScrollBar(const tk::Control& list) {
    ScrollBar sb;
    int count = list.listCount(), visible = list.visibleRows();
    if (count <= visible) return sb;
    SDL_Rect inner = InnerRect(list);
    if (inner.w < kScrollBarWidth || inner.h <= 0) return sb;
    sb.shown = true;
    sb.maxTop = count - visible;
    sb.bar = {inner.x + inner.w - kScrollBarWidth, inner.y, kScrollBarWidth, inner.h};
    int arrow = std::min(kScrollBarWidth, inner.h / 2);
    sb.up = {sb.bar.x, sb.bar.y, kScrollBarWidth, arrow};
    sb.down = {sb.bar.x, sb.bar.y + sb.bar.h - arrow, kScrollBarWidth, arrow};
    sb.track = {sb.bar.x, sb.up.y + sb.up.h, kScrollBarWidth, std::max(0, sb.bar.h - 2 * arrow)};
    int thumbH = std::clamp(sb.track.h * visible / count, 8, std::max(8, sb.track.h));
    if (thumbH > sb.track.h) thumbH = sb.track.h;
    int range = sb.track.h - thumbH;
    int top = std::clamp(list.topIndex(), 0, sb.maxTop);
    sb.thumb = {sb.bar.x, sb.track.y + (sb.maxTop > 0 ? range * top / sb.maxTop : 0), kScrollBarWidth, thumbH};
    return sb;
}

int TopIndexForThumb(const tk::Control& list, const ScrollBar& sb, int thumbTop) {
    (void)list;
    int range = sb.track.h - sb.thumb.h;
    if (range <= 0 || sb.maxTop <= 0) return 0;
    double f = static_cast<double>(thumbTop - sb.track.y) / range;
    return std::clamp(static_cast<int>(std::lround(f * sb.maxTop)), 0, sb.maxTop);
}

std::vector<std::string> WrapText(TTF_Font* font, std::string_view caption, int width, size_t maxLines) {
    width = std::max(width, 0);
    const std::string_view s = caption;
    std::vector<std::string> out;
    size_t p = 0;
    while (out.size() < maxLines) {
        const Fit fit = LongestFit(font, s, p, width);
        size_t end = fit.end, next = fit.end;
        bool paraEnd = fit.paraEnd;
        if (!paraEnd) {
            // Break after the last word that fits; the blanks at the break are dropped.
            size_t e = fit.end;
            while (e > p && !EndsWord(s, e)) --e;
            if (e == p) {
                next = SkipBlanks(s, p);
                // A word wider than a whole line is broken where it must be.
                if (next < s.size() && !IsLineBreak(s[next])) e = end = next = std::max(fit.end, p + 1);
            }
            if (e > p && EndsWord(s, e)) {
                end = e;
                next = SkipBlanks(s, e);
            }
            if (next == s.size() || IsLineBreak(s[next])) {
                // Only blanks are left of the paragraph: they stay on its last line (they move
                // a centred caption), a pixel's worth of them for each pixel of the label and a
                // few more, so a long run of them costs no more than that.
                end = std::min(next, end + MostCharacters(width));
                paraEnd = true;
            }
        }
        out.push_back(tk::Cp1252ToUtf8(s.substr(p, end - p)));
        p = next;
        if (!paraEnd) continue;
        if (p == s.size()) break;
        p += (s[p] == '\r' && p + 1 < s.size() && s[p + 1] == '\n') ? 2 : 1;
    }
    return out;
}

namespace {

// The caption with each of its spans (in order, apart) put as replacement.
std::string ReplaceSpans(std::string_view caption, const std::vector<tk::TextSpan>& spans,
                         std::string_view replacement) {
    std::string out;
    size_t from = 0;
    for (const tk::TextSpan& s : spans) {
        out.append(caption.substr(from, s.at - from)).append(replacement);
        from = s.at + s.length;
    }
    return out.append(caption.substr(from));
}

}  // namespace

std::string ShortenToFit(TTF_Font* font, std::string_view caption, const std::vector<tk::TextSpan>& spans, int width,
                         size_t lines) {
    auto fits = [&](std::string_view s) { return WrapText(font, s, width, lines + 1).size() <= lines; };
    if (!font || spans.empty() || fits(caption)) return std::string(caption);
    // Spans that do not lie in order inside the caption, or that hold different texts,
    // are not the caller's one text: the caption is shown as it is.
    const std::string_view text = caption.substr(std::min(spans[0].at, caption.size()), spans[0].length);
    size_t end = 0;
    for (const tk::TextSpan& s : spans) {
        if (text.empty() || s.at < end || s.at > caption.size() || s.length > caption.size() - s.at ||
            (&s != &spans[0] && caption.substr(s.at, s.length) != text))
            return std::string(caption);
        end = s.at + s.length;
    }
    auto shortened = [&](std::string_view form) { return ReplaceSpans(caption, spans, form); };
    auto widthOf = [&](std::string_view s) { return Canvas::textWidth(font, tk::Cp1252ToUtf8(s)); };

    // First the text's first word alone, when it has more than one. A word of more
    // letters than the lines have pixels cannot fit and, at any width a label has, is
    // wider than the cut chosen below, so it is not tried, and no more of it is read
    // than shows it is too long: a name's cost is bounded by the line, however long
    // its first word.
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::string(caption);
    const size_t pixels = static_cast<size_t>(std::max(width, 1)), rows = std::max<size_t>(lines, 1);
    const size_t huge = std::numeric_limits<size_t>::max() - 1;
    const size_t most = rows >= huge / pixels ? huge : pixels * rows;
    const std::string_view head = text.substr(start, most + 1);
    const std::string_view word = head.substr(0, head.find(' '));
    const bool wordAlone = word.size() < text.size() && word.size() <= most;
    if (wordAlone && fits(shortened(word))) return shortened(word);

    // Then that word cut and ended with "...": the more letters kept, the wider the
    // caption, so the most that fit are searched for. A cut of more letters than the
    // line has pixels cannot fit, so none is tried.
    std::string chosen;
    if (word.size() > 1) {
        size_t lo = 1, hi = std::min(word.size() - 1, static_cast<size_t>(std::max(width, 1)));
        auto cut = [&](size_t n) { return std::string(word.substr(0, n)) + "..."; };
        while (lo < hi) {
            const size_t mid = lo + (hi - lo + 1) / 2;
            if (fits(shortened(cut(mid)))) lo = mid;
            else hi = mid - 1;
        }
        chosen = cut(lo);
    }
    // When no form fits, the narrowest stands ("J", or "Al" rather than "A...").
    if (wordAlone && (chosen.empty() || (!fits(shortened(chosen)) && widthOf(word) <= widthOf(chosen))))
        chosen = word;
    if (chosen.empty()) return std::string(caption);

    // A short text has no narrower form ("Vexa" against "V..."). A long one is known to
    // be wider from its first letters, or by having more letters than the line has
    // pixels, so that it is never measured whole.
    const int chosenWidth = widthOf(chosen);
    const bool fewLetters = text.size() <= static_cast<size_t>(std::max(width, 0));
    if (widthOf(text.substr(0, chosen.size() + 8)) <= chosenWidth && fewLetters && widthOf(text) <= chosenWidth)
        return std::string(caption);
    return shortened(chosen);
}

void Renderer::draw(Canvas& cv, const tk::Form& form, const ViewState& view) {
    form_ = &form;
    view_ = view;
    const tk::Control& w = const_cast<tk::Form&>(form).window();
    SDL_Rect r{0, 0, Px(w.width()), Px(w.height())};
    Canvas::Clip clip(cv, r);
    cv.fill(r, Rgb::Of(w.backColor()));
    if (w.picture()) cv.image(*w.picture(), 0, 0);
    drawChildren(cv, w);
}

void Renderer::drawChildren(Canvas& cv, const tk::Control& container) {
    // Labels, images and lines lie beneath the windowed controls; later above earlier.
    for (int pass = 0; pass < 2; ++pass)
        for (const tk::Control* c : container.children())
            if (c->visible() && c->windowless() == (pass == 0)) drawControl(cv, *c);
}

void Renderer::drawControl(Canvas& cv, const tk::Control& c) {
    switch (c.kind()) {
    case tk::Kind::Label: return drawLabel(cv, c);
    case tk::Kind::PictureBox: return drawPictureBox(cv, c);
    case tk::Kind::Frame: return drawFrame(cv, c);
    case tk::Kind::CheckBox:
    case tk::Kind::OptionButton: return drawToggle(cv, c);
    case tk::Kind::CommandButton: return drawButton(cv, c);
    case tk::Kind::TextBox: return drawTextBox(cv, c);
    case tk::Kind::Image: return drawImage(cv, c);
    case tk::Kind::Line: return drawLine(cv, c);
    case tk::Kind::ListBox: return drawList(cv, c);
    default: return;   // timers, menus and media players have no face
    }
}

void Renderer::drawLabel(Canvas& cv, const tk::Control& c) {
    SDL_Rect rect = PixelRect(c);
    Canvas::Clip clip(cv, rect);
    if (Empty(cv.clip())) return;
    if (!c.transparent()) cv.fill(rect, Rgb::Of(c.backColor()));
    if (c.border()) cv.sunken(rect);
    SDL_Rect inner = InnerRect(c);
    Canvas::Clip innerClip(cv, inner);
    if (c.caption().empty()) return;
    TTF_Font* font = fonts_.get(c.font());
    if (!font) return;
    int skip = std::max(1, TTF_FontLineSkip(font));
    bool enabled = c.enabled();
    int y = inner.y;
    // Only the lines that start above the bottom edge are laid out: a caption costs
    // what the label can show, however long it is.
    size_t shown = inner.h > 0 ? static_cast<size_t>((inner.h + skip - 1) / skip) : 0;
    if (shown == 0) return;
    std::string_view caption = c.caption();
    std::string shortened;   // a label's caption is copied only where a name gives way
    if (!c.shortenable().empty()) caption = shortened = ShortenToFit(font, caption, c.shortenable(), inner.w, shown);
    for (const std::string& line : WrapText(font, caption, inner.w, shown)) {
        int w = Canvas::textWidth(font, line);
        int x = inner.x;
        if (c.alignment() == tk::Align::Center) x = inner.x + (inner.w - w) / 2;
        if (c.alignment() == tk::Align::Right) x = inner.x + inner.w - w;
        cv.label(font, line, x, y, Rgb::Of(c.foreColor()), enabled);
        y += skip;
    }
}

void Renderer::drawPictureBox(Canvas& cv, const tk::Control& c) {
    InWell(cv, c, [&](const SDL_Rect& inner) {
        if (c.picture()) cv.image(*c.picture(), inner.x, inner.y);
        drawChildren(cv, c);
    });
}

void Renderer::drawFrame(Canvas& cv, const tk::Control& c) {
    SDL_Rect rect = PixelRect(c);
    Canvas::Clip clip(cv, rect);
    if (Empty(cv.clip())) return;
    Rgb back = Rgb::Of(c.backColor());
    cv.fill(rect, back);
    TTF_Font* font = fonts_.get(c.font());
    int off = Canvas::lineHeight(font) / 2;
    // An etched rectangle: a shadow line with a light one beside it.
    int x1 = rect.x, y1 = rect.y + off, x2 = rect.x + rect.w - 1, y2 = rect.y + rect.h - 1;
    cv.hline(x1 + 1, x2, y1 + 1, sys::kLight);
    cv.vline(x1 + 1, y1 + 1, y2, sys::kLight);
    cv.hline(x1, x2, y2, sys::kLight);
    cv.vline(x2, y1, y2, sys::kLight);
    cv.hline(x1, x2 - 1, y1, sys::kShadow);
    cv.vline(x1, y1, y2 - 1, sys::kShadow);
    cv.hline(x1, x2 - 1, y2 - 1, sys::kShadow);
    cv.vline(x2 - 1, y1, y2 - 1, sys::kShadow);
    if (!c.caption().empty() && font) {
        std::string text = tk::Cp1252ToUtf8(c.caption());
        int w = Canvas::textWidth(font, text);
        cv.fill({x1 + 6, rect.y, w + 4, Canvas::lineHeight(font)}, back);
        cv.label(font, text, x1 + 8, rect.y, Rgb::Of(c.foreColor()), c.enabled());
    }
    Canvas::Clip inner(cv, rect);
    drawChildren(cv, c);
}

void Renderer::drawToggle(Canvas& cv, const tk::Control& c) {
    SDL_Rect rect = PixelRect(c);
    Canvas::Clip clip(cv, rect);
    if (Empty(cv.clip())) return;
    cv.fill(rect, Rgb::Of(c.backColor()));
    bool enabled = c.enabled();
    // The well is grey while the pointer holds the control down, or when it is disabled.
    Rgb well = (enabled && view_.pressedLook != &c) ? sys::kWindow : sys::kFace;
    Rgb ink = enabled ? sys::kBlack : sys::kGrayText;
    if (c.kind() == tk::Kind::CheckBox) {
        SDL_Rect box{rect.x, rect.y + (rect.h - 13) / 2, 13, 13};
        cv.sunken(box);
        cv.fill({box.x + 2, box.y + 2, 9, 9}, well);
        if (c.value()) cv.tick(box.x + 3, box.y + 3, ink);
    } else {
        int bx = rect.x, by = rect.y + (rect.h - 12) / 2;
        for (int py = 0; py < 12; ++py)
            for (int px = 0; px < 12; ++px) {
                double dx = px - 5.5, dy = py - 5.5, d = std::sqrt(dx * dx + dy * dy);
                bool upperLeft = dx + dy < 0;
                if (d <= 4.2) {
                    cv.pixel(bx + px, by + py, c.value() && d <= 1.9 ? ink : well);
                } else if (d <= 5.2) {
                    cv.pixel(bx + px, by + py, upperLeft ? sys::kDarkShadow : sys::kFace);
                } else if (d <= 6.1) {
                    cv.pixel(bx + px, by + py, upperLeft ? sys::kShadow : sys::kLight);
                }
            }
    }
    TTF_Font* font = fonts_.get(c.font());
    if (!font || c.caption().empty()) return;
    std::string text = tk::Cp1252ToUtf8(c.caption());
    int y = rect.y + (rect.h - Canvas::lineHeight(font)) / 2;
    cv.label(font, text, rect.x + 17, y, Rgb::Of(c.foreColor()), enabled);
}

void Renderer::drawButton(Canvas& cv, const tk::Control& c) {
    SDL_Rect rect = PixelRect(c);
    Canvas::Clip clip(cv, rect);
    if (Empty(cv.clip())) return;
    cv.fill(rect, Rgb::Of(c.backColor()));
    bool down = view_.pressedLook == &c;
    int shift = down ? 1 : 0;
    SDL_Rect inner = InnerRect(c);
    {
        Canvas::Clip innerClip(cv, inner);
        TTF_Font* font = fonts_.get(c.font());
        std::string text = tk::Cp1252ToUtf8(c.caption());
        int th = text.empty() ? 0 : Canvas::lineHeight(font);
        // The picture is centred in the room above the caption; the caption sits at the bottom.
        if (c.picture()) {
            const tk::Image& img = *c.picture();
            cv.image(img, inner.x + (inner.w - img.width) / 2 + shift, inner.y + (inner.h - th - img.height) / 2 + shift);
        }
        if (th > 0) {
            int x = inner.x + (inner.w - Canvas::textWidth(font, text)) / 2 + shift;
            int y = inner.y + inner.h - th + shift;
            cv.label(font, text, x, y, Rgb::Of(c.foreColor()), c.enabled());
        }
    }
    if (down) {
        cv.pushed(rect);
    } else {
        cv.raised(rect);
    }
}

void Renderer::drawTextBox(Canvas& cv, const tk::Control& c) {
    InWell(cv, c, [&](const SDL_Rect& inner) {
        TTF_Font* font = fonts_.get(c.font());
        if (!font) return;
        const std::string_view bytes = c.caption();
        const size_t caret = static_cast<size_t>(std::clamp(c.caret(), 0, static_cast<int>(bytes.size())));
        // The text slides left so that the caret stays in sight, room pixels in. Only the
        // stretch in sight is laid out, so a long name costs no more than the box shows.
        const int room = std::max(0, inner.w - 3);
        const std::string_view before = bytes.substr(0, caret);
        size_t from = 0;   // the first character drawn, at x
        int x = inner.x + 1, caretX = 0;
        if (LongestFit(font, before, 0, room).paraEnd) {
            caretX = Width(font, before);
        } else {
            size_t tail = LargestFitting(AdvanceGuess(font, before, caret, room, true), [&](size_t n) {
                if (Width(font, before.substr(caret - std::min(n, caret))) > room) return Measured::TooWide;
                return n >= caret ? Measured::FitsAll : Measured::Fits;
            }, MostCharacters(room));
            from = caret - std::min(caret, tail + 1);   // with the one cut by the left edge
            caretX = room;
            x += room - Width(font, before.substr(from));
        }
        // Up to the right edge, and the characters cut by it.
        size_t to = std::min(bytes.size(), LongestFit(font, bytes, from, inner.x + inner.w - x).end + 2);
        cv.text(font, tk::Cp1252ToUtf8(bytes.substr(from, to - from)), x, inner.y + 1,
                c.enabled() ? Rgb::Of(c.foreColor()) : sys::kGrayText);
        // The caret shows while typing reaches the box.
        if (form_->focus() == &c && c.active()) {
            Rgb back = Rgb::Of(c.backColor());
            Rgb inv{static_cast<std::uint8_t>(255 - back.r), static_cast<std::uint8_t>(255 - back.g),
                    static_cast<std::uint8_t>(255 - back.b)};
            int cx = inner.x + 1 + caretX, y = inner.y + 1;
            cv.vline(cx, y, y + Canvas::lineHeight(font) - 1, inv);
        }
    });
}

void Renderer::drawImage(Canvas& cv, const tk::Control& c) {
    SDL_Rect rect = PixelRect(c);
    Canvas::Clip clip(cv, rect);
    if (c.picture()) cv.image(*c.picture(), rect.x, rect.y);
}

void Renderer::drawLine(Canvas& cv, const tk::Control& c) {
    const LineEnds e = EndsOf(c);
    cv.line(e.x1, e.y1, e.x2, e.y2, Rgb::Of(c.foreColor()));
}

void Renderer::drawList(Canvas& cv, const tk::Control& c) {
    InWell(cv, c, [&](const SDL_Rect& inner) {
        ScrollBar sb = ListScrollBar(c);
        SDL_Rect rows = inner;
        if (sb.shown) rows.w -= kScrollBarWidth;
        {
            Canvas::Clip rowClip(cv, rows);
            TTF_Font* font = fonts_.get(c.font());
            int rowH = c.rowHeightTwips() / tk::kTwipsPerPixel;
            int lh = Canvas::lineHeight(font);
            bool enabled = c.enabled();
            for (int i = c.topIndex(), y = rows.y; i < c.listCount() && y < rows.y + rows.h; ++i, y += rowH) {
                Rgb ink = enabled ? Rgb::Of(c.foreColor()) : sys::kGrayText;
                if (i == c.listIndex()) {
                    cv.fill({rows.x, y, rows.w, rowH}, sys::kHighlight);
                    ink = sys::kHighlightText;
                }
                // The row is clipped at the edge: no more of it is drawn than can show there.
                const std::string_view row = std::string_view(c.list(i)).substr(0, MostCharacters(rows.w));
                cv.text(font, tk::Cp1252ToUtf8(row), rows.x + 2, y + (rowH - lh) / 2, ink);
            }
        }
        if (sb.shown) drawScrollBar(cv, c, sb);
    });
}

void Renderer::drawScrollBar(Canvas& cv, const tk::Control& c, const ScrollBar& sb) {
    bool held = view_.scrollList == &c;
    // The track: the desktop's checkered grey, darker where it is held.
    bool darkUp = held && view_.scrollPart == ViewState::PageUp;
    bool darkDown = held && view_.scrollPart == ViewState::PageDown;
    for (int y = sb.track.y; y < sb.track.y + sb.track.h; ++y)
        for (int x = sb.track.x; x < sb.track.x + sb.track.w; ++x) {
            bool dark = y < sb.thumb.y ? darkUp : darkDown;
            Rgb a = dark ? sys::kBlack : sys::kLight;
            cv.pixel(x, y, ((x + y) & 1) ? a : sys::kFace);
        }
    auto button = [&](const SDL_Rect& r, bool pressed) {
        cv.fill(r, sys::kFace);
        if (pressed) {
            Canvas::Clip cl(cv, r);
            cv.hline(r.x, r.x + r.w - 1, r.y, sys::kShadow);
            cv.hline(r.x, r.x + r.w - 1, r.y + r.h - 1, sys::kShadow);
            cv.vline(r.x, r.y, r.y + r.h - 1, sys::kShadow);
            cv.vline(r.x + r.w - 1, r.y, r.y + r.h - 1, sys::kShadow);
        } else {
            cv.raised(r);
        }
    };
    auto arrow = [&](const SDL_Rect& r, bool up, bool pressed) {
        button(r, pressed);
        int cx = r.x + r.w / 2 - 1 + (pressed ? 1 : 0), cy = r.y + r.h / 2 - 2 + (pressed ? 1 : 0);
        for (int k = 0; k < 4; ++k) {
            int y = up ? cy + k : cy + 3 - k;
            cv.hline(cx - k, cx + k, y, sys::kBlack);
        }
    };
    arrow(sb.up, true, held && view_.scrollPart == ViewState::Up);
    arrow(sb.down, false, held && view_.scrollPart == ViewState::Down);
    button(sb.thumb, false);
}

}  // namespace sdlb
