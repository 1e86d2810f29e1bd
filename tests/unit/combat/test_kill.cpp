// The kill: the dead monster's last turn, the rewards, and what it leaves on the floor.
#include "fight_fixture.h"

namespace {

using fightsupport::FightFixture;

// Adds to the fight fixture a way to put a monster already struck to zero hit points into the
// monster file, ready for its dead turn.
class Kill : public FightFixture {
protected:
    // The monster of a MonsterNumber, struck dead.
    void DeadMonster(int number, const char* name = nullptr) {
        // Zero hit points make the monster's next turn its dead turn; a given name replaces the
        // record's own, as "Slime" does for monster 1 below, where no reward rule knows the name.
        Monster(number, [&](mg::MonsterRecord& m) {
            m.hp = 0;
            if (name) m.name = name;
        });
        // This is the caption the blow's timer leaves after a killing blow, as the first test
        // shows, so each test starts where a real kill would leave the fight.
        g.lblMODE.setCaption("GOLD");
    }
};

// On its dead turn it takes four rolls: the three named here, then the loot roll last.
constexpr int kShellMonster = 4;   // Bite 9: the dead turn rolls violent, evasion, d4

// Runs the kill through the timers as play would: the blow's timer sees zero hit points within 100
// ms and shows the gold screen, then the monster's timer, within two seconds, runs the dead turn
// and the rewards.
TEST_F(Kill, AnOrdinaryMonsterIsKilledThroughTheTurnTimers) {
    Player([](mg::GameRecord& r) {
        r.exp = 40;
        r.counters[mg::KillCount] = 6;
    });
    // The plain Monster call keeps the mode at "FIGHT" for the blow's timer, where DeadMonster
    // would already set "GOLD".
    Monster(kShellMonster, [](mg::MonsterRecord& m) { m.hp = 0; });
    // These stances, spells and disabled moves are set so the kill can be seen to clear them.
    g.lblIP.setCaption("SHIELD");
    g.lblRP.setCaption("IW");
    g.lblWORDS.setCaption("Ash hits the Shell Monster!");
    g.lblSPELL(0).setVisible(true);
    g.lblSPELL(1).setVisible(true);
    for (int i = 0; i <= 10; ++i) g.lblWALK(i).setEnabled(false);
    g.lblMODE.setCaption("FIGHT");
    g.tmrDAMAGE.setEnabled(true);
    platform.advance(g.form, 100);
    EXPECT_EQ(g.lblMODE.caption(), "GOLD");
    EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "2.bmp");

    // Three rolls for the dead attack, then 70 for the loot, which gives the second tier (see the
    // next test).
    platform.scripted().push({1, 1, 1, 70});
    platform.advance(g.form, 2000);
    EXPECT_EQ(platform.scripted().left(), 0u);
    EXPECT_EQ(Words(), "Shell Monster is killed!");
    EXPECT_EQ(g.lblMODE.caption(), "GOLD1");
    EXPECT_TRUE(g.picGETITEM.visible());
    EXPECT_EQ(testsupport::PictureFile(g.picGETITEM), "getshirt.bmp");
    // Six kills before, so this one makes 7.
    EXPECT_EQ(g.mnuKills.caption(), "Kills:         7");
    // The Shell Monster's experience takes 40 to 47.
    EXPECT_EQ(g.lblEQ(23).caption(), "47");
    // With neither invisibility nor mouse form on, the kill puts "N" and "" back over the stance
    // words.
    EXPECT_EQ(g.lblIP.caption(), "N");
    EXPECT_EQ(g.lblRP.caption(), "");
    EXPECT_FALSE(g.picINVIS.visible());
    EXPECT_FALSE(g.lblSPELL(0).visible());
    EXPECT_FALSE(g.lblSPELL(1).visible());
    for (int i = 0; i <= 10; ++i) EXPECT_TRUE(g.lblWALK(i).enabled()) << i;
    EXPECT_FALSE(g.lblWALK(10).visible());

