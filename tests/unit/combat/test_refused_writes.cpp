// A disk that fills in the middle of a fight: every step of the fight that cannot write
// its record is taken back whole, says so, and leaves the fight able to go on; once
// the disk has room again the fight plays on and nothing is counted twice.
#include <functional>

#include "../support/full_disk.h"
#include "../support/window_facts.h"
#include "fight_fixture.h"
#include "game/skillbuttons.h"

namespace {

using fightsupport::FightFixture;

// Every roll a 1: the blow connects, no critical, the monster's plain attack lands.
struct Ones : tk::Dice {
    int roll(int) override { return 1; }
    void reseed() override {}
};

constexpr const char* kRefusal = "The game file could not be written, so nothing was changed.";
constexpr int kGoblin = 2;
constexpr int kGruesomeCorpse = 24;

class RefusedWrites : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        platform.scripted().fallback = std::make_unique<Ones>();
    }

    // The player's turn, with these skill captions.
    void PlayersTurn(const char* skill) {
        Player([&](mg::GameRecord& r) {
            r.hitPercent = 30;
            r.evadePercent = 100;
            r.sp = 50;
            r.counters[mg::Gold] = 100;
        });
        g.lblSKILL(0).setCaption(skill);
        g.lblMODE.setCaption("FIGHT");
        for (int i = 0; i <= 9; ++i) g.lblWALK(i).setEnabled(i == 3);   // as an encounter leaves them
        mg::RefreshSkillButtons(g);
    }

    // The monster's turn is due: the state the hand-over timers leave.
    void MonstersTurn(const char* mode) {
        g.lblMODE.setCaption(mode);
        g.tmrENEMY.setEnabled(true);
    }

    bool FightCanGoOn() const {
        for (const tk::Control* t : {&g.tmrDAMAGE, &g.tmrENEMY, &g.tmrPLAYERHIT, &g.tmrSTALL})
            if (t->enabled()) return true;
        for (int i = 0; i <= 7; ++i)
            if (g.lblSKILL(i).shown() && g.lblSKILL(i).enabled()) return true;
        return false;
    }
};

