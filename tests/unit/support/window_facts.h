// What the player can see and click on the window, control by control, to tell whether
// an event left the window as it found it.
#pragma once

#include <map>
#include <set>
#include <string>

#include "game/game.h"
#include "toolkit/control.h"

namespace testsupport {

// One line per control ("lblHP(0)" -> its caption, visibility, state, picture, rows and
// colour); a timer gives only whether it is running. Media players are left out, and
// so are the controls named in `except`.
inline std::map<std::string, std::string> WindowFacts(const mg::Game& g, const std::set<std::string>& except = {}) {
    std::map<std::string, std::string> facts;
    for (const auto& up : g.form.controls()) {
        const tk::Control& c = *up;
        if (c.kind() == tk::Kind::MediaPlayer) continue;
        const std::string key = c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
        if (except.count(key)) continue;
        if (c.kind() == tk::Kind::Timer) {
            facts[key] = c.enabled() ? "running" : "stopped";
            continue;
        }
        std::string f = c.caption() + "|" + (c.visible() ? "shown" : "hidden") + "|" +
                        (c.enabled() ? "enabled" : "disabled") + "|" + c.picturePath() + "|" + c.tag() + "|" +
                        std::to_string(c.foreColor()) + "|" + std::to_string(c.listIndex()) + "|" +
                        (c.checked() ? "checked" : "");
        for (const std::string& row : c.rows()) f += "|" + row;
        facts[key] = f;
    }
    return facts;
}

// The differences between two takes of the window, for a readable failure.
inline std::string FactsDiff(const std::map<std::string, std::string>& a,
                             const std::map<std::string, std::string>& b) {
    std::string out;
    for (const auto& [k, v] : a) {
        auto it = b.find(k);
        if (it == b.end()) out += k + " gone\n";
        else if (it->second != v) out += k + ": " + v + "  ->  " + it->second + "\n";
    }
    return out;
}

}  // namespace testsupport
