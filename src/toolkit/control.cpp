/*
 * Holds the widget tree that the shell drives: each Control keeps its own state and parent link,
 * and the Form owns every Control in creation order and finds it by name, or by name and index for
 * arrays. Setters that change something call touch(), which hands on to the form. Pointer input
 * goes from mouseDown and mouseUp through hitTest to click() or pressListRow(), which raise the
 * control's handlers. Keys edit only the focused text box. Timers are due times that fireDueTimers
 * polls, and snapshot and restore copy every control's state by its position in creation order.
 */
#include "toolkit/control.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "toolkit/image.h"
#include "toolkit/platform.h"
#include "toolkit/text.h"

namespace tk {

// Out-of-range list reads return a reference to this, so the reference stays valid after the call.
static const std::string kEmpty;

Control::Control(Form& form, Kind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
    // A timer starts stopped and gets a due time only through setEnabled.
    if (kind == Kind::Timer) enabled_ = false;
}

bool Control::windowless() const {
    return kind_ == Kind::Label || kind_ == Kind::Image || kind_ == Kind::Line;
}

void Control::touch() { form_.touch(); }

// Any shortenable spans described the old text, so they are dropped, and the caret is pulled back
// to the new end.
void Control::setCaption(const std::string& text) {
    if (caption_ != text) {
        caption_ = text;
        shortenable_.clear();
        if (caret_ > static_cast<int>(caption_.size())) caret_ = static_cast<int>(caption_.size());
        touch();
    }
    // Raised on every call, even when the text is unchanged.
    if (onCaptionSet) onCaptionSet(index_);
}

void Control::setShortenable(std::vector<TextSpan> spans) {
    if (shortenable_ == spans) return;
    shortenable_ = std::move(spans);
    touch();
}

// For a list box this is the selected row, or empty while nothing is selected (listIndex_ -1).
const std::string& Control::text() const {
    if (kind_ == Kind::ListBox) {
        if (listIndex_ < 0 || listIndex_ >= listCount()) return kEmpty;
        return rows_[static_cast<size_t>(listIndex_)];
    }
    return caption_;
}

void Control::setTag(const std::string& tag) { tag_ = tag; }

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    // Hiding a control can hide the focused one if it is a descendant, so focus is dropped
    // whenever the focused control is no longer shown.
    if (!v && form_.focus_ && !form_.focus_->shown()) form_.focus_ = nullptr;
    touch();
}

bool Control::shown() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void Control::setEnabled(bool e) {
    // Enabling restarts the countdown even on a running timer: at nowMs 1000 with interval 250 it
    // comes due at 1250. Disabling sets -1, which nextTimerDue and fireDueTimers skip.
    if (kind_ == Kind::Timer) {
        enabled_ = e;
        dueAt_ = e ? form_.platform().nowMs() + interval_ : -1;
        form_.platform().timersChanged();
        return;
    }
    if (enabled_ == e) return;
    enabled_ = e;
    touch();
}

bool Control::active() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return true;
}

void Control::setLeft(int v) { if (left_ != v) { left_ = v; touch(); } }
void Control::setTop(int v) { if (top_ != v) { top_ = v; touch(); } }
void Control::setWidth(int v) { if (width_ != v) { width_ = v; touch(); } }
void Control::setHeight(int v) { if (height_ != v) { height_ = v; touch(); } }
// Unlike the single setters, this touches even when nothing changed.
void Control::move(int l, int t, int w, int h) {
    left_ = l, top_ = t, width_ = w, height_ = h;
    touch();
}

// Sums the offsets of this control and each ancestor below the form. A child at left 30 in a
// bordered picture box at left 100 gets 30 + 2 pixels + 100.
int Control::absLeft() const {
    int x = 0;
    for (const Control* c = this; c && c->kind_ != Kind::Form; c = c->parent_) {
        x += c->left_;
        // Children of a bordered picture box sit inside its border.
        if (c->parent_ && c->parent_->kind_ == Kind::PictureBox && c->parent_->border_) x += 2 * kTwipsPerPixel;
    }
    return x;
}
int Control::absTop() const {
    int y = 0;
    for (const Control* c = this; c && c->kind_ != Kind::Form; c = c->parent_) {
        y += c->top_;
        if (c->parent_ && c->parent_->kind_ == Kind::PictureBox && c->parent_->border_) y += 2 * kTwipsPerPixel;
    }
    return y;
}