    const mg::GameRecord r = Record();
    EXPECT_EQ(r.exp.num(), 47);
    EXPECT_EQ(r.counters[mg::KillCount], 7);
    EXPECT_EQ(r.hp.num(), 10000);   // the dead hit nobody
    EXPECT_FALSE(g.tmrENEMY.enabled());
    EXPECT_FALSE(g.tmrSTALL.enabled());
    EXPECT_FALSE(g.tmrPLAYERHIT.enabled());
    EXPECT_EQ(MonsterNow().hp, mg::RecordValue(0));
}

// In these cases rolls 1 to 69 give gold, 70 to 85 the first tier, 86 to 94 the second, 95 alone
// the third, and 96 to 100 the second again; the gold's picture changes between rooms 274 and 275.
TEST_F(Kill, TheLootRollChoosesTheTierAndItsPicture) {
    struct Case {
        int room;
        int roll;
        const char* mode;
        const char* picture;
    };
    const Case cases[] = {
        {100, 1, "GOLD", "picgetgold.bmp"},    {100, 69, "GOLD", "picgetgold.bmp"},
        {100, 70, "GOLD1", "getshirt.bmp"},    {100, 85, "GOLD1", "getshirt.bmp"},
        {100, 86, "GOLD2", "gethelmet.bmp"},   {100, 94, "GOLD2", "gethelmet.bmp"},
        {100, 95, "GOLD3", "getshield.bmp"},   {100, 96, "GOLD2", "gethelmet.bmp"},
        {100, 100, "GOLD2", "gethelmet.bmp"},  {274, 69, "GOLD", "picgetgold.bmp"},
        {275, 69, "GOLD", "getgreygold.bmp"},  {290, 70, "GOLD1", "getshirt.bmp"},
    };
    // Each case places the player again and makes a new dead monster, because the previous kill
    // has ended the fight.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.roll) + " in room " + std::to_string(c.room));
        Place(c.room, "E");
        DeadMonster(kShellMonster);
        Turn({1, 1, 1, c.roll});
        EXPECT_EQ(g.lblMODE.caption(), c.mode);
        EXPECT_EQ(testsupport::PictureFile(g.picGETITEM), c.picture);
    }
}

// Here the first tier's picture changes with ForestGoldTaken: 0 shows the shirt and 1 the axe.
TEST_F(Kill, TheGruesomeCorpsesFirstTierFollowsTheForestGold) {
    for (const int taken : {0, 1}) {
        Player([&](mg::GameRecord& r) { r.counters[mg::ForestGoldTaken] = static_cast<std::int16_t>(taken); });
        DeadMonster(24);
        // Five rolls: the corpse's special-attack roll of 1 keeps it to its claw, three for the
        // attack, and 85 for the loot.
        Turn({1, 1, 1, 1, 85});
        EXPECT_EQ(g.lblMODE.caption(), "GOLD1");
        EXPECT_EQ(testsupport::PictureFile(g.picGETITEM), taken ? "getaxeG.bmp" : "getshirtG.bmp");
    }
}

