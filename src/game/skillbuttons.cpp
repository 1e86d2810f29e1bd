// The rules that decide which of the eight skill buttons can be clicked.
#include <algorithm>
#include <array>
#include <string>

#include "game/skillbuttons.h"
#include "game/game.h"
#include "game/record.h"
#include "toolkit/text.h"

namespace mg {
namespace {

bool OneOf(const std::string& s, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (s == w) return true;
    return false;
}

}  // namespace

void DisableSkillButtons(Game& g) {
    for (int i = 0; i <= 7; ++i) g.lblSKILL(i).setEnabled(false);
}

void RefreshSkillButtons(Game& g) {
    const std::string mode = g.lblMODE.caption();
    if (mode == "CREATE") return;
    const long long room = tk::ValInt(g.lblROOM.caption());
    g.lblWALK(10).setVisible(false);

    std::array<std::string, 8> cap;
    for (int i = 0; i <= 7; ++i) {
        cap[i] = g.lblSKILL(i).caption();
        g.lblSKILL(i).setEnabled(false);
    }
    if (mode == "WAITING") {
        g.tmrENEMY.setEnabled(true);
        return;
    }

    // Peace rules.
    std::array<bool, 8> usable{};
    for (int i = 0; i <= 7; ++i) usable[i] = OneOf(cap[i], {"Heal", "Drink", "Life", "Vanish"});
    const std::string right = g.lblEQ(8).caption();
    const std::string left = g.lblEQ(11).caption();
    const bool fix = room == 31 && cap[5] == "Fix" && right == "Blacksmith Hammer";
    for (int i = 0; i <= 7; ++i) g.lblSKILL(i).setEnabled(usable[i]);
    if (right == "Terror Blade")
        for (int i = 1; i <= 7; ++i) g.lblSKILL(i).setEnabled(false);
    const bool shop = room == 2 || room == 25 || room == 36;
    if (shop && cap[4] == "Shoplift") g.lblSKILL(4).setEnabled(true);
    if (fix) g.lblSKILL(5).setEnabled(true);
    if (mode != "FIGHT") return;

    // Fight rules: later tests override earlier ones.
    for (int i = 0; i <= 7; ++i) {
        const std::string& c = cap[i];
        if (OneOf(c, {"Punch", "Slash", "Stab", "Whack", "Crush", "Shoot", "Hit x2", "Smash", "Berzerk", "Ironwill",
                      "Wrath", "Pray", "Bubble", "Evasive", "Drain Tap", "Break", "Double", "Triple", "Explode",
                      "Barrier", "Burn", "Death", "Focus", "Freeze", "Steal", "Vow", "Kick", "Headbutt", "Holy Fire"}))
            usable[i] = true;
        if (c == "Backstab" && cap[0] == "Stab") usable[i] = true;
        if (c == "Shield" && cap[1] == "Smash") usable[i] = true;
        if (c == "Blunt" && (cap[0] == "Whack" || cap[0] == "Crush")) usable[i] = true;
        if (c == "Blade" && cap[0] == "Slash") usable[i] = true;
        if (c == "Pierce" && cap[0] == "Stab") usable[i] = true;
        if (c == "Deadeye" && cap[0] == "Shoot") usable[i] = true;
        if ((c == "Double" || c == "Triple") && cap[0] == "Shoot") usable[i] = false;
        if (c == "Drink" && OneOf(left, {"Black Potion", "Green Potion", "White Potion"})) usable[i] = false;
        if (c == "Vanish") usable[i] = false;
    }
    for (int i = 0; i <= 7; ++i) g.lblSKILL(i).setEnabled(usable[i]);
    g.lblWALK(10).setVisible(true);
    if (right == "Terror Blade" || g.lblIP.caption() == "FOCUS")
        for (int i = 1; i <= 7; ++i) g.lblSKILL(i).setEnabled(false);
}

namespace {
std::array<tk::Control*, 4> FightTimers(Game& g) { return {&g.tmrDAMAGE, &g.tmrENEMY, &g.tmrPLAYERHIT, &g.tmrSTALL}; }
}  // namespace

bool FightTimerPending(Game& g) {
    const auto timers = FightTimers(g);
    return std::any_of(timers.begin(), timers.end(), [](const tk::Control* t) { return t->enabled(); });
}

void StopFightTimers(Game& g) {
    for (tk::Control* t : FightTimers(g)) t->setEnabled(false);
}

bool FightUnderWay(Game& g) {
    const std::string mode = g.lblMODE.caption();
    return mode == "FIGHT" || mode == "WAITING" || FightTimerPending(g);
}

void ForfeitTurnForBackpack(Game& g) {
    // RUN is hidden until the turn comes back (RunAway takes no click while the
    // monster's turn is pending). It is not disabled: on the rage turn that ends a Focus
    // nothing would enable it again.
    g.lblWALK(3).setCaption("STUFF");
    g.lblWALK(3).setEnabled(false);
    g.lblWALK(10).setVisible(false);
    g.picEQScreen.setVisible(false);
    g.lblWORDS.setCaption("You forfeit your turn for looking through your backpack.");
    // A turn that came back while the screen was open (after a failed RUN) has enabled
    // the skill buttons again; they are shut here, so that no blow of the player's runs
    // beside the monster's turn.
    DisableSkillButtons(g);
    g.tmrENEMY.setEnabled(true);
}

const char* SkillRankWord(int level) {
    switch (level) {
    case 1: return "DECENT";
    case 2: return "IMPRESSIVE";
    case 3: return "EXCELLENT";
    case 4: return "ASSKICKER!";
    default: return "WUSS";
    }
}

void ShowSkillRankWords(Game& g, const GameRecord& rec) {
    g.lblABLE(20).setCaption(SkillRankWord(rec.counters[CombatSkillLevel]));
    g.lblABLE(16).setCaption(SkillRankWord(rec.counters[ArmorSkillLevel]));
    g.lblABLE(17).setCaption(SkillRankWord(rec.counters[ShieldSkillLevel]));
    g.lblABLE(18).setCaption(SkillRankWord(rec.counters[SpellcraftLevel]));
    g.lblABLE(19).setCaption(SkillRankWord(rec.counters[ThiefSkillLevel]));
}

tk::Color MasteryColor(int mastery) {
    if (mastery >= 100) return 65280;
    if (mastery >= 75) return 16777215;
    if (mastery >= 50) return 65535;
    if (mastery >= 25) return 33023;
    return 255;
}

}  // namespace mg