TEST_F(RefusedWrites, EachStepOfAFightTakesItselfBackAndTheFightGoesOnOnceThereIsRoom) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> act;        // run while nothing can be written
        std::function<void()> playsOn;    // run once there is room again, and checked
    };
    const Case cases[] = {
        {"the monster's hit",
         [&] {
             Monster(kGoblin);
             MonstersTurn("WAITING");
         },
         [&] { platform.advance(g.form, 2000); },
         [&] {
             platform.advance(g.form, 2000);
             EXPECT_LT(Hp(), 10000);
             EXPECT_TRUE(g.tmrPLAYERHIT.enabled());
             EXPECT_EQ(g.lblHP(0).caption(), std::to_string(Hp()));
         }},
        {"the Gruesome Corpse's drain",
         [&] {
             Monster(kGruesomeCorpse, [](mg::MonsterRecord& m) { m.hp = 100; });
             MonstersTurn("WAITING");
             platform.scripted().push(80);   // its special: the drain
         },
         [&] { platform.advance(g.form, 2000); },
         [&] {
             platform.scripted().push(80);
             platform.advance(g.form, 2000);
             EXPECT_EQ(MonsterNow().hp, mg::RecordValue(142));
             EXPECT_LT(Hp(), 10000);
         }},
        {"the kill",
         [&] {
             Monster(kGoblin, [](mg::MonsterRecord& m) { m.hp = 0; });
             MonstersTurn("GOLD");
         },
         [&] { platform.advance(g.form, 2000); },
         [&] {
             platform.advance(g.form, 2000);
             EXPECT_EQ(Words(), "Goblin is killed!");
             EXPECT_EQ(Record().counters[mg::KillCount], 1);
             EXPECT_TRUE(g.picGETITEM.visible());
         }},
        {"a blow",
         [&] {
             Monster(kGoblin, [](mg::MonsterRecord& m) { m.hp = 50; });
             PlayersTurn("Punch");
         },
         [&] { mg::lblSKILL_Click(g, 0); },
         [&] {
             mg::lblSKILL_Click(g, 0);
             EXPECT_TRUE(g.tmrDAMAGE.enabled());
             EXPECT_LT(MonsterNow().hp.num(), 50);
             EXPECT_EQ(Record().counters[mg::AttackCount], 1);   // the refused blow is not counted
             EXPECT_EQ(Record().counters[mg::ConnectCount], 1);
         }},
        {"a theft",
         [&] {
             Monster(kGoblin, [](mg::MonsterRecord& m) { m.gold = 30; });
             PlayersTurn("Steal");
         },
         [&] { mg::lblSKILL_Click(g, 0); },
         [&] {
             mg::lblSKILL_Click(g, 0);
             EXPECT_EQ(Record().counters[mg::Gold], 130);   // stolen once
             EXPECT_EQ(MonsterNow().gold, mg::RecordValue(0));
             EXPECT_EQ(g.lblGOLD.caption(), "130");
         }},
        {"a heal in a fight",
         [&] {
             Monster(kGoblin);
             Player([](mg::GameRecord& r) { r.hp = 20; });
             PlayersTurn("Heal");
         },
         [&] { mg::lblSKILL_Click(g, 0); },
         [&] {
             mg::lblSKILL_Click(g, 0);
             EXPECT_GT(Hp(), 20);
             EXPECT_TRUE(g.tmrDAMAGE.enabled());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        g.lblWORDS.setCaption("");
        const std::string record = FileBytes("gamefile");
        const std::string monster = FileBytes("MFILE");
        const auto window = testsupport::WindowFacts(g, {"lblWORDS"});
        {
            testsupport::FullDisk full(0);
            c.act();
        }
        EXPECT_EQ(Words(), kRefusal);
        EXPECT_EQ(Sound(), "badmove3.wav");
        EXPECT_EQ(testsupport::FactsDiff(window, testsupport::WindowFacts(g, {"lblWORDS"})), "");
        EXPECT_EQ(FileBytes("gamefile"), record);
        EXPECT_EQ(FileBytes("MFILE"), monster);
        EXPECT_TRUE(FightCanGoOn());

        c.playsOn();
        EXPECT_NE(Words(), kRefusal);
        platform.scripted().clear();
        g.tmrDAMAGE.setEnabled(false);
        g.tmrENEMY.setEnabled(false);
        g.tmrPLAYERHIT.setEnabled(false);
        g.tmrSTALL.setEnabled(false);
        g.picGETITEM.setVisible(false);
        WriteRecord([&] {
            mg::GameRecord r = Record();
            r.hp = 10000;
            r.counters[mg::AttackCount] = r.counters[mg::ConnectCount] = r.counters[mg::KillCount] = 0;
            return r;
        }());
    }
}

TEST_F(RefusedWrites, BothFilesOfABlowAreWrittenOrNeither) {
    // Room for the monster's short line but not for the record: the blow must not leave
    // the monster hurt while the record says nothing happened.
    Monster(kGoblin, [](mg::MonsterRecord& m) { m.hp = 50; });
    PlayersTurn("Punch");
    const std::string monster = FileBytes("MFILE");
    ASSERT_LT(monster.size(), 200u);
    {
        testsupport::FullDisk full(200);
        mg::lblSKILL_Click(g, 0);
    }
    EXPECT_EQ(Words(), kRefusal);
    EXPECT_EQ(FileBytes("MFILE"), monster);
}

// A click on RUN while a blow still shows, or while the monster's side of the turn runs,
// changes nothing: the fight ends exactly as it would have without it.
TEST_F(RefusedWrites, RunIsNotTakenWhileABlowShows) {
    struct Case {
        const char* what;
        const char* skill;
        int monsterHp;
        int playerHp;
    };
    const Case cases[] = {
        {"a blow that leaves the monster alive", "Punch", 50, 10000},
        {"a killing blow", "Punch", 1, 10000},
        {"a heal", "Heal", 50, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string record[2], monster[2];
        std::map<std::string, std::string> window[2];
        const mg::GameRecord start = Record();
        for (int clickRun = 0; clickRun <= 1; ++clickRun) {
            Monster(kGoblin, [&](mg::MonsterRecord& m) { m.hp = c.monsterHp; });
            WriteRecord(start);
            Player([&](mg::GameRecord& r) { r.hp = c.playerHp; });
            PlayersTurn(c.skill);
            g.picGETITEM.setVisible(false);
            ASSERT_TRUE(g.lblWALK(10).shown() && g.lblWALK(10).enabled());
            ASSERT_TRUE(Click("lblSKILL", 0));
            platform.advance(g.form, 40);
            if (clickRun) Click("lblWALK", 10);
            platform.advance(g.form, 5);
            if (clickRun) Click("lblWALK", 10);
            platform.advance(g.form, 100 + 2000 + 100 + 2000 - 45);
            record[clickRun] = FileBytes("gamefile");
            monster[clickRun] = FileBytes("MFILE");
            window[clickRun] = testsupport::WindowFacts(g);
        }
        EXPECT_EQ(record[1], record[0]);
        EXPECT_EQ(monster[1], monster[0]);
        EXPECT_EQ(testsupport::FactsDiff(window[0], window[1]), "");
        EXPECT_FALSE(g.lblWALK(0).enabled() && g.lblMODE.caption() == "FIGHT");
        WriteRecord(start);
    }
}

}  // namespace