// A boss's reward does not change with the loot roll; its kill sets its own flag, and the music
// goes back to the cave or the map music according to the room, but only when music is on.
TEST_F(Kill, ABossLeavesItsOwnRewardOnEveryRollAndTheMusicComesBack) {
    struct Case {
        int number;
        int room;
        int flag;
        const char* mode;
        const char* picture;
        const char* music;
    };
    const Case cases[] = {
        {99, 139, mg::DragonKilled, "GOLD", "getgreygold.bmp", "cavemusic.mid"},
        {100, 146, mg::GoblinKingKilled, "GOLD1", "getstaff.bmp", "cavemusic.mid"},
        {98, 234, mg::SquasherCommanderKilled, "GOLD1", "getsword2.bmp", "cavemusic.mid"},
        {97, 273, mg::CorporalBrickboneKilled, "GOLD1", "gethammer3.bmp", "cavemusic.mid"},
        {100, 46, mg::GoblinKingKilled, "GOLD1", "getstaff.bmp", "Mapmusic.mid"},
    };
    for (const Case& c : cases) {
        for (const int roll : {1, 70, 95}) {
            for (const bool music : {true, false}) {
                SCOPED_TRACE(std::to_string(c.number) + " on " + std::to_string(roll) + (music ? " with" : " without") +
                             " music");
                // All four boss flags are cleared first so the sum below counts only this kill.
                Player([](mg::GameRecord& r) {
                    for (int f : {mg::DragonKilled, mg::GoblinKingKilled, mg::SquasherCommanderKilled,
                                  mg::CorporalBrickboneKilled})
                        r.counters[f] = 0;
                });
                g.mnuMusic.setChecked(music);
                // The fight music stands in MM2 so the check can show whether the kill changed it.
                g.MM2.setFileName(g.path("fightmusic.mid"));
                Place(c.room, "E");
                DeadMonster(c.number);
                Turn({1, 1, 1, 1, roll});   // the boss's ordinary attack, then the loot roll
                EXPECT_EQ(g.lblMODE.caption(), c.mode);
                EXPECT_EQ(testsupport::PictureFile(g.picGETITEM), c.picture);
                const mg::GameRecord r = Record();
                EXPECT_EQ(r.counters[c.flag], 1);
                // Exactly one boss flag is set by any boss kill.
                EXPECT_EQ(r.counters[mg::DragonKilled] + r.counters[mg::GoblinKingKilled] +
                              r.counters[mg::SquasherCommanderKilled] + r.counters[mg::CorporalBrickboneKilled],
                          1);
                EXPECT_EQ(platform.lastFile("MM2"), music ? c.music : "fightmusic.mid");
            }
        }
    }
}

// Room 280 would give the grey gold picture to the Shell Monster, but these monsters leave the
// plain gold bag even on the third tier's roll of 95.
TEST_F(Kill, AGoldOnlyMonsterAndAnUnknownOneLeaveTheBagWhateverTheRollAndRoom) {
    struct Case {
        int number;
        const char* name;   // nullptr: the monster's own
        bool special;       // it rolls for its special attack first
    };
    const Case cases[] = {
        {1, nullptr, false},  {9, nullptr, false}, {25, nullptr, false}, {12, nullptr, true}, {13, nullptr, true},
        {18, nullptr, true},  {17, nullptr, true}, {16, nullptr, false}, {1, "Slime", false},
    };
    Place(280, "E");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : mg::MonsterOfNumber(c.number).name.str());
        DeadMonster(c.number, c.name);
        platform.scripted().clear();
        // Monsters with a special attack roll for it first; 1 keeps them to the ordinary attack.
        if (c.special) platform.scripted().push(1);
        platform.scripted().push({1, 1, 1, 95});
        mg::tmrENEMY_Timer(g);
        EXPECT_EQ(platform.scripted().left(), 0u);
        EXPECT_EQ(g.lblMODE.caption(), "GOLD");
        EXPECT_EQ(testsupport::PictureFile(g.picGETITEM), "picgetgold.bmp");
        // The last eleven characters are checked so the test holds for any monster name.
        EXPECT_EQ(Words().substr(Words().size() - 11), " is killed!");
    }
}

// 32767 is the largest 16-bit counter: 32766 rises to it and 32767 stays there.
TEST_F(Kill, TheKillCountStopsAt32767) {
    for (const int before : {32766, 32767}) {
        Player([&](mg::GameRecord& r) { r.counters[mg::KillCount] = static_cast<std::int16_t>(before); });
        DeadMonster(kShellMonster);
        Turn({1, 1, 1, 1});
        EXPECT_EQ(Record().counters[mg::KillCount], 32767);
        EXPECT_EQ(g.mnuKills.caption(), "Kills:         32767");
    }
}

