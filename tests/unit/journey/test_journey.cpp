// One whole journey through the game with the mouse alone: a new character walks the
// forest path into the town, shops, trains, rests, fights in the Cave of Evil, mends,
// sells, saves, starts the program again, kills a boss and at last dies. Every
// milestone is a row of one table: what is clicked, what the player then sees, and
// the numbers of the record that the milestone changes. The dice are scripted roll by
// roll, so the journey also proves which rolls each click draws.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "../support/route.h"
#include "combat/combat.h"
#include "game/backpack.h"
#include "toolkit/text.h"
#include "world/maps.h"
#include "world/views.h"

namespace {

using testsupport::PictureFile;

// What a player sees after a milestone; a null field is not looked at.
struct Sight {
    const char* words;
    const char* mode;
    const char* buttons;   // the captions of the command and skill buttons that can be clicked
    const char* picture;   // "control=file" of a picture it changed (or "label=caption")
    const char* area = nullptr;   // the window caption
};

class Journey : public ::testing::Test {
public:
    Journey() { Start(); }

    void Start() {
        program.reset();
        program = std::make_unique<testsupport::Program>(dir.path());
    }
    mg::Game& g() { return program->g; }
    hl::HeadlessPlatform& platform() { return program->platform; }

    mg::GameRecord Record() {
        mg::GameRecord r;
        mg::RecordResult res = mg::ReadGameRecord(dir.file("gamefile"), r);
        EXPECT_TRUE(res) << res.reason;
        return r;
    }
    // Stands in for hours of grinding the journey does not repeat: only what grinding
    // brings (gold, experience, levels and the skills learnt with them) is ever
    // written by hand.
    void Grind(const std::function<void(mg::GameRecord&)>& change) {
        mg::GameRecord r = Record();
        change(r);
        ASSERT_TRUE(mg::WriteGameRecord(dir.file("gamefile"), r));
    }

    void Click(const std::string& name, int index = -1) {
        ASSERT_TRUE(hl::Click(g().form, name, index)) << name << "(" << index << ") cannot be clicked";
    }
    void Rolls(std::initializer_list<int> rolls) { platform().scripted().push(rolls); }
    void Wait(int ms) { platform().advance(g().form, ms); }

    // Both presses of a double-click on the row with this text.
    void DoubleClick(const std::string& list, const std::string& text) {
        tk::Control& c = list == "lstBUY" ? g().lstBUY : g().lstSTEAL;
        int row = -1;
        for (int i = 0; i < c.listCount(); ++i)
            if (c.rows()[i] == text) row = i;
        ASSERT_GE(row, 0) << text << " is not on the list";
        ASSERT_TRUE(hl::PressRow(g().form, list, row));
        ASSERT_TRUE(hl::PressRow(g().form, list, row));
    }
    // Wears or holds a backpack item from the open equipment screen.
    void Wear(const std::string& item) {
        for (int i = 25; i <= 38; ++i)
            if (g().lblEQ(i).caption() == item) return Click("lblEQ", i);
        FAIL() << item << " is not carried";
    }

    // Walks to a room of the upper map by the fewest clicks, each past a quiet
    // encounter roll (and a lock roll that opens a locked door). A boss still waiting
    // in his room is walked around.
    void WalkTo(int goal, char facing = 0) {
        WalkUntil([&](int room, char f) { return room == goal && (!facing || f == facing); });
    }
    // The nearest place of the second cave area where a passage lies ahead, where
    // monsters come.
    void WalkToAPassage() {
        WalkUntil([](int room, char f) {
            const mg::ViewCodes v = mg::LookUpViewCodes(room);
            const int ahead = f == 'N' ? v.N : f == 'S' ? v.S : f == 'E' ? v.E : v.W;
            return room >= 123 && room <= 184 && room != 139 && room != 146 && ahead == 2;
        });
    }
    void WalkUntil(const std::function<bool(int, char)>& goal) {
        const mg::GameRecord rec = Record();
        const bool dragon = rec.counters[mg::DragonKilled] == 1, king = rec.counters[mg::GoblinKingKilled] == 1;
        const testsupport::Place start{static_cast<int>(tk::ValInt(g().lblROOM.caption())), g().lblDIR.caption()[0]};
        const auto route = testsupport::Route(
            start, [&](const testsupport::Place& p) { return goal(p.room, p.facing); },
            [&](int room) { return (room == 139 && !dragon) || (room == 146 && !king); }, true);
        ASSERT_FALSE(route.empty()) << "no way there";
        for (const testsupport::RouteStep& step : route) {
            const mg::RoomExit* e = mg::UpperMap().find(static_cast<int>(tk::ValInt(g().lblROOM.caption())), g().lblDIR.caption());
            Rolls({1});   // the encounter roll: nothing comes
            if (step.click == 0 && e && e->Kind == mg::ExitKind::LockedDoor) Rolls({1});   // the lock opens
            Click("lblWALK", step.click);
            ASSERT_EQ(platform().scripted().left(), 0u) << "a walk drew fewer rolls than scripted";
            ASSERT_EQ(g().lblROOM.caption(), tk::Str(step.to.room));
            ASSERT_EQ(g().lblDIR.caption(), std::string(1, step.to.facing));
        }
    }

