// The rules that give weapons, worn items, stances and monster classes their effect
// on a connecting blow, and the growth of weapon mastery.
#include <algorithm>
#include <string>

#include "combat/action.h"
#include "game/game.h"
#include "game/skillbuttons.h"
#include "toolkit/text.h"

namespace mg {
namespace {

// Any stands for no class condition; each of the others tests one flag of MonsterClasses.
enum class Cls { Any, Undead, Dragon, Fire, Insect, Ice };

struct MonsterClasses {
    bool undead = false, dragon = false, fire = false, insect = false, ice = false;
    // Any falls through to the final true, so a rule with no class condition holds for every
    // monster.
    bool is(Cls c) const {
        switch (c) {
        case Cls::Undead: return undead;
        case Cls::Dragon: return dragon;
        case Cls::Fire: return fire;
        case Cls::Insect: return insect;
        case Cls::Ice: return ice;
        case Cls::Any: break;
        }
        return true;
    }
};

// Seven slots fit the longest row; shorter rows leave their remaining slots null, and Named skips
// those.
struct ClassRow {
    Cls cls;
    const char* names[7];
};
// The attack's own view of the monsters. The first four classes exclude each other
// and are tried in this order; ice is decided apart.
constexpr ClassRow kMonsterClasses[] = {
    {Cls::Undead, {"Skeleton", "Skeleton Mage", "Corporal Brickbone", "Zombie", "Ghoul", "Gruesome Corpse"}},
    {Cls::Dragon, {"Dragon", "Wyvern", "Ice Wyvern"}},
    {Cls::Fire, {"Fire Newt", "Fire Bat", "Fire Ogre"}},
    {Cls::Insect,
     {"Ant Warrior", "Frost Spider", "Baby Spider", "Giant Spider", "Ogre Ant", "Wasp Man", "Shell Monster"}},
};
// The ice names overlap other rows: the Ice Wyvern is also a dragon, and the Frost Spider is also
// an insect.
constexpr ClassRow kIceMonsters = {Cls::Ice, {"Ice Wyvern", "Frost Spider"}};

bool Named(const ClassRow& r, const std::string& name) {
    for (const char* n : r.names)
        if (n && name == n) return true;
    return false;
}

// Only the first row that names the monster sets a flag, because the loop breaks there; ice is
// then tested on its own. "Ice Wyvern" gets dragon and ice, and a name found in no row keeps every
// flag false.
MonsterClasses ClassesOf(const std::string& name) {
    MonsterClasses c;
    for (const ClassRow& r : kMonsterClasses) {
        if (!Named(r, name)) continue;
        if (r.cls == Cls::Undead) c.undead = true;
        if (r.cls == Cls::Dragon) c.dragon = true;
        if (r.cls == Cls::Fire) c.fire = true;
        if (r.cls == Cls::Insect) c.insect = true;
        break;
    }
    c.ice = Named(kIceMonsters, name);
    return c;
}

enum class Op {
    BasePlus,        // BaseDamage + k
    BasePlusDie,     // BaseDamage + d(die) + k
    BaseTimes,       // BaseDamage x k
    BaseIsHundreds,  // BaseDamage = d(die) x 100
    MultPlus,        // DamageMultiplier + k
    MultZero,        // DamageMultiplier = 0
    FuriousBlow,     // the Focus stance spent: multiplier + k, the stance and its status line cleared
    Vow,             // BaseDamage + Level, and Level + 4 more with Excalibur
    Terrorize,       // MonsterHit and MonsterEvade - 10, BaseDamage + k
    WonderStaff,
    SpellcraftMult,  // DamageMultiplier + (SpellcraftLevel + 1)
    SpPlusDie,       // SP + d(die) + k, held at MaxSP
    HpPlusDie,       // HP + d(die) + k, held at MaxHP
    ArmorBreak,      // MonsterArmor - BaseDamage, not below 0
    ShowStatus,      // lblMP(0) and lblHP(0) show SP and HP
    Rage,            // DamageMultiplier + 1, BaseDamage + Level
};

// One rule: every condition given must hold; a chance (d100 at most / at least) is
// drawn last, only when the others hold. A verb or sound given replaces the blow's.
struct EffectRule {
    // Each null text, a false wb, Cls::Any or a zero number puts no condition on the rule. The
    // texts are compared with the captions Scene read, skill with the clicked caption, and verbIs
    // with the verb that earlier rules left.
    const char* rh = nullptr;
    const char* head = nullptr;
    const char* body = nullptr;
    const char* skill = nullptr;
    const char* weaponButton = nullptr;
    const char* verbIs = nullptr;
    const char* ip = nullptr;
    const char* rp = nullptr;
    bool wb = false;
    Cls cls = Cls::Any;
    int spellcraftAtLeast = 0;   // 0: the rule does not look at Spellcraft at all
    // An atMost of 20 passes on a d100 of 20 or less, 20 in 100; an atLeast of 65 passes on 65 or
    // more, 36 in 100. A zero draws nothing.
    int atMost = 0;
    int atLeast = 0;
    Op op = Op::BasePlus;
    int k = 0;
    int die = 0;
    const char* verb = nullptr;
    const char* sound = nullptr;
};

// Run in this order, each on what the earlier ones left; none stops the sequence.
constexpr EffectRule kEffectRules[] = {
    {.ip = "FOCUS", .op = Op::FuriousBlow, .k = 8, .verb = "unleashes a furious blow against the"},
    {.ip = "V", .op = Op::Vow},
    {.head = "Ninja Mask", .verbIs = "kicks", .op = Op::MultPlus, .k = 2},
    {.rh = "Fire Staff", .verbIs = "burns", .op = Op::MultPlus, .k = 2},
    {.rh = "Freeze Rod", .verbIs = "freezes", .op = Op::MultPlus, .k = 2},
    {.rh = "Fire Staff", .wb = true, .cls = Cls::Ice, .op = Op::BasePlus, .k = 7},
    {.rh = "Freeze Rod", .wb = true, .cls = Cls::Fire, .op = Op::BasePlus, .k = 11},
    {.skill = "Holy Fire", .verbIs = "burns", .cls = Cls::Undead, .op = Op::MultPlus, .k = 4},
    {.rh = "Zombie Mace", .wb = true, .cls = Cls::Undead, .op = Op::BaseTimes, .k = 3},
    {.rh = "Ghoul Club", .wb = true, .cls = Cls::Undead, .op = Op::BaseTimes, .k = 2},
    {.rh = "Bonefrost Hammer", .wb = true, .cls = Cls::Undead, .op = Op::BaseTimes, .k = 2},
    {.rh = "Bonefrost Hammer", .wb = true, .cls = Cls::Fire, .op = Op::BaseTimes, .k = 3},
    {.rh = "Dragonslayer", .wb = true, .cls = Cls::Dragon, .op = Op::BaseTimes, .k = 3},
    {.rh = "Fire Axe", .wb = true, .cls = Cls::Ice, .op = Op::BaseTimes, .k = 2},
    {.rh = "Fire Axe", .wb = true, .atMost = 20, .op = Op::BasePlusDie, .k = 2, .die = 4, .verb = "burns",
     .sound = "burnsound.wav"},
    {.rh = "Snowdirk", .wb = true, .atMost = 10, .op = Op::BasePlusDie, .k = 10, .die = 20, .verb = "freezes",
     .sound = "freezesound.wav"},
    {.rh = "Star Wand", .wb = true, .atMost = 30, .op = Op::BasePlusDie, .k = 5, .die = 10, .verb = "shoots stars at",
     .sound = "spellsound2.wav"},
    {.rh = "Silver Bow", .wb = true, .atLeast = 65, .op = Op::BasePlusDie, .k = 24, .die = 46, .verb = "electricutes",
     .sound = "zapsound.wav"},
    {.rh = "Fallen Souls", .wb = true, .atLeast = 75, .op = Op::BasePlusDie, .k = 8, .die = 16,
     .verb = "electricutes", .sound = "zapsound.wav"},
    {.rh = "God Hammer", .wb = true, .atLeast = 95, .op = Op::BaseTimes, .k = 10,
     .verb = "calls a thunderbolt to smite", .sound = "zapsound.wav"},
    {.rh = "Black Blade", .wb = true, .atLeast = 70, .op = Op::BasePlusDie, .k = 7, .die = 9, .verb = "electricutes",
     .sound = "zapsound.wav"},
    {.rh = "Black Staff", .wb = true, .spellcraftAtLeast = 1, .op = Op::SpellcraftMult},
    {.rh = "Atomizer", .wb = true, .atLeast = 80, .op = Op::BaseTimes, .k = 2, .verb = "'s sword releases toxic gas on",
     .sound = "toxin.wav"},
    {.rh = "Ice Blade", .wb = true, .atLeast = 85, .op = Op::BaseTimes, .k = 4, .verb = "strikes freezing winds at",
     .sound = "freezesound.wav"},
    {.rh = "El Zappo", .wb = true, .atLeast = 60, .op = Op::BaseTimes, .k = 6, .verb = "erradicates",
     .sound = "zapsound.wav"},
    {.rh = "Terror Blade", .wb = true, .atLeast = 65, .op = Op::Terrorize, .k = 20,
     .verb = "'s blade screams and terrorizes", .sound = "moan.wav"},
    {.op = Op::WonderStaff},
    {.skill = "Crush", .cls = Cls::Undead, .op = Op::BasePlus, .k = 1},
    {.skill = "Whack", .cls = Cls::Undead, .op = Op::BasePlus, .k = 1},
    {.skill = "Blunt", .cls = Cls::Undead, .op = Op::BasePlus, .k = 5},
    {.rh = "Forest Smasher", .skill = "Blunt", .op = Op::BasePlus, .k = 35},
    {.rh = "Poison Dagger", .wb = true, .atMost = 25, .op = Op::MultPlus, .k = 3, .verb = "poisons",
     .sound = "spellsound2.wav"},
    {.rh = "Spiderbite Bow", .wb = true, .atMost = 25, .op = Op::MultPlus, .k = 3, .verb = "poisons",
     .sound = "spellsound2.wav"},
    {.verbIs = "poisons", .cls = Cls::Undead, .op = Op::MultZero},
    {.rh = "Frozen Greatsword", .wb = true, .cls = Cls::Fire, .op = Op::BasePlus, .k = 40},
    {.rh = "Ice Blade", .wb = true, .cls = Cls::Fire, .op = Op::MultPlus, .k = 1},
    {.rh = "Snowdirk", .wb = true, .cls = Cls::Fire, .op = Op::BasePlus, .k = 10},
    {.rh = "Freeze Rod", .wb = true, .cls = Cls::Fire, .op = Op::BasePlus, .k = 10},
    {.rh = "Fire Staff", .wb = true, .cls = Cls::Ice, .op = Op::BasePlus, .k = 10},
    {.rh = "Fire Axe", .wb = true, .cls = Cls::Ice, .op = Op::BasePlus, .k = 10},
    {.rh = "Fire Sword", .wb = true, .cls = Cls::Ice, .op = Op::BasePlus, .k = 10},
    {.rh = "Burning Club", .wb = true, .cls = Cls::Ice, .op = Op::BasePlus, .k = 10},
    {.rh = "Bug Hammer", .wb = true, .cls = Cls::Insect, .op = Op::BasePlus, .k = 14},
    {.rh = "Insectivorious", .wb = true, .cls = Cls::Insect, .op = Op::BasePlus, .k = 50},
    {.rh = "Indigo Hammer", .wb = true, .op = Op::SpPlusDie, .die = 4},
    {.rh = "Indigo Rod", .wb = true, .op = Op::SpPlusDie, .die = 4},
    {.rh = "Blood Sword", .wb = true, .op = Op::HpPlusDie, .k = 3, .die = 5},
    {.rh = "Wizard Blade", .wb = true, .atMost = 10, .op = Op::BaseIsHundreds, .die = 4, .verb = " explodes",
     .sound = "bombsound.wav"},
    {.rh = "Devilblade", .wb = true, .atMost = 35, .op = Op::ArmorBreak, .verb = " destroys the defense of",
     .sound = "spellsound2.wav"},
    {.body = "Thief Clothes", .weaponButton = "Stab", .wb = true, .op = Op::MultPlus, .k = 3},
    {.body = "Thief Clothes", .weaponButton = "Shoot", .wb = true, .op = Op::MultPlus, .k = 4},
    {.op = Op::ShowStatus},
    {.rp = "BERZERK", .op = Op::Rage},
    {.rh = "Berzerker Sword", .wb = true, .op = Op::Rage},
};

// The element step, on the final verb: a fire blow cannot hurt a fire monster, and so on.
struct ElementRule {
    const char* verb;
    Cls cls;
    // A rule with zero set sets the multiplier to 0; one with zero clear adds 1.
    bool zero;   // else the multiplier + 1
};
// Every row is checked on its own against the verb the blow finished with.
constexpr ElementRule kElementRules[] = {
    {"burns", Cls::Fire, true},
    {"freezes", Cls::Fire, false},
    {"burns", Cls::Ice, false},
    {"freezes", Cls::Ice, true},
};

// A null want is no condition and matches any caption.
bool Is(const char* want, const std::string& have) { return !want || have == want; }

// The captions are read once per ApplyWeaponEffects. Only ip is read again after each rule, so
// changes to other labels made during the rules are not seen by later rules.
struct Scene {
    EffectScene& s;
    MonsterClasses cls;
    std::string rh, head, body, weaponButton, ip, rp;
};

// rh comes from lblEQ(8), body from lblEQ(9) and head from lblEQ(10). weaponButton is always
// lblSKILL(0)'s caption, whichever button was clicked.
Scene Look(EffectScene& s) {
    return {s,
            ClassesOf(s.monster.name.str()),
            s.g.lblEQ(8).caption(),
            s.g.lblEQ(10).caption(),
            s.g.lblEQ(9).caption(),
            s.g.lblSKILL(0).caption(),
            s.g.lblIP.caption(),
            s.g.lblRP.caption()};
}

// A null verb or sound keeps the blow's current one.
void Retell(PlayerAction& a, const char* verb, const char* sound) {
    if (verb) a.hitVerb = verb;
    if (sound) a.attackSound = sound;
}

// This caps a value from above only; lower values pass unchanged.
long long HeldAt(long long v, long long cap) { return v > cap ? cap : v; }

// Fires on half of the blows with the staff in hand; one of six effects, chosen by a d6.
void WonderStaff(PlayerAction& a, Scene& sc) {
    tk::Dice& dice = sc.s.g.dice();
    const int chance = dice.roll(100);   // drawn on every action, whatever is held
    // The staff fires for a chance of 50 to 100, which is 51 of 100 values, and only on a weapon
    // blow. Otherwise roll stays 0 and the default case does nothing, but the d100 has still been
    // drawn.
    const bool fired = sc.rh == "Wonder Staff" && chance >= 50 && a.weaponBlow;
    const int roll = fired ? dice.roll(6) : 0;
    MonsterRecord& m = sc.s.monster;
    GameRecord& rec = sc.s.rec;
    switch (roll) {
    case 1:
        a.baseDamage += dice.roll(4) + 2;
        Retell(a, "burns", "burnsound.wav");
        if (sc.cls.ice) a.baseDamage += 10;
        break;
    case 2:
        a.baseDamage += dice.roll(10) + 5;
        Retell(a, "poisons", "toxin.wav");
        break;
    case 3:
        a.baseDamage += dice.roll(20) + 10;
        Retell(a, "freezes", "freezesound.wav");
        if (sc.cls.fire) a.baseDamage += 20;
        break;
    case 4:
        Retell(a, "'s staff screams and terrorizes", "moan.wav");
        m.hit = HeldSum(m.hit.num(), -10);
        m.evade = HeldSum(m.evade.num(), -10);
        a.baseDamage += 5;
        break;
    case 5:
        a.baseDamage += dice.roll(9) + 7;
        Retell(a, "electricutes", "zapsound.wav");
        break;
    case 6: {
        // The heal is d15 + 33, from 34 to 48. The verb and sound change to the drain only when
        // the result passes MaxHP and is capped; an uncapped heal keeps the blow's verb.
        const long long hp = rec.hp.num() + dice.roll(15) + 33;
        rec.hp = hp;
        if (hp > rec.maxHp.num()) {
            rec.hp = rec.maxHp.num();
            Retell(a, "'s staff drains", "shadowsound.wav");
        }
        break;
    }
    default: break;
    }
}

void Apply(const EffectRule& r, PlayerAction& a, Scene& sc) {
    EffectScene& s = sc.s;
    tk::Dice& dice = s.g.dice();
    // Level is read once and used by Vow and Rage.
    const long long level = s.rec.level.num();
    switch (r.op) {
    case Op::BasePlus: a.baseDamage += r.k; break;
    case Op::BasePlusDie: a.baseDamage += dice.roll(r.die) + r.k; break;
    case Op::BaseTimes: a.baseDamage *= r.k; break;
    // This replaces the base damage, dropping everything earlier rules added: a d4 of 3 gives 300.
    case Op::BaseIsHundreds: a.baseDamage = dice.roll(r.die) * 100LL; break;
    case Op::MultPlus: a.damageMultiplier += r.k; break;
    case Op::MultZero: a.damageMultiplier = 0; break;
    // Setting lblIP to "N" ends the stance. ApplyWeaponEffects reads lblIP again after each rule,
    // so the "V" rule cannot also fire in the same action.
    case Op::FuriousBlow:
        s.g.lblIP.setCaption("N");
        a.damageMultiplier += r.k;
        s.g.lblSPELL(0).setCaption("");
        break;
    case Op::Vow:
        a.baseDamage += level;
        // With Excalibur the Vow adds 2 x Level + 4 in all, so level 10 gives +24.
        if (sc.rh == "Excalibur") a.baseDamage += level + 4;
        break;
    case Op::Terrorize:
        s.monster.hit = HeldSum(s.monster.hit.num(), -10);
        s.monster.evade = HeldSum(s.monster.evade.num(), -10);
        a.baseDamage += r.k;
        break;
    case Op::WonderStaff: WonderStaff(a, sc); break;
    // A SpellcraftLevel counter of 3 adds 4 to the multiplier.
    case Op::SpellcraftMult: a.damageMultiplier += s.rec.counters[SpellcraftLevel] + 1; break;
    case Op::SpPlusDie: s.rec.sp = HeldAt(s.rec.sp.num() + dice.roll(r.die) + r.k, s.rec.maxSp.num()); break;
    case Op::HpPlusDie: s.rec.hp = HeldAt(s.rec.hp.num() + dice.roll(r.die) + r.k, s.rec.maxHp.num()); break;
    // The armor drops by the base damage as earlier rules left it, and never below 0: 12 damage
    // against armor 8 leaves 0.
    case Op::ArmorBreak: s.monster.armor = std::max(0LL, HeldSum(s.monster.armor.num(), -a.baseDamage)); break;
    case Op::ShowStatus:
        // This rule has no condition and sits after the SP and HP rules, so the labels show the
        // values Indigo or Blood weapons just changed.
        s.g.lblMP(0).setCaption(s.rec.sp.str());
        s.g.lblHP(0).setCaption(s.rec.hp.str());
        break;
    case Op::Rage:
        a.damageMultiplier += 1;
        a.baseDamage += level;
        break;
    }
    // A verb or sound given by the rule is applied after the op, so it overrides what WonderStaff
    // chose. A rule that gives neither keeps what its op set.
    Retell(a, r.verb, r.sound);
}

// Only conditions that need no dice are tested here. The caller draws the chance afterwards, so a
// rule that fails here uses no draw.
bool Holds(const EffectRule& r, const PlayerAction& a, const Scene& sc) {
    return Is(r.rh, sc.rh) && Is(r.head, sc.head) && Is(r.body, sc.body) && Is(r.skill, sc.s.skill) &&
           Is(r.weaponButton, sc.weaponButton) && Is(r.verbIs, a.hitVerb) && Is(r.ip, sc.ip) && Is(r.rp, sc.rp) &&
           (!r.wb || a.weaponBlow) && sc.cls.is(r.cls) &&
           (r.spellcraftAtLeast == 0 || sc.s.rec.counters[SpellcraftLevel] >= r.spellcraftAtLeast);
}

}  // namespace

// Each rule sees the changes of the rules before it. A Poison Dagger blow on a Zombie first adds 3
// to the multiplier and sets the verb "poisons"; the later undead "poisons" rule then sets the
// multiplier to 0.
void ApplyWeaponEffects(PlayerAction& a, EffectScene& s) {
    Scene sc = Look(s);
    for (const EffectRule& r : kEffectRules) {
        if (!Holds(r, a, sc)) continue;
        // Each chance is a separate d100; no rule in the table sets both atMost and atLeast.
        if (r.atMost && s.g.dice().roll(100) > r.atMost) continue;
        if (r.atLeast && s.g.dice().roll(100) < r.atLeast) continue;
        Apply(r, a, sc);
        sc.ip = s.g.lblIP.caption();
    }
}

// This is kept apart from ApplyWeaponEffects so that it tests the verb the blow ends with.
void ApplyElementStep(PlayerAction& a, EffectScene& s) {
    const MonsterClasses cls = ClassesOf(s.monster.name.str());
    for (const ElementRule& r : kElementRules) {
        if (a.hitVerb != r.verb || !cls.is(r.cls)) continue;
        if (r.zero) a.damageMultiplier = 0;
        else a.damageMultiplier += 1;
    }
}

// With the Night Saber in lblEQ(8) on a Slash, a d100 of 90 or more (11 in 100) sets the final
// damage to the monster's current HP.
void ApplyNightSaber(PlayerAction& a, EffectScene& s) {
    if (s.g.lblEQ(8).caption() != "Night Saber" || s.skill != "Slash") return;
    if (s.g.dice().roll(100) < 90) return;
    a.finalDamage = s.monster.hp.num();
    a.hitVerb = "executes";
}

void GrowWeaponMastery(PlayerAction& a, EffectScene& s) {
    // Only button 0 counts as the weapon button, and only when its caption is not Punch.
    const bool weaponButton = s.button == 0 && s.skill != "Punch";
    long long roll = 0;
    // The d100 is drawn before the class check, so a draw can happen even when nothing grows. With
    // no draw, roll stays 0, but then weaponButton is false and the return below is taken.
    if (s.button == 0 || a.weaponBlow) roll = s.g.dice().roll(100);
    if (s.g.lblEQ(8).caption() == "Skill Blade") roll -= 15;
    // At level 6 with the Skill Blade, a roll of 45 becomes 45 - 15 - 5 = 25, which is 30 or less
    // and gains. At level 1 without it, 30 rolls in 100 gain.
    roll -= s.rec.level.num() - 1;
    const bool gain = roll <= 30;
    const int index = s.rec.counters[WeaponClassIndex];
    // A weapon of no class has no mastery to raise and no label to show it on.
    if (!weaponButton || !HasMasteryClass(index)) return;
    std::int16_t& mastery = s.rec.counters[index];
    // Mastery stops at 100.
    if (gain) mastery = static_cast<std::int16_t>(std::min(100, mastery + 1));
    // The label lblABLE(index - 69) gets its color and number redrawn even when no point was
    // gained.
    tk::Control& label = s.g.lblABLE(index - 69);
    label.setForeColor(MasteryColor(mastery));
    label.setCaption(tk::Str(mastery));
}

}  // namespace mg
