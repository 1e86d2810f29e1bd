// A new game from the application, saving the game and loading it again.
#include <string>

#include "game/effects.h"
#include "game/record.h"
#include "shell/shell.h"
#include "toolkit/text.h"

namespace mg {
namespace {

struct TraitBonus {
    const char* code;
    int hp, sp, evade, locks, resist;
    int damageBonus;   // 0: Empty
    int counter;       // -1: none
    int label;         // lblABLE index set to "DECENT", -1: none
};

// What each trait pair adds to the start values, indexed [first box - 3][second box].
const TraitBonus kTraitBonus[3][3] = {
    // Creative with Strong, Smart, Fast
    {{"CS", 5, 5, 0, 0, 0, 1, SpellcraftLevel, 18},
     {"CI", 0, 10, 0, 5, 0, 0, SpellcraftLevel, 18},
     {"CF", 0, 0, 5, 0, 0, 0, ShieldSkillLevel, 17}},
    // Tough
    {{"TS", 15, 0, 0, 0, 0, 2, CombatSkillLevel, 20},
     {"TI", 0, 20, 0, 0, 8, 0, SpellcraftLevel, 18},
     {"TF", 0, 0, 5, 0, 0, 1, -1, -1}},
    // Sneaky
    {{"SS", 10, 0, 0, 0, 10, 1, SpellcraftLevel, 18},
     {"SI", 0, 10, 0, 15, 0, 0, ThiefSkillLevel, 19},
     {"SF", 0, 0, 15, 5, 0, 0, ThiefSkillLevel, 19}},
};

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Shows the places of the play screen that a new game and a load both set up.
void ShowPlayScreen(Game& g, const GameRecord& r) {
    g.lblWORDS.setVisible(true);
    g.picCHAR(0).setLeft(4440);
    g.picCHAR(0).setTop(240);
    g.picCREATE.setVisible(false);
    g.Label2.setVisible(true);
    g.form.window().setCaption("Forest Path");
    g.picCHAR(0).setVisible(true);
    g.lblEQ(23).setCaption(r.exp.str());
    g.lblEQ(24).setCaption(r.nextLevelExp.str());
    g.lblEQ(0).setCaption(r.playerName.str());
    g.cmbCREATE(0).setVisible(false);
    g.cmbCREATE(1).setVisible(false);
    g.picSTATUS(0).setVisible(true);
    g.lblHP(0).setCaption(r.hp.str());
    g.lblMP(0).setCaption(r.sp.str());
    g.lblGOLD.setCaption(tk::Str(r.counters[Gold]));
    g.Text1.setVisible(false);
    g.lblNAME(0).setCaption(r.playerName.str());
    g.tmrCREATE.setEnabled(false);
    g.lblMODE.setCaption("NO");
    // The slot labels name what is worn, so that light, lock tools and the compass work
    // before the equipment screen is first opened.
    g.lblEQ(8).setCaption(r.rightHandItem.str());
    g.lblEQ(9).setCaption(r.bodyItem.str());
    g.lblEQ(10).setCaption(r.headItem.str());
    g.lblEQ(11).setCaption(r.leftHandItem.str());
}

// The picture of a body or head slot: the default face and body already carry their
// sex letter and the four "Princ..." items have none, so both load under their own
// names; every other item's picture is asked for with the letter in front.
std::string PortraitLayer(const std::string& picture, const std::string& defaultTail, const std::string& letter) {
    if (EndsWith(picture, defaultTail) || picture.rfind("Princ", 0) == 0) return picture;
    return letter + picture;
}

}  // namespace

void CreateNewGame(Game& g) {
    for (int slot = 0; slot <= 3; ++slot) g.lblEQ(8 + slot).setEnabled(true);
    g.playSound("squeak.wav");
    const bool girl = g.optsex(1).value() == 1;
    const std::string sex = girl ? "Female" : "Male";
    const std::string letter = girl ? "F" : "M";
    g.lblEQ(10).setTag(letter + "face.bmp");
    g.lblEQ(9).setTag(letter + "body.bmp");
    g.lblEQ(8).setTag("arm.bmp");
    g.lblEQ(11).setTag("rightarm.bmp");

    // Only the literal "Name" is refused; the refusal is a sound, no message.
    if (g.Text1.text() == "Name") {
        g.playSound("badmove3.wav");
        return;
    }
    int checked = 0, second = -1, first = -1;
    for (int i = 0; i <= 5; ++i) {
        if (g.chkLIKE(i).value() != 1) continue;
        ++checked;
        (i <= 2 ? second : first) = i;
    }
    if (checked != 2 || second < 0 || first < 0) {
        g.playSound("badmove3.wav");
        return;
    }

    // The record first: the screen changes only once it is written.
    GameRecord r;
    r.playerName = g.Text1.text();
    r.sex = sex;
    const TraitBonus& t = kTraitBonus[first - 3][second];
    r.traitCode = t.code;
    r.hp = r.maxHp = 30 + t.hp;
    r.sp = r.maxSp = 15 + t.sp;
    r.level = 1;
    r.exp = 0;
    r.nextLevelExp = 50;
    r.hitPercent = 35;
    r.evadePercent = 5 + t.evade;
    r.locksPercent = 10 + t.locks;
    r.resistPercent = 0 + t.resist;
    r.weaponDamage = r.bodyArmor = r.armorBonus = r.headArmor = 0;
    r.damageBonus = t.damageBonus ? RecordValue(t.damageBonus) : RecordValue::Empty();
    r.skillButtonNames[0] = r.skillButtonNames[1] = "Punch";
    r.counters[Gold] = 20;
    r.counters[SecondTraitBox] = static_cast<std::int16_t>(second);
    r.counters[FirstTraitBox] = static_cast<std::int16_t>(first);
    if (t.counter >= 0) r.counters[t.counter] = 1;
    r.backpack[0] = "Town Bulletin";
    r.backpack[1] = "Red Potion";
    r.backpack[2] = "Red Potion";
    r.backpack[3] = "Blue Potion";
    if (!WriteRecordOrRefuse(g, r)) return;

    g.mnuMusic.setEnabled(true);
    g.picSKILLS.setVisible(false);
    for (int i = 0; i <= 7; ++i) g.lblSKILL(i).setVisible(true);
    if (t.label >= 0) g.lblABLE(t.label).setCaption("DECENT");
    for (int i = 0; i <= 2; ++i) g.lblSKILL(i).setCaption(r.skillButtonNames[i]);
    ShowPlayScreen(g, r);
    RefreshSkillButtons(g);
    g.lblWORDS.setCaption(
        "Finally, after many days of traveling through the forest, you are almost at Mossgrave Castle. You heard "
        "monsters recently infested the castle and its dungeon. Your goal: find the source of this new evil and stop "
        "it!");
    g.picMOVE.setVisible(true);
    g.lblSKL.setCaption(r.locksPercent.str());
    g.MM2.setFileName(g.path("birds.wav"));
    g.MM2.setPlayCount(1);
    g.lblROOM.setCaption("1000");
}

void SaveGame(Game& g) {
    if (!g.platform.askYesNo("This will overwrite any saved game you have", "Save Your Game")) return;
    GameRecord r;
    if (!ReadRecordOrRefuse(g, r)) return;
    for (int k = 0; k <= 3; ++k) r.slotDisabled[k] = g.lblEQ(8 + k).enabled() ? 0 : 1;
    const std::string letter = r.sex.str().substr(0, 1);
    const char* defaults[4] = {"arm.bmp", "body.bmp", "face.bmp", "rightarm.bmp"};
    for (int k = 0; k <= 3; ++k) {
        if (!g.lblEQ(8 + k).caption().empty()) continue;
        g.lblEQ(8 + k).setTag((k == 1 || k == 2) ? letter + defaults[k] : std::string(defaults[k]));
    }
    r.headPicture = g.lblEQ(10).tag();
    r.bodyPicture = g.lblEQ(9).tag();
    r.rightHandPicture = g.lblEQ(8).tag();
    r.leftHandPicture = g.lblEQ(11).tag();
    if (!WriteRecordOrRefuse(g, r, kSaveFile)) return;
    g.lblWORDS.setCaption(r.playerName.str() +
                          " 's game is now SAVED. When you start the game next time, this file will be retrieved.");
}

void LoadSavedGame(Game& g) {
    // The save is read and checked, and the live record written, before anything on
    // the screen changes: a missing or damaged save leaves the application usable.
    GameRecord r;
    if (!ReadRecordOrRefuse(g, r, kSaveFile)) return;
    if (!WriteRecordOrRefuse(g, r)) return;

    g.picSKILLS.setVisible(false);
    for (int k = 0; k <= 3; ++k) g.lblEQ(8 + k).setEnabled(r.slotDisabled[k] == 0);
    g.lblGOLD.setCaption(tk::Str(r.counters[Gold]));
    ShowPlayScreen(g, r);
    for (int i = 0; i <= 7; ++i) {
        g.lblSKILL(i).setCaption(r.skillButtonNames[i]);
        g.lblSKILL(i).setVisible(true);
    }
    g.mnuMusic.setEnabled(true);
    g.mnuoptions.setEnabled(true);
    ShowSkillRankWords(g, r);
    for (int i = 8; i <= 15; ++i) {
        const int mastery = r.counters[69 + i];
        g.lblABLE(i).setForeColor(MasteryColor(mastery));
        g.lblABLE(i).setCaption(tk::Str(mastery));
    }

    // Timed effects of the save show again, so that they count down and end.
    ShowTimedEffects(g, r);

    RefreshSkillButtons(g);
    g.lblWORDS.setCaption("We now continue the tale of " + r.playerName.str() + "...");
    g.picMOVE.setVisible(true);
    g.lblSKL.setCaption(r.locksPercent.str());
    g.MM2.setFileName(g.path("birds.wav"));
    g.MM2.setPlayCount(1);
    g.lblROOM.setCaption("1000");

    const std::string letter = r.sex.str().substr(0, 1);
    // A save without a slot picture (only a hand-made one) gets the slot's default
    // picture instead of a file name that names no picture.
    auto orDefault = [](const RecordValue& v, const std::string& d) { return v.str().empty() ? d : v.str(); };
    const std::string head = orDefault(r.headPicture, letter + "face.bmp");
    const std::string body = orDefault(r.bodyPicture, letter + "body.bmp");
    const std::string right = orDefault(r.rightHandPicture, "arm.bmp");
    const std::string left = orDefault(r.leftHandPicture, "rightarm.bmp");
    g.lblEQ(10).setTag(head);
    g.lblEQ(8).setTag(right);
    g.lblEQ(11).setTag(left);
    g.lblEQ(9).setTag(body);
    g.showPicture(g.picWEP(0), right);
    g.showPicture(g.picBODY(0), PortraitLayer(body, "body.bmp", letter));
    g.showPicture(g.picHEAD(0), PortraitLayer(head, "face.bmp", letter));
    g.showPicture(g.picSHIELD(0), left);
    g.mnuKills.setCaption("Kills:         " + tk::Str(r.counters[KillCount]));
}

}  // namespace mg
