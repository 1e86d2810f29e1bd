// Picking up what lies at the player's feet: the item of a room, the forest gold, a
// monster's bag and its loot.
#include <filesystem>

#include "../combat/fight_fixture.h"
#include "../step/step_fixture.h"
#include "combat/combat.h"
#include "game/backpack.h"
#include "items/pickup.h"
#include "world/itemspots.h"

namespace {

using stepsupport::StepFixture;

// Each test starts with 100 experience, 250 to the next level, 100 gold and an empty backpack. The
// expected numbers below build on these, for example 100 + 750 = 850 for the Magic Ring.
class Pickup : public StepFixture {
protected:
    void SetUp() override {
        StepFixture::SetUp();
        Edit([](mg::GameRecord& r) {
            r.exp = 100;
            r.nextLevelExp = 250;
            r.counters[mg::Gold] = 100;
            Pack(r, 0);
        });
    }

    // Something shown at the player's feet, in a room, under a window caption, in a mode.
    void Offer(int room, const std::string& caption, const std::string& mode) {
        Place(room, "N");
        g.form.window().setCaption(caption);
        g.lblMODE.setCaption(mode);
        g.picGETITEM.setVisible(true);
        g.lblWORDS.setCaption("Before the click.");
        // Clears the sounds played and the rolls asked, so the checks after the click see only
        // what the click caused.
        platform.media.clear();
        platform.scripted().asked.clear();
    }

    // Writes the monster file that the spoils are read from: monster number 1's record, renamed
    // and given the gold that bounds a bag roll.
    void Monster(const std::string& name, long long gold = 40) {
        mg::MonsterRecord m = mg::MonsterOfNumber(1);
        m.name = name;
        m.gold = gold;
        ASSERT_TRUE(mg::WriteMonsterRecord(g, m));
    }

    // A backpack of the given items, "" leaving a place empty.
    static void Pack(mg::GameRecord& r, int carried, std::initializer_list<int> empty = {}) {
        // The distinct names Rock0, Rock1 and so on fill the first carried places. These tests
        // treat 14 carried items as a full backpack.
        for (int i = 0; i < mg::kBackpackSlots; ++i) r.backpack[i] = i < carried ? "Rock" + std::to_string(i) : "";
        for (int i : empty) r.backpack[i] = "";
    }

    bool ClickPicture() { return Click("picGETITEM"); }
};

enum class Handed { ForestGold, Bag, Loot, RoomItem };

struct DispatchCase {
    const char* caption;
    const char* mode;
    int room;
    Handed handed;
};

// The window caption decides first: exactly Forest Path, with or without a compass prefix such as
// "(E) ", gives forest gold in any mode. Elsewhere, mode GOLD opens a bag and GOLD2 gives loot.
// Any other mode, including lower-case "gold", gives the room's item and keeps the mode; the other
// branches reset it to NO.
TEST_F(Pickup, TheAreaComesFirstThenTheModeThenTheRoom) {
    const DispatchCase cases[] = {
        {"Forest Path", "NO", 1001, Handed::ForestGold},
        {"(E) Forest Path", "NO", 1001, Handed::ForestGold},
        {"Forest Path", "GOLD", 1001, Handed::ForestGold},
        {"Forest Path", "GOLD1", 1001, Handed::ForestGold},
        {"Cave of Evil Level 1", "GOLD", 50, Handed::Bag},
        {"(S) Forest Path?", "GOLD", 50, Handed::Bag},   // only the exact area name is the forest
        {"Cave of Evil Level 1", "GOLD2", 50, Handed::Loot},
        {"Castle Town", "NO", 22, Handed::RoomItem},
        {"Castle Town", "FIGHT", 22, Handed::RoomItem},   // a room item can be taken in a fight
        {"Castle Town", "WAITING", 22, Handed::RoomItem},
        {"Castle Town", "gold", 22, Handed::RoomItem},
    };
    Monster("Ant Warrior", 40);
    const mg::GameRecord before = Record();
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " / " + c.mode);
        WriteRecord(before);
        Offer(c.room, c.caption, c.mode);
        // Only the bag draws a roll, and the check after the click fails if any roll is left
        // undrawn.
        if (c.handed == Handed::Bag) platform.scripted().push(17);
        ASSERT_TRUE(ClickPicture());
        EXPECT_EQ(platform.scripted().left(), 0u);
        EXPECT_FALSE(g.picGETITEM.visible());

