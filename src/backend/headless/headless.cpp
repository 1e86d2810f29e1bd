/*
 * Implements the test backend: scripted rolls and box answers, a log of boxes and media changes,
 * and a virtual clock that fires the form's timers. The free helpers find a control by name and
 * hand the press to the form, throwing std::out_of_range when the name is unknown.
 */
#include "backend/headless/headless.h"

#include "toolkit/image.h"

namespace hl {

// n is logged first, so asked also holds a roll that falls back or throws; a scripted value
// outside 1 to n throws rather than being clamped.
int ScriptedDice::roll(int n) {
    asked.push_back(n);
    if (script_.empty()) {
        if (fallback) return fallback->roll(n);
        throw OutOfRolls("a roll of 1 to " + std::to_string(n) + " found no scripted value left");
    }
    int v = script_.front();
    script_.pop_front();
    if (v < 1 || v > n)
        throw OutOfRolls("scripted roll " + std::to_string(v) + " is outside 1 to " + std::to_string(n));
    return v;
}

HeadlessPlatform::HeadlessPlatform(std::string dir) : dir_(std::move(dir)) {}

// Queued answers win; autoAnswer is asked only once the queue is empty.
bool HeadlessPlatform::askYesNo(const std::string& text, const std::string& title) {
    if (answers_.empty() && autoAnswer) {
        bool a = autoAnswer();
        boxes.push_back({text, title, a});
        return a;
    }
    if (answers_.empty()) throw std::runtime_error("a Yes/No box was shown with no scripted answer: " + text);
    bool a = answers_.front();
    answers_.pop_front();
    boxes.push_back({text, title, a});
    return a;
}

void HeadlessPlatform::mediaFileChanged(tk::Control& player) {
    media.push_back({player.name(), player.fileName(), player.playCount(), false});
}

void HeadlessPlatform::mediaCountChanged(tk::Control& player) {
    media.push_back({player.name(), player.fileName(), player.playCount(), true});
}

std::shared_ptr<const tk::Image> HeadlessPlatform::loadPicture(const std::string& path) {
    if (!decodePictures) return nullptr;
    return tk::LoadBmpFile(path);
}

// Searches newest first and skips count-only entries, then returns the part after the last slash
// or backslash, or "" when the player never got a file.
std::string HeadlessPlatform::lastFile(const std::string& player) const {
    for (auto it = media.rbegin(); it != media.rend(); ++it) {
        if (it->player != player || it->countOnly) continue;
        std::string f = it->file;
        auto slash = f.find_last_of("/\\");
        return slash == std::string::npos ? f : f.substr(slash + 1);
    }
    return "";
}

// Each timer fires at its own due time: from 1000, advancing 500 with one timer due at 1200 fires
// it at 1200 and ends at 1500. A due time already past fires at the current time, so the clock
// never goes back.
void HeadlessPlatform::advance(tk::Form& form, std::int64_t ms) {
    std::int64_t end = now_ + ms;
    for (;;) {
        std::int64_t due = form.nextTimerDue();
        if (due < 0 || due > end) break;
        if (due > now_) now_ = due;
        form.fireDueTimers(now_);
    }
    now_ = end;
}

bool Click(tk::Form& form, const std::string& name, int index) {
    tk::Control* c = form.find(name, index);
    if (!c) throw std::out_of_range("no control " + name + "(" + std::to_string(index) + ")");
    return form.click(*c);
}

bool PressRow(tk::Form& form, const std::string& name, int row) {
    tk::Control* c = form.find(name);
    if (!c) throw std::out_of_range("no list " + name);
    return form.pressListRow(*c, row);
}

bool ClickMenu(tk::Form& form, const std::string& name) {
    tk::Control* c = form.find(name);
    if (!c) throw std::out_of_range("no menu item " + name);
    return form.clickMenu(*c);
}

}  // namespace hl
