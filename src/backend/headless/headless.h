// The backend the tests link: a virtual clock, scripted dice and box answers, and a
// log of what the media players and the box were given.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/platform.h"

namespace hl {

// Rolls come from a script; a roll that finds the script empty is an error that
// fails the test, never a quiet default.
class ScriptedDice : public tk::Dice {
public:
    void push(int v) { script_.push_back(v); }
    void push(std::initializer_list<int> vs) { script_.insert(script_.end(), vs); }
    void reseed() override { ++reseeds_; }
    int roll(int n) override;
    size_t left() const { return script_.size(); }
    void clear() { script_.clear(); }
    // When set, an empty script rolls this instead of throwing (for long random runs).
    std::unique_ptr<tk::Dice> fallback;
    std::vector<int> asked;   // the n of every roll, in order
    int reseeds_ = 0;

private:
    std::deque<int> script_;
};

struct OutOfRolls : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct MediaEvent {
    std::string player;   // "MM1" or "MM2"
    std::string file;     // the path given ("" stops); empty when only the count changed
    int count;            // the repeat count at that moment
    bool countOnly;
};

struct BoxEvent {
    std::string text, title;
    bool answer;
};

class HeadlessPlatform : public tk::Platform {
public:
    explicit HeadlessPlatform(std::string dir);

    std::int64_t nowMs() override { return now_; }
    tk::Dice& dice() override { return dice_; }
    bool askYesNo(const std::string& text, const std::string& title) override;
    void mediaFileChanged(tk::Control& player) override;
    void mediaCountChanged(tk::Control& player) override;
    std::shared_ptr<const tk::Image> loadPicture(const std::string& path) override;
    const std::string& programDir() const override { return dir_; }
    void quit() override { quitRequested = true; }
    bool quitRequested = false;

    ScriptedDice& scripted() { return dice_; }
    void answerBox(bool yes) { answers_.push_back(yes); }
    // Answers a box when no scripted answer is left (for long random runs).
    std::function<bool()> autoAnswer;

    // Moves the clock on and fires every timer that falls due, in order.
    void advance(tk::Form& form, std::int64_t ms);

    // Pictures are not decoded unless asked: tests look at the names.
    bool decodePictures = false;

    std::vector<MediaEvent> media;
    std::vector<BoxEvent> boxes;
    // The file names (after the directory) last given to each player.
    std::string lastFile(const std::string& player) const;

private:
    std::string dir_;
    std::int64_t now_ = 1000;
    ScriptedDice dice_;
    std::deque<bool> answers_;
};

// Clicks a control by name and index as a player would: refused (false) when it or a
// container is hidden or disabled.
bool Click(tk::Form& form, const std::string& name, int index = -1);
// Presses a list row (a second press within the double-click time is a double click).
bool PressRow(tk::Form& form, const std::string& name, int row);
bool ClickMenu(tk::Form& form, const std::string& name);

}  // namespace hl
