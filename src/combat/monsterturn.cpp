// The monster's turn: the attack it chooses, the player's evasion, stances, armour and
// worn items, and the damage. The turn of a monster already dead ends in the kill.
#include <string>

#include "combat/combat.h"
#include "combat/kill.h"
#include "game/death.h"
#include "game/game.h"
#include "toolkit/text.h"

namespace mg {
namespace {

enum AttackFlag : unsigned { kMagic = 1, kFire = 2, kIce = 4, kPoison = 8 };

// Monsters with a special attack. Each turn the monster takes its ordinary attack and
// then its special on a d100 of the threshold or more; the Ninja's kick turns into a
// double swing on a second d100 of 55 or more. Monsters not listed keep the attack of
// their record and have no special power.
struct MonsterSpecialRow {
    const char* name;
    const char* ordinary;
    int specialPower;
    int threshold;
    const char* special;
    int drainCap = 0;            // the most HP a drain can heal the monster to
    int secondThreshold = 0;     // 0: no second roll
    const char* second = "";
};
constexpr MonsterSpecialRow kMonsterSpecialTable[] = {
    {"Skeleton Mage", "Punch", 3, 45, "Burn"},
    {"Corporal Brickbone", "Punch", 9, 60, "Blizzard"},
    {"Wizard", "Whack", 5, 30, "Freeze"},
    {"Baby Spider", "Bite", 2, 80, "Poison"},
    {"Giant Spider", "Bite", 6, 20, "Poison"},
    {"Wasp Man", "Slash", 5, 90, "Poison"},
    {"Knight", "Slash", 5, 85, "Hit x2"},
    {"Squasher Commander", "Slash", 7, 79, "Hit x2"},
    {"Fire Newt", "Bite", 6, 50, "Burn"},
    {"Fire Bat", "Bite", 6, 50, "Burn"},
    {"Dragon", "Claw", 8, 75, "Breath"},
    {"Goblin King", "Whack", 4, 60, "Freeze"},
    {"Ninja", "Whack", 5, 60, "Kick", 0, 55, "Hit x2"},
    {"Wyvern", "Claw", 6, 70, "Breath2"},
    {"Ice Wyvern", "Claw", 7, 65, "Breath3"},
    {"Gruesome Corpse", "Claw", 7, 80, "Drain Tap", 255},
};

// What an attack kind does. BaseDamage = power x MonsterPower + special x SpecialPower
// + plus + a roll of 1 to die (no roll for die 0). Hits 0 rolls one or two hits, and
// two rolled hits take the "twice" verb and sound. A kind with no row does no damage
// of its own, hits once with no verb and sounds "hitsound.wav".
struct MonsterAttackRow {
    const char* kind;
    int power, special, plus, die;
    int hits;
    const char* verb;
    const char* sound;
    unsigned flags = 0;
    const char* verbTwice = "";
    const char* soundTwice = "";
};
constexpr MonsterAttackRow kMonsterAttackTable[] = {
    {"Slash", 1, 0, 0, 0, 1, "slashes", "stabsound.wav"},
    {"Stab", 1, 0, 0, 0, 1, "stabs", "slashsound2.wav"},
    {"Crush", 1, 0, 0, 0, 1, "crushes", "crushsound.wav"},
    {"Punch", 1, 0, 0, 0, 1, "punches", "hitsound.wav"},
    {"Whack", 1, 0, 0, 0, 1, "whacks", "hitsound.wav"},
    {"Shoot", 1, 0, 0, 0, 0, "shoots", "shootsound.wav", 0, "shoots twice at", "shootsound2.wav"},
    {"Burn", 0, 1, 8, 8, 1, "burns", "burnsound.wav", kMagic | kFire},
    {"Breath", 0, 1, 59, 40, 1, "breathes fire on", "dragonsound.wav", kMagic | kFire},
    {"Breath2", 0, 1, 19, 40, 1, "spews poison gas on", "dragonsound.wav", kMagic | kPoison},
    {"Breath3", 0, 1, 44, 50, 1, "'s frozen breath blasts", "dragonsound.wav", kMagic | kIce},
    {"Holy Fire", 0, 1, 18, 4, 1, "burns", "burnsound.wav", kMagic | kFire},
    {"Freeze", 0, 1, 22, 18, 1, "freezes", "freezesound.wav", kMagic | kIce},
    {"Blizzard", 0, 1, 32, 68, 1, "summons a blizzard and freezes", "freezesound.wav", kMagic | kIce},
    {"Kick", 0, 1, 0, 3, 1, "kicks", "kicksound.wav"},
    {"Hit x2", 1, 0, 0, 0, 2, "swings twice at", "hitsound2.wav"},
    {"Backstab", 2, 0, 0, 0, 1, "backstabs", "slashsound2.wav"},
    {"Bite", 1, 0, 0, 0, 1, "bites", "hitsound.wav"},
    {"Claw", 1, 0, 0, 0, 1, "claws", "hitsound.wav"},
    {"Drain Tap", 0, 6, 0, 0, 1, "sucks the life from", "shadowsound.wav", kMagic},
    {"Poison", 1, 2, 0, 0, 1, "spits poison at", "toxin.wav", kMagic | kPoison},
};

// The undead whose attacks the "Holy Robe" can turn away.
constexpr const char* kUndeadForHolyRobe[] = {"Skeleton", "Skeleton Mage", "Zombie", "Corporal Brickbone"};

// EvadeRoll gained by ShieldSkillLevel 0 to 4.
constexpr int kShieldEvade[] = {0, 5, 10, 15, 25};

// Worn items against the elements, applied to the damage in this order; the slot is
// the index of its lblEQ label.
struct ElementArmorRow {
    int slot;
    const char* item;
    unsigned when;
    int change;
};
constexpr int kRightHand = 8, kBody = 9, kHead = 10, kLeftHand = 11;
constexpr ElementArmorRow kElementArmorTable[] = {
    {kHead, "Fire Helmet", kIce, +2},
    {kBody, "Fire Armor", kIce, +3},
    {kLeftHand, "Fire Shield", kIce, +2},
    {kHead, "Ice Helmet", kFire, +2},
    {kBody, "Ice Armor", kFire, +3},
    {kLeftHand, "Ice Shield", kFire, +2},
    {kHead, "Fire Helmet", kFire, -3},
    {kBody, "Fire Armor", kFire, -4},
    {kLeftHand, "Fire Shield", kFire, -3},
    {kHead, "Ice Helmet", kIce, -3},
    {kBody, "Ice Armor", kIce, -6},
    {kLeftHand, "Ice Shield", kIce, -4},
    {kHead, "Copper Helmet", kFire, -2},
};

// Worn items that give back 1 + a roll of 1 to die SP when a magic attack is taken.
struct IndigoRow {
    int slot;
    const char* item;
    int die;
};
constexpr IndigoRow kIndigoItems[] = {
    {kLeftHand, "Indigo Shield", 5},
    {kHead, "Indigo Helmet", 4},
    {kBody, "Indigo Chain Mail", 4},
};

// The attack of one turn.
struct MonsterBlow {
    long long specialPower = 0;
    long long drainCap = 0;
    long long baseDamage = 0;
    long long hitCount = 1;
    std::string verb;
    std::string sound = "hitsound.wav";
    unsigned flags = 0;
};

// The monster's attack for this turn; it sets m.attack in the caller's copy only.
MonsterBlow ChooseAttack(tk::Dice& dice, MonsterRecord& m) {
    MonsterBlow b;
    const std::string name = m.name.str();
    for (const MonsterSpecialRow& r : kMonsterSpecialTable) {
        if (name != r.name) continue;
        m.attack = r.ordinary;
        b.specialPower = r.specialPower;
        if (dice.roll(100) >= r.threshold) {
            m.attack = r.special;
            b.drainCap = r.drainCap;
            if (r.secondThreshold > 0 && dice.roll(100) >= r.secondThreshold) m.attack = r.second;
        }
    }
    const std::string kind = m.attack.str();
    for (const MonsterAttackRow& r : kMonsterAttackTable) {
        if (kind != r.kind) continue;
        b.baseDamage = r.power * m.power.num() + r.special * b.specialPower + r.plus;
        if (r.die > 0) b.baseDamage += dice.roll(r.die);
        b.hitCount = r.hits > 0 ? r.hits : dice.roll(2);
        const bool twice = r.hits == 0 && b.hitCount == 2;
        b.verb = twice ? r.verbTwice : r.verb;
        b.sound = twice ? r.soundTwice : r.sound;
        b.flags = r.flags;
    }
    return b;
}

bool IsUndeadForHolyRobe(const std::string& name) {
    for (const char* n : kUndeadForHolyRobe)
        if (name == n) return true;
    return false;
}

}  // namespace

void ShowPlayerHit(Game& g, const GameRecord& rec) {
    g.picINVIS.setVisible(true);
    g.showPicture(g.picINVIS, rec.sex.str().substr(0, 1) + "hit.bmp");
    g.tmrPLAYERHIT.setEnabled(true);
}

void tmrENEMY_Timer(Game& g) {
    // A turn whose files cannot be read, or whose record cannot be written, is taken
    // back whole and played again on the timer, so a disk that fails for a moment holds
    // the fight up but does not end it.
    const tk::Form::Snapshot before = g.form.snapshot();
    g.tmrENEMY.setEnabled(false);
    GameRecord rec;
    MonsterRecord m;
    if (!ReadFight(g, rec, m)) return g.tmrENEMY.setEnabled(true);
    g.lblMODE.setCaption("FIGHT");
    // Concentrating leaves the player defenceless and unable to flee.
    const bool focus = g.lblIP.caption().compare(0, 3, "FOC") == 0;
    if (!focus) g.lblWALK(10).setEnabled(true);
    else g.lblWALK(10).setVisible(false);

    tk::Dice& dice = g.dice();
    MonsterBlow blow = ChooseAttack(dice, m);
    const bool magic = blow.flags & kMagic;
    const bool alive = m.hp.num() > 0;

    if (m.attack.str() == "Drain Tap" && alive) {
        long long hp = HeldSum(m.hp.num(), blow.baseDamage);
        // A drain without a cap of its own (a monster file naming the attack by hand)
        // heals without limit rather than striking the monster dead.
        if (blow.drainCap != 0 && hp > blow.drainCap) hp = blow.drainCap;
        m.hp = hp;
    }
    // The drained monster is written with the record, at the end of the turn.
    const bool drained = blow.drainCap != 0;

    const std::string right = g.lblEQ(kRightHand).caption();
    const std::string body = g.lblEQ(kBody).caption();
    const std::string head = g.lblEQ(kHead).caption();
    const std::string left = g.lblEQ(kLeftHand).caption();
    const std::string ip = g.lblIP.caption();
    const std::string rp = g.lblRP.caption();
    const long long level = rec.level.num();

    dice.reseed();
    long long multiplier = 1;
    if (dice.roll(100) >= 95 && !magic) {
        multiplier = 2;
        blow.verb = "violently " + blow.verb;
    }

    dice.reseed();
    long long evadeRoll = dice.roll(50) + rec.evadePercent.num();
    bool failed = false;
    bool lands = false;
    if (body == "Holy Robe" && IsUndeadForHolyRobe(m.name.str()) && dice.roll(3) == 1) {
        failed = true;
        lands = true;
        blow.verb = "'s attack failed against";
    }
    const int shield = rec.counters[ShieldSkillLevel];
    if (shield >= 1 && shield <= 4) evadeRoll += kShieldEvade[shield];
    if (ip == "V") {
        evadeRoll += 2 * level;
        if (right == "Excalibur") evadeRoll += level + 4;
    }
    if (ip == "EVADE") evadeRoll += 40;
    if (focus) {
        lands = true;
        blow.verb += " the defenseless";
    }
    if (magic || evadeRoll <= m.hit.num()) lands = true;

    const std::string monster = m.name.str();
    const std::string player = rec.playerName.str();
    if (!lands && alive) {
        g.playSound("swish.wav");
        g.lblWORDS.setCaption(monster + " tries to attack " + player + ", but misses!");
        g.tmrSTALL.setEnabled(true);
        return;
    }

    long long damage = Held32(blow.hitCount * multiplier * blow.baseDamage);
    const long long half = FloorDiv(damage, 2);
    damage = half + RollUpTo(dice, half);
    if (!focus && !magic) damage -= rec.bodyArmor.num() + rec.armorBonus.num() + rec.headArmor.num();

    if (ip == "SHIELD" && !magic) damage -= 4;
    if (ip == "BUBBLE" && !magic) {
        damage -= level;
        if (left == "Shield Ring") damage -= level;
    }
    if (rp == "BARRIER") damage -= 3 * level;
    if (rp == "IW" && !magic) {
        damage -= level;
        if (left == "Shield Ring") damage -= level;
        if (body == "Knight Armor") damage -= level;
    }

    const bool poison = blow.flags & kPoison;
    long long resistBonus = 0;
    if (left == "Holy Shield" && poison) damage = 0;
    if (left == "Silver Shield" && poison) resistBonus = 50;
    if (ip == "BUBBLE") resistBonus = 10;
    if (!focus && magic) damage -= FloorDiv(damage * (rec.resistPercent.num() + resistBonus), 100);

    for (const ElementArmorRow& r : kElementArmorTable)
        if ((blow.flags & r.when) && g.lblEQ(r.slot).caption() == r.item) damage += r.change;

    long long sp = rec.sp.num();
    if (magic)
        for (const IndigoRow& r : kIndigoItems)
            if (g.lblEQ(r.slot).caption() == r.item) sp += 1 + dice.roll(r.die);
    if (sp > rec.maxSp.num()) sp = rec.maxSp.num();
    rec.sp = sp;

    if (damage < 1) damage = 1;
    if (failed) {
        damage = 0;
        blow.sound = "swish.wav";
    }

    long long hp = rec.hp.num();
    if (alive) {
        g.lblWORDS.setCaption(monster + " " + blow.verb + " " + player + " for " + tk::Str(damage) + " " +
                              (damage == 1 ? "point" : "points") + " of damage!");
        hp -= damage;
    }
    g.lblMP(0).setCaption(tk::Str(sp));
    if (hp < 1) {
        g.playSound(blow.sound);
        PlayerDies(g);
        return;
    }
    rec.hp = hp;
    g.lblHP(0).setCaption(tk::Str(hp));

    std::vector<tk::FileWrite> alongside;
    if (drained) alongside.push_back(MonsterFileWrite(g, m));
    // A turn that could not be written is played again on the timer, unless its files
    // were left disagreeing, which stops play.
    if (!alive) {
        // The kill writes the turn's record with its own rewards.
        if (const RecordResult r = RewardKill(g, rec, m, before, alongside); !r && !r.stopsPlay())
            g.tmrENEMY.setEnabled(true);
        return;
    }
    if (const RecordResult r = WriteRecordOrTakeBack(g, before, rec, alongside); !r) {
        if (!r.stopsPlay()) g.tmrENEMY.setEnabled(true);
        return;
    }
    g.playSound(blow.sound);
    ShowPlayerHit(g, rec);
}

}  // namespace mg
