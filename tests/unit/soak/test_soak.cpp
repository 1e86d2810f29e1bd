// Long random play: random clicks on whatever can be clicked, random waits for the
// timers and random answers to the box, restarting the program whenever it quits.
// After every click the record parses and the window's registers hold sound values.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <set>

#include "backend/headless/headless.h"
#include "game/game.h"
#include "game/record.h"
#include "shell/shell.h"
#include "toolkit/files.h"
#include "toolkit/text.h"
#include "world/maps.h"

namespace {

constexpr std::uint64_t kSeed = 20261212;
constexpr int kClicks = 30000;

std::string SoakDir() {
    // A memory file system keeps tens of thousands of whole-file rewrites quick.
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::filesystem::path dir = base / ("mossgrave-soak-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

bool Clickable(const tk::Control& c) {
    switch (c.kind()) {
    case tk::Kind::Label:
    case tk::Kind::PictureBox:
    case tk::Kind::CheckBox:
    case tk::Kind::OptionButton:
    case tk::Kind::CommandButton:
    case tk::Kind::Image:
    case tk::Kind::ListBox:
        return c.shown() && c.active();
    case tk::Kind::MenuItem:
        return c.visible() && c.enabled() && c.parent()->enabled();
    default:
        return false;
    }
}

struct Program {
    explicit Program(const std::string& dir, std::mt19937_64& rng) : platform(dir), game(platform) {
        platform.scripted().fallback = std::make_unique<tk::ClockDice>(rng());
        platform.autoAnswer = [&rng] { return rng() % 2 == 0; };
        mg::Form_Load(game);
        mg::BindEvents(game);
    }
    hl::HeadlessPlatform platform;
    mg::Game game;
};

void CheckInvariants(Program& p, const std::string& dir, int step, const std::string& what) {
    mg::Game& g = p.game;
    SCOPED_TRACE("click " + std::to_string(step) + " on " + what);
    static const std::set<std::string> modes = {"CREATE", "NO", "FIGHT", "WAITING", "GOLD", "GOLD1", "GOLD2", "GOLD3"};
    ASSERT_TRUE(modes.count(g.lblMODE.caption())) << g.lblMODE.caption();
    const std::string& dir1 = g.lblDIR.caption();
    ASSERT_TRUE(dir1 == "N" || dir1 == "S" || dir1 == "E" || dir1 == "W") << dir1;
    const long long room = tk::ValInt(g.lblROOM.caption());
    ASSERT_EQ(tk::Str(room), g.lblROOM.caption());
    ASSERT_TRUE(mg::UpperMap().hasRoom(static_cast<int>(room)) || mg::LowerMap().hasRoom(static_cast<int>(room))) << room;
    for (tk::Control* v : {&g.lblN, &g.lblS, &g.lblE, &g.lblW}) {
        long long code = tk::ValInt(v->caption());
        ASSERT_EQ(tk::Str(code), v->caption());
        ASSERT_TRUE((code >= 1 && code <= 40) || code == 99 || (code >= 100 && code <= 105) || (code >= 201 && code <= 219))
            << code;
    }
    const std::string file = dir + "/gamefile";
    if (!tk::FileExists(file)) return;
    mg::GameRecord r;
    mg::RecordResult res = mg::ReadGameRecord(file, r);
    ASSERT_TRUE(res) << res.reason;
    ASSERT_GE(r.counters[mg::Gold], 0);
    ASSERT_LE(r.counters[mg::Gold], 30000);
    bool gap = false;
    for (const std::string& item : r.backpack) {
        if (item.empty()) gap = true;
        else ASSERT_FALSE(gap) << "the backpack is not packed";
    }
}

TEST(Soak, RandomPlayNeverBreaksTheGame) {
    const std::string dir = SoakDir();
    std::mt19937_64 rng(kSeed);
    auto program = std::make_unique<Program>(dir, rng);
    int restarts = 0;
    for (int step = 0; step < kClicks; ++step) {
        mg::Game& g = program->game;
        // The application needs a name other than "Name" now and then.
        if (g.Text1.shown() && rng() % 20 == 0) g.Text1.setText(rng() % 2 ? "Soak" : "Name");
        // Walking is favoured so that play goes deep into the caves; quitting is rare.
        std::vector<tk::Control*> targets, walking;
        for (const auto& c : g.form.controls()) {
            if (!Clickable(*c)) continue;
            if (c->name() == "mnurestart" && rng() % 3000 != 0) continue;
            targets.push_back(c.get());
            if (c->name() == "lblWALK" && c->index() <= 2) walking.push_back(c.get());
        }
        if (!walking.empty() && rng() % 10 < 6) targets = walking;
        std::string what = "nothing";
        if (!targets.empty()) {
            tk::Control& c = *targets[rng() % targets.size()];
            what = c.name() + "(" + std::to_string(c.index()) + ")";
            if (c.kind() == tk::Kind::ListBox) {
                if (c.listCount() > 0) g.form.pressListRow(c, static_cast<int>(rng() % c.listCount()));
            } else if (c.kind() == tk::Kind::MenuItem) {
                g.form.clickMenu(c);
            } else {
                g.form.click(c);
            }
        }
        // Sometimes wait long enough for the fight timers, sometimes click again at once.
        const int wait[] = {0, 0, 50, 150, 250, 2100, 4500};
        program->platform.advance(g.form, wait[rng() % 7]);
        CheckInvariants(*program, dir, step, what);
        if (HasFatalFailure()) break;
        if (program->platform.quitRequested) {
            program.reset();
            program = std::make_unique<Program>(dir, rng);
            ++restarts;
        }
    }
    std::filesystem::remove_all(dir);
    RecordProperty("restarts", restarts);
}

}  // namespace
