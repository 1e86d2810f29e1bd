// A disk that fills in the middle of a fight: every step of the fight that cannot write
// its record is taken back whole, says so, and leaves the fight able to go on; once
// the disk has room again the fight plays on and nothing is counted twice.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "../support/file_faults.h"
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
constexpr const char* kWrittenInPart = "The game's files were written only in part, so play stops.";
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

// The record and the monster file of a blow change together. The write is made to fail
// at each of its steps in turn, the rename of the second file after the first one held
// included: both files keep their old bytes, the refusal says that nothing changed, the
// fight can go on, and no other name is left in the directory.
TEST_F(RefusedWrites, BothFilesOfABlowAreWrittenOrNeither) {
    struct Case {
        const char* what;
        std::set<int> writes, renames;
    };
    const Case cases[] = {
        {"the first file cannot be written", {1}, {}},
        {"the second file cannot be written", {2}, {}},
        {"the first rename fails", {}, {1}},
        {"the second rename fails after the first held", {}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Monster(kGoblin, [](mg::MonsterRecord& m) { m.hp = 50; });
        PlayersTurn("Punch");
        g.lblWORDS.setCaption("");
        const std::string record = FileBytes("gamefile");
        const std::string monster = FileBytes("MFILE");
        const std::string names = testsupport::NamesIn(dir.path());
        const auto window = testsupport::WindowFacts(g, {"lblWORDS"});
        {
            testsupport::FileFaults fs;
            fs.failWrites = c.writes;
            fs.failRenames = c.renames;
            mg::lblSKILL_Click(g, 0);
        }
        EXPECT_EQ(Words(), kRefusal);
        EXPECT_EQ(Sound(), "badmove3.wav");
        EXPECT_EQ(FileBytes("gamefile"), record);
        EXPECT_EQ(FileBytes("MFILE"), monster);
        EXPECT_EQ(testsupport::NamesIn(dir.path()), names);
        EXPECT_EQ(testsupport::FactsDiff(window, testsupport::WindowFacts(g, {"lblWORDS"})), "");
        EXPECT_TRUE(FightCanGoOn());
    }

    // The same blow with nothing failing is the one write of the two files that the
    // cases above broke up.
    testsupport::FileFaults fs;
    mg::lblSKILL_Click(g, 0);
    EXPECT_EQ(fs.writes, 2);
    EXPECT_EQ(fs.renames, 2);
    EXPECT_LT(MonsterNow().hp.num(), 50);
    EXPECT_EQ(Record().counters[mg::AttackCount], 1);
}

// The rare write that is neither: the record was replaced, the monster file's rename
// failed, and the record could not be put back. The files now disagree, so the window
// does not say that nothing changed: it says what happened, and play stops there, so
// that no blow, hit or kill is counted a second time on top of the half-written one.
TEST_F(RefusedWrites, AWriteLeftInPartSaysSoAndStopsPlay) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a blow",
         [&] {
             Monster(kGoblin, [](mg::MonsterRecord& m) { m.hp = 50; });
             PlayersTurn("Punch");
         },
         [&] { mg::lblSKILL_Click(g, 0); }},
        {"the Gruesome Corpse's drain",
         [&] {
             Monster(kGruesomeCorpse, [](mg::MonsterRecord& m) { m.hp = 100; });
             MonstersTurn("WAITING");
             platform.scripted().push(80);   // its special: the drain
         },
         [&] { platform.advance(g.form, 2000); }},
        {"a kill on the Gruesome Corpse's drain",
         [&] {
             Monster(kGruesomeCorpse, [](mg::MonsterRecord& m) { m.hp = 0; });
             MonstersTurn("GOLD");
             platform.scripted().push(80);
         },
         [&] { platform.advance(g.form, 2000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        g.lblWORDS.setCaption("");
        const std::string record = FileBytes("gamefile");
        const std::string monster = FileBytes("MFILE");
        const std::string names = testsupport::NamesIn(dir.path());
        {
            testsupport::FileFaults fs;
            fs.failRenames = {2, 3};   // the monster file's rename, then the record's put-back
            c.act();
            ASSERT_EQ(fs.renames, 3) << "the record and the monster file were not written together";
        }
        EXPECT_EQ(Words(), kWrittenInPart);
        EXPECT_EQ(Sound(), "badmove3.wav");
        EXPECT_NE(FileBytes("gamefile"), record) << "the record holds the new bytes";
        EXPECT_EQ(FileBytes("MFILE"), monster);
        EXPECT_EQ(testsupport::NamesIn(dir.path()), names) << "a temporary file was left behind";

        // Only the menus are left: no timer runs, and no click plays on.
        EXPECT_FALSE(FightCanGoOn());
        for (int i = 0; i <= 10; ++i) EXPECT_FALSE(g.lblWALK(i).enabled()) << i;
        for (const tk::Control* ctl : {&g.picEQScreen, &g.picGETITEM, &g.picSCREEN2, &g.lstBUY})
            EXPECT_FALSE(ctl->enabled()) << ctl->name();
        EXPECT_TRUE(g.mnurestart.enabled());
        const std::string after = FileBytes("gamefile");
        platform.advance(g.form, 10000);
        EXPECT_FALSE(Click("lblSKILL", 0));
        EXPECT_FALSE(Click("lblWALK", 10));
        EXPECT_EQ(FileBytes("gamefile"), after);
        EXPECT_EQ(FileBytes("MFILE"), monster);
        EXPECT_EQ(Words(), kWrittenInPart);

        // The next case starts from a fight that can go on.
        platform.scripted().clear();
        g.lblWORDS.setCaption("");
        for (int i = 0; i <= 10; ++i) g.lblWALK(i).setEnabled(true);
        for (tk::Control* ctl : {&g.picEQScreen, &g.picGETITEM, &g.picSCREEN2, &g.lstBUY}) ctl->setEnabled(true);
        g.picGETITEM.setVisible(false);
        WriteRecord([&] {
            mg::GameRecord r = Record();
            r.hp = 10000;
            return r;
        }());
    }
}

// A click on RUN while a blow still shows, or while the monster's side of the turn runs,
// changes nothing: the fight ends exactly as it would have without it. When the turn
// has come back, RUN is there and escapes, on the rage turn that ends a Focus too.
TEST_F(RefusedWrites, RunIsNotTakenWhileABlowShowsAndEscapesOnThePlayersTurn) {
    struct Case {
        const char* what;
        const char* skill;
        int monsterHp;
        int playerHp;
        int monsterTurns;    // the monster's turns before the turn comes back (a kill is one)
        const char* words;   // the message line then
    };
    const Case cases[] = {
        {"a blow that leaves the monster alive", "Punch", 50, 10000, 1, "Ash's turn!"},
        {"a killing blow", "Punch", 1, 10000, 1, "Goblin is killed!"},
        {"a heal", "Heal", 50, 20, 1, "Ash's turn!"},
        {"Focus, the two stalled turns, then the rage turn", "Focus", 50, 10000, 3, "Ash is full of rage!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool killed = c.monsterHp == 1;
        std::string record[2], monster[2];
        std::map<std::string, std::string> window[2];
        const mg::GameRecord start = Record();
        for (int clickRun = 0; clickRun <= 1; ++clickRun) {
            Monster(kGoblin, [&](mg::MonsterRecord& m) { m.hp = c.monsterHp; });
            WriteRecord(start);
            Player([&](mg::GameRecord& r) { r.hp = c.playerHp; });
            g.lblIP.setCaption("N");
            PlayersTurn(c.skill);
            g.picGETITEM.setVisible(false);
            ASSERT_TRUE(g.lblWALK(10).shown() && g.lblWALK(10).enabled());
            ASSERT_TRUE(Click("lblSKILL", 0));
            platform.advance(g.form, 40);
            if (clickRun) Click("lblWALK", 10);
            platform.advance(g.form, 5);
            if (clickRun) Click("lblWALK", 10);
            // Every quarter of a second until the turn comes back, a hasty player clicks
            // RUN again wherever it shows.
            for (int left = 100 + 4100 * c.monsterTurns - 45; left > 0;) {
                const int step = std::min(left, 250);
                platform.advance(g.form, step);
                left -= step;
                if (clickRun && left > 0) Click("lblWALK", 10);
            }
            ASSERT_FALSE(mg::FightTimerPending(g));
            EXPECT_EQ(Words(), c.words);
            record[clickRun] = FileBytes("gamefile");
            monster[clickRun] = FileBytes("MFILE");
            window[clickRun] = testsupport::WindowFacts(g);
        }
        EXPECT_EQ(record[1], record[0]);
        EXPECT_EQ(monster[1], monster[0]);
        EXPECT_EQ(testsupport::FactsDiff(window[0], window[1]), "");
        EXPECT_FALSE(g.lblWALK(0).enabled() && g.lblMODE.caption() == "FIGHT");
        if (!killed) {
            // The player's turn: RUN shows, can be clicked, and escapes (every roll a 1).
            EXPECT_EQ(g.lblMODE.caption(), "FIGHT");
            ASSERT_TRUE(g.lblWALK(10).shown() && g.lblWALK(10).enabled());
            ASSERT_TRUE(Click("lblWALK", 10));
            EXPECT_EQ(Words(), "Ash ran away from the Goblin");
            EXPECT_EQ(g.lblMODE.caption(), "NO");
            EXPECT_FALSE(g.lblWALK(10).visible());
            EXPECT_FALSE(mg::FightTimerPending(g));
        }
        WriteRecord(start);
    }
}

// A turn forfeited on the rage turn (the backpack looked through) gives the monster its
// turn; the turn comes back full of rage again, and RUN works on it as well.
TEST_F(RefusedWrites, RunWorksOnARageTurnAfterAForfeitedOne) {
    Monster(kGoblin, [](mg::MonsterRecord& m) { m.hp = 50; });
    PlayersTurn("Punch");
    g.lblIP.setCaption("FOCUS");
    mg::RefreshSkillButtons(g);
    ASSERT_TRUE(Click("lblWALK", 3));   // STUFF
    ASSERT_TRUE(Click("lblWALK", 3));   // EXIT
    EXPECT_EQ(Words(), "You forfeit your turn for looking through your backpack.");
    EXPECT_FALSE(g.lblWALK(10).shown());
    platform.advance(g.form, 2000 + 100 + 2000);
    EXPECT_EQ(Words(), "Ash is full of rage!");
    ASSERT_TRUE(g.lblWALK(10).shown() && g.lblWALK(10).enabled());
    ASSERT_TRUE(Click("lblWALK", 10));
    EXPECT_EQ(Words(), "Ash ran away from the Goblin");
}

// The sheet opened on the player's turn covers the message line, and RUN stays beside
// it: every sentence the fight then gives the message line shows on the sheet's line.
TEST_F(RefusedWrites, TheOpenSheetShowsEverySentenceTheFightGives) {
    auto openSheet = [&](const char* monster, int hp) {
        g.picEQScreen.setVisible(false);   // closed as the turn before left it
        g.lblWALK(3).setCaption("STUFF");
        Monster(kGruesomeCorpse, [&](mg::MonsterRecord& m) {
            m.name = monster;
            m.hp = hp;
        });
        PlayersTurn("Punch");
        ASSERT_TRUE(Click("lblWALK", 3));   // STUFF
        ASSERT_TRUE(g.picEQScreen.visible());
        ASSERT_TRUE(g.lblWALK(10).shown() && g.lblWALK(10).enabled());
    };
    auto expectOnSheet = [&](const std::string& words) {
        EXPECT_EQ(Words(), words);
        EXPECT_TRUE(g.lblEQWORDS.shown());
        EXPECT_EQ(g.lblEQWORDS.caption(), words);
    };

    {
        SCOPED_TRACE("RUN fails, and the monster's turn follows");
        openSheet("Goblin King", 100);   // a boss cannot be fled
        ASSERT_TRUE(Click("lblWALK", 10));
        expectOnSheet("Couldn't Run!");
        platform.advance(g.form, 2000);
        EXPECT_TRUE(Words().starts_with("Goblin King ")) << Words();
        expectOnSheet(Words());
        platform.advance(g.form, 4000);
        expectOnSheet("Ash's turn!");
    }
    {
        SCOPED_TRACE("RUN escapes");
        openSheet("Gruesome Corpse", 100);
        ASSERT_TRUE(Click("lblWALK", 10));   // every roll a 1
        expectOnSheet("Ash ran away from the Gruesome Corpse");
    }
    {
        SCOPED_TRACE("RUN fails, and the drain's write is left in part");
        openSheet("Gruesome Corpse", 100);
        Player([](mg::GameRecord& r) { r.evadePercent = 0; });
        platform.scripted().push(100);   // the escape roll
        ASSERT_TRUE(Click("lblWALK", 10));
        expectOnSheet("Couldn't Run!");
        platform.scripted().push(80);   // its special: the drain
        testsupport::FileFaults fs;
        fs.failRenames = {2, 3};   // the monster file's rename, then the record's put-back
        platform.advance(g.form, 2000);
        ASSERT_EQ(fs.renames, 3);
        expectOnSheet(kWrittenInPart);
    }
}

// "MFILE" cannot be read when the blow's picture ends, and is back a moment later: the
// blow holds until the file can be read, and the fight then goes on exactly as the same
// fight where the file was never missing.
TEST_F(RefusedWrites, AMonsterFileMissingWhenTheBlowEndsHoldsTheFightAndLosesNothing) {
    struct Case {
        const char* what;
        int monsterHp;
    };
    const Case cases[] = {
        {"a blow that leaves the monster alive", 50},
        {"a killing blow", 1},
    };
    const std::string file = dir.file("MFILE"), away = dir.file("MFILE.away");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string record[2], monster[2];
        std::map<std::string, std::string> window[2][3];
        const mg::GameRecord start = Record();
        tk::Form::Snapshot fightStart;
        for (int missing = 0; missing <= 1; ++missing) {
            SCOPED_TRACE(missing ? "the file missing for a moment" : "the file never missing");
            Monster(kGoblin, [&](mg::MonsterRecord& m) { m.hp = c.monsterHp; });
            WriteRecord(start);
            PlayersTurn("Punch");
            g.lblSKILL(2).setCaption("Heal");   // a peace-time skill, lit again after a kill
            g.picGETITEM.setVisible(false);
            // Both fights begin from the same window (the score menus and the loot
            // picture keep what the first fight left).
            if (missing) g.form.restore(fightStart);
            else fightStart = g.form.snapshot();
            ASSERT_TRUE(Click("lblSKILL", 0));
            ASSERT_EQ(testsupport::PictureFile(g.picSCREEN), "Goblinhit.bmp");
            if (missing) {
                std::filesystem::rename(file, away);
                const std::size_t sounds = platform.media.size();
                const std::string blow = Words();
                const std::string waits = blow + "\r\nThe monster's file cannot be used: the fight waits for it.";
                platform.advance(g.form, 100);   // the blow's picture would end here
                EXPECT_EQ(Words(), waits);
                EXPECT_EQ(Sound(), "badmove3.wav");
                EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "Goblinhit.bmp");
                EXPECT_EQ(g.lblMODE.caption(), "FIGHT");
                EXPECT_TRUE(g.tmrDAMAGE.enabled());
                EXPECT_FALSE(g.tmrENEMY.enabled());
                // Nothing to click while it waits: no second blow, no escape.
                for (int i = 0; i <= 7; ++i) EXPECT_FALSE(Click("lblSKILL", i));
                EXPECT_FALSE(Click("lblWALK", 10));
                platform.advance(g.form, 250);   // still missing: the blow still shows
                EXPECT_EQ(testsupport::PictureFile(g.picSCREEN), "Goblinhit.bmp");
                EXPECT_EQ(Words(), waits);
                EXPECT_EQ(platform.media.size(), sounds + 1);   // the wait is said once
                std::filesystem::rename(away, file);
            }
            // From the moment the blow's picture ends, the two fights run alike, the
            // message line included.
            for (int ms = 0; g.tmrDAMAGE.enabled(); ms += 10) {
                ASSERT_LT(ms, 1000);
                platform.advance(g.form, 10);
            }
            window[missing][0] = testsupport::WindowFacts(g);
            platform.advance(g.form, 2000);   // the monster's turn, or the kill
            window[missing][1] = testsupport::WindowFacts(g);
            platform.advance(g.form, 100 + 2000);   // the turn comes back
            ASSERT_FALSE(mg::FightTimerPending(g));
            window[missing][2] = testsupport::WindowFacts(g);
            record[missing] = FileBytes("gamefile");
            monster[missing] = FileBytes("MFILE");
        }
        const char* moments[] = {"the blow's picture ended", "the monster's turn", "the turn back"};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(testsupport::FactsDiff(window[0][i], window[1][i]), "") << moments[i];
        EXPECT_EQ(record[1], record[0]);
        EXPECT_EQ(monster[1], monster[0]);
        EXPECT_FALSE(std::filesystem::exists(away));
        WriteRecord(start);
    }
}

}  // namespace
