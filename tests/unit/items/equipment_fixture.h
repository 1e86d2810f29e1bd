// A new character with chosen items carried and worn, and the equipment screen open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../support/game_fixture.h"

namespace testsupport {

class EquipmentFixture : public GameFixture {
protected:
    // Starts a game, puts the items into the backpack (entry i = carried[i], "" a gap),
    // lets change edit the record further, and opens the equipment screen.
    void Open(const std::vector<std::string>& carried, const std::function<void(mg::GameRecord&)>& change = {},
              bool girl = false) {
        NewGame("Daxon", girl);
        mg::GameRecord r = Record();
        r.backpack = {};
        for (std::size_t i = 0; i < carried.size(); ++i) r.backpack[i] = carried[i];
        if (change) change(r);
        WriteRecord(r);
        ASSERT_TRUE(Click("lblWALK", 3));
        ASSERT_TRUE(g.picEQScreen.visible());
    }

    // The backpack label that shows an item, or -1.
    int RowOf(const std::string& item) {
        for (int i = 25; i <= 38; ++i)
            if (g.lblEQ(i).caption() == item) return i;
        return -1;
    }

    // Clicks the item in the backpack.
    bool ClickCarried(const std::string& item) {
        const int row = RowOf(item);
        EXPECT_GE(row, 25) << item << " is not shown in the backpack";
        return row >= 25 && Click("lblEQ", row);
    }

    // How many backpack entries of the record hold the item.
    int Carried(const std::string& item) {
        int n = 0;
        for (const std::string& e : Record().backpack) n += e == item;
        return n;
    }

    // Plays a sound that nothing of the game plays, so that a click that plays none
    // shows it.
    void MarkSound() { g.playSound("marker.wav"); }
};

}  // namespace testsupport
