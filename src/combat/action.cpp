// The player's action: a click on one of the eight skill buttons, from the SP check
// and the to-hit roll to the damage, the score and the hand-over of the turn.
#include <algorithm>
#include <string>

#include "combat/action.h"
#include "combat/combat.h"
#include "combat/potions.h"
#include "game/death.h"
#include "game/game.h"
#include "game/skillbuttons.h"
#include "toolkit/text.h"

namespace mg {
namespace {

enum class Slot { IP, RP };

// The stance words: the slot and word a skill leaves, how its verb joins the name,
// and its sound.
struct StanceRow {
    const char* skill;
    Slot slot;
    const char* word;
    const char* join;
    const char* sound;
};
constexpr StanceRow kStances[] = {
    {"Ironwill", Slot::RP, "IW", " ", "spellsound.wav"},
    {"Focus", Slot::IP, "FOCUS2", " ", "spellsound2.wav"},
    {"Berzerk", Slot::RP, "BERZERK", " ", "spellsound.wav"},
    {"Evasive", Slot::IP, "EVADE", " ", "spellsound.wav"},
    {"Shield", Slot::IP, "SHIELD", " ", "shieldsound.wav"},
    {"Pray", Slot::IP, "PRAY", " ", "spellsound.wav"},
    {"Bubble", Slot::IP, "BUBBLE", "", "spellsound.wav"},
    {"Barrier", Slot::RP, "BARRIER", "", "spellsound.wav"},
    {"Vow", Slot::IP, "V", " ", "spellsound.wav"},
};

// The stance a skill takes, or null for a skill that strikes.
const StanceRow* StanceOf(const std::string& caption) {
    for (const StanceRow& s : kStances)
        if (caption == s.skill) return &s;
    return nullptr;
}

// Mastery tiers of the held weapon's class (from .. to): the to-hit reduction, the
// damage and critical bonus, and the raise of the critical chance. Only a mastery of
// exactly 100 is the top tier.
struct MasteryTier {
    int from, to;
    int toHit, damage, critBonus, critChance;
};
constexpr MasteryTier kMasteryTiers[] = {
    {25, 49, 5, 1, 0, 2},
    {50, 74, 10, 3, 0, 6},
    {75, 99, 15, 5, 2, 13},
    {100, 100, 25, 10, 5, 20},
};

const MasteryTier* TierOf(const GameRecord& rec) {
    // Without a weapon class there is no mastery to count, whatever entry 0 holds.
    const int index = rec.counters[WeaponClassIndex];
    if (!HasMasteryClass(index)) return nullptr;
    for (const MasteryTier& t : kMasteryTiers)
        if (rec.counters[index] >= t.from && rec.counters[index] <= t.to) return &t;
    return nullptr;
}

std::int16_t Store16(long long v, long long cap = 32767) {
    return static_cast<std::int16_t>(std::clamp<long long>(v, -32768, cap));
}

void ShowAverage(Game& g, const GameRecord& rec) {
    const long long attacks = rec.counters[AttackCount];
    if (attacks <= 0) return;
    g.mnuAverage.setCaption("Average:  " + tk::Str(FloorDiv(rec.counters[ConnectCount] * 100LL, attacks)) + "%");
}

// Only a blow struck in a fight hands the turn on: a heal while a kill waits to be
// picked up would otherwise replay the kill and its rewards. RUN is left as it is:
// RunAway takes no click while tmrDAMAGE is pending, and the hand-over hides RUN.
void HandTurnOn(Game& g) {
    if (g.lblMODE.caption() == "FIGHT") g.tmrDAMAGE.setEnabled(true);
}

}  // namespace

void lblSKILL_Click(Game& g, int index) {
    // The buttons stay lit while a blow's picture shows; a second click in that moment
    // would strike again before the monster has had its turn, so it is ignored.
    if (g.tmrDAMAGE.enabled()) return;
    const std::string caption = g.lblSKILL(index).caption();
    if (caption == "Drink") return DrinkPotion(g);
    // "Shoplift" is handed to the town by the shell's binding before the click gets here.
    if (caption == "Shoplift") return;
    if (caption == "Fix") return FixBrokenItem(g);
    if (caption == "Vanish") return VanishSkill(g);

    const bool healing = caption == "Heal" || caption == "Life";
    MonsterRecord m;
    if (!ReadMonsterRecord(g, m)) {
        // Healing needs no monster, so it works before the first fight has written one.
        if (!healing) return RefuseMonsterFile(g);
        m = MonsterRecord{};
    }
    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;
    // The action writes once, when all of it is worked out; a refused write takes back
    // what it showed on the way, and the turn stays with the player.
    const tk::Form::Snapshot before = g.form.snapshot();

    tk::Dice& dice = g.dice();
    dice.reseed();

    const std::string name = rec.playerName.str();
    const std::string monster = m.name.str();
    const std::string right = g.lblEQ(8).caption();
    const std::string body = g.lblEQ(9).caption();
    const std::string head = g.lblEQ(10).caption();
    const std::string left = g.lblEQ(11).caption();
    const long long level = rec.level.num();
    SkillContext ctx{index,
                     level,
                     rec.weaponDamage.num() + rec.damageBonus.num(),
                     rec.counters[SpellcraftLevel],
                     rec.counters[ThiefSkillLevel],
                     right,
                     body,
                     head,
                     left,
                     monster};
    PlayerAction a = ApplySkillTable(caption, ctx, dice);

    // Smash strikes with the shield: its value, not the weapon, makes the damage.
    long long shield = ShieldValueOf(left);
    bool fixedDamage = false;
    long long fixed = 0;
    if (caption == "Smash") shield *= rec.counters[ShieldSkillLevel] + 1LL;
    if (g.lblIP.caption() == "SHIELD") shield += 2;
    if (caption == "Smash") {
        a.baseDamage = shield + level;
        a.hitCount = 1;
        fixedDamage = true;
        fixed = a.baseDamage;
    }
    if (a.attackClass == 0 || a.attackClass == 2) a.baseDamage += rec.counters[CombatSkillLevel];

    long long sp = rec.sp.num();
    if (sp < a.skillCost) {
        g.lblWORDS.setCaption("You don't have enough Skill Points for that  action! ( " + tk::Str(a.skillCost) +
                              " needed )");
        g.playSound("badmove3.wav");
        return;
    }
    if (g.lblMODE.caption() == "FIGHT") g.lblWALK(3).setEnabled(false);

    long long toHit = dice.roll(50) + m.evade.num();
    if (caption == "Punch") toHit -= 15;
    if (caption == "Kick") {
        toHit -= 5;
        if (head == "Ninja Mask") a.baseDamage *= 3;
    }
    const MasteryTier* tier = TierOf(rec);
    long long masteryCritBonus = 0;
    if (tier) {
        toHit -= tier->toHit;
        a.baseDamage += tier->damage;
        masteryCritBonus = tier->critBonus;
    }
    if (g.lblIP.caption() == "V") toHit -= 3 * level;
    if (left == "Nunchucks") toHit -= 40;
    if (left == "Fallen Souls") toHit -= 60;
    if (caption == "Punch") toHit -= 25;
    if (body == "Ninja Suit") toHit -= 500;
    if (left == "Hawk") toHit -= 500;
    if (a.attackClass == 1) a.sureHit = true;
    if (toHit <= rec.hitPercent.num()) a.sureHit = true;

    if (a.hitCount > 0) AddCapped(rec.counters[AttackCount], 1);
    if (rec.counters[AttackCount] > 0) {
        g.mnuAttacks.setCaption("Attacks:   " + tk::Str(rec.counters[AttackCount]));
        ShowAverage(g, rec);
    }

    const StanceRow* stance = StanceOf(caption);
    if (stance) a.sureHit = true;
    if (!a.sureHit) {
        if (!WriteRecordOrTakeBack(g, before, rec)) return;
        g.lblWORDS.setCaption(name + " tries to attack " + monster + ", but misses!");
        g.playSound("swish.wav");
        if (g.lblMODE.caption() != "FIGHT") return;   // the same guard as HandTurnOn
        g.lblMODE.setCaption("WAITING");
        RefreshSkillButtons(g);
        return;
    }

    long long hp = rec.hp.num();
    const long long maxHp = rec.maxHp.num();
    if (body == "Runed Armor") hp = std::max(0LL, hp - 5);
    if (hp <= 0) {
        // The attack is counted; the death itself is never written.
        if (!WriteRecordOrTakeBack(g, before, rec)) return;
        g.lblHP(0).setCaption(tk::Str(hp));
        return PlayerDies(g);
    }
    g.lblHP(0).setCaption(tk::Str(hp));
    sp = HeldSum(sp, -a.skillCost);
    g.lblMP(0).setCaption(tk::Str(sp));
    rec.hp = hp;
    rec.sp = sp;

    if (caption == "Drain Tap") {
        long long drain = a.baseDamage + dice.roll(4);
        if (hp + drain > maxHp) drain = maxHp - hp;
        hp += drain;
        rec.hp = hp;
        a.hitVerb = "drains " + tk::Str(drain) + " HP with a touch, and hurts";
    }
    if (caption == "Heal" && body == "Holy Armor") a.baseDamage += 50;
    g.lblHP(0).setCaption(tk::Str(hp));
    if (healing) {
        g.lblWORDS.setCaption(name + a.hitVerb);
        hp = HeldSum(hp, a.baseDamage);
        if (hp > maxHp) hp = maxHp;
        g.lblHP(0).setCaption(tk::Str(hp));
        rec.hp = hp;
    }
    long long gold = rec.counters[Gold];
    if (caption == "Steal") {
        g.lblWORDS.setCaption(name + a.hitVerb);
        gold += m.gold.num();
        m.gold = 0;
        if (gold > 30000) gold = 30000;
        rec.counters[Gold] = Store16(gold);
    }
    g.lblGOLD.setCaption(tk::Str(rec.counters[Gold]));

    if (healing || stance) {
        if (!WriteRecordOrTakeBack(g, before, rec)) return;
    }
    if (healing) {
        g.playSound("Spellsound.wav");
        return HandTurnOn(g);
    }
    if (stance) {
        g.lblWORDS.setCaption(name + stance->join + a.hitVerb);
        (stance->slot == Slot::IP ? g.lblIP : g.lblRP).setCaption(stance->word);
        g.playSound(stance->sound);
        return HandTurnOn(g);
    }

    EffectScene scene{g, rec, m, caption, index};
    if (caption == "Smash") {
        const long long shieldSkill = rec.counters[ShieldSkillLevel];
        m.evade = std::max(0LL, HeldSum(m.evade.num(), -(3 * shieldSkill + 5)));
        m.resist = std::max(0LL, HeldSum(m.resist.num(), -(3 * shieldSkill + 2)));
    }
    if (g.lblIP.caption() == "FOCUS") a.attackClass = 1;
    if (g.lblIP.caption() == "PRAY") {
        a.baseDamage += level;
        if (head == "Holy Helmet") a.baseDamage += level;
    }

    a.damageMultiplier = 2;
    long long critical = level - 1 + 5LL * rec.counters[CombatSkillLevel] + masteryCritBonus;
    if (tier) critical += tier->critChance;
    if (g.lblRP.caption() == "BERZERK") critical += 35;
    if (right == "Lion Sword") critical += 10;
    if (right == "Katana") critical += 5;
    if (right == "Berzerker Sword") critical += 15;
    if (g.lblIP.caption() == "V") {
        critical += 2;
        if (right == "Excalibur") critical += 8;
    }
    if (dice.roll(100) <= critical && a.attackClass == 0) {
        a.hitVerb = "violently hits";
        a.damageMultiplier += 2;
    }
    if (caption == "Punch" && dice.roll(100) >= 101 - level) {
        a.baseDamage += 50;
        a.hitVerb = "ninja punches";
        a.attackSound = "kicksound.wav";
    }
    if (caption == "Kick" && dice.roll(100) >= 101 - level) {
        a.baseDamage += 60;
        a.hitVerb = "ninja kicks";
        a.attackSound = "Kicksound.wav";
    }

    ApplyWeaponEffects(a, scene);

    if (caption != "Steal") {
        AddCapped(rec.counters[ConnectCount], 1);
        g.mnuConnects.setCaption("Connects:" + tk::Str(rec.counters[ConnectCount]));
        ShowAverage(g, rec);
    }
    GrowWeaponMastery(a, scene);
    ApplyElementStep(a, scene);

    if (fixedDamage) {
        a.damageMultiplier = 1;
        a.baseDamage = fixed;
    }
    long long damage = Held32(a.baseDamage * a.damageMultiplier * a.hitCount);
    const long long half = FloorDiv(damage, 2);
    damage = half + RollUpTo(dice, half);
    if (a.attackClass == 0) damage -= m.armor.num();
    if (a.attackClass == 1) damage -= FloorDiv(damage * m.resist.num(), 100);
    if (damage < 1) damage = 1;
    a.finalDamage = damage;

    ApplyNightSaber(a, scene);

    if (caption == "Break") {
        g.lblWORDS.setCaption(name + a.hitVerb);
        m.armor = std::max(0LL, HeldSum(m.armor.num(), -level));
    }
    rec.counters[PainInflicted] = Store16(rec.counters[PainInflicted] + a.finalDamage, 9999);
    g.mnudamage.setCaption("Pain Inf:   " + tk::Str(rec.counters[PainInflicted]));
    if (a.finalDamage > rec.counters[BestHit]) rec.counters[BestHit] = Store16(a.finalDamage);
    g.mnuBest.setCaption("Best Hit:   " + tk::Str(rec.counters[BestHit]) + " pts");

    if (!a.noDamage) {
        g.lblWORDS.setCaption(name + " " + a.hitVerb + " " + monster + " for " + tk::Str(a.finalDamage) + " " +
                              (a.finalDamage == 1 ? "point" : "points") + " of damage!");
        m.hp = std::max(0LL, HeldSum(m.hp.num(), -a.finalDamage));
    }
    if (caption == "Headbutt") m.evade = std::max(0LL, HeldSum(m.evade.num(), -5 * level));

    // The record and the monster file change together: a blow or a theft is never
    // kept on one side only.
    if (!WriteRecordOrTakeBack(g, before, rec, {MonsterFileWrite(g, m)})) return;
    g.playSound(a.attackSound);
    g.showPicture(g.picSCREEN, m.picture + "hit.bmp");
    HandTurnOn(g);
}

}  // namespace mg
