// The skill table: the numbers a caption gives one action, and the dice it draws.
#include <gtest/gtest.h>

#include "backend/headless/headless.h"
#include "combat/action.h"

namespace {

// One expected row: the caption and button passed in, an item worn in the slot its prefix names,
// the rolls queued on the dice, and the PlayerAction fields the table must produce; each letter in
// flags sets one boolean of the expected action.
struct RowCase {
    const char* caption;
    int button;
    const char* worn;     // "rh:", "body:", "head:" or "left:" and an item, or ""
    std::vector<int> rolls;
    long long base, hits, cost;
    int attackClass;
    const char* verb;
    const char* sound;
    const char* flags;    // B weapon blow, H sure hit, N no damage
};

// Level 3, weapon 5 (damage plus bonus), Spellcraft 2, thief skill 1, against a Goblin.
const RowCase kRows[] = {
    {"Slash", 0, "", {}, 5, 1, 0, 0, "slashes", "stabsound.wav", "B"},
    {"Punch", 0, "rh:Sword of Setting Sun", {}, 5, 1, 0, 0, "punches", "hitsound.wav", ""},
    {"Shoot", 0, "", {2}, 5, 2, 0, 2, "shoots twice at", "shootsound2.wav", "B"},
    {"Shoot", 0, "", {1}, 5, 1, 0, 2, "shoots", "shootsound.wav", "B"},
    {"Burn", 2, "body:Wizard Robe", {4}, (4 + 3 + 3) * 2 * 2, 1, 7, 1, "burns", "burnsound.wav", ""},
    {"Explode", 2, "left:Magic Orb", {2}, (200 + 100 + 3) * 3 * 2, 1, 43, 1, "explodes the", "bombsound.wav", "H"},
    {"Death", 2, "head:Wizard Robe", {30}, (30 + 3 + 56) * 2, 1, 30, 1, "electricutes", "zapsound.wav", "H"},
    {"Kick", 1, "rh:Sword of Setting Sun", {8}, 8 + 3 + 3, 1, 2, 2, "kicks", "kicksound.wav", ""},
    {"Headbutt", 1, "head:Berzerker Helmet", {}, 12, 1, 2, 2, "headbutts", "hitsound.wav", ""},
    {"Hit x2", 0, "", {}, 5, 2, 0, 2, "hits", "hitsound2.wav", "B"},
    {"Hit x2", 3, "", {}, 5, 2, 20, 2, "hits", "hitsound2.wav", "B"},
    {"Drain Tap", 3, "", {}, 6, 1, 3, 2, "", "shadowsound.wav", ""},
    {"Break", 3, "body:Berzerker Armor", {}, 15, 0, 6, 2, " hacks away at Goblin's defenses!", "hitsound.wav", "N"},
    {"Steal", 3, "", {}, 0, 0, 2, 2, " steals from the Goblin", "coin.wav", "N"},
    {"Vow", 3, "", {}, 0, 0, 5, 0, " vows to kill the Goblin and gains combat bonuses!", "hitsound.wav", "N"},
    {"Backstab", 3, "", {}, 5 * 4 + 5, 1, 14, 2, "backstabs", "slashsound2.wav", "B"},
    {"Deadeye", 3, "", {}, 40, 1, 6, 0, "fires a deadly shot at the", "shootsound.wav", "B"},
    {"Life", 3, "head:Holy Hat", {18}, 57 * 3 * 3, 0, 20, 1, " is healed by the dawn of goodness.", "hitsound.wav", ""},
    {"Berzerk", 3, "", {}, 0, 0, 6, 0, " goes berzerk and gains great strength!", "hitsound.wav", "HN"},
    {"Triple", 3, "", {}, 5, 3, 10, 0, "hits for triple damage against the", "hitsound.wav", "B"},
    {"Hawk", 3, "", {}, 0, 0, 0, 0, "", "hitsound.wav", ""},
    {"slash", 3, "", {}, 0, 0, 0, 0, "", "hitsound.wav", ""},
};

// Each row gets a fresh context with the same stats and a fresh dice holding only that row's
// rolls. Two checks together pin the draws: left() of zero shows every queued roll was used, and
// asked matching the row's roll count shows nothing more was drawn. So a row with no rolls, such
// as Slash, must draw no die at all.
TEST(SkillTable, EachCaptionGivesItsRowsNumbersAndDrawsOnlyItsOwnDie) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(std::string(c.caption) + " on " + std::to_string(c.button) + " " + c.worn);
        mg::SkillContext ctx;
        ctx.button = c.button;
        ctx.level = 3;
        ctx.weapon = 5;
        ctx.spellcraft = 2;
        ctx.thiefSkill = 1;
        ctx.monsterName = "Goblin";
        const std::string worn = c.worn;
        // For an empty worn string find returns npos, and npos + 1 wraps to 0, so item is the
        // whole empty string and no prefix below matches, leaving every slot at its default.
        const std::string item = worn.substr(worn.find(':') + 1);
        // rfind with a start of 0 can only match at position 0, so each of these is a starts-with
        // test on the prefix.
        if (worn.rfind("rh:", 0) == 0) ctx.rightHand = item;
        if (worn.rfind("body:", 0) == 0) ctx.body = item;
        if (worn.rfind("head:", 0) == 0) ctx.head = item;
        if (worn.rfind("left:", 0) == 0) ctx.leftHand = item;
        hl::ScriptedDice dice;
        for (int r : c.rolls) dice.push(r);
        const mg::PlayerAction a = mg::ApplySkillTable(c.caption, ctx, dice);
        EXPECT_EQ(dice.left(), 0u);
        EXPECT_EQ(dice.asked.size(), c.rolls.size());
        const std::string flags = c.flags;
        mg::PlayerAction want;
        want.baseDamage = c.base;
        want.hitCount = c.hits;
        want.skillCost = c.cost;
        want.attackClass = c.attackClass;
        want.hitVerb = c.verb;
        want.attackSound = c.sound;
        // A letter absent from flags gives false, so an empty flags string expects all three
        // booleans false.
        want.weaponBlow = flags.find('B') != std::string::npos;
        want.sureHit = flags.find('H') != std::string::npos;
        want.noDamage = flags.find('N') != std::string::npos;
        // The whole action is compared at once. The fields are streamed only so a failure shows
        // what the table actually gave.
        EXPECT_EQ(a, want) << "base " << a.baseDamage << " hits " << a.hitCount << " cost " << a.skillCost
                           << " class " << a.attackClass << " verb '" << a.hitVerb << "' sound " << a.attackSound;
    }
}

