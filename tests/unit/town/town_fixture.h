// A new game in the town, with helpers to edit the record, open a shop and work its
// lists.
#pragma once

#include <functional>
#include <string>

#include "../commandbar/bar_fixture.h"
#include "town/town.h"

namespace townsupport {

class TownFixture : public barsupport::BarFixture {
protected:
    void Edit(const std::function<void(mg::GameRecord&)>& change) {
        mg::GameRecord r = Record();
        change(r);
        WriteRecord(r);
    }

    // Walks into a shop and opens its offer list with BUY.
    void OpenShop(int from, const std::string& facing) {
        WalkIn(from, facing);
        ASSERT_TRUE(Click("lblWALK", 9));
        ASSERT_TRUE(g.lstBUY.visible());
    }

    // The row of a list that reads text, or -1.
    static int FindRow(const tk::Control& list, const std::string& text) {
        for (int i = 0; i < list.listCount(); ++i)
            if (list.list(i) == text) return i;
        return -1;
    }

    // The row of a list that reads text; adds it when the list has none (the tests
    // name goods of their own).
    static int RowOf(tk::Control& list, const std::string& text) {
        if (FindRow(list, text) < 0) list.addItem(text);
        return FindRow(list, text);
    }

    // A double-click on an offer row that the offer panel has priced.
    void DoubleClickOffer(const std::string& row, const std::string& price) {
        g.lstBUY.setListIndex(RowOf(g.lstBUY, row));
        g.lblCOST.setCaption(price);
        mg::lstBUY_DblClick(g);
    }

    // What a refusal leaves on the offer panel.
    std::string Refusal() const { return g.lblTYPE(1).caption() + "|" + g.lblTYPE(2).caption(); }

    static constexpr int kGeneralStore = 1;   // walked into from room 1 facing east
    static constexpr int kInn = 12;           // facing south
    static constexpr int kHall = 17;          // facing north
    static constexpr int kWizard = 24;        // facing south
};

}  // namespace townsupport
