// The numbers of one action of the player: what the skill table makes of a button's
// caption, and the weapon, skill and stance rules that change a connecting blow.
#pragma once

#include <string>

#include "combat/combat.h"
#include "game/record.h"
#include "toolkit/dice.h"

namespace mg {

class Game;

// Numbers are wide: an exploding spell times SpellcraftLevel outgrows 16 bits long
// before it is stored anywhere.
struct PlayerAction {
    long long baseDamage = 0;
    long long hitCount = 0;
    long long skillCost = 0;
    int attackClass = 0;   // 0 weapon, 1 spell, 2 technique
    std::string hitVerb;
    std::string attackSound = "hitsound.wav";
    bool weaponBlow = false;
    bool sureHit = false;
    bool noDamage = false;
    long long damageMultiplier = 0;
    long long finalDamage = 0;
    bool operator==(const PlayerAction&) const = default;
};

// What the skill table reads besides the caption: the character and what is worn.
struct SkillContext {
    int button = 0;                // the index of the clicked lblSKILL
    long long level = 0;
    long long weapon = 0;          // WeaponDamage + DamageBonus
    long long spellcraft = 0;
    long long thiefSkill = 0;
    std::string rightHand, body, head, leftHand;
    std::string monsterName;
};

// The row of the caption (first exact match), applied to a fresh action. The dice
// are rolled only by rows that name a die. A caption with no row keeps the defaults.
PlayerAction ApplySkillTable(const std::string& caption, const SkillContext& c, tk::Dice& dice);

// A weapon class that has a mastery counter (WeaponClassIndex 77 to 84).
inline bool HasMasteryClass(int index) { return index >= DaggerMastery && index <= BowMastery; }

// The Smash value of the left-hand item; 0 for anything that is not a shield of the table.
int ShieldValueOf(const std::string& leftHand);

// Everything the effect rules read and change besides the action itself. The record
// and the monster are the click's working copies, written back by the click.
struct EffectScene {
    Game& g;
    GameRecord& rec;
    MonsterRecord& monster;
    std::string skill;   // the clicked button's caption
    int button = 0;
};

// The weapon, item, stance and monster-class rules of a connecting blow, in order.
void ApplyWeaponEffects(PlayerAction& a, EffectScene& s);
// Fire against fire and ice against ice, on the verb the blow ended with.
void ApplyElementStep(PlayerAction& a, EffectScene& s);
// The Night Saber's execution, after the damage formula.
void ApplyNightSaber(PlayerAction& a, EffectScene& s);
// The held weapon's class mastery may grow by one on a weapon-button blow.
void GrowWeaponMastery(PlayerAction& a, EffectScene& s);

}  // namespace mg
