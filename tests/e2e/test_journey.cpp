// A short journey in the real window, with the mouse alone and the game's own dice:
// along the forest path into the town, a dagger bought and worn with the portrait
// showing it, down into the Cave of Evil, and fights fought until one leaves a bag of
// gold, which is taken.
#include <algorithm>
#include <filesystem>

#include "../unit/support/route.h"
#include "game/backpack.h"
#include "play_fixture.h"
#include "toolkit/text.h"
#include "world/views.h"

namespace {

struct JourneyWindow : e2e::PlayWindow {
    mg::Game& g() { return app->game(); }
    int Room() { return static_cast<int>(tk::ValInt(g().lblROOM.caption())); }
    bool Looting() { return g().lblMODE.caption().rfind("GOLD", 0) == 0; }

    // Strikes whenever the turn is the player's until the monster is dead and its last
    // turn played out; what it leaves lies on the floor. The monster's turn and the
    // player's next one follow a blow within seconds.
    void FightToTheEnd() {
        std::int64_t lastMove = app->platform().nowMs();
        int blows = 0;
        while (app->platform().nowMs() - lastMove < 30000) {
            const bool dying = Looting() && g().tmrENEMY.enabled();
            if (Looting() && !dying) return;
            if (g().lblMODE.caption() == "FIGHT" && g().lblSKILL(0).active() && !g().tmrDAMAGE.enabled()) {
                ASSERT_LT(blows++, 10) << "the monster does not fall";
                Press(g().lblSKILL(0));
                lastMove = app->platform().nowMs();
            } else {
                app->step(50);
            }
        }
        FAIL() << "the fight stood still";
    }

    // One click of a walking button; a monster that comes instead is fought, what it
    // leaves is picked up, and the click is made again.
    void Walk(int button) {
        for (int tries = 0; tries < 10; ++tries) {
            Press(g().lblWALK(button));
            if (g().lblMODE.caption() != "FIGHT") return;
            FightToTheEnd();
            Press(g().picGETITEM);
        }
        FAIL() << "monsters kept coming";
    }

    void WalkTo(int room, char facing) {
        const auto route = testsupport::Route({Room(), g().lblDIR.caption()[0]}, [&](const testsupport::Place& p) {
            return p.room == room && p.facing == facing;
        });
        ASSERT_FALSE(route.empty());
        for (const testsupport::RouteStep& step : route) {
            Walk(step.click);
            ASSERT_EQ(Room(), step.to.room);
        }
    }
};

TEST_F(JourneyWindow, IntoTownToBuyAndWearADaggerThenDownToFightForGold) {
    // Many levels of training stand in here: a hero whom no monster near the town can
    // kill and whose every blow kills.
    mg::GameRecord r = Record();
    r.hp = 30000;
    r.maxHp = 30000;
    r.hitPercent = 300;
    r.damageBonus = 300;
    WriteRecord(r);

    WalkTo(1, 'S');
    EXPECT_EQ(g().form.window().caption(), "Mossgrave");

    WalkTo(2, 'E');
    ASSERT_EQ(g().form.window().caption(), "Mossgrave General Store");
    Press(g().lblWALK(9));   // BUY
    DoubleClickRow(g().lstBUY, "Dagger");
    EXPECT_EQ(g().lblUSE.caption(), "10 g");
    EXPECT_EQ(g().lblGOLD.caption(), tk::Str(r.counters[mg::Gold] - 10));
    Press(g().lblWALK(9));   // EXIT

    Press(g().lblWALK(3));   // STUFF
    const auto bareHand = Pixels(g().picWEP(0));
    const int row = 25 + mg::BackpackCount(Record()) - 1;
    ASSERT_EQ(g().lblEQ(row).caption(), "Dagger");
    Press(g().lblEQ(row));
    EXPECT_EQ(g().lblEQ(8).caption(), "Dagger");
    EXPECT_EQ(g().lblSKILL(0).caption(), "Stab");
    EXPECT_NE(Pixels(g().picWEP(0)), bareHand);   // the portrait holds the dagger
    EXPECT_EQ(Record().rightHandItem.str(), "Dagger");
    Press(g().lblWALK(3));   // EXIT

    WalkTo(47, 'E');
    EXPECT_EQ(g().lblWORDS.caption(), "Daxon has entered the Cave of Evil.");

    // Turning away and back, with a passage ahead, until a monster comes whose bag of
    // gold lies on the floor.
    bool gold = false;
    for (int clicks = 0; clicks < 400 && !gold; ++clicks) {
        Press(g().lblWALK(g().lblDIR.caption() == "E" ? 1 : 2));
        if (g().lblMODE.caption() != "FIGHT") continue;
        FightToTheEnd();
        ASSERT_TRUE(g().picGETITEM.visible());
        gold = g().lblMODE.caption() == "GOLD";
        if (gold) break;
        Press(g().picGETITEM);   // loot, taken along
    }
    ASSERT_TRUE(gold) << "no monster left gold";
    const auto floor = Pixels(g().picGETITEM);
    const int before = Record().counters[mg::Gold];
    Press(g().picGETITEM);
    EXPECT_FALSE(g().picGETITEM.visible());
    EXPECT_EQ(g().lblMODE.caption(), "NO");
    const int after = Record().counters[mg::Gold];
    EXPECT_GT(after, before);
    EXPECT_EQ(g().lblWORDS.caption(), "Daxon got " + std::to_string(after - before) + " gold pieces from the bag!");
    EXPECT_EQ(g().lblGOLD.caption(), tk::Str(after));
    EXPECT_NE(Pixels(g().picGETITEM), floor);
}

}  // namespace
