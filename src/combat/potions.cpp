// Potions, Fix and Vanish: drinking the potion held in the left hand, mending the
// first broken item of the backpack at the anvil, and turning invisible.
#include "combat/potions.h"

#include <array>

#include "game/game.h"
#include "game/record.h"
#include "game/skillbuttons.h"
#include "toolkit/text.h"

namespace mg {

namespace {

// What a drink puts over the portrait.
enum class Overlay { None, Invisible, Mouse };

// A potion that starts a timed effect: only while its flag is 0; its steps are
// (Level when counted) + Base + a roll of 1 to Roll (no roll when 0); the boosts are
// added once, and the walking step takes them back when the effect ends.
struct TimedStart {
    GameCounter On, Steps;
    bool PlusLevel;
    int Base, Roll;
    int Damage, Hit, Armor, Evade;
    Overlay Shows;
};

enum class PotionDoes { RestoreHp, RestoreSp, StartTimed, HalveNextLevelExp, GiveExp, LiftCurses };

// One row per potion, tested in this order; a name matches at most one row. The two
// restoring rows put the amount and " HP" or " SP" after their sentence.
struct PotionEffect {
    const char* Name;
    PotionDoes Does;
    const char* Sentence;
    TimedStart Timed{};
};

constexpr PotionEffect kPotionEffectTable[] = {
    {"Red Potion", PotionDoes::RestoreHp, "gained "},
    {"Blue Potion", PotionDoes::RestoreSp, "gained "},
    {"Purple Potion", PotionDoes::StartTimed, "gained attack power!",
     {AttackBoostOn, AttackBoostSteps, true, 19, 11, 4, 50, 0, 0, Overlay::None}},
    {"Green Potion", PotionDoes::StartTimed, " turns invisible for a short time!",
     {InvisibleOn, InvisibleSteps, true, 14, 0, 0, 0, 0, 0, Overlay::Invisible}},
    {"Black Potion", PotionDoes::StartTimed, " turns into a mouse!",
     {MouseFormOn, MouseFormSteps, false, 25, 0, 0, 0, 0, 0, Overlay::Mouse}},
    {"Gold Potion", PotionDoes::StartTimed, "gained defense power!",
     {DefenseBoostOn, DefenseBoostSteps, true, 19, 11, 0, 0, 4, 25, Overlay::None}},
    {"Azure Potion", PotionDoes::HalveNextLevelExp, "has to work less hard to get to the next level!"},
    {"Brown Potion", PotionDoes::GiveExp, "gained 1000 experience points!"},
    {"White Potion", PotionDoes::LiftCurses, "can now remove cursed items!"},
};

constexpr int kBrownPotionExp = 1000;
constexpr const char* kNoEffect = "feels no further effect!";
constexpr const char* kDrinkGap = "...                                    ";   // three full stops, 36 blanks

// A broken item and what it can be mended into, each candidate as likely.
struct FixRow {
    const char* Broken;
    std::array<const char*, 4> Repairs;
    int Count;
    int Exp;
};

constexpr FixRow kFixTable[] = {
    {"Broken Mace", {"Mace", "Flail"}, 2, 10},
    {"Broken Hammer", {"Hammer", "War Hammer", "Sand Hammer"}, 3, 10},
    {"Broken Sword", {"Short Sword", "Long Sword", "Broad Sword", "Greatsword"}, 4, 10},
    {"Broken Axe", {"Hatchet", "Battle Axe", "Tree Axe", "Copper Hatchet"}, 4, 10},
    {"Broken Dagger", {"Dagger", "Copper Dagger"}, 2, 10},
    {"Broken Rusty Helmet", {"Knight Helm"}, 1, 200},
    {"Broken Rusty Armor", {"Knight Armor"}, 1, 500},
    {"Broken Rusty Shield", {"Knight Shield"}, 1, 250},
    {"Broken Rusty Sword", {"Knight Sword"}, 1, 1000},
};

constexpr int kFixCost = 20;
constexpr int kVanishCost = 30;

// A broken item can be mended only when the anvil knows it: anything else that
// merely looks broken is not counted, and costs nothing.
const FixRow* FixRowOf(const std::string& item) {
    for (const FixRow& row : kFixTable)
        if (item == row.Broken) return &row;
    return nullptr;
}

// The word and count registers that mirror a timed effect's flag.
struct EffectRegisters {
    tk::Control& Word;
    tk::Control& Count;
};

EffectRegisters RegistersOf(Game& g, GameCounter on) {
    switch (on) {
        case AttackBoostOn: return {g.lblPP, g.lblPPcount};
        case DefenseBoostOn: return {g.lblGP, g.lblGPcount};
        case InvisibleOn: return {g.lblIP, g.lblIPcount};
        default: return {g.lblRP, g.lblRPcount};
    }
}

std::int16_t Held(long long v) { return Hold16(RecordValue(v)); }

// The portrait overlay of a new invisibility or mouse form; both at once show the
// invisible mouse.
void ShowOverlay(Game& g, Overlay shows, const RecordValue& sex) {
    std::string picture;
    if (shows == Overlay::Invisible) picture = g.lblRP.caption() == "Y" ? "invisrat.bmp" : sex.str() + "invis.bmp";
    if (shows == Overlay::Mouse) picture = g.lblIP.caption() == "Y" ? "invisrat.bmp" : "Ratform.bmp";
    g.picINVIS.setVisible(true);
    g.showPicture(g.picINVIS, picture);
}

void ShowNumbers(Game& g, const GameRecord& rec) {
    g.lblHP(0).setCaption(rec.hp.str());
    g.lblMP(0).setCaption(rec.sp.str());
    g.lbldamage(0).setCaption(tk::Str(rec.damageBonus.num() + rec.weaponDamage.num()));
    g.lbldamage(1).setCaption(tk::Str(rec.bodyArmor.num() + rec.armorBonus.num() + rec.headArmor.num()));
    g.lblEQ(23).setCaption(rec.exp.str());
    g.lblEQ(24).setCaption(rec.nextLevelExp.str());
}

// Red and Blue: 55 to 75 points, never past the maximum.
long long Restore(tk::Dice& dice, RecordValue& now, const RecordValue& max) {
    long long amount = 54 + dice.roll(21);
    if (now.num() + amount > max.num()) amount = max.num() - now.num();
    now = RecordValue(now.num() + amount);
    return amount;
}

}  // namespace

std::vector<std::string_view> BrokenItemNames() {
    std::vector<std::string_view> names;
    for (const FixRow& row : kFixTable) names.emplace_back(row.Broken);
    return names;
}

void DrinkPotion(Game& g) {
    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;
    std::string sentence = kNoEffect;
    tk::Dice& dice = g.dice();
    dice.reseed();
    const std::string potion = g.lblEQ(11).caption();
    rec.damageBonus = RecordValue(static_cast<long long>(Hold16(rec.damageBonus)));

    const PotionEffect* row = nullptr;
    for (const PotionEffect& r : kPotionEffectTable)
        if (potion == r.Name) row = &r;

    // What the drink does to the window waits until the record holds it.
    const TimedStart* started = nullptr;
    bool liftCurses = false;
    if (row) {
        switch (row->Does) {
            case PotionDoes::RestoreHp:
                sentence = row->Sentence + tk::Str(Restore(dice, rec.hp, rec.maxHp)) + " HP";
                break;
            case PotionDoes::RestoreSp:
                sentence = row->Sentence + tk::Str(Restore(dice, rec.sp, rec.maxSp)) + " SP";
                break;
            case PotionDoes::StartTimed: {
                const TimedStart& t = row->Timed;
                if (rec.counters[t.On] != 0) break;
                rec.counters[t.On] = 1;
                rec.counters[t.Steps] =
                    Held((t.PlusLevel ? rec.level.num() : 0) + t.Base + (t.Roll ? dice.roll(t.Roll) : 0));
                rec.damageBonus = RecordValue(static_cast<long long>(Held(rec.damageBonus.num() + t.Damage)));
                rec.hitPercent = HeldSum(rec.hitPercent.num(), t.Hit);
                rec.armorBonus = HeldSum(rec.armorBonus.num(), t.Armor);
                rec.evadePercent = HeldSum(rec.evadePercent.num(), t.Evade);
                sentence = row->Sentence;
                started = &t;
                break;
            }
            case PotionDoes::HalveNextLevelExp:
                rec.nextLevelExp = RecordValue(rec.nextLevelExp.num() / 2);
                sentence = row->Sentence;
                break;
            case PotionDoes::GiveExp:
                rec.exp = HeldSum(rec.exp.num(), kBrownPotionExp);
                sentence = row->Sentence;
                break;
            case PotionDoes::LiftCurses:
                liftCurses = true;
                sentence = row->Sentence;
                break;
        }
    }
    rec.skillButtonNames[1] = "Punch";
    rec.leftHandItem = RecordValue("");
    if (!WriteRecordOrRefuse(g, rec)) return;

    if (started) {
        EffectRegisters reg = RegistersOf(g, started->On);
        reg.Count.setCaption(tk::Str(rec.counters[started->Steps]));
        if (started->Shows != Overlay::None) ShowOverlay(g, started->Shows, rec.sex);
        reg.Word.setCaption("Y");
    }
    if (liftCurses)
        for (int i = 8; i <= 10; ++i) g.lblEQ(i).setEnabled(true);

    const std::string name = g.lblNAME(0).caption();
    g.lblWORDS.setCaption(name + " drinks the " + potion + kDrinkGap + name + " " + sentence);
    g.lblSKILL(1).setCaption("Punch");
    g.lblEQ(11).setCaption("");
    // The empty hand takes back the bare arm's picture name, as taking an item off does.
    g.lblEQ(11).setTag("rightarm.bmp");
    g.showPicture(g.picSHIELD(0), "rightarm.bmp");
    ShowNumbers(g, rec);
    g.playSound("spellsound2.wav");

    if (g.lblMODE.caption() == "FIGHT") {
        g.lblMODE.setCaption("WAITING");
        // A drink is a whole turn like any other action: the backpack stays shut until
        // the turn comes back, so closing it cannot give the monster a second turn.
        g.lblWALK(3).setEnabled(false);
    }
    RefreshSkillButtons(g);
}

void FixBrokenItem(Game& g) {
    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;
    int brokenSlot = -1;
    for (int i = 0; i < kBackpackSlots && brokenSlot < 0; ++i)
        if (FixRowOf(rec.backpack[i])) brokenSlot = i;
    if (brokenSlot < 0) {
        g.playSound("Badmove3.wav");
        g.lblWORDS.setCaption("You don't own any broken equipment that needs fixing!");
        return;
    }
    if (rec.sp.num() < kFixCost) {
        g.playSound("Badmove3.wav");
        g.lblWORDS.setCaption("You don't have enough SP to fix anything! (20 needed)");
        return;
    }

    rec.sp = RecordValue(rec.sp.num() - kFixCost);
    tk::Dice& dice = g.dice();
    dice.reseed();
    const bool mended = dice.roll(100) <= 10 * rec.level.num();
    const std::string name = rec.playerName.str();
    // The skill points are spent whatever comes of the try; the try and its outcome are
    // written as one, so a refused write leaves both the points and the item as they were.
    if (!mended) {
        if (!WriteRecordOrRefuse(g, rec)) return;
        g.lblMP(0).setCaption(rec.sp.str());
        g.lblWORDS.setCaption(name + " tried to fix the broken item, but failed this time.");
        g.playSound("Badmove3.wav");
        return;
    }

    const FixRow& row = *FixRowOf(rec.backpack[brokenSlot]);
    const std::string repaired = row.Repairs[dice.roll(row.Count) - 1];
    rec.exp = HeldSum(rec.exp.num(), row.Exp);
    rec.backpack[brokenSlot] = repaired;
    if (!WriteRecordOrRefuse(g, rec)) return;
    g.lblMP(0).setCaption(rec.sp.str());
    g.lblWORDS.setCaption(name + " repaired the " + repaired + " (" + tk::Str(row.Exp) + " EXP)");
    g.playSound("crushsound.wav");
    g.lblEQ(23).setCaption(rec.exp.str());
}

void VanishSkill(Game& g) {
    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;
    if (rec.counters[InvisibleOn] == 1) return;
    if (rec.sp.num() < kVanishCost) {
        g.playSound("badmove3.wav");
        g.lblWORDS.setCaption("You don't have enough SP! (30 needed)");
        return;
    }

    rec.sp = RecordValue(rec.sp.num() - kVanishCost);
    rec.counters[InvisibleOn] = 1;
    rec.counters[InvisibleSteps] = Held(rec.level.num() + 6);
    if (!WriteRecordOrRefuse(g, rec)) return;

    g.lblMP(0).setCaption(rec.sp.str());
    g.lblIPcount.setCaption(tk::Str(rec.counters[InvisibleSteps]));
    ShowOverlay(g, Overlay::Invisible, rec.sex);
    g.lblIP.setCaption("Y");
    g.playSound("badmove2.wav");
    g.lblWORDS.setCaption(rec.playerName.str() + " vanishes for a short time!");
}

}  // namespace mg