        // Worked values: forest gold gives 100 + 30 = 130. A bag roll of 17, asked up to the
        // monster's 40, gives 117. Loot from an Ant Warrior in GOLD2 is a Dagger. Room 22's Short
        // Sword adds 12 experience, from 100 to 112, and sets its taken counter.
        mg::GameRecord want = before;
        const char* sound = "squeak.wav";
        std::string mode = "NO";
        switch (c.handed) {
        case Handed::ForestGold:
            want.counters[mg::Gold] = 130;
            want.counters[mg::ForestGoldTaken] = 1;
            sound = "coin.wav";
            break;
        case Handed::Bag:
            want.counters[mg::Gold] = 117;
            sound = "coin.wav";
            EXPECT_EQ(platform.scripted().asked, std::vector<int>{40});
            break;
        case Handed::Loot: want.backpack[0] = "Dagger"; break;
        case Handed::RoomItem:
            want.backpack[0] = "Short Sword";
            want.counters[mg::ItemTakenRoom22] = 1;
            want.exp = 112;
            mode = c.mode;
            break;
        }
        EXPECT_EQ(Record(), want);
        EXPECT_EQ(Sound(), sound);
        EXPECT_EQ(g.lblMODE.caption(), mode);
    }
}

// Places 4 and 9 are empty in an otherwise full backpack, so the ring takes place 4, the first
// empty one. lblEQ(23) shows the new experience and lblEQ(24) the unchanged next level.
TEST_F(Pickup, ARoomItemGoesIntoTheFirstEmptyPlaceWithItsExperience) {
    Edit([](mg::GameRecord& r) { Pack(r, 14, {4, 9}); });
    const mg::GameRecord before = Record();
    Offer(38, "Castle Town", "NO");
    ASSERT_TRUE(ClickPicture());

    mg::GameRecord want = before;
    want.backpack[4] = "Magic Ring";
    want.counters[mg::ItemTakenRoom38] = 1;
    want.exp = 850;
    EXPECT_EQ(Record(), want);
    EXPECT_EQ(g.lblWORDS.caption(), "Daxon got: Magic Ring (750 EXP)");
    EXPECT_EQ(g.lblEQ(23).caption(), "850");
    EXPECT_EQ(g.lblEQ(24).caption(), "250");
    EXPECT_EQ(Given("MM1"), std::vector<std::string>{"squeak.wav"});
    EXPECT_EQ(platform.scripted().asked, std::vector<int>{});
    EXPECT_EQ(g.lblMODE.caption(), "NO");
}

// A save may hold Exp at the record's limit: the item's experience stops there.
TEST_F(Pickup, ARoomItemsExperienceStopsAtTheRecordsLimit) {
    // 2147483647 is the largest 32-bit signed value. 2147483600 + 750 would pass it, yet both
    // cases end at that value while the message still names the full 750.
    for (const long long before : {2147483647LL, 2147483600LL}) {
        SCOPED_TRACE(before);
        Edit([&](mg::GameRecord& r) {
            r.exp = before;
            r.counters[mg::ItemTakenRoom38] = 0;
            Pack(r, 0);
        });
        Offer(38, "Castle Town", "NO");
        ASSERT_TRUE(ClickPicture());
        EXPECT_EQ(g.lblWORDS.caption(), "Daxon got: Magic Ring (750 EXP)");
        EXPECT_EQ(g.lblEQ(23).caption(), "2147483647");
        const mg::GameRecord r = Record();
        EXPECT_EQ(r.exp.num(), 2147483647);
        EXPECT_EQ(r.backpack[0], "Magic Ring");
        EXPECT_EQ(r.counters[mg::ItemTakenRoom38], 1);
    }
}

struct ShieldCase {
    int room;
    const char* leftHand;
    const char* item;
    int exp;
};

