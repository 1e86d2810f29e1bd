// A new game standing somewhere in the world, ready to step.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "toolkit/files.h"
#include "toolkit/text.h"
#include "world/step.h"
#include "world/views.h"

namespace stepsupport {

// Each test starts on a fresh game with the media log and message line emptied, so only what the
// test's own calls show or play is seen.
class StepFixture : public testsupport::GameFixture {
protected:
    void SetUp() override {
        NewGame("Daxon", true);
        platform.media.clear();
        g.lblWORDS.setCaption("");
    }

    std::string Registers() const {
        return g.lblN.caption() + "," + g.lblS.caption() + "," + g.lblE.caption() + "," + g.lblW.caption();
    }
    int Room() const { return static_cast<int>(tk::ValInt(g.lblROOM.caption())); }

    // Reads the record file, lets the callback change the copy and writes it back whole, so fields
    // the callback leaves alone keep their values in the file.
    template <class F>
    void Edit(F change) {
        mg::GameRecord r = Record();
        change(r);
        WriteRecord(r);
    }

    // Raw bytes, compared before and after a step to tell whether the file's content changed.
    std::string FileBytes(const std::string& name = "gamefile") const {
        std::string bytes;
        tk::ReadWholeFile(dir.file(name), bytes);
        return bytes;
    }

    // The file names given to a player since the last clear, in order.
    std::vector<std::string> Given(const std::string& player) const {
        std::vector<std::string> out;
        for (const hl::MediaEvent& e : platform.media) {
            // Count-only events are skipped, and an empty file name is kept as "" so a stop stays
            // in its place in the order.
            if (e.player != player || e.countOnly) continue;
            out.push_back(e.file.empty() ? "" : std::filesystem::path(e.file).filename().string());
        }
        return out;
    }
};

}  // namespace stepsupport
