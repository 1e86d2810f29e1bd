// A new game in the real window, on a directory of its own so that its record files
// stay out of the build; the generated pictures and sounds are linked in.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <memory>
#include <vector>

#include "e2e_util.h"
#include "game/record.h"

namespace e2e {

struct PlayWindow : ::testing::Test {
    TempDir tmp;
    std::unique_ptr<sdlb::App> app;

    void SetUp() override {
        for (const auto& f : std::filesystem::directory_iterator(MG_GAME_DIR))
            if (f.is_regular_file()) std::filesystem::create_symlink(f.path(), tmp.path + "/" + f.path().filename().string());
        app = std::make_unique<sdlb::App>(tmp.path);
        ASSERT_TRUE(app->ok());
        app->step(0);
        mg::Game& g = app->game();
        Press(g.chkLIKE(4));
        Press(g.chkLIKE(1));
        g.Text1.setText("Daxon");
        ASSERT_TRUE(StepUntil(*app, [&] { return !g.tmrCREATE.enabled(); }, 10000))
            << "the boxes' skills were never shown";
        Press(g.cmbCREATE(0));
        ASSERT_EQ(g.lblMODE.caption(), "NO");
    }

    // A click with the mouse in the middle of a control.
    void Press(const tk::Control& c) {
        const SDL_Point p = Centre(app->windowRect(c));
        ClickAt(*app, p.x, p.y);
    }

    mg::GameRecord Record() {
        mg::GameRecord r;
        EXPECT_TRUE(mg::ReadGameRecord(tmp.path + "/gamefile", r));
        return r;
    }
    void WriteRecord(const mg::GameRecord& r) { ASSERT_TRUE(mg::WriteGameRecord(tmp.path + "/gamefile", r)); }

    // Scrolls the row into sight and presses it twice, as a player does.
    void DoubleClickRow(tk::Control& list, const std::string& text) {
        const auto& rows = list.rows();
        const auto it = std::find(rows.begin(), rows.end(), text);
        ASSERT_NE(it, rows.end()) << text;
        const int row = static_cast<int>(it - rows.begin());
        list.setTopIndex(row);
        app->step(0);
        const SDL_Rect r = app->windowRect(list);
        const int rowH = list.rowHeightTwips() / 15;
        const int y = r.y + 2 + (row - list.topIndex()) * rowH + rowH / 2;
        e2e::DoubleClickAt(*app, r.x + 20, y);
        ASSERT_EQ(list.text(), text);
    }

    // The pixels of a control's place, as a player sees them.
    std::vector<std::uint32_t> Pixels(const tk::Control& c) {
        app->render();
        return PixelsOf(*app, app->windowRect(c));
    }
};

}  // namespace e2e