// With a Runed Shield in the left hand, as shown by lblEQ(11), the reward is three quarters of the
// usual amount: 750 becomes 563 and 2200 becomes 1650.
TEST_F(Pickup, TheRunedShieldTakesAQuarterOfTheExperience) {
    const ShieldCase cases[] = {
        {38, "Runed Shield", "Magic Ring", 563},
        {11, "Runed Shield", "Red Potion", 4},
        {90, "Runed Shield", "Atomizer", 1650},
        {90, "Iron Shield", "Atomizer", 2200},
        {67, "", "Red Potion", 14},   // the other Red Potions keep their own flag and reward
    };
    const mg::GameRecord before = Record();
    for (const ShieldCase& c : cases) {
        SCOPED_TRACE(c.room);
        WriteRecord(before);
        Offer(c.room, "Cave", "NO");
        g.lblEQ(11).setCaption(c.leftHand);
        ASSERT_TRUE(ClickPicture());
        mg::GameRecord want = before;
        want.backpack[0] = c.item;
        // The counter to set comes from the room's item spot, so each room's own flag is checked.
        want.counters[mg::FindItemSpot(c.room)->TakenCounter] = 1;
        want.exp = 100 + c.exp;
        EXPECT_EQ(Record(), want);
        EXPECT_EQ(g.lblWORDS.caption(), "Daxon got: " + std::string(c.item) + " (" + std::to_string(c.exp) + " EXP)");
        EXPECT_EQ(g.lblEQ(23).caption(), std::to_string(100 + c.exp));
    }
}

struct FullCase {
    const char* what;
    int room;
    const char* mode;
    const char* item;
};

// A full backpack refuses both a room item and loot. The save file is not written, and the
// picture, the mode and the item all stay in place.
TEST_F(Pickup, AFullBackpackRefusesAndTheThingWaitsUntilThereIsRoom) {
    const FullCase cases[] = {
        {"room item", 122, "NO", "Helmet"},
        {"loot", 60, "GOLD3", "Tombstone Flail"},
    };
    Monster("Skeleton");
    for (const FullCase& c : cases) {
        SCOPED_TRACE(c.what);
        Edit([](mg::GameRecord& r) { Pack(r, 14); });
        const std::string bytes = FileBytes();
        Offer(c.room, "Cave", c.mode);
        ASSERT_TRUE(ClickPicture());
        EXPECT_EQ(g.lblWORDS.caption(), "You have no more room in your backpack for this item!");
        EXPECT_EQ(Given("MM1"), std::vector<std::string>{"badmove3.wav"});
        EXPECT_EQ(FileBytes(), bytes);
        EXPECT_TRUE(g.picGETITEM.visible());
        EXPECT_EQ(g.lblMODE.caption(), c.mode);

        // One item dropped, without walking on: the next click takes it.
        Edit([](mg::GameRecord& r) {
            r.backpack[5] = "";
            mg::PackBackpack(r);
        });
        ASSERT_TRUE(ClickPicture());
        EXPECT_EQ(Record().backpack[13], c.item);
        EXPECT_FALSE(g.picGETITEM.visible());
        EXPECT_EQ(Sound(), "squeak.wav");
    }
}

struct ForestCase {
    const char* caption;
    int gold;
    int after;
    int carried = 0;   // gold needs no place in the backpack
};

// Forest gold adds 30 with the total capped at 30000, so 29990 gives 30000 and 30000 stays. It
// asks no roll but reseeds once. The assert that no monster file exists shows the forest gold
// reads none.
TEST_F(Pickup, TheForestGoldIsThirtyPiecesWithOrWithoutACompassMarkAndNeedsNoMonster) {
    const ForestCase cases[] = {
        {"Forest Path", 100, 130},
        {"(W) Forest Path", 0, 30},
        {"(N) Forest Path", 29990, 30000},   // the message still tells the full find
        {"Forest Path", 30000, 30000},
        {"Forest Path", 100, 130, 14},
    };
    ASSERT_FALSE(std::filesystem::exists(dir.file("MFILE")));
    for (const ForestCase& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + std::to_string(c.gold));
        Edit([&](mg::GameRecord& r) {
            r.counters[mg::Gold] = c.gold;
            r.counters[mg::ForestGoldTaken] = 0;
            Pack(r, c.carried);
        });
        mg::GameRecord want = Record();
        Offer(1001, c.caption, "NO");
        const int reseeds = platform.scripted().reseeds_;
        ASSERT_TRUE(ClickPicture());
        want.counters[mg::Gold] = c.after;
        want.counters[mg::ForestGoldTaken] = 1;
        EXPECT_EQ(Record(), want);
        EXPECT_EQ(g.lblGOLD.caption(), std::to_string(c.after));
        EXPECT_EQ(g.lblWORDS.caption(), "Daxon found 30 gold pieces on the ground!");
        EXPECT_EQ(platform.scripted().reseeds_, reseeds + 1);
        EXPECT_EQ(platform.scripted().asked, std::vector<int>{});
        EXPECT_EQ(Given("MM1"), std::vector<std::string>{"coin.wav"});
        EXPECT_EQ(g.lblMODE.caption(), "NO");
        EXPECT_FALSE(g.picGETITEM.visible());
    }
}