// A save may hold Exp at the record's limit, and a monster file any experience: the
// kill's sum stops at the limit and the kill goes on as any other.
TEST_F(Kill, ExperienceStopsAtTheRecordsLimit) {
    // The cases reach the limit from just at it, from under it by a sum that passes it, and from a
    // monster whose experience alone is the limit.
    const struct {
        long long before, monsterExp;
    } cases[] = {{2147483647, 7}, {2147483600, 1000}, {5, 2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Player([&](mg::GameRecord& r) {
            r.exp = c.before;
            r.counters[mg::KillCount] = 6;
        });
        Monster(kShellMonster, [&](mg::MonsterRecord& m) {
            m.hp = 0;
            m.exp = c.monsterExp;
        });
        // The monster is written with the plain Monster call to change its experience, so the mode
        // DeadMonster would set is set here.
        g.lblMODE.setCaption("GOLD");
        Turn({1, 1, 1, 70});
        EXPECT_EQ(Words(), "Shell Monster is killed!");
        EXPECT_EQ(g.lblMODE.caption(), "GOLD1");
        EXPECT_TRUE(g.picGETITEM.visible());
        EXPECT_EQ(g.lblEQ(23).caption(), "2147483647");
        const mg::GameRecord r = Record();
        EXPECT_EQ(r.exp.num(), 2147483647);
        EXPECT_EQ(r.counters[mg::KillCount], 7);
    }
}

// The kill puts back the words and overlay of invisibility and mouse form when their counters say
// they are on, whatever stance words the fight left; the invisibility's steps come back into
// lblIPcount.
TEST_F(Kill, AnEffectThatBeganBeforeTheFightShowsItsWordAgain) {
    struct Case {
        bool invisible, mouse;
        const char* ip;
        const char* rp;
        const char* overlay;   // "" hidden
    };
    const Case cases[] = {
        {false, false, "N", "", ""},
        {true, false, "Y", "", "Maleinvis.bmp"},
        {false, true, "N", "Y", "Ratform.bmp"},
        {true, true, "Y", "Y", "invisrat.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + c.rp);
        Player([&](mg::GameRecord& r) {
            r.counters[mg::InvisibleOn] = c.invisible;
            r.counters[mg::InvisibleSteps] = 12;
            r.counters[mg::MouseFormOn] = c.mouse;
            r.counters[mg::MouseFormSteps] = 7;
        });
        // Stance words and an empty overlay and count, so each case shows what the kill writes.
        g.lblIP.setCaption("BUBBLE");
        g.lblRP.setCaption("BARRIER");
        g.picINVIS.setVisible(false);
        g.lblIPcount.setCaption("");
        DeadMonster(kShellMonster);
        Turn({1, 1, 1, 1});
        EXPECT_EQ(g.lblIP.caption(), c.ip);
        EXPECT_EQ(g.lblRP.caption(), c.rp);
        // An empty overlay name means the picture must stay hidden.
        EXPECT_EQ(g.picINVIS.visible(), *c.overlay != '\0');
        if (*c.overlay) {
            EXPECT_EQ(testsupport::PictureFile(g.picINVIS), c.overlay);
        }
        EXPECT_EQ(g.lblIPcount.caption(), c.invisible ? "12" : "");
    }
}

// The dead Wizard still rolls its special and the Indigo Shield's return, yet no hit points are
// lost and no sound is played.
TEST_F(Kill, TheDeadMonstersTurnTakesNothingYetIndigoStillGivesSp) {
    g.lblEQ(11).setCaption("Indigo Shield");
    g.lblWORDS.setCaption("");
    DeadMonster(11);
    // Thirty chooses the Freeze; the first 1 and the 4 after the three attack rolls are the
    // shield's return, and the last 1 is the loot roll.
    Turn({30, 1, 1, 1, 1, 4, 1});   // the Wizard's Freeze, 1 + 4 SP, then the loot roll
    EXPECT_EQ(Words(), "Wizard is killed!");
    EXPECT_EQ(Sound(), "");
    const mg::GameRecord r = Record();
    EXPECT_EQ(r.hp.num(), 10000);
    // SP goes from 5 to 10 with the shield's 1 + 4.
    EXPECT_EQ(r.sp.num(), 10);
    EXPECT_EQ(r.exp.num(), 46);
}

}  // namespace
