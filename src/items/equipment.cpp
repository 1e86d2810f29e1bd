// The equipment screen's click: taking an item off a body slot, wearing or holding a
// backpack item, and the record written once for either.
#include <cstdint>
#include <string>

#include "game/backpack.h"
#include "game/game.h"
#include "game/record.h"
#include "items/items.h"
#include "items/itemtables.h"

namespace mg {
namespace {

constexpr tk::Color kWhite = 0xFFFFFF;
constexpr int kRightHand = 8, kBody = 9, kHead = 10, kLeftHand = 11;

bool IsSlotLabel(int index) { return index >= kRightHand && index <= kLeftHand; }
bool IsBackpackLabel(int index) { return index >= 25 && index <= 38; }

// The default picture and Tag of an empty slot. The right hand's default is "arm.bmp"
// and the left hand's "rightarm.bmp", as the portrait was drawn.
std::string DefaultPicture(int label, const std::string& letter) {
    switch (label) {
        case kRightHand: return "arm.bmp";
        case kBody: return letter + "body.bmp";
        case kHead: return letter + "face.bmp";
        default: return "rightarm.bmp";
    }
}

tk::Control& LayerOf(Game& g, int label) {
    switch (label) {
        case kRightHand: return g.picWEP(0);
        case kBody: return g.picBODY(0);
        case kHead: return g.picHEAD(0);
        default: return g.picSHIELD(0);
    }
}

RecordValue& ItemFieldOf(GameRecord& rec, int label) {
    switch (label) {
        case kRightHand: return rec.rightHandItem;
        case kBody: return rec.bodyItem;
        case kHead: return rec.headItem;
        default: return rec.leftHandItem;
    }
}

int LabelOfKind(const std::string& kind) {
    if (kind == "wep") return kRightHand;
    if (kind == "arm") return kBody;
    if (kind == "hel") return kHead;
    return kLeftHand;
}

const RecordValue kNothing = RecordValue(std::string());

// Invisibility ends with the item that gave it.
void EndInvisibility(Game& g, GameRecord& rec) {
    rec.counters[InvisibleSteps] = 0;
    rec.counters[InvisibleOn] = 0;
    // Only a running invisibility is ended: a fight stance held in lblIP stays, and a
    // mouse stays a mouse on the portrait.
    if (g.lblIP.caption() != "Y") return;
    g.lblIP.setCaption("N");
    g.lblIPcount.setCaption("0");
    if (g.lblRP.caption() == "Y") g.showPicture(g.picINVIS, "Ratform.bmp");
    else g.picINVIS.setVisible(false);
}

// Takes the item of a slot off and undoes what wearing it did. False when the click
// ends at once: the arrows of a bow do not come off by themselves.
bool TakeOff(Game& g, GameRecord& rec, int index, const std::string& letter, std::string& takenOff) {
    const ItemEffectRow* right = FindItemEffect(rec.rightHandItem.str());
    bool bothHands = (index == kRightHand || index == kLeftHand) && right && right->offHandPicture;
    if (index == kRightHand && right && right->bow) {
        bothHands = true;
        g.lblEQ(kLeftHand).setEnabled(true);
    }
    if (index == kLeftHand && g.lblEQ(kLeftHand).caption() == kArrows) return false;

    g.showPicture(LayerOf(g, index), DefaultPicture(index, letter));
    takenOff = ItemFieldOf(rec, index).str();
    ItemFieldOf(rec, index) = kNothing;
    g.lblEQ(index).setCaption("");
    if (index == kRightHand) {
        g.lblEQ(kRightHand).setTag("arm.bmp");
        g.lblSKILL(0).setCaption("Punch");
        if (bothHands) {   // the arrows or the weapon's other half are not put into the backpack
            rec.leftHandItem = kNothing;
            g.showPicture(g.picSHIELD(0), "rightarm.bmp");
            g.lblEQ(kLeftHand).setTag("rightarm.bmp");
        }
    }
    if (index == kLeftHand && bothHands) {   // a two-handed weapon comes off both hands
        g.lblEQ(kRightHand).setCaption("");
        takenOff = rec.rightHandItem.str();
        rec.rightHandItem = kNothing;
        g.lblSKILL(0).setCaption("Punch");
        g.showPicture(g.picWEP(0), "arm.bmp");
        g.lblEQ(kRightHand).setForeColor(kWhite);
        g.lblEQ(kLeftHand).setForeColor(kWhite);
    }

    if (const ItemEffectRow* row = FindItemEffect(takenOff)) UndoItemChanges(rec, *row);
    if (takenOff == "Thief Clothes" || takenOff == "Shield of Rising Moon") EndInvisibility(g, rec);
    if (SlotKindOf(takenOff) == "shi" && takenOff != "Torch" && takenOff != "Guantlet of Attack")
        g.lblSKILL(1).setCaption("Punch");
    return true;
}

// The backpack entry of the n-th carried item, as the sheet shows them without gaps.
// Should the row and the record ever disagree, the entry that holds the item is taken,
// so that nothing is lost or doubled.
int EntryOfRow(const GameRecord& rec, int row, const std::string& item) {
    const int entry = NthCarriedEntry(rec, row);
    if (entry >= 0 && rec.backpack[entry] == item) return entry;
    for (int i = 0; i < kBackpackSlots; ++i)
        if (rec.backpack[i] == item) return i;
    return -1;
}

// What a click on a backpack item will do, worked out before anything changes.
struct WearPlan {
    std::string item;
    const ItemSlotRow* slot = nullptr;
    const ItemEffectRow* row = nullptr;
    int entry = -1;
    bool accepted = false;   // false: a paper to show, or an item refused with the sound alone
};

WearPlan PlanWear(const Game& g, const GameRecord& rec, int index) {
    WearPlan p;
    p.item = g.lblEQ(index).caption();
    p.slot = FindItemSlot(p.item);
    const std::string kind = p.slot ? p.slot->kind : kNoSlot;
    auto occupied = [&g](int label) { return !g.lblEQ(label).caption().empty(); };
    bool cannotWear = kind == kNoSlot || occupied(LabelOfKind(kind));
    p.row = FindItemEffect(p.item);
    if (p.row && (p.row->bow || p.row->offHandPicture) && occupied(kLeftHand)) cannotWear = true;
    p.entry = EntryOfRow(rec, index - 25, p.item);
    // A paper has no slot, so it is never accepted here: it is shown after the write.
    p.accepted = !cannotWear && p.row && p.entry >= 0;
    return p;
}

// Puts an accepted backpack item on or into a hand. The sounds come after the write.
void Wear(Game& g, GameRecord& rec, const WearPlan& p) {
    const std::string& item = p.item;
    const ItemEffectRow& row = *p.row;
    const std::string kind = p.slot->kind;
    const int target = LabelOfKind(kind);
    const std::string letter = rec.sex.str().substr(0, 1);
    ItemFieldOf(rec, target) = item;
    g.lblEQ(target).setCaption(item);
    if (kind == "wep") rec.counters[WeaponClassIndex] = static_cast<std::int16_t>(WeaponClassIndexOfCode(p.slot->code));
    ApplyItemChanges(rec, row);
    if (row.verb) g.lblSKILL(target == kRightHand ? 0 : 1).setCaption(row.verb);

    if (ChangesOf(row).cursed) {
        g.lblEQ(target).setEnabled(false);
        g.lblWORDS.setCaption(g.lblNAME(0).caption() + " has been cursed and cannot remove the item!");
    }
    std::string offHand = row.offHandPicture ? row.offHandPicture : "";
    std::string leftHand = item;
    if (row.bow) {
        offHand = kArrowsPicture;
        leftHand = kArrows;
        g.lblEQ(kLeftHand).setCaption(kArrows);
    }
    if (!offHand.empty()) g.lblEQ(kLeftHand).setTag(offHand);
    g.lblEQ(target).setTag(ItemPictureOf(item));   // the Tag keeps the name without the sex letter
    if (!offHand.empty()) {
        g.showPicture(g.picSHIELD(0), offHand);
        rec.leftHandItem = leftHand;
    }
    g.showPicture(LayerOf(g, target), PortraitFileOf(item, kind, letter));
    RefreshEquipmentSheet(g, rec);

    rec.backpack[p.entry].clear();
    // Packing after a wear keeps only entries longer than two characters, as no item's
    // name is shorter; a stray scrap in a hand-made record goes with it.
    for (std::string& carried : rec.backpack)
        if (carried.size() <= 2) carried.clear();
    PackBackpack(rec);
    ShowCarriedItems(g, rec);
    rec.skillButtonNames[0] = g.lblSKILL(0).caption();
    rec.skillButtonNames[1] = g.lblSKILL(1).caption();
}

}  // namespace

void lblEQ_Click(Game& g, int index) {
    g.lblEQWORDS.setVisible(false);
    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;
    // A click that cannot write its record puts the screen back as it was here.
    const tk::Form::Snapshot before = g.form.snapshot();
    rec.damageBonus = Hold16(rec.damageBonus);   // held, and so written, as a number
    const int carried = BackpackCount(rec);
    const std::string letter = rec.sex.str().substr(0, 1);
    for (int label : {kHead, kBody, kRightHand, kLeftHand})
        if (g.lblEQ(label).caption().empty()) g.lblEQ(label).setTag(DefaultPicture(label, letter));
    g.lblSKL.setCaption(rec.locksPercent.str());

    tk::Control& clicked = g.lblEQ(index);
    if (clicked.caption().empty()) return;
    if (IsSlotLabel(index) && carried >= kBackpackSlots) {
        g.playSound("badmove3.wav");
        return;
    }
    if (index >= 39 && index <= 41) return;
    if (IsSlotLabel(index)) clicked.setForeColor(kWhite);

    std::string takenOff;
    if (IsSlotLabel(index) && !TakeOff(g, rec, index, letter, takenOff)) return;

    // Every click that got this far: the clamps, the sheet and the record.
    if (rec.weaponDamage.num() == 0) rec.counters[WeaponClassIndex] = 0;
    if (rec.hp.num() > rec.maxHp.num()) rec.hp = rec.maxHp.num();
    if (rec.sp.num() > rec.maxSp.num()) rec.sp = rec.maxSp.num();
    if (index == kBody) {
        g.lblEQ(kBody).setTag(letter + "body.bmp");
        rec.bodyPicture = g.lblEQ(kBody).tag();
    }
    if (index == kHead) {
        g.lblEQ(kHead).setTag(letter + "face.bmp");
        rec.headPicture = g.lblEQ(kHead).tag();
    }
    RefreshEquipmentSheet(g, rec);
    if (!takenOff.empty()) {
        rec.backpack[FirstEmptyBackpackEntry(rec)] = takenOff;
        // A backpack with gaps is still shown without them.
        ShowCarriedItems(g, rec);
    }
    rec.skillButtonNames[0] = g.lblSKILL(0).caption();
    rec.skillButtonNames[1] = g.lblSKILL(1).caption();

    // A backpack item is worn in the same click and the record is written once, with
    // the item on or, for a paper or a refused item, with the clamps alone.
    WearPlan wear;
    if (IsBackpackLabel(index)) {
        wear = PlanWear(g, rec, index);
        if (wear.accepted) Wear(g, rec, wear);
    }
    if (!WriteRecordOrTakeBack(g, before, rec)) return;

    if (!takenOff.empty()) g.playSound("squeak2.wav");
    if (!IsBackpackLabel(index)) return;
    if (wear.accepted && ChangesOf(*wear.row).cursed) {
        g.playSound("Badmove3.wav");
    } else if (wear.accepted) {
        g.playSound("squeak.wav");
    } else if (!ShowPaper(g, wear.item)) {
        g.playSound("Badmove3.wav");
    }
}

}  // namespace mg