struct BagCase {
    long long monsterGold;
    int rolled;
    int gold, after;
    int asked;
    int carried = 0;   // gold needs no place in the backpack
};

// The roll is asked up to the monster's gold, or up to 1 when that gold is 0. The rolled amount is
// added with the total capped at 30000, so 29000 + 2500 gives 30000. The message names the roll,
// not what was added.
TEST_F(Pickup, ABagHoldsOneToTheMonstersGoldAndGoldStopsAtThirtyThousand) {
    const BagCase cases[] = {
        {40, 17, 100, 117, 40},
        {40, 40, 100, 140, 40},
        {0, 1, 100, 101, 1},   // stolen in the fight: one piece is left
        {2680, 2500, 29000, 30000, 2680},
        {2680, 1, 30000, 30000, 2680},
        {40, 17, 100, 117, 40, 14},
    };
    for (const BagCase& c : cases) {
        SCOPED_TRACE(c.monsterGold);
        Monster("Dragon", c.monsterGold);
        Edit([&](mg::GameRecord& r) {
            r.counters[mg::Gold] = c.gold;
            Pack(r, c.carried);
        });
        mg::GameRecord want = Record();
        Offer(139, "Cave of Evil Level 1", "GOLD");
        platform.scripted().push(c.rolled);
        ASSERT_TRUE(ClickPicture());
        EXPECT_EQ(platform.scripted().asked, std::vector<int>{c.asked});
        want.counters[mg::Gold] = c.after;
        EXPECT_EQ(Record(), want);
        EXPECT_EQ(g.lblGOLD.caption(), std::to_string(c.after));
        EXPECT_EQ(g.lblWORDS.caption(), "Daxon got " + std::to_string(c.rolled) + " gold pieces from the bag!");
        EXPECT_EQ(Sound(), "coin.wav");
        EXPECT_EQ(g.lblMODE.caption(), "NO");
        EXPECT_FALSE(g.picGETITEM.visible());
    }
}

struct LootCase {
    const char* monster;
    const char* mode;
    bool forestGoldTaken;
    const char* item;
};

// The loot depends on the monster and the tier in the mode. A Gruesome Corpse in GOLD1 gives a
// different item depending on the forest gold flag. Places 3 and 7 are empty, so the item goes to
// place 3 and nothing else in the record changes.
TEST_F(Pickup, LootIsTheItemOfTheMonstersTier) {
    const LootCase cases[] = {
        {"Ant Warrior", "GOLD3", false, "Short Sword"},
        {"Ant Warrior", "GOLD1", false, "Broken Dagger"},
        {"Skeleton", "GOLD2", false, "Mace"},
        {"Wizard", "GOLD2", false, "Red Potion"},
        {"Knight", "GOLD3", false, "Broken Rusty Helmet"},
        {"Ice Wyvern", "GOLD1", false, "Ice Helmet"},
        {"Squasher Footsoldier", "GOLD3", false, "Bug Hammer"},
        {"Gruesome Corpse", "GOLD1", false, "Torn Leather Armor"},
        {"Gruesome Corpse", "GOLD1", true, "Runed Battleaxe"},
        {"Gruesome Corpse", "GOLD2", true, "Terror Blade"},
        {"Goblin King", "GOLD1", false, "Goblin King's Rod"},
        {"Squasher Commander", "GOLD1", false, "Insectivorious"},
        {"Corporal Brickbone", "GOLD1", true, "Bonefrost Hammer"},
    };
    for (const LootCase& c : cases) {
        SCOPED_TRACE(std::string(c.monster) + " " + c.mode);
        Monster(c.monster);
        Edit([&](mg::GameRecord& r) {
            Pack(r, 14, {3, 7});
            r.counters[mg::ForestGoldTaken] = c.forestGoldTaken;
        });
        mg::GameRecord want = Record();
        Offer(120, "Cave of Evil Level 1", c.mode);
        ASSERT_TRUE(ClickPicture());
        want.backpack[3] = c.item;
        EXPECT_EQ(Record(), want);   // no experience, no gold, no counter
        EXPECT_EQ(g.lblWORDS.caption(), std::string("Daxon got: ") + c.item);
        EXPECT_EQ(g.lblEQ(23).caption(), "100");
        EXPECT_EQ(g.lblEQ(24).caption(), "250");
        EXPECT_EQ(Given("MM1"), std::vector<std::string>{"squeak.wav"});
        EXPECT_EQ(platform.scripted().asked, std::vector<int>{});
        EXPECT_EQ(g.lblMODE.caption(), "NO");
        EXPECT_FALSE(g.picGETITEM.visible());
    }
}