    // One turn of a fight: the skill button's click on its rolls, the blow landing,
    // and the monster's turn on its rolls (the last turn of a dead monster ends in the
    // loot roll), until the turn comes back or the loot lies on the floor.
    void Turn(int skill, std::initializer_list<int> mine, std::initializer_list<int> its) {
        Rolls(mine);
        Click("lblSKILL", skill);
        Wait(100);
        ASSERT_EQ(platform().scripted().left(), 0u) << "the action drew fewer rolls than scripted";
        Rolls(its);
        Wait(2000);
        Wait(100);
        Wait(2000);
    }

    // The captions of the command and skill buttons a player can click, in order.
    std::string Buttons() {
        auto add = [](std::string& out, tk::Control& c) {
            if (!c.shown() || !c.active()) return;
            if (!out.empty()) out += ", ";
            out += c.caption();
        };
        std::string bar, skills;
        for (int i = 0; i <= 10; ++i) add(bar, g().lblWALK(i));
        for (int i = 0; i <= 7; ++i) add(skills, g().lblSKILL(i));
        return skills.empty() ? bar + " |" : bar + " | " + skills;
    }

    std::string PictureOf(const std::string& name) {
        const auto eq = name.find('=');
        const auto paren = name.find('(');
        const std::string base = name.substr(0, std::min(eq, paren));
        tk::Control* c = paren < eq ? g().form.find(base, static_cast<int>(tk::ValInt(name.substr(paren + 1))))
                                    : g().form.find(base, -1);
        if (!c) c = g().form.find(base, 0);
        EXPECT_NE(c, nullptr) << name;
        if (!c) return "";
        std::string shown = c->kind() == tk::Kind::Label ? c->caption() : PictureFile(*c);
        if (!c->shown()) shown = "(hidden) " + shown;
        return name.substr(0, eq) + "=" + shown;
    }

    void Look(const Sight& s) {
        if (s.words) {
            EXPECT_EQ(g().lblWORDS.caption(), s.words);
        }
        if (s.mode) {
            EXPECT_EQ(g().lblMODE.caption(), s.mode);
        }
        if (s.buttons) {
            EXPECT_EQ(Buttons(), s.buttons);
        }
        if (s.picture) {
            EXPECT_EQ(PictureOf(s.picture), s.picture);
        }
        if (s.area) {
            EXPECT_EQ(g().form.window().caption(), s.area);
        }
    }