void Control::setForeColor(Color c) { if (fore_ != c) { fore_ = c; touch(); } }
void Control::setBackColor(Color c) { if (back_ != c) { back_ = c; touch(); } }
void Control::setFont(const Font& f) { if (!(font_ == f)) { font_ = f; touch(); } }
void Control::setAlignment(Align a) { if (align_ != a) { align_ = a; touch(); } }
void Control::setBorder(bool b) { if (border_ != b) { border_ = b; touch(); } }
void Control::setTransparent(bool t) { if (transparent_ != t) { transparent_ = t; touch(); } }

void Control::loadPicture(const std::string& path) {
    setPictureImage(form_.platform().loadPicture(path), path);
}

void Control::setPictureImage(std::shared_ptr<const Image> image, const std::string& path) {
    picturePath_ = path;
    picture_ = std::move(image);
    touch();
}

void Control::clearPicture() {
    picturePath_.clear();
    picture_.reset();
    touch();
}

// Selecting an option button clears the other option buttons under the same parent and raises
// Click only if it was not already selected. Clearing one raises nothing. Other kinds change only
// on a new value, and a check box then raises Click.
void Control::setValue(int v) {
    if (kind_ == Kind::OptionButton) {
        if (v) {
            bool was = value_ != 0;
            if (parent_)
                for (Control* sib : parent_->children_)
                    if (sib != this && sib->kind_ == Kind::OptionButton && sib->value_) {
                        sib->value_ = 0;
                    }
            value_ = 1;
            touch();
            if (!was) raiseClick();
        } else if (value_) {
            value_ = 0;
            touch();
        }
        return;
    }
    if (value_ == v) return;
    value_ = v;
    touch();
    if (kind_ == Kind::CheckBox) raiseClick();
}

void Control::addItem(const std::string& row) {
    rows_.push_back(row);
    touch();
}

// Clearing the rows also drops the selection and scrolls back to the top.
void Control::clear() {
    rows_.clear();
    listIndex_ = -1;
    topIndex_ = 0;
    touch();
}

const std::string& Control::list(int row) const {
    if (row < 0 || row >= listCount()) return kEmpty;
    return rows_[static_cast<size_t>(row)];
}

// For 8 points: 8 * 96 / 72 = 10.67, plus 0.999, truncates to 11, plus 3 gives 14 pixels.
int Control::rowHeightTwips() const {
    // A row is the font's height plus a little leading, in whole pixels.
    int px = static_cast<int>(font_.points * 96.0 / 72.0 + 0.999) + 3;
    return px * kTwipsPerPixel;
}

int Control::visibleRows() const {
    // Two pixels of border top and bottom; at least one row counts, even in a box too short for
    // one.
    int inner = height_ - 4 * kTwipsPerPixel;
    return std::max(1, inner / rowHeightTwips());
}

// Any row outside 0..count-1 becomes -1, no selection. A selected row is scrolled into view: with
// top 0 and 5 visible rows, row 7 makes top 3.
void Control::setListIndex(int row) {
    if (row < -1 || row >= listCount()) row = -1;
    if (listIndex_ == row) return;
    listIndex_ = row;
    if (row >= 0) {
        if (row < topIndex_) topIndex_ = row;
        if (row >= topIndex_ + visibleRows()) topIndex_ = row - visibleRows() + 1;
    }
    touch();
}

void Control::setTopIndex(int row) {
    // With 12 rows and 5 visible, the top row can go from 0 to 7.
    int maxTop = std::max(0, listCount() - visibleRows());
    row = std::clamp(row, 0, maxTop);
    if (topIndex_ != row) {
        topIndex_ = row;
        touch();
    }
}

void Control::setCaret(int pos) {
    pos = std::clamp(pos, 0, static_cast<int>(caption_.size()));
    if (caret_ != pos) {
        caret_ = pos;
        touch();
    }
}

void Control::setChecked(bool c) { if (checked_ != c) { checked_ = c; touch(); } }

// Does not move a running timer's due time. The new interval counts from the next firing or the
// next setEnabled.
void Control::setInterval(int ms) { interval_ = ms; }

void Control::setFileName(const std::string& path) {
    // The media path sits in caption_ directly, with no touch and no onCaptionSet.
    caption_ = path;
    form_.platform().mediaFileChanged(*this);
}

void Control::setPlayCount(int n) {
    playCount_ = n;
    form_.platform().mediaCountChanged(*this);
}

void Control::raiseClick() {
    if (onClick) onClick(index_);
}
void Control::raiseDblClick() {
    if (onDblClick) onDblClick(index_);
}