struct NothingCase {
    const char* what;
    int room;
    const char* caption;
    const char* mode;
    const char* monster;
    bool fullBackpack;
};

// Each case hands nothing over: a room with no item, the forest room under another caption, a tier
// a boss lacks, a monster with no GOLD1 item, or an unknown tier. The files, sounds, reseeds,
// message, mode and picture must all stay as before. A full backpack does not turn a missing item
// into a refusal.
TEST_F(Pickup, AClickThatFindsNothingToHandOverChangesNothingAndPlaysNothing) {
    const NothingCase cases[] = {
        {"a room without an item", 23, "Castle Town", "NO", "Ant Warrior", false},
        {"the forest spot outside the forest", 1001, "Mossgrave Castle", "NO", "Ant Warrior", false},
        {"a boss's second tier", 139, "Cave", "GOLD2", "Goblin King", false},
        {"a boss's third tier", 139, "Cave", "GOLD3", "Squasher Commander", false},
        {"a gold-only monster", 60, "Cave", "GOLD1", "Bat", false},
        {"the Dragon", 60, "Cave", "GOLD1", "Dragon", false},
        {"no such tier", 60, "Cave", "GOLD4", "Ant Warrior", false},
        {"no row, full backpack", 60, "Cave", "GOLD1", "Bat", true},
    };
    for (const NothingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Monster(c.monster);
        Edit([&](mg::GameRecord& r) { Pack(r, c.fullBackpack ? 14 : 2); });
        const std::string bytes = FileBytes();
        const std::string monster = FileBytes("MFILE");
        Offer(c.room, c.caption, c.mode);
        const int reseeds = platform.scripted().reseeds_;
        ASSERT_TRUE(ClickPicture());
        EXPECT_EQ(FileBytes(), bytes);
        EXPECT_EQ(FileBytes("MFILE"), monster);
        EXPECT_TRUE(platform.media.empty());
        EXPECT_EQ(platform.scripted().reseeds_, reseeds);
        EXPECT_EQ(g.lblWORDS.caption(), "Before the click.");
        EXPECT_EQ(g.lblMODE.caption(), c.mode);
        EXPECT_TRUE(g.picGETITEM.visible());
    }
}

enum class MonsterFile { Missing, Garbled, Worded };

struct UnusableMonsterFileCase {
    const char* what;
    const char* mode;
    MonsterFile file;
};

// Spoils whose monster cannot be read stay lying with the refusal; once the file reads
// again, the same click takes them.
TEST_F(Pickup, SpoilsWhoseMonsterFileCannotBeUsedStayLyingAndSayWhy) {
    const UnusableMonsterFileCase cases[] = {
        {"a bag, the file missing", "GOLD", MonsterFile::Missing},
        {"a bag, the file short", "GOLD", MonsterFile::Garbled},
        {"a bag, a word for the gold", "GOLD", MonsterFile::Worded},
        {"loot, the file missing", "GOLD3", MonsterFile::Missing},
        {"loot, the file short", "GOLD3", MonsterFile::Garbled},
        {"loot, a word for the gold", "GOLD3", MonsterFile::Worded},
    };
    for (const UnusableMonsterFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        Edit([&](mg::GameRecord& r) {
            Pack(r, 2);
            r.counters[mg::Gold] = 100;
        });
        Monster("Ant Warrior", 40);
        const std::string good = FileBytes("MFILE");
        std::filesystem::remove(dir.file("MFILE"));
        // A one-line file holding only a name and a number stands for a file cut short.
        if (c.file == MonsterFile::Garbled) {
            ASSERT_TRUE(tk::WriteFileAtomic(dir.file("MFILE"), "\"Ogre\",12\r\n"));
        }
        if (c.file == MonsterFile::Worded) {
            std::string worded = good;
            // Puts a word where the monster's gold of 40 was written, replacing the first ",40,"
            // in the file.
            worded.replace(worded.find(",40,"), 4, ",forty,");
            ASSERT_TRUE(tk::WriteFileAtomic(dir.file("MFILE"), worded));
        }
        // These snapshots are taken after the file is spoiled, so the refusal must leave even the
        // spoiled file untouched.
        const std::string bytes = FileBytes();
        const std::string monster = FileBytes("MFILE");
        Offer(60, "Cave of Evil Level 1", c.mode);
        ASSERT_TRUE(ClickPicture());
        EXPECT_EQ(FileBytes(), bytes);
        EXPECT_EQ(FileBytes("MFILE"), monster);
        EXPECT_EQ(g.lblWORDS.caption(), "The monster's file cannot be used, so nothing was done.");
        EXPECT_EQ(Given("MM1"), std::vector<std::string>{"badmove3.wav"});
        EXPECT_EQ(g.lblMODE.caption(), c.mode);
        EXPECT_TRUE(g.picGETITEM.visible());

        // With the good file restored, the same picture can be taken without walking on. A bag
        // roll of 17 gives 117 gold; the loot, a Short Sword, takes place 2 after the two carried
        // items.
        ASSERT_TRUE(tk::WriteFileAtomic(dir.file("MFILE"), good));
        platform.media.clear();
        if (std::string(c.mode) == "GOLD") platform.scripted().push(17);
        ASSERT_TRUE(ClickPicture());
        EXPECT_EQ(platform.scripted().left(), 0u);
        const mg::GameRecord now = Record();
        if (std::string(c.mode) == "GOLD") {
            EXPECT_EQ(now.counters[mg::Gold], 117);
            EXPECT_EQ(Given("MM1"), std::vector<std::string>{"coin.wav"});
        } else {
            EXPECT_EQ(now.backpack[2], "Short Sword");
            EXPECT_EQ(Given("MM1"), std::vector<std::string>{"squeak.wav"});
        }
        EXPECT_EQ(g.lblMODE.caption(), "NO");
        EXPECT_FALSE(g.picGETITEM.visible());
    }
}