    testsupport::TempDir dir;
    std::unique_ptr<testsupport::Program> program;
};

constexpr const char* kWalking = "Walk Forward, Turn Left, Turn Right, STUFF, SAVE, SKILLS, QUIT, DROP |";
constexpr const char* kWalkingHealer = "Walk Forward, Turn Left, Turn Right, STUFF, SAVE, SKILLS, QUIT, DROP | Heal";

using Numbers = std::function<void(const mg::GameRecord& before, const mg::GameRecord& after)>;

struct Milestone {
    const char* name;
    std::function<void(Journey&)> play;
    Sight sight;
    Numbers numbers;
};

TEST_F(Journey, AHeroIsMadeShopsFightsSavesKillsABossAndDies) {
    const Milestone milestones[] = {
        {"a new character",
         [](Journey& j) {
             j.g().Text1.setText("Daxon");
             j.Click("chkLIKE", 3);   // Creative
             j.Click("chkLIKE", 0);   // Strong
             j.Wait(300);
             j.Click("cmbCREATE", 0);
         },
         {"Finally, after many days of traveling through the forest, you are almost at Mossgrave Castle. You heard "
          "monsters recently infested the castle and its dungeon. Your goal: find the source of this new evil and "
          "stop it!",
          "NO", kWalking, "picSCREEN=form_view.bmp"},
         [](const mg::GameRecord&, const mg::GameRecord& r) {
             EXPECT_EQ(r.playerName.str(), "Daxon");
             EXPECT_EQ(r.traitCode.str(), "CS");
             EXPECT_EQ(r.hp.num(), 35);
             EXPECT_EQ(r.sp.num(), 20);
             EXPECT_EQ(r.counters[mg::Gold], 20);
         }},
        {"the gold on the forest path is seen", [](Journey& j) { j.WalkTo(1001); },
         {"This is a dead end. It seems that you were so determined to get to the castle, you forgot the way home! No "
          "turning back now, press onward!",
          "NO", kWalking, "picGETITEM=getgold.bmp",
          "Forest Path"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) { EXPECT_EQ(r.counters[mg::Gold], b.counters[mg::Gold]); }},
        {"the gold is picked up", [](Journey& j) { j.Click("picGETITEM"); },
         {"Daxon found 30 gold pieces on the ground!", "NO", kWalking, "picGETITEM=(hidden) getgold.bmp"},
         [](const mg::GameRecord&, const mg::GameRecord& r) {
             EXPECT_EQ(r.counters[mg::Gold], 50);
             EXPECT_EQ(r.counters[mg::ForestGoldTaken], 1);
         }},
        {"into the town", [](Journey& j) { j.WalkTo(1, 'S'); },
         {"Welcome to Mossgrave Castle, Town Area.", "NO", kWalking, "picSCREEN=20.bmp", "Mossgrave"},
         [](const mg::GameRecord&, const mg::GameRecord&) {}},
        {"a weapon bought at the General Store",
         [](Journey& j) {
             j.WalkTo(2, 'E');
             j.Click("lblWALK", 9);   // BUY
             j.DoubleClick("lstBUY", "Dagger");
         },
         {"Welcome to my store, Daxon, where you'll find the best priced equipment around!", "NO", "EXIT |",
          "lblUSE=10 g", "Mossgrave General Store"},
         [](const mg::GameRecord&, const mg::GameRecord& r) {
             EXPECT_EQ(r.counters[mg::Gold], 40);
             EXPECT_EQ(r.backpack[4], "Dagger");
         }},
        {"the weapon is worn",
         [](Journey& j) {
             j.Click("lblWALK", 9);   // EXIT
             j.Click("lblWALK", 3);   // STUFF
             j.Wear("Dagger");
         },
         {"Please come again, and be safe out there!", "NO", "EXIT |", "picWEP=Dagger.bmp"},
         [](const mg::GameRecord&, const mg::GameRecord& r) {
             EXPECT_EQ(r.rightHandItem.str(), "Dagger");
             EXPECT_EQ(r.weaponDamage.num(), 1);
             EXPECT_EQ(r.skillButtonNames[0], "Stab");
             EXPECT_EQ(r.backpack[4], "");
         }},
        {"a skill trained at the Training Hall",
         [](Journey& j) {
             j.Click("lblWALK", 3);   // EXIT
             j.Grind([](mg::GameRecord& r) { r.counters[mg::Gold] = 1000; });
             j.WalkTo(18, 'N');
             j.Click("lblWALK", 9);   // BUY
             j.DoubleClick("lstBUY", "Combat Skills");
         },
         {nullptr, "NO", "EXIT |", "lblUSE=200 g", "Mossgrave Training Hall"},
         [](const mg::GameRecord&, const mg::GameRecord& r) {
             EXPECT_EQ(r.counters[mg::CombatSkillLevel], 1);
             EXPECT_EQ(r.counters[mg::Gold], 800);
         }},
        {"down into the Cave of Evil, a Red Potion held ready",
         [](Journey& j) {
             j.Click("lblWALK", 9);   // EXIT
             j.WalkTo(47, 'E');
             j.Click("lblWALK", 3);   // STUFF
             j.Wear("Red Potion");
             j.Click("lblWALK", 3);   // EXIT
         },
         {"", "NO", "Walk Forward, Turn Left, Turn Right, STUFF, SAVE, SKILLS, QUIT, DROP | Drink",
          "picSHIELD(0)=RedWater.bmp", "Cave of Evil Level 1"},
         [](const mg::GameRecord&, const mg::GameRecord& r) {
             EXPECT_EQ(r.leftHandItem.str(), "Red Potion");
             EXPECT_EQ(r.skillButtonNames[1], "Drink");
         }},
        {"a Skeleton comes",
         [](Journey& j) {
             j.Rolls({80, 3, 49});   // a fight; the first cave's third monster; not risen as a Zombie
             j.Click("lblWALK", 0);
         },
         {"Here comes a Skeleton!", "FIGHT", "STUFF, RUN | Stab, Drink", "picSCREEN=Skeleton.bmp"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) { EXPECT_EQ(r.hp.num(), b.hp.num()); }},
        {"a stab wounds it, and it strikes back",
         // To hit, no critical blow, no weapon effect, no mastery, the damage; then its
         // turn: not violent, no evasion, the damage.
         [](Journey& j) { j.Turn(0, {1, 100, 100, 100, 1}, {1, 1, 1}); },
         {"Daxon's turn!", "FIGHT", "STUFF, RUN | Stab, Drink", "picSCREEN=Skeleton.bmp"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) {
             EXPECT_EQ(r.hp.num(), b.hp.num() - 5);
             EXPECT_EQ(r.counters[mg::AttackCount], 1);
         }},
        {"the potion is drunk in the fight",
         [](Journey& j) { j.Turn(1, {1}, {1, 1, 1}); },
         {"Daxon's turn!", "FIGHT", "STUFF, RUN | Stab, Punch", "picSHIELD(0)=rightarm.bmp"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) {
             EXPECT_EQ(r.hp.num(), r.maxHp.num() - 5);   // healed to the full, then struck again
             EXPECT_EQ(r.leftHandItem.str(), "");
             EXPECT_EQ(r.skillButtonNames[1], "Punch");
             EXPECT_EQ(b.leftHandItem.str(), "Red Potion");
         }},
        {"the Skeleton is killed and leaves a bone",
         [](Journey& j) { j.Turn(0, {1, 100, 100, 100, 1}, {1, 1, 1, 70}); },
         {"Skeleton is killed!", "GOLD1", kWalking,
          "picGETITEM=getbone.bmp"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) {
             EXPECT_EQ(r.exp.num(), b.exp.num() + 8);
             EXPECT_EQ(r.counters[mg::KillCount], 1);
         }},
        {"the bone is picked up", [](Journey& j) { j.Click("picGETITEM"); },
         {"Daxon got: Human Legbone", "NO", kWalking, "picGETITEM=(hidden) getbone.bmp"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) {
             EXPECT_EQ(mg::BackpackCount(r), mg::BackpackCount(b) + 1);
             EXPECT_EQ(r.backpack[mg::BackpackCount(r) - 1], "Human Legbone");
         }},
        {"a Goblin comes and falls to one violent stab, leaving a cap",
         [](Journey& j) {
             j.Rolls({80, 2});
             j.Click("lblWALK", 0);
             ASSERT_EQ(j.g().lblWORDS.caption(), "Here comes a Goblin!");
             j.Turn(0, {1, 1, 100, 100, 1}, {1, 1, 1, 75});
         },
         {"Goblin is killed!", "GOLD1", kWalking, "picGETITEM=getcap.bmp"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) {
             EXPECT_EQ(r.exp.num(), b.exp.num() + 5);
             EXPECT_EQ(r.counters[mg::KillCount], 2);
         }},
        {"the cap is picked up and worn",
         [](Journey& j) {
             j.Click("picGETITEM");
             j.Click("lblWALK", 3);   // STUFF
             j.Wear("Cap");
         },
         {"Daxon got: Cap", "NO", "EXIT |", "picHEAD(0)=MCap.bmp"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) {
             EXPECT_EQ(r.headItem.str(), "Cap");
             EXPECT_EQ(r.headArmor.num(), b.headArmor.num() + 1);
             EXPECT_EQ(mg::BackpackCount(r), mg::BackpackCount(b));
         }},
        {"an Ant Warrior falls too, leaving a broken dagger that is picked up",
         [](Journey& j) {
             j.Click("lblWALK", 3);   // EXIT
             j.Rolls({80, 5});
             j.Click("lblWALK", 0);
             ASSERT_EQ(j.g().lblWORDS.caption(), "Here comes an Ant Warrior!");
             j.Turn(0, {1, 1, 100, 100, 6}, {1, 1, 1, 70});
             ASSERT_EQ(j.g().lblWORDS.caption(), "Ant Warrior is killed!");
             j.Click("picGETITEM");
         },
         {"Daxon got: Broken Dagger", "NO", kWalking, "picGETITEM=(hidden) getdagger.bmp"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) {
             EXPECT_EQ(mg::BackpackCount(r), mg::BackpackCount(b) + 1);
             EXPECT_EQ(r.counters[mg::KillCount], 3);
         }},
            {"a rest at the inn",
         [](Journey& j) {
             j.WalkTo(13, 'S');
             j.Click("lblWALK", 9);   // BUY
             j.DoubleClick("lstBUY", "Rest");
         },
         {"This is my inn. I can offer some services for you today.", "NO", "EXIT |", "lblUSE=5 g", "Mossgrave Inn"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) {
             EXPECT_LT(b.hp.num(), b.maxHp.num());
             EXPECT_EQ(r.hp.num(), r.maxHp.num());
             EXPECT_EQ(r.counters[mg::Gold], b.counters[mg::Gold] - 5);
         }},
        {"the bone handed in at the Training Hall",
         [](Journey& j) {
             j.Click("lblWALK", 9);   // EXIT
             j.WalkTo(18, 'N');
             j.Click("lblWALK", 7);   // GIVE
             j.DoubleClick("lstBUY", "Human Legbone");
         },
         // The last quest item given closes the list.
         {"Thank you for returning this soldier's legbone! (5 GOLD, 2 EXP)", "NO",
          "Walk Forward, Turn Left, Turn Right, STUFF, SAVE, SKILLS, QUIT, GIVE, DROP, BUY |", nullptr,
          "Mossgrave Training Hall"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) {
             EXPECT_EQ(r.counters[mg::Gold], b.counters[mg::Gold] + 5);
             EXPECT_EQ(r.exp.num(), b.exp.num() + 2);
             EXPECT_EQ(mg::BackpackCount(r), mg::BackpackCount(b) - 1);
             for (const std::string& item : r.backpack) EXPECT_NE(item, "Human Legbone");
         }},
        {"a level trained, and the skill Fix learnt with it",
         [](Journey& j) {
             // Three levels of grinding, as the hall would have trained them.
             j.Grind([](mg::GameRecord& r) {
                 r.level = 4;
                 r.exp = 1000;
                 r.nextLevelExp = 600;
                 r.counters[mg::Gold] = 30000;
                 r.skillButtonNames[2] = "Vow";
                 r.skillButtonNames[3] = "Blade";
                 r.skillButtonNames[4] = "Heal";
             });
             j.Click("lblWALK", 9);   // BUY
             j.Rolls({10, 5});        // the HP and SP gains
             j.DoubleClick("lstBUY", "Training");
         },
         {nullptr, "NO", "EXIT | Heal", "lblSKILL(5)=Fix"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) {
             EXPECT_EQ(r.level.num(), 5);
             EXPECT_EQ(r.maxHp.num(), b.maxHp.num() + 40);
             EXPECT_EQ(r.maxSp.num(), b.maxSp.num() + 20 + 5);   // and five for Spellcraft
             EXPECT_EQ(r.skillButtonNames[5], "Fix");
         }},
        {"a hammer and a sword bought, an item sold and one dropped at the General Store",
         [](Journey& j) {
             j.Click("lblWALK", 9);   // EXIT
             j.WalkTo(2, 'E');
             j.Click("lblWALK", 9);   // BUY
             j.DoubleClick("lstBUY", "Blacksmith Hammer");
             j.DoubleClick("lstBUY", "Silver Sword");
             j.Click("lblWALK", 9);   // EXIT
             j.Click("lblWALK", 7);   // SELL
             j.DoubleClick("lstBUY", "Blue Potion");   // a sale closes the list
             j.Click("lblWALK", 8);   // DROP
             ASSERT_TRUE(hl::PressRow(j.g().form, "lstBUY", 0));
         },
         {"Daxon dropped: Town Bulletin", "NO",
          "Walk Forward, Turn Left, Turn Right, STUFF, SAVE, SKILLS, QUIT, SELL, DROP, BUY | Heal", nullptr},
         [](const mg::GameRecord& b, const mg::GameRecord& r) {
             EXPECT_EQ(mg::BackpackCount(r), mg::BackpackCount(b));   // two in, two out
             EXPECT_EQ(r.counters[mg::Gold], b.counters[mg::Gold] - 300 - 2500 + 20);   // half the base price of 40 for the potion
             for (const std::string& item : r.backpack) {
                 EXPECT_NE(item, "Town Bulletin");
                 EXPECT_NE(item, "Blue Potion");
             }
         }},
        {"the broken dagger fixed at the anvil",
         [](Journey& j) {
             j.Click("lblWALK", 3);   // STUFF
             j.Click("lblEQ", 8);   // the dagger off
             j.Wear("Blacksmith Hammer");
             j.Click("lblWALK", 3);   // EXIT
             j.WalkTo(31, 'S');
             j.Rolls({1, 1});   // mended; the first of its two mendings
             j.Click("lblSKILL", 5);
         },
         {"Daxon repaired the Dagger (10 EXP)", "NO",
          "Walk Forward, Turn Left, Turn Right, STUFF, SAVE, SKILLS, QUIT, DROP | Heal, Fix", "picWEP(0)=BlacksmithHammer.bmp"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) {
             EXPECT_EQ(r.sp.num(), b.sp.num() - 20);
             EXPECT_EQ(r.exp.num(), b.exp.num() + 10);
             EXPECT_EQ(mg::BackpackCount(r), mg::BackpackCount(b) - 1 + 1);
             for (const std::string& item : r.backpack) EXPECT_NE(item, "Broken Dagger");
         }},
        {"the game saved",
         [](Journey& j) {
             j.platform().answerBox(true);
             j.Click("lblWALK", 4);   // SAVE
         },
         {"Daxon 's game is now SAVED. When you start the game next time, this file will be retrieved.", "NO", nullptr,
          nullptr},
         [](const mg::GameRecord& b, const mg::GameRecord& r) { EXPECT_EQ(r.level, b.level); }},
        {"the program started again and the saved game loaded",
         [](Journey& j) {
             ASSERT_TRUE(hl::ClickMenu(j.g().form, "mnurestart"));
             ASSERT_TRUE(j.platform().quitRequested);
             j.Start();
             ASSERT_EQ(j.g().lblMODE.caption(), "CREATE");
             j.Click("cmbCREATE", 1);   // Load Old
         },
         {"We now continue the tale of Daxon...", "NO",
          kWalkingHealer, "picWEP(0)=BlacksmithHammer.bmp",
          "Forest Path"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) {
             EXPECT_EQ(r.playerName, b.playerName);
             EXPECT_EQ(r.level, b.level);
             EXPECT_EQ(r.exp, b.exp);
             EXPECT_EQ(r.hp, b.hp);
             EXPECT_EQ(r.sp, b.sp);
             EXPECT_EQ(r.rightHandItem, b.rightHandItem);
             EXPECT_EQ(r.headItem, b.headItem);
             EXPECT_EQ(r.backpack, b.backpack);
             EXPECT_EQ(r.counters, b.counters);
             EXPECT_EQ(r.skillButtonNames, b.skillButtonNames);
         }},
        {"the Goblin King met with a silver sword",
         [](Journey& j) {
             j.Click("lblWALK", 3);   // STUFF
             j.Click("lblEQ", 8);     // the hammer off
             j.Wear("Silver Sword");
             j.Click("lblWALK", 3);   // EXIT
             j.WalkTo(146, 'E');
             j.Rolls({1});   // no roll of chance: the king waits in his room
             j.Click("lblWALK", 0);
         },
         {"Here comes a Goblin King!", "FIGHT", "STUFF, RUN | Slash, Punch, Vow, Blade, Heal",
          "picSCREEN=Goblinking.bmp"},
         [](const mg::GameRecord&, const mg::GameRecord& r) { EXPECT_EQ(r.rightHandItem.str(), "Silver Sword"); }},
        {"the Goblin King killed with two violent slashes",
         // His turn: his ordinary whack, not violent, no evasion, the damage.
         [](Journey& j) {
             j.Turn(0, {1, 1, 100, 100, 38}, {1, 1, 1, 1});
             ASSERT_EQ(j.g().lblWORDS.caption(), "Daxon's turn!");
             j.Turn(0, {1, 1, 100, 100, 38}, {1, 1, 1, 1, 1});   // his last turn, then the loot roll
         },
         {"Goblin King is killed!", "GOLD1", kWalkingHealer,
          "picGETITEM=getstaff.bmp", "Cave of Evil Level 1"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) {
             EXPECT_EQ(r.counters[mg::GoblinKingKilled], 1);
             EXPECT_EQ(r.exp.num(), b.exp.num() + 200);
             EXPECT_EQ(r.hp.num(), b.hp.num() - 15);   // the dead hit nobody
         }},
        {"his rod picked up", [](Journey& j) { j.Click("picGETITEM"); },
         {"Daxon got: Goblin King's Rod", "NO", kWalkingHealer, "picGETITEM=(hidden) getstaff.bmp"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) {
             EXPECT_EQ(mg::BackpackCount(r), mg::BackpackCount(b) + 1);
             EXPECT_EQ(r.backpack[mg::BackpackCount(r) - 1], "Goblin King's Rod");
         }},
        {"his room quiet afterwards",
         [](Journey& j) {
             j.Rolls({1});
             j.Click("lblWALK", 1);
             j.Rolls({1});
             j.Click("lblWALK", 2);   // back to face the way he came from
             j.Rolls({99});   // a roll that would bring a monster anywhere else
             j.Click("lblWALK", 0);
             ASSERT_EQ(j.g().lblROOM.caption(), "147");
         },
         {"", "NO", kWalkingHealer, "picSCREEN=3.bmp"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) { EXPECT_EQ(r.hp, b.hp); }},
        {"a Wasp Man comes",
         [](Journey& j) {
             j.WalkToAPassage();
             j.Rolls({80, 10});       // a fight; the second cave's tenth monster
             j.Click("lblWALK", 0);
         },
         {"Here comes a Wasp Man!", "FIGHT", "STUFF, RUN | Slash, Punch, Vow, Blade, Heal", "picSCREEN=Waspman.bmp"},
         [](const mg::GameRecord&, const mg::GameRecord&) {}},
        {"a death",
         // A slash that misses; then its ordinary slash, violent, not evaded, the most damage.
         [](Journey& j) {
             j.Turn(0, {50}, {1, 95, 1, 26});
             // Nothing runs on after a death: only the menu is left.
             for (tk::Control* t : {&j.g().tmrDAMAGE, &j.g().tmrENEMY, &j.g().tmrPLAYERHIT, &j.g().tmrSTALL})
                 EXPECT_FALSE(t->enabled()) << t->name();
             EXPECT_TRUE(j.g().mnurestart.enabled());
             EXPECT_EQ(j.g().lblHP(0).caption(), "0");
         },
         {"Daxon was killed!", "FIGHT", " |", "picINVIS=rip.bmp"},
         [](const mg::GameRecord& b, const mg::GameRecord& r) { EXPECT_EQ(r.counters[mg::KillCount], b.counters[mg::KillCount]); }},
    };

    for (const Milestone& m : milestones) {
        SCOPED_TRACE(m.name);
        mg::GameRecord was;   // stays a blank record before the first is written
        mg::ReadGameRecord(dir.file("gamefile"), was);
        m.play(*this);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(platform().scripted().left(), 0u) << "rolls scripted but not drawn";
        Look(m.sight);
        m.numbers(was, Record());
        ASSERT_FALSE(HasFailure());
    }
}

}  // namespace
