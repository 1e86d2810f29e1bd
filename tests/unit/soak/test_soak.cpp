// Long random play: random clicks on whatever can be clicked, random waits for the
// timers and random answers to the box, restarting the program whenever it quits.
// After every click the record parses, the window's registers hold sound values, no
// item comes or goes but by a click that gives, takes or uses one, HP and SP stay
// within their maximums, and a fight never waits with no timer to go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "backend/headless/headless.h"
#include "game/game.h"
#include "combat/combat.h"
#include "game/record.h"
#include "items/itemtables.h"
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

// A timer of a fight is running.
bool AnyTimer(mg::Game& g) {
    return g.tmrDAMAGE.enabled() || g.tmrENEMY.enabled() || g.tmrPLAYERHIT.enabled() || g.tmrSTALL.enabled();
}

// No command, skill, list or timer can move the game on: the player is dead.
bool OnlyTheMenuIsLeft(mg::Game& g) {
    if (g.lblMODE.caption() == "CREATE" || g.lstBUY.shown() || g.lstSTEAL.shown()) return false;
    for (int i = 0; i <= 10; ++i)
        if (g.lblWALK(i).active()) return false;
    for (int i = 0; i <= 7; ++i)
        if (g.lblSKILL(i).active()) return false;
    return !AnyTimer(g);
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

// Every item the character owns, worn or carried, by name and count. The arrows a bow
// fills the left hand with come and go with the bow and are not counted.
using Items = std::map<std::string, int>;
Items ItemsOf(const mg::GameRecord& r) {
    Items out;
    for (const std::string& item : r.backpack)
        if (!item.empty()) ++out[item];
    for (const mg::RecordValue* worn : {&r.rightHandItem, &r.bodyItem, &r.leftHandItem, &r.headItem})
        if (!worn->str().empty() && worn->str() != mg::kArrows) ++out[worn->str()];
    return out;
}

// How many items a click may add and take away, from the control, its caption and the
// offer list's mode before the click: buying, stealing and picking up add one;
// selling, giving and dropping take one; a drink uses one and Fix turns one into
// another; a new or loaded game starts afresh. Wearing, walking and the timers of a
// fight neither add nor take any.
struct Allowed {
    int added = 0, removed = 0;
    bool any = false;
};
Allowed AllowedChange(const tk::Control& c, const std::string& listMode) {
    const std::string& name = c.name();
    if (name == "cmbCREATE") return {0, 0, true};
    if (name == "lstBUY") return listMode == "N" ? Allowed{1, 0} : Allowed{0, 1};
    if (name == "lstSTEAL" || name == "picGETITEM") return {1, 0};
    if (name == "lblSKILL" && c.caption() == "Drink") return {0, 1};
    if (name == "lblSKILL" && c.caption() == "Fix") return {1, 1};
    return {};
}

void CheckItems(const Items& before, const Items& after, const Allowed& allowed) {
    if (allowed.any) return;
    int added = 0, removed = 0;
    for (const auto& [name, n] : after) added += std::max(0, n - (before.count(name) ? before.at(name) : 0));
    for (const auto& [name, n] : before) removed += std::max(0, n - (after.count(name) ? after.at(name) : 0));
    EXPECT_LE(added, allowed.added) << "an item came from nowhere";
    EXPECT_LE(removed, allowed.removed) << "an item was lost";
}

// The record file as it stands: nullopt when there is none or it does not parse (then
// the reason is in `result`).
struct RecordRead {
    mg::RecordResult result;
    std::optional<mg::GameRecord> record;
};
RecordRead ReadRecord(const std::string& dir) {
    RecordRead out;
    mg::GameRecord r;
    out.result = mg::ReadGameRecord(dir + "/gamefile", r);
    if (out.result) out.record = std::move(r);
    return out;
}

void CheckInvariants(Program& p, const std::string& dir, const RecordRead& read, int step, const std::string& what) {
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
    // Only a death leaves nothing but the menu to click.
    if (g.lblMODE.caption() != "CREATE" && OnlyTheMenuIsLeft(g)) {
        ASSERT_TRUE(g.picINVIS.shown() && std::filesystem::path(g.picINVIS.picturePath()).filename() == "rip.bmp")
            << "the game is stuck: nothing but the menu can be clicked";
    }
    // Between the timers of a fight, the monster fought lives, and a dead one's gold or
    // loot lies on the floor.
    const bool timing = AnyTimer(g);
    if (!timing && g.lblMODE.caption().rfind("GOLD", 0) == 0) {
        ASSERT_TRUE(g.picGETITEM.shown()) << "the loot is not shown";
    }
    if (!timing && g.lblMODE.caption() == "FIGHT") {
        mg::MonsterRecord m;
        ASSERT_TRUE(mg::ReadMonsterRecord(g, m));
        ASSERT_GT(m.hp.num(), 0) << "a dead monster is still fought";
    }
    // No walking away from a fight: not on the player's turn, not while the monster's
    // turn is due, and not while any step of the turn is pending.
    if (g.lblMODE.caption() == "FIGHT" || g.lblMODE.caption() == "WAITING" || AnyTimer(g)) {
        for (int i = 0; i <= 2; ++i)
            ASSERT_FALSE(g.lblWALK(i).enabled()) << g.lblWALK(i).caption() << " is enabled in a fight";
    }
    // A fight that waits always has a timer to carry it on, unless the player is dead.
    if (g.lblMODE.caption() == "WAITING" && g.lblHP(0).caption() != "0") {
        ASSERT_TRUE(AnyTimer(g)) << "the fight waits with no timer pending";
    }
    if (!tk::FileExists(dir + "/gamefile")) return;
    ASSERT_TRUE(read.result) << read.result.reason;
    const mg::GameRecord& r = *read.record;
    ASSERT_LE(r.hp.num(), r.maxHp.num());
    ASSERT_GE(r.sp.num(), 0);
    ASSERT_LE(r.sp.num(), r.maxSp.num());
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
    int restarts = 0, fights = 0, sheets = 0, shops = 0;
    // The record as the last click left it (or as the program started on it).
    std::optional<mg::GameRecord> last = ReadRecord(dir).record;
    for (int step = 0; step < kClicks; ++step) {
        mg::Game& g = program->game;
        // The application needs a name other than "Name" now and then.
        if (g.Text1.shown() && rng() % 20 == 0) g.Text1.setText(rng() % 2 ? "Soak" : "Name");
        // Walking is favoured so that play goes deep into the caves; quitting is rare,
        // except when nothing but the menu is left (after a death). A control array
        // counts as one target, so that the many labels of the equipment screen do not
        // crowd out the rest of the window.
        std::map<std::string, std::vector<tk::Control*>> targets;
        std::vector<tk::Control*> walking;
        const bool onlyMenu = OnlyTheMenuIsLeft(g);
        for (const auto& c : g.form.controls()) {
            // Controls that answer no click are tried only one time in ten, so that play
            // moves on.
            if (!Clickable(*c) || (!c->onClick && !c->onDblClick && rng() % 10 != 0)) continue;
            if (c->name() == "mnurestart" && rng() % 3000 != 0 && !onlyMenu) continue;
            targets[c->name()].push_back(c.get());
            if (c->name() == "lblWALK" && c->index() <= 2) walking.push_back(c.get());
        }
        if (!walking.empty() && rng() % 10 < 6) targets = {{"lblWALK", walking}};
        std::string what = "nothing";
        Allowed allowed;
        if (!targets.empty()) {
            const auto& group = std::next(targets.begin(), static_cast<long>(rng() % targets.size()))->second;
            tk::Control& c = *group[rng() % group.size()];
            allowed = AllowedChange(c, g.lblSELL.caption());
            what = c.name() + "(" + std::to_string(c.index()) + ")";
            if (c.kind() == tk::Kind::ListBox) {
                // A row is pressed once, or twice as a double-click.
                const int row = c.listCount() > 0 ? static_cast<int>(rng() % c.listCount()) : -1;
                if (row >= 0) g.form.pressListRow(c, row);
                if (row >= 0 && rng() % 2 && c.shown()) g.form.pressListRow(c, row);
            } else if (c.kind() == tk::Kind::MenuItem) {
                g.form.clickMenu(c);
            } else {
                g.form.click(c);
            }
        }
        // Sometimes wait long enough for the fight timers, sometimes click again at once
        // or within the moment a blow shows, as a hasty player does.
        const int wait[] = {0, 0, 3, 40, 50, 150, 250, 2100, 4500};
        program->platform.advance(g.form, wait[rng() % std::size(wait)]);
        RecordRead now = ReadRecord(dir);
        CheckInvariants(*program, dir, now, step, what);
        if (last && now.record) {
            SCOPED_TRACE("click " + std::to_string(step) + " on " + what);
            CheckItems(ItemsOf(*last), ItemsOf(*now.record), allowed);
        }
        last = std::move(now.record);
        if (HasFailure()) break;
        fights += g.lblMODE.caption() == "FIGHT";
        sheets += g.picEQScreen.visible();
        shops += g.lstBUY.visible() && g.lblSELL.caption() == "N";
        if (program->platform.quitRequested) {
            program.reset();
            program = std::make_unique<Program>(dir, rng);
            last = ReadRecord(dir).record;   // the new program may have rewritten it
            ++restarts;
        }
    }
    std::filesystem::remove_all(dir);
    RecordProperty("restarts", restarts);
    // The random play goes everywhere a player goes: into fights, onto the equipment
    // screen and into the shops.
    EXPECT_GT(fights, 0);
    EXPECT_GT(sheets, 0);
    EXPECT_GT(shops, 0);
    std::printf("soak: %d clicks in a fight, %d on the equipment screen, %d in a shop, %d restarts\n", fights, sheets,
                shops, restarts);
}

}  // namespace
