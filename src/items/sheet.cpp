// The character sheet: which label of the equipment screen shows which value of the
// record, and in which form.
#include "items/items.h"

#include <string>
#include <string_view>

#include "game/game.h"
#include "game/record.h"
#include "game/skillbuttons.h"
#include "toolkit/text.h"

namespace mg {
namespace {

// The values that both the opening of the sheet and a change of equipment write.
void ShowNumbersAndSlots(Game& g, const GameRecord& rec) {
    g.lblEQ(3).setCaption(rec.level.str());
    g.lblEQ(4).setCaption(rec.hitPercent.str() + "%");
    g.lblEQ(5).setCaption(rec.evadePercent.str() + "%");
    g.lblEQ(6).setCaption(rec.locksPercent.str() + "%");
    g.lblEQ(7).setCaption(rec.resistPercent.str() + "%");
    // The record keeps the left hand before the head; the labels put the head first.
    g.lblEQ(8).setCaption(rec.rightHandItem.str());
    g.lblEQ(9).setCaption(rec.bodyItem.str());
    g.lblEQ(10).setCaption(rec.headItem.str());
    g.lblEQ(11).setCaption(rec.leftHandItem.str());
    g.lblEQ(17).setCaption(rec.maxHp.str());
    g.lblEQ(18).setCaption(rec.maxSp.str());
    g.lblHP(0).setCaption(rec.hp.str());
    g.lblMP(0).setCaption(rec.sp.str());
    g.lbldamage(0).setCaption(tk::Str(rec.weaponDamage.num() + Hold16(rec.damageBonus)));
    g.lbldamage(1).setCaption(tk::Str(rec.bodyArmor.num() + rec.armorBonus.num() + rec.headArmor.num()));
}

}  // namespace

void ShowCarriedItems(Game& g, const GameRecord& rec) {
    for (int i = 25; i <= 38; ++i) g.lblEQ(i).setCaption("");
    int row = 0;
    for (const std::string& item : rec.backpack)
        if (!item.empty()) g.lblEQ(25 + row++).setCaption(item);
}

void ShowCharacterSheet(Game& g) {
    g.lblEQWORDS.setVisible(false);
    DisableSkillButtons(g);
    g.playSound("squeak.wav");
    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;
    ShowCarriedItems(g, rec);
    g.lblGOLD.setCaption(tk::Str(rec.counters[Gold]));
    g.lblEQ(0).setCaption(rec.playerName.str());
    g.lblEQ(1).setCaption(rec.sex.str());
    ShowNumbersAndSlots(g, rec);
}

void ShowWordsOnSheet(Game& g) {
    if (!g.picEQScreen.visible()) return;
    // The sheet has one line: it takes the message's last line, and the runs of blanks
    // that push a second sentence onto the message line's next line become one blank.
    std::string_view words = g.lblWORDS.caption();
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r')) words.remove_suffix(1);
    if (const size_t br = words.find_last_of("\r\n"); br != std::string_view::npos) words.remove_prefix(br + 1);
    std::string line;
    for (char ch : words)
        if (ch != ' ' || line.empty() || line.back() != ' ') line += ch;
    g.lblEQWORDS.setCaption(line);
    // The player's name gives way first, so that the rest of the sentence reads whole.
    g.lblEQWORDS.setShortenable(g.lblNAME(0).caption());
    g.lblEQWORDS.setVisible(!line.empty());
}

void RefreshEquipmentSheet(Game& g, const GameRecord& rec) {
    ShowNumbersAndSlots(g, rec);
    g.lblSKL.setCaption(rec.locksPercent.str());
}

}  // namespace mg