// A missing index throws std::out_of_range rather than returning null.
Control& ControlArray::operator()(int index) const {
    auto it = items_.find(index);
    if (it == items_.end())
        throw std::out_of_range("no control " + name_ + "(" + std::to_string(index) + ")");
    return *it->second;
}

Form::Form(Platform& platform) : platform_(platform) {
    // The window is always the first control owned, so it lines up with the first entry of any
    // snapshot.
    controls_.push_back(std::make_unique<Control>(*this, Kind::Form, "frmTavik", -1));
    window_ = controls_.back().get();
    singles_["frmTavik"] = window_;
}

Control& Form::add(Kind kind, const std::string& name, int index, Control* parent) {
    controls_.push_back(std::make_unique<Control>(*this, kind, name, index));
    Control* c = controls_.back().get();
    // A control given no parent hangs under the window. A negative index makes it a single
    // control, any other index an array member.
    c->parent_ = parent ? parent : window_;
    c->parent_->children_.push_back(c);
    if (index < 0) {
        singles_[name] = c;
    } else {
        auto& arr = arrays_[name];
        arr.name_ = name;
        arr.items_[index] = c;
    }
    touch();
    return *c;
}

Control& Form::one(const std::string& name) const {
    auto it = singles_.find(name);
    if (it == singles_.end()) throw std::out_of_range("no control " + name);
    return *it->second;
}

ControlArray& Form::array(const std::string& name) {
    auto it = arrays_.find(name);
    if (it == arrays_.end()) throw std::out_of_range("no control array " + name);
    return it->second;
}

// Unlike one() and array(), a miss gives null instead of throwing.
Control* Form::find(const std::string& name, int index) const {
    if (index < 0) {
        auto it = singles_.find(name);
        return it == singles_.end() ? nullptr : it->second;
    }
    auto it = arrays_.find(name);
    if (it == arrays_.end()) return nullptr;
    auto jt = it->second.items_.find(index);
    return jt == it->second.items_.end() ? nullptr : jt->second;
}

std::vector<Control*> Form::menus() const {
    std::vector<Control*> out;
    // Only the window's direct children count as top-level menus.
    for (Control* c : window_->children_)
        if (c->kind_ == Kind::Menu) out.push_back(c);
    return out;
}

static bool Hittable(const Control& c) {
    switch (c.kind()) {
    case Kind::Line:
    case Kind::Timer:
    case Kind::Menu:
    case Kind::MenuItem:
    case Kind::MediaPlayer:
        return false;
    default:
        return true;
    }
}

// Pass 0 tests windowed controls and pass 1 windowless ones, each newest child first. A hit
// descends into that child, so the deepest control under the point wins. A control outside its
// parent's rectangle is never found, and a disabled control is still hit.
Control* Form::hitIn(Control& parent, int x, int y) const {
    // Windowed controls lie above windowless ones; later siblings above earlier ones.
    for (int pass = 0; pass < 2; ++pass) {
        const auto& kids = parent.children_;
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Control* c = *it;
            if (!c->visible_ || !Hittable(*c)) continue;
            if ((pass == 0) == c->windowless()) continue;
            int l = c->absLeft(), t = c->absTop();
            if (x < l || y < t || x >= l + c->width_ || y >= t + c->height_) continue;
            if (Control* inner = hitIn(*c, x, y)) return inner;
            return c;
        }
    }
    return nullptr;
}

Control* Form::hitTest(int x, int y) const {
    if (x < 0 || y < 0 || x >= window_->width_ || y >= window_->height_) return nullptr;
    return hitIn(*window_, x, y);
}

void Form::setFocus(Control* c) {
    if (focus_ != c) {
        focus_ = c;
        touch();
    }
}

void Form::mouseDown(int x, int y) {
    // A press that a modal state or a miss ignores must leave no earlier press behind.
    pressed_ = nullptr;
    if (modal()) return;
    Control* c = hitTest(x, y);
    if (!c) return;
    // Text boxes take focus on the press, with the caret at the end of the text.
    if (c->kind_ == Kind::TextBox && c->active()) {
        setFocus(c);
        c->setCaret(static_cast<int>(c->caption_.size()));
        return;
    }
    if (c->kind_ == Kind::ListBox) {
        if (!c->active()) return;
        // List rows act on the press, not the release. The row is the scrolled top plus the offset
        // below the 2-pixel border in row heights: with top 3 and an offset of 2.5 rows, row 5.
        int row = c->topIndex_ + (y - c->absTop() - 2 * kTwipsPerPixel) / c->rowHeightTwips();
        if (row >= 0 && row < c->listCount()) pressListRow(*c, row);
        return;
    }
    pressed_ = c;
    touch();
}

