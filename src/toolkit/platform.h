// What the game needs of the machine it runs on: the clock, the dice, the Yes/No box,
// the two media players, picture loading and the program directory. A backend
// provides one; the game never knows which.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/dice.h"

namespace tk {

class Control;
struct Image;

class Platform {
public:
    virtual ~Platform() = default;

    // Milliseconds on a monotonic clock.
    virtual std::int64_t nowMs() = 0;

    virtual Dice& dice() = 0;

    // The modal Yes/No box: no icon, Yes the default. True for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;

    // A media player was given a file ("" stops it) or a repeat count.
    virtual void mediaFileChanged(Control& player) = 0;
    virtual void mediaCountChanged(Control& player) = 0;

    // A timer was enabled, restarted or stopped; the loop may need to wake earlier.
    virtual void timersChanged() {}

    // A picture file by its full path; null when it is missing or unreadable.
    virtual std::shared_ptr<const Image> loadPicture(const std::string& path) = 0;

    // Ends the program: the window closes and the event loop stops.
    virtual void quit() = 0;

    // The directory of the executable, where every game file lives.
    virtual const std::string& programDir() const = 0;

    // The full path of a file of the program directory. Names are matched without
    // regard to letter case; a name no file has yet keeps the case it was given.
    std::string path(const std::string& name) const;
};

}  // namespace tk
