// The town's services as the command bar opens them: the shop lists, the sell and
// give list, and the drop list.
#pragma once

namespace mg {

class Game;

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

// Drops the backpack item selected in the drop list.
void DropSelectedItem(Game& g);

// The handlers of the offer list and the steal list.
void lstBUY_Click(Game& g);
void lstBUY_DblClick(Game& g);
void lstSTEAL_Click(Game& g);
void lstSTEAL_DblClick(Game& g);

}  // namespace mg