void Form::mouseUp(int x, int y) {
    Control* p = pressed_;
    pressed_ = nullptr;
    if (!p) return;
    touch();
    if (modal()) return;
    // A click needs the release over the same control that took the press.
    if (hitTest(x, y) != p) return;
    click(*p);
}

void Form::mouseWheel(int x, int y, int rows) {
    Control* c = hitTest(x, y);
    if (c && c->kind_ == Kind::ListBox) c->setTopIndex(c->topIndex_ + rows);
}

bool Form::click(Control& c) {
    // Returns false without raising anything for a hidden or inactive control, or while a modal
    // state holds.
    if (modal() || !c.shown() || !c.active()) return false;
    switch (c.kind_) {
    case Kind::CheckBox:
        c.setValue(c.value_ ? 0 : 1);   // raises Click
        return true;
    case Kind::OptionButton:
        // An option button already selected would raise nothing through setValue(1), so Click is
        // raised directly.
        if (c.value_) {
            c.raiseClick();
        } else {
            c.setValue(1);
        }
        return true;
    case Kind::TextBox:
        setFocus(&c);
        return true;
    default:
        c.raiseClick();
        return true;
    }
}

bool Form::pressListRow(Control& list, int row) {
    if (modal() || !list.shown() || !list.active() || row < 0 || row >= list.listCount()) return false;
    std::int64_t now = platform_.nowMs();
    // A double click is a second press on the same row of the same list within kDoubleClickMs.
    bool dbl = lastListPress_ == &list && lastListRow_ == row && now - lastListTime_ <= kDoubleClickMs;
    list.setListIndex(row);
    list.raiseClick();
    if (dbl) {
        // Clearing the last press makes a third press start a new pair, not a second double click.
        lastListPress_ = nullptr;
        // A list that its own Click hid takes no double click.
        if (list.shown() && list.active()) list.raiseDblClick();
    } else {
        lastListPress_ = &list;
        lastListRow_ = row;
        lastListTime_ = now;
    }
    return true;
}

bool Form::clickMenu(Control& item) {
    // Only the item and its direct parent are checked, not every ancestor as shown() and active()
    // do.
    if (modal() || !item.visible_ || !item.enabled_) return false;
    if (item.parent_ && (!item.parent_->visible_ || !item.parent_->enabled_)) return false;
    item.raiseClick();
    return true;
}

// Rejects control bytes below 0x20, the double quote and DEL. Bytes from 0x80 up pass.
bool AcceptedInText(unsigned char c) { return c >= 0x20 && c != '"' && c != 0x7F; }

void Form::typeText(const std::string& utf8) {
    if (modal() || !focus_ || focus_->kind_ != Kind::TextBox || !focus_->shown() || !focus_->active()) return;
    // A character the record's code page cannot hold is refused as a double quote is,
    // whatever else comes with it.
    std::string keep;
    for (unsigned char c : Cp1252Part(utf8))
        if (AcceptedInText(c)) keep += static_cast<char>(c);
    if (keep.empty()) return;
    Control& t = *focus_;
    std::string s = t.caption_;
    s.insert(static_cast<size_t>(t.caret_), keep);
    // The new caret is set after setCaption, since setCaption only clamps the caret and does not
    // move it past the inserted text.
    int caret = t.caret_ + static_cast<int>(keep.size());
    t.setCaption(s);
    t.setCaret(caret);
}

void Form::keyDown(Key key) {
    if (modal() || !focus_ || focus_->kind_ != Kind::TextBox || !focus_->shown() || !focus_->active()) return;
    Control& t = *focus_;
    // Edits a copy, then sets caption and caret through the setters so that onCaptionSet is raised
    // and the caret is clamped.
    std::string s = t.caption_;
    int caret = t.caret_;
    switch (key) {
    case Key::Backspace:
        if (caret > 0) {
            s.erase(static_cast<size_t>(caret - 1), 1);
            --caret;
        }
        break;
    case Key::Delete:
        if (caret < static_cast<int>(s.size())) s.erase(static_cast<size_t>(caret), 1);
        break;
    case Key::Left: caret = std::max(0, caret - 1); break;
    case Key::Right: caret = std::min(static_cast<int>(s.size()), caret + 1); break;
    case Key::Home: caret = 0; break;
    case Key::End: caret = static_cast<int>(s.size()); break;
    }
    t.setCaption(s);
    t.setCaret(caret);
    touch();
}