// Spellcraft is left at its default here, and each of the five spells still has one roll queued.
// Heal and Explode share one dice holding two 1s, so each of the two calls has a roll to draw.
TEST(SkillTable, SpellsWithoutSpellcraftHaveNoBaseButHealingStillWorks) {
    mg::SkillContext ctx;
    ctx.level = 5;
    for (const char* spell : {"Burn", "Holy Fire", "Wrath", "Freeze", "Death"}) {
        hl::ScriptedDice dice;
        dice.push(1);
        EXPECT_EQ(mg::ApplySkillTable(spell, ctx, dice).baseDamage, 0) << spell;
    }
    hl::ScriptedDice dice;
    dice.push({1, 1});
    EXPECT_EQ(mg::ApplySkillTable("Heal", ctx, dice).baseDamage, 10);
    EXPECT_EQ(mg::ApplySkillTable("Explode", ctx, dice).baseDamage, 205);
}

// Matching is by exact name: a non-shield item and a lower-case "round shield" both give 0.
TEST(SkillTable, OnlyShieldsOfTheTableHaveASmashValue) {
    EXPECT_EQ(mg::ShieldValueOf("Runed Shield"), 20);
    EXPECT_EQ(mg::ShieldValueOf("Shield of Rising Moon"), 9);
    EXPECT_EQ(mg::ShieldValueOf("Magnet Shield"), 1);
    EXPECT_EQ(mg::ShieldValueOf("Magic Orb"), 0);
    EXPECT_EQ(mg::ShieldValueOf("round shield"), 0);
}

}  // namespace
