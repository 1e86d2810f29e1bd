// The retained model of the window: every control with the properties the game
// reads and writes, and the event rules (clicks, lists, check boxes, timers).
// A backend draws this model and feeds input into it; the game changes only it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tk {

class Form;
class Platform;
struct Image;

// &H00BBGGRR, blue in the high byte, as the design writes colours.
using Color = std::uint32_t;
constexpr std::uint8_t RedOf(Color c) { return c & 0xFF; }
constexpr std::uint8_t GreenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(Color c) { return (c >> 16) & 0xFF; }

// All positions and sizes are twips; 15 twips make one pixel.
constexpr int kTwipsPerPixel = 15;
// Twips to whole pixels, rounded to the nearest pixel: a pixel's twips are its centre.
constexpr int PixelsOf(int twips) {
    const int t = twips + 7;
    return t >= 0 ? t / kTwipsPerPixel : -((-t + kTwipsPerPixel - 1) / kTwipsPerPixel);
}

struct Font {
    std::string face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class Kind {
    Form,
    Label,
    PictureBox,
    ListBox,
    CheckBox,
    OptionButton,
    TextBox,
    Frame,
    CommandButton,
    Image,
    Line,
    Timer,
    Menu,       // a top-level menu title
    MenuItem,
    MediaPlayer,
};

enum class Align { Left, Right, Center };

// A run of bytes of a caption.
struct TextSpan {
    std::size_t at = 0, length = 0;
    bool operator==(const TextSpan&) const = default;
};

// Keys the text box understands; the backend maps its own key codes to these.
enum class Key { Backspace, Delete, Left, Right, Home, End };

class Control {
public:
    using Handler = std::function<void(int index)>;

    Control(Form& form, Kind kind, std::string name, int index);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Identity and tree.
    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }   // -1 for a control that is not in an array
    Control* parent() const { return parent_; }
    const std::vector<Control*>& children() const { return children_; }
    Form& form() const { return form_; }
    bool windowless() const;   // labels, images and lines draw beneath windowed siblings

    // Caption of labels, buttons, frames, menus; Text of the text box.
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& text);
    const std::string& text() const;   // text box: its text; list box: the selected row's text
    void setText(const std::string& text) { setCaption(text); }

    // Labels: runs of the caption, all holding one text, that may stand shortened when
    // the caption is too long for the lines the label shows (the player's name on a
    // one-line label, so that the rest of a sentence reads whole). A new caption clears them.
    const std::vector<TextSpan>& shortenable() const { return shortenable_; }
    void setShortenable(std::vector<TextSpan> spans);

    const std::string& tag() const { return tag_; }
    void setTag(const std::string& tag);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    // Shown only while it and every container above it are visible.
    bool shown() const;

    // For a timer, Enabled true (again) restarts the interval; false stops it.
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Clickable only while it and every container above it are enabled.
    bool active() const;

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void move(int left, int top, int width, int height);
    // Position relative to the client area of the window, in twips.
    int absLeft() const;
    int absTop() const;

    Color foreColor() const { return fore_; }
    Color backColor() const { return back_; }
    void setForeColor(Color c);
    void setBackColor(Color c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    Align alignment() const { return align_; }
    void setAlignment(Align a);
    bool border() const { return border_; }   // single fixed border
    void setBorder(bool b);
    bool transparent() const { return transparent_; }   // BackStyle transparent
    void setTransparent(bool t);

    // Picture boxes, images, command buttons, the form background.
    const std::string& picturePath() const { return picturePath_; }
    const std::shared_ptr<const Image>& picture() const { return picture_; }
    // Loads a picture file (a full path); a missing or unreadable file leaves the control blank.
    void loadPicture(const std::string& path);
    void setPictureImage(std::shared_ptr<const Image> image, const std::string& path);
    void clearPicture();

    // Check box 0/1, option button 0/1. Changing it raises Click, as a user's click does.
    int value() const { return value_; }
    void setValue(int v);

    // List boxes.
    void addItem(const std::string& row);
    void clear();
    int listCount() const { return static_cast<int>(rows_.size()); }
    const std::string& list(int row) const;
    const std::vector<std::string>& rows() const { return rows_; }
    int listIndex() const { return listIndex_; }
    void setListIndex(int row);   // -1 for none; does not raise Click
    int topIndex() const { return topIndex_; }
    void setTopIndex(int row);
    int visibleRows() const;
    int rowHeightTwips() const;

    // Text box caret, as a byte position in the text.
    int caret() const { return caret_; }
    void setCaret(int pos);

    // Menu items.
    bool checked() const { return checked_; }
    void setChecked(bool c);

    // Timers.
    int interval() const { return interval_; }
    void setInterval(int ms);
    std::int64_t dueAt() const { return dueAt_; }

    // Media players: the file playing and its repeat count.
    const std::string& fileName() const { return caption_; }
    void setFileName(const std::string& path);   // starts it; "" stops
    int playCount() const { return playCount_; }
    void setPlayCount(int n);

    // Decorative lines: end points in the container, twips.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    // Handlers the game binds.
    Handler onClick;
    Handler onDblClick;
    Handler onTimer;
    // Raised by every assignment of the caption, also of the text it already holds, so
    // that a watcher sees each sentence given.
    Handler onCaptionSet;

    // Raises the handler, as the toolkit does for a user action.
    void raiseClick();
    void raiseDblClick();

private:
    friend class Form;
    void touch();

    Form& form_;
    Kind kind_;
    std::string name_;
    int index_;
    Control* parent_ = nullptr;
    std::vector<Control*> children_;

    std::string caption_;
    std::vector<TextSpan> shortenable_;
    std::string tag_;
    bool visible_ = true;
    bool enabled_ = true;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Color fore_ = 0x000000;
    Color back_ = 0xC0C0C0;
    Font font_;
    Align align_ = Align::Left;
    bool border_ = false;
    bool transparent_ = false;
    std::string picturePath_;
    std::shared_ptr<const Image> picture_;
    int value_ = 0;
    std::vector<std::string> rows_;
    int listIndex_ = -1;
    int topIndex_ = 0;
    int caret_ = 0;
    bool checked_ = false;
    int interval_ = 0;
    std::int64_t dueAt_ = -1;
    int playCount_ = 1;
};