std::int64_t Form::nextTimerDue() const {
    // -1 when no running timer has a due time.
    std::int64_t best = -1;
    for (const auto& c : controls_)
        if (c->kind_ == Kind::Timer && c->enabled_ && c->dueAt_ >= 0 && (best < 0 || c->dueAt_ < best))
            best = c->dueAt_;
    return best;
}

int Form::fireDueTimers(std::int64_t now) {
    int fired = 0;
    // One at a time, earliest first: a handler may start or stop other timers.
    for (;;) {
        Control* due = nullptr;
        for (const auto& c : controls_)
            if (c->kind_ == Kind::Timer && c->enabled_ && c->dueAt_ >= 0 && c->dueAt_ <= now &&
                (!due || c->dueAt_ < due->dueAt_))
                due = c.get();
        if (!due) return fired;
        // Until its handler says otherwise it fires again one interval later.
        due->dueAt_ += std::max(1, due->interval_);
        ++fired;
        if (due->onTimer) due->onTimer(due->index_);
        // Stops one call after 10000 firings, so a handler that keeps timers due cannot hold the
        // loop.
        if (fired > 10000) return fired;
    }
}

}  // namespace tk

namespace tk {

// Holds every field that restore puts back. Name, kind, parent, children and handlers are not
// kept.
struct Form::Snapshot::Saved {
    std::string caption;
    std::vector<TextSpan> shortenable;
    std::string tag;
    bool visible, enabled;
    int left, top, width, height;
    Color fore, back;
    Font font;
    Align align;
    bool border, transparent;
    std::string picturePath;
    std::shared_ptr<const Image> picture;
    int value;
    std::vector<std::string> rows;
    int listIndex, topIndex, caret;
    bool checked;
    int interval;
    std::int64_t dueAt;
    int x1, y1, x2, y2;
};

Form::Snapshot Form::snapshot() const {
    // Kept behind a shared_ptr, so copying a Snapshot shares the saved vector. Images are shared,
    // not copied.
    auto saved = std::make_shared<std::vector<Snapshot::Saved>>();
    saved->reserve(controls_.size());
    for (const auto& up : controls_) {
        const Control& c = *up;
        saved->push_back({c.caption_, c.shortenable_, c.tag_, c.visible_, c.enabled_, c.left_, c.top_, c.width_,
                          c.height_, c.fore_, c.back_, c.font_, c.align_, c.border_, c.transparent_, c.picturePath_,
                          c.picture_, c.value_, c.rows_, c.listIndex_, c.topIndex_, c.caret_, c.checked_, c.interval_,
                          c.dueAt_, c.x1, c.y1, c.x2, c.y2});
    }
    Snapshot s;
    s.saved_ = std::move(saved);
    return s;
}

// Writes fields directly, so no touch per control, no onCaptionSet and no Click is raised. Media
// players keep their current state, as do controls added after the snapshot.
void Form::restore(const Snapshot& s) {
    if (!s.saved_) return;
    // Controls are only ever added, so the first ones line up with the snapshot.
    const std::size_t n = std::min(s.saved_->size(), controls_.size());
    for (std::size_t i = 0; i < n; ++i) {
        Control& c = *controls_[i];
        if (c.kind_ == Kind::MediaPlayer) continue;
        const Snapshot::Saved& v = (*s.saved_)[i];
        c.caption_ = v.caption;
        c.shortenable_ = v.shortenable;
        c.tag_ = v.tag;
        c.visible_ = v.visible;
        c.enabled_ = v.enabled;
        c.left_ = v.left, c.top_ = v.top, c.width_ = v.width, c.height_ = v.height;
        c.fore_ = v.fore, c.back_ = v.back;
        c.font_ = v.font;
        c.align_ = v.align;
        c.border_ = v.border, c.transparent_ = v.transparent;
        c.picturePath_ = v.picturePath;
        c.picture_ = v.picture;
        c.value_ = v.value;
        c.rows_ = v.rows;
        c.listIndex_ = v.listIndex, c.topIndex_ = v.topIndex, c.caret_ = v.caret;
        c.checked_ = v.checked;
        c.interval_ = v.interval;
        c.dueAt_ = v.dueAt;
        c.x1 = v.x1, c.y1 = v.y1, c.x2 = v.x2, c.y2 = v.y2;
    }
    // Restored visibility can hide the focused control. The platform is told about timers because
    // due times may have changed.
    if (focus_ && !focus_->shown()) focus_ = nullptr;
    touch();
    platform_.timersChanged();
}

}  // namespace tk
