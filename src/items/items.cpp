// The character sheet and closing a paper.
#include "items/items.h"

#include "game/game.h"
#include "game/record.h"
#include "game/skillbuttons.h"
#include "toolkit/text.h"

namespace mg {

// The skill buttons are disabled and the sound plays before the record is read, so when
// ReadRecordOrRefuse fails the buttons stay disabled and no label is filled.
void ShowCharacterSheet(Game& g) {
    for (int i = 0; i <= 7; ++i) g.lblSKILL(i).setEnabled(false);
    g.playSound("squeak.wav");
    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;

    // The two numbers are sums of record fields: a weapon damage of 20 with a damage bonus of 3
    // shows 23, and body 8 plus bonus 4 plus head 2 shows 14 below it.
    g.lbldamage(0).setCaption(tk::Str(rec.weaponDamage.num() + rec.damageBonus.num()));
    g.lbldamage(1).setCaption(tk::Str(rec.bodyArmor.num() + rec.armorBonus.num() + rec.headArmor.num()));

    // The carried items without gaps, in their stored order.
    for (int i = 25; i <= 38; ++i) g.lblEQ(i).setCaption("");
    // The row advances only on a non-empty name, so a backpack of {"Torch", "", "Hawk"} fills
    // lblEQ(25) with Torch and lblEQ(26) with Hawk.
    int row = 0;
    for (const std::string& item : rec.backpack)
        if (!item.empty()) g.lblEQ(25 + row++).setCaption(item);

    g.lblHP(0).setCaption(rec.hp.str());
    g.lblMP(0).setCaption(rec.sp.str());
    g.lblGOLD.setCaption(tk::Str(rec.counters[Gold]));

    g.lblEQ(0).setCaption(rec.playerName.str());
    g.lblEQ(1).setCaption(rec.sex.str());
    g.lblEQ(3).setCaption(rec.level.str());
    // The four percentages are shown as their stored text with "%" appended, so 45 reads "45%".
    g.lblEQ(4).setCaption(rec.hitPercent.str() + "%");
    g.lblEQ(5).setCaption(rec.evadePercent.str() + "%");
    g.lblEQ(6).setCaption(rec.locksPercent.str() + "%");
    g.lblEQ(7).setCaption(rec.resistPercent.str() + "%");
    g.lblEQ(8).setCaption(rec.rightHandItem.str());
    g.lblEQ(9).setCaption(rec.bodyItem.str());
    g.lblEQ(10).setCaption(rec.headItem.str());
    g.lblEQ(11).setCaption(rec.leftHandItem.str());
    g.lblEQ(17).setCaption(rec.maxHp.str());
    g.lblEQ(18).setCaption(rec.maxSp.str());
}

// Wearing, holding and reading items come with the equipment screen.
void lblEQ_Click(Game&, int) {}

// Closing the paper hides the picture, speaks in the name's sentence, re-enables all ten walk
// buttons and recaptions the fourth as "STUFF", then refreshes the skill buttons last.
void picSCREEN2_Click(Game& g) {
    g.picSCREEN2.setVisible(false);
    g.lblWORDS.setCaption(g.lblNAME(0).caption() + " rolls up the paper and puts it away.");
    for (int i = 0; i <= 9; ++i) g.lblWALK(i).setEnabled(true);
    g.lblWALK(3).setCaption("STUFF");
    g.playSound("squeak2.wav");
    RefreshSkillButtons(g);
}

}  // namespace mg
