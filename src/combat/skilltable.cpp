// The skill table: a button's caption turned into the numbers of one action, and the
// Smash values of the shields.
#include <string>

#include "combat/action.h"

namespace mg {
namespace {

// The slot that a row's timesItem must be worn in. Rows without a timesItem keep None, and WornIn
// then returns an empty string that no item name in the table equals.
enum class Worn { None, RightHand, Body, Head, LeftHand };

// BaseDamage = (d(die) x dieTimes + add + levelTimes x L + weaponTimes x W +
// thiefTimes x ThiefSkillLevel), plus L more with levelItem in the right hand; then
// x (SpellcraftLevel + spellcraftAdd) for spells that grow with it; then x itemTimes
// with timesItem worn where timesWorn says. SP = costLevel x L + cost.
// A verb holding '%' takes the monster's name there. A null sound keeps "hitsound.wav".
struct SkillRow {
    const char* caption;
    // A die of 0 means no roll is made, because the roll is guarded by die > 0. The four
    // multipliers weigh the context's level, weapon value and thief skill, and add is applied
    // unscaled, so Punch starts at L - 1.
    int die = 0, dieTimes = 1, add = 0, levelTimes = 0, weaponTimes = 0, thiefTimes = 0;
    // This is compared only with the right hand, and a match adds one more L to the sum. For
    // example, Kick at level 5 with the Sword of Setting Sun gets 5 + 5 on top of its roll.
    const char* levelItem = nullptr;
    // When set, the whole sum, roll included, is multiplied by the spellcraft level plus
    // spellcraftAdd. With spellcraftAdd 0 and spellcraft level 0, the damage comes out 0.
    bool spellcraft = false;
    int spellcraftAdd = 0;
    // Applied after the spellcraft factor, so the two multiply. Burn at level 5, spellcraft 2,
    // with a roll of 4 and a Wizard Robe worn gives (3 + 5 + 4) x 2 x 2 = 48.
    Worn timesWorn = Worn::None;
    const char* timesItem = nullptr;
    int itemTimes = 1;
    // Copied into hitCount as it stands, except for Shoot, whose count is rolled again after the
    // copy.
    int hits = 0;
    // For Drain Tap the cost is just L, and for Vow it is L + 2.
    int costLevel = 0, cost = 0;
    int attackClass = 0;
    // Only the first '%' is replaced by the monster's name. Verbs without one, such as "slashes",
    // are used unchanged.
    const char* verb = "";
    const char* sound = nullptr;
    // Copied straight to weaponBlow, sureHit and noDamage. The table sets noDamage on rows that
    // only announce an effect, such as Vow or Bubble.
    bool blow = false, sure = false, noDamage = false;
};

// Tested in this order; the first row whose caption equals the button's applies.
constexpr SkillRow kSkillTable[] = {
    {.caption = "Slash", .weaponTimes = 1, .hits = 1, .verb = "slashes", .sound = "stabsound.wav", .blow = true},
    {.caption = "Stab", .weaponTimes = 1, .hits = 1, .verb = "stabs", .sound = "slashsound2.wav", .blow = true},
    {.caption = "Crush", .weaponTimes = 1, .hits = 1, .verb = "crushes", .sound = "crushsound.wav", .blow = true},
    {.caption = "Punch", .add = -1, .levelTimes = 1, .levelItem = "Sword of Setting Sun", .hits = 1, .verb = "punches"},
    {.caption = "Whack", .weaponTimes = 1, .hits = 1, .verb = "whacks", .blow = true},
    {.caption = "Shoot", .weaponTimes = 1, .hits = 1, .attackClass = 2, .verb = "shoots", .sound = "shootsound.wav",
     .blow = true},
    {.caption = "Burn", .die = 6, .add = 3, .levelTimes = 1, .spellcraft = true, .timesWorn = Worn::Body,
     .timesItem = "Wizard Robe", .itemTimes = 2, .hits = 1, .costLevel = 1, .cost = 4, .attackClass = 1,
     .verb = "burns", .sound = "burnsound.wav"},
    {.caption = "Holy Fire", .die = 4, .add = 1, .levelTimes = 1, .spellcraft = true, .hits = 1, .costLevel = 1,
     .cost = 3, .attackClass = 1, .verb = "burns", .sound = "burnsound.wav"},
    {.caption = "Wrath", .die = 40, .add = 60, .levelTimes = 1, .spellcraft = true, .hits = 1, .costLevel = 1,
     .cost = 30, .attackClass = 1, .verb = "burns", .sound = "burnsound.wav"},
    {.caption = "Freeze", .die = 16, .add = 15, .levelTimes = 1, .spellcraft = true, .timesWorn = Worn::Body,
     .timesItem = "Wizard Robe", .itemTimes = 2, .hits = 1, .costLevel = 1, .cost = 12, .attackClass = 1,
     .verb = "freezes", .sound = "freezesound.wav"},
    {.caption = "Death", .die = 30, .add = 56, .levelTimes = 1, .spellcraft = true, .timesWorn = Worn::Head,
     .timesItem = "Wizard Cap", .itemTimes = 2, .hits = 1, .costLevel = 1, .cost = 27, .attackClass = 1,
     .verb = "electricutes", .sound = "zapsound.wav", .sure = true},
    {.caption = "Explode", .die = 4, .dieTimes = 100, .add = 100, .levelTimes = 1, .spellcraft = true,
     .spellcraftAdd = 1, .timesWorn = Worn::LeftHand, .timesItem = "Magic Orb", .itemTimes = 2, .hits = 1,
     .costLevel = 1, .cost = 40, .attackClass = 1, .verb = "explodes the", .sound = "bombsound.wav", .sure = true},
    {.caption = "Kick", .die = 8, .levelTimes = 1, .levelItem = "Sword of Setting Sun", .hits = 1, .cost = 2,
     .attackClass = 2, .verb = "kicks", .sound = "kicksound.wav"},
    {.caption = "Headbutt", .levelTimes = 1, .timesWorn = Worn::Head, .timesItem = "Berzerker Helmet", .itemTimes = 4,
     .hits = 1, .cost = 2, .attackClass = 2, .verb = "headbutts"},
    {.caption = "Hit x2", .weaponTimes = 1, .hits = 2, .cost = 20, .attackClass = 2, .verb = "hits",
     .sound = "hitsound2.wav", .blow = true},
    {.caption = "Drain Tap", .levelTimes = 2, .hits = 1, .costLevel = 1, .attackClass = 2,
     .sound = "shadowsound.wav"},
    {.caption = "Break", .levelTimes = 1, .timesWorn = Worn::Body, .timesItem = "Berzerker Armor", .itemTimes = 5,
     .cost = 6, .attackClass = 2, .verb = " hacks away at %'s defenses!", .noDamage = true},
    {.caption = "Vow", .costLevel = 1, .cost = 2, .verb = " vows to kill the % and gains combat bonuses!",
     .noDamage = true},
    {.caption = "Steal", .cost = 2, .attackClass = 2, .verb = " steals from the %", .sound = "coin.wav",
     .noDamage = true},
    {.caption = "Backstab", .weaponTimes = 4, .thiefTimes = 5, .hits = 1, .cost = 14, .attackClass = 2,
     .verb = "backstabs", .sound = "slashsound2.wav", .blow = true},
    {.caption = "Blunt", .weaponTimes = 2, .hits = 1, .cost = 3, .verb = "bludgeons", .sound = "crushsound.wav",
     .blow = true},
    {.caption = "Blade", .weaponTimes = 2, .hits = 1, .cost = 3, .verb = "slashes", .sound = "stabsound.wav",
     .blow = true},
    {.caption = "Pierce", .weaponTimes = 3, .hits = 1, .cost = 3, .verb = "pierces", .sound = "slashsound2.wav",
     .blow = true},
    {.caption = "Deadeye", .weaponTimes = 8, .hits = 1, .cost = 6, .verb = "fires a deadly shot at the",
     .sound = "shootsound.wav", .blow = true},
    {.caption = "Smash", .hits = 1, .cost = 1, .attackClass = 2, .verb = "smashes the shield into the"},
    {.caption = "Pray", .costLevel = 1, .cost = 5, .verb = " prays for divine graces and the weapon glows brightly!",
     .noDamage = true},
    {.caption = "Bubble", .cost = 15, .verb = " is surrounded by a magic bubble!", .noDamage = true},
    {.caption = "Barrier", .cost = 40, .verb = " is protected by a damage barrier!", .noDamage = true},
    {.caption = "Shield", .cost = 3, .verb = "moves the shield to the front!", .noDamage = true},
    {.caption = "Heal", .die = 6, .add = 9, .spellcraft = true, .spellcraftAdd = 1, .timesWorn = Worn::Head,
     .timesItem = "Holy Hat", .itemTimes = 3, .cost = 6, .attackClass = 1,
     .verb = " is healed by the light of goodness."},
    {.caption = "Life", .die = 18, .add = 39, .spellcraft = true, .spellcraftAdd = 1, .timesWorn = Worn::Head,
     .timesItem = "Holy Hat", .itemTimes = 3, .cost = 20, .attackClass = 1,
     .verb = " is healed by the dawn of goodness."},
    {.caption = "Evasive", .cost = 4, .verb = "attempts to evade more attacks!", .noDamage = true},
    {.caption = "Focus", .cost = 15, .verb = "concentrates for a brutal attack..", .noDamage = true},
    {.caption = "Ironwill", .costLevel = 1, .cost = 10, .verb = " is determined to win this fight!", .noDamage = true},
    {.caption = "Berzerk", .cost = 6, .verb = " goes berzerk and gains great strength!", .sure = true,
     .noDamage = true},
    {.caption = "Double", .weaponTimes = 1, .hits = 2, .cost = 5, .verb = "hits for double damage against the",
     .blow = true},
    {.caption = "Triple", .weaponTimes = 1, .hits = 3, .cost = 10, .verb = "hits for triple damage against the",
     .blow = true},
};

// One Smash value per shield name, matched against the whole text of the left-hand slot.
struct ShieldRow {
    const char* item;
    int value;
};
// ShieldValueOf walks this list from the top and returns the first exact match. A name that is not
// listed, or an empty hand, yields 0.
constexpr ShieldRow kShieldValues[] = {
    {"Round Shield", 1}, {"Holy Shield", 4},  {"Knight Shield", 3},  {"Copper Shield", 1},
    {"Thief Shield", 4}, {"Magnet Shield", 1}, {"Iron Shield", 2},   {"Skull Shield", 4},
    {"Indigo Shield", 5}, {"Fire Shield", 6},  {"Runed Shield", 20}, {"Lion Shield", 8},
    {"Ice Shield", 7},   {"Silver Shield", 10}, {"Shield of Rising Moon", 9},
};

// Returns a reference into the context, or into a function-local static. Either one outlives the
// call, so callers may compare against it directly.
const std::string& WornIn(Worn w, const SkillContext& c) {
    static const std::string none;
    switch (w) {
    case Worn::RightHand: return c.rightHand;
    case Worn::Body: return c.body;
    case Worn::Head: return c.head;
    case Worn::LeftHand: return c.leftHand;
    case Worn::None: break;
    }
    return none;
}

// The verb is taken by value so it can be edited in place. Only the first '%' is replaced: " vows
// to kill the % and gains combat bonuses!" with the monster "Rat" becomes " vows to kill the Rat
// and gains combat bonuses!".
std::string WithMonster(std::string verb, const std::string& monster) {
    const std::string::size_type at = verb.find('%');
    if (at != std::string::npos) verb.replace(at, 1, monster);
    return verb;
}

}  // namespace

// A linear search over kSkillTable. A caption that matches no row, such as "Talk" or "Fix",
// returns a default-constructed PlayerAction.
PlayerAction ApplySkillTable(const std::string& caption, const SkillContext& c, tk::Dice& dice) {
    PlayerAction a;
    for (const SkillRow& r : kSkillTable) {
        if (caption != r.caption) continue;
        // The sum is kept in long long so that the multiplications below are not done in int.
        // Held32 then produces the stored baseDamage from the final value.
        long long base = r.add + r.levelTimes * c.level + r.weaponTimes * c.weapon + r.thiefTimes * c.thiefSkill;
        // One roll of the die, multiplied by dieTimes. For Explode that is one d4 roll times 100,
        // so a roll of 3 contributes 300 before the spellcraft and Magic Orb factors.
        if (r.die > 0) base += static_cast<long long>(dice.roll(r.die)) * r.dieTimes;
        if (r.levelItem && c.rightHand == r.levelItem) base += c.level;
        // Heal and Life add 1 to the spellcraft level here, so at spellcraft 0 they still keep
        // their roll plus add (times 1), instead of dropping to 0 as Burn would.
        if (r.spellcraft) base *= c.spellcraft + r.spellcraftAdd;
        // Explode at level 10, spellcraft 2, a roll of 3 and a Magic Orb in the left hand: (100 +
        // 10 + 300) x 3 x 2 = 2460.
        if (r.timesItem && WornIn(r.timesWorn, c) == r.timesItem) base *= r.itemTimes;
        a.baseDamage = Held32(base);
        a.hitCount = r.hits;
        a.skillCost = r.costLevel * c.level + r.cost;
        a.attackClass = r.attackClass;
        a.hitVerb = WithMonster(r.verb, c.monsterName);
        // A null sound leaves attackSound as PlayerAction starts it.
        if (r.sound) a.attackSound = r.sound;
        a.weaponBlow = r.blow;
        a.sureHit = r.sure;
        a.noDamage = r.noDamage;
        // Shoot replaces the row's single hit with dice.roll(2). Only a result of 2 switches to
        // the double-shot verb and sound.
        if (caption == "Shoot") {
            a.hitCount = dice.roll(2);
            if (a.hitCount == 2) {
                a.hitVerb = "shoots twice at";
                a.attackSound = "shootsound2.wav";
            }
        }
        // The weapon button's double blow is the weapon's own; bought as a skill it costs.
        if (caption == "Hit x2" && c.button == 0) a.skillCost = 0;
        // Only the first row with this caption applies, so later duplicates could never be
        // reached.
        break;
    }
    return a;
}

// Exact, case-sensitive comparison, so "Round Shield    " with trailing spaces would not match and
// would get 0.
int ShieldValueOf(const std::string& leftHand) {
    for (const ShieldRow& r : kShieldValues)
        if (leftHand == r.item) return r.value;
    return 0;
}

}  // namespace mg