// An indexed group of like controls; indices may have gaps.
class ControlArray {
public:
    Control& operator()(int index) const;
    bool has(int index) const { return items_.count(index) != 0; }
    const std::map<int, Control*>& items() const { return items_; }

private:
    friend class Form;
    std::string name_;
    std::map<int, Control*> items_;
};

// The one window: owns every control, dispatches input and timers.
class Form {
public:
    explicit Form(Platform& platform);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Platform& platform() const { return platform_; }
    Control& window() { return *window_; }

    // Building the design. index -1: a single control. parent null: the window.
    Control& add(Kind kind, const std::string& name, int index, Control* parent);
    Control& one(const std::string& name) const;
    ControlArray& array(const std::string& name);
    Control* find(const std::string& name, int index = -1) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    std::vector<Control*> menus() const;   // the top-level menus in order

    // Every change to the model bumps the revision, so a backend knows when to redraw.
    std::uint64_t revision() const { return revision_; }
    void touch() { ++revision_; }

    // Input, in twips relative to the client area. timeMs is the platform's clock.
    void mouseDown(int x, int y);
    void mouseUp(int x, int y);
    void mouseWheel(int x, int y, int rows);
    void typeText(const std::string& utf8);
    void keyDown(Key key);
    // A click on a control, as a press and release over it. Refused (false) when it
    // is hidden or disabled.
    bool click(Control& c);
    // A press on a list row at the given time: Click, and DblClick for a second press on
    // the same row within the double-click time.
    bool pressListRow(Control& list, int row);
    bool clickMenu(Control& item);

    Control* hitTest(int x, int y) const;
    Control* focus() const { return focus_; }
    void setFocus(Control* c);
    Control* pressed() const { return pressed_; }

    // Timers: the earliest due time of an enabled timer, or -1.
    std::int64_t nextTimerDue() const;
    // Fires every timer due at or before now, earliest first. Returns how many fired.
    int fireDueTimers(std::int64_t now);

    // What every control shows and holds, taken whole so that a handler whose change
    // cannot be kept can put the window back as it was. Media players are left out: a
    // sound that has started cannot be taken back. Timers come back with their due
    // times.
    class Snapshot {
    public:
        Snapshot() = default;

    private:
        friend class Form;
        struct Saved;
        std::shared_ptr<const std::vector<Saved>> saved_;   // one per control, in order
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& s);

    // While a modal box is open the window takes no clicks.
    bool modal() const { return modal_ > 0; }
    struct ModalScope {
        explicit ModalScope(Form& f) : f_(f) { ++f_.modal_; }
        ~ModalScope() { --f_.modal_; }
        Form& f_;
    };

    static constexpr int kDoubleClickMs = 500;

private:
    friend class Control;
    Control* hitIn(Control& c, int x, int y) const;

    Platform& platform_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, ControlArray> arrays_;
    std::map<std::string, Control*> singles_;
    Control* window_ = nullptr;
    Control* focus_ = nullptr;
    Control* pressed_ = nullptr;
    Control* lastListPress_ = nullptr;
    int lastListRow_ = -1;
    std::int64_t lastListTime_ = 0;
    std::uint64_t revision_ = 1;
    int modal_ = 0;
};

// True when the character can be typed into the name box: it must survive the
// record file, which has no escape for the double quote and no control characters.
bool AcceptedInText(unsigned char c);

}  // namespace tk
