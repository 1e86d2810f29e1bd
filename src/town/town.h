// The town's services: the shop lists, buying and training, the sell, give and drop
// lists, and shoplifting.
#pragma once

namespace mg {

class Game;
struct GameRecord;

// The list builders: each clears the offer list (the stores also the steal list) and
// fills it with the shop's rows. They touch no button and no message.
void ShowGeneralStoreList(Game& g);
void ShowInnList(Game& g);
void ShowTrainingHallList(Game& g);
void ShowWizardShopList(Game& g);
void ShowBlackMarketList(Game& g);

// The sell list (the give list in room 18) and the drop list: the backpack's items in
// lstBUY. With an empty backpack each closes again at once and says so.
void ShowSellList(Game& g);
void ShowDropList(Game& g);

// One item of the open sell (give) or drop list changes hands: the selected row's item
// leaves the backpack, the list closes and the record is written. Each acts only
// while the list is shown in its own mode and the row still names its item.
void SellSelectedItem(Game& g);
void DropSelectedItem(Game& g);

// Raises the character of the record one level at the price in lblCOST, and writes
// it; the caller has read the record and tested the gold and the experience.
void TrainLevelUp(Game& g, GameRecord& rec, double price);

// Opens the steal list of the store the player stands in (the "Shoplift" skill).
void BeginSteal(Game& g);

// The handlers of the offer list and the steal list.
void lstBUY_Click(Game& g);
void lstBUY_DblClick(Game& g);
void lstSTEAL_Click(Game& g);
void lstSTEAL_DblClick(Game& g);

}  // namespace mg