// The floor picture as a kill leaves it: the monster's last turn runs on its timers.
class PickupAfterAKill : public fightsupport::FightFixture {
protected:
    // Writes monster 4 as dead with 12 gold and runs the damage timer. It then feeds the monster's
    // dead turn three rolls of 1 followed by the loot roll. After two seconds every roll must be
    // used and the floor picture shown.
    void Kill(int lootRoll) {
        Monster(4, [](mg::MonsterRecord& m) {   // a Shell Monster, struck dead
            m.hp = 0;
            m.gold = 12;
        });
        g.form.window().setCaption("Cave of Evil Level 1");
        g.lblMODE.setCaption("FIGHT");
        g.tmrDAMAGE.setEnabled(true);
        platform.advance(g.form, 100);
        platform.scripted().push({1, 1, 1, lootRoll});   // its dead turn, then the loot roll
        platform.advance(g.form, 2000);
        ASSERT_EQ(platform.scripted().left(), 0u);
        ASSERT_TRUE(g.picGETITEM.visible());
    }
};

struct KillCase {
    int lootRoll;
    const char* mode;
    const char* item;   // "" for the bag
};

// Loot rolls 69, 70, 86 and 95 leave modes GOLD, GOLD1, GOLD2 and GOLD3 with the listed items. The
// click must hand over exactly that; the bag asks for a roll up to the monster's 12 gold.
TEST_F(PickupAfterAKill, WhatTheKillLeavesIsWhatTheClickHandsOver) {
    const KillCase cases[] = {
        {69, "GOLD", ""},
        {70, "GOLD1", "Travel Clothes"},
        {86, "GOLD2", "Helmet"},
        {95, "GOLD3", "Iron Shield"},
    };
    Player([](mg::GameRecord& r) {
        for (std::string& item : r.backpack) item = "";
    });
    const mg::GameRecord start = Record();
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.mode);
        WriteRecord(start);
        Kill(c.lootRoll);
        ASSERT_EQ(g.lblMODE.caption(), c.mode);
        const mg::GameRecord before = Record();
        // An empty item marks the bag case, which needs a roll; the pushed 5 is added to the gold.
        if (!*c.item) platform.scripted().push(5);
        platform.scripted().asked.clear();
        ASSERT_TRUE(Click("picGETITEM"));
        EXPECT_EQ(platform.scripted().left(), 0u);
        EXPECT_FALSE(g.picGETITEM.visible());
        EXPECT_EQ(g.lblMODE.caption(), "NO");
        mg::GameRecord want = before;
        if (*c.item) {
            want.backpack[0] = c.item;
        } else {
            want.counters[mg::Gold] += 5;
            EXPECT_EQ(platform.scripted().asked, std::vector<int>{12});
        }
        EXPECT_EQ(Record(), want);
    }
}

}  // namespace
