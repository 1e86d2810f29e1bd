// A whole fight in the real window, paced by its own timers: the Dragon comes, is
// struck down with the mouse, and its gold is picked up from the floor.
#include <filesystem>

#include "../unit/support/place.h"
#include "play_fixture.h"

namespace {

struct FightWindow : e2e::PlayWindow {
    // Stands the player in a room of the first cave level, as a walk there leaves it.
    void StandIn(int room, const char* facing) {
        app->game().form.window().setCaption("Cave of Evil Level 1");
        testsupport::StandIn(app->game(), room, facing);
    }
};

std::string PictureOf(const tk::Control& c) { return std::filesystem::path(c.picturePath()).filename().string(); }

TEST_F(FightWindow, TheDragonIsFoughtKilledAndItsGoldPickedUp) {
    mg::Game& g = app->game();
    // A hero who can face it: the Dragon's breath cannot kill him, and his blade fells
    // it in two or three blows (200 + 1 to 200, less its armour of 6).
    mg::GameRecord r = Record();
    r.hp = 30000;
    r.maxHp = 30000;
    r.hitPercent = 300;
    r.weaponDamage = 200;
    r.damageBonus = 0;
    r.skillButtonNames[0] = "Slash";
    WriteRecord(r);
    g.lblSKILL(0).setCaption("Slash");
    const int goldBefore = r.counters[mg::Gold];

    StandIn(139, "W");   // the Dragon's door ahead
    Press(g.lblWALK(0));
    ASSERT_EQ(g.lblWORDS.caption(), "Here comes a Dragon!");
    ASSERT_EQ(PictureOf(g.picSCREEN), "Dragon.bmp");

    // Strike whenever the turn is the player's, until the Dragon is dead. Its turn and
    // the player's next one follow a blow within seconds.
    std::int64_t lastMove = app->platform().nowMs();
    int blows = 0;
    bool sawItsTurn = false;
    while (g.lblMODE.caption().rfind("GOLD", 0) != 0) {
        ASSERT_LT(app->platform().nowMs() - lastMove, 30000) << "the fight stood still";
        if (g.lblSKILL(0).enabled() && g.lblMODE.caption() == "FIGHT" && !g.tmrDAMAGE.enabled()) {
            ASSERT_LT(blows++, 10) << "the Dragon does not fall";
            Press(g.lblSKILL(0));
            lastMove = app->platform().nowMs();
        } else {
            app->step(50);
        }
        sawItsTurn = sawItsTurn || g.lblMODE.caption() == "WAITING";
    }
    ASSERT_EQ(g.lblMODE.caption(), "GOLD");
    EXPECT_TRUE(sawItsTurn);
    EXPECT_LT(Record().hp.num(), 30000);   // the Dragon bit, clawed or breathed fire
    const auto bare = Pixels(g.picGETITEM);
    // The Dragon's last turn is played out, and the kill follows it.
    const std::int64_t killed = app->platform().nowMs();
    while (g.tmrENEMY.enabled()) {
        ASSERT_LT(app->platform().nowMs() - killed, 30000) << "the Dragon's last turn never came";
        app->step(50);
    }
    EXPECT_EQ(g.lblWORDS.caption(), "Dragon is killed!");
    EXPECT_EQ(g.lblMODE.caption(), "GOLD");
    EXPECT_EQ(PictureOf(g.picSCREEN), "202.bmp");
    ASSERT_TRUE(g.picGETITEM.visible());
    EXPECT_EQ(PictureOf(g.picGETITEM), "getgreygold.bmp");
    EXPECT_NE(Pixels(g.picGETITEM), bare);   // the gold lies on the floor
    EXPECT_EQ(Record().counters[mg::DragonKilled], 1);
    EXPECT_EQ(Record().counters[mg::KillCount], 1);

    Press(g.picGETITEM);
    EXPECT_FALSE(g.picGETITEM.visible());
    EXPECT_EQ(g.lblMODE.caption(), "NO");
    const int gold = Record().counters[mg::Gold];
    EXPECT_GE(gold, goldBefore + 1);
    EXPECT_LE(gold, goldBefore + 1340);
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon got " + std::to_string(gold - goldBefore) + " gold pieces from the bag!");

    // A beaten Dragon never comes again.
    StandIn(139, "W");
    Press(g.lblWALK(0));
    EXPECT_EQ(g.lblMODE.caption(), "NO");
    EXPECT_NE(g.lblWORDS.caption(), "Here comes a Dragon!");
}

}  // namespace
