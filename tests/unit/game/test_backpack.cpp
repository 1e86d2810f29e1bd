// The backpack helpers over a record with gaps, as a hand-made record can have them.
#include <gtest/gtest.h>

#include "game/backpack.h"

namespace {

// Three items at slots 1, 4 and 13, with empty entries before and between them.
mg::GameRecord WithGaps() {
    mg::GameRecord r;
    r.backpack[1] = "Torch";
    r.backpack[4] = "Red Potion";
    r.backpack[13] = "Map";
    return r;
}

TEST(Backpack, CountsAndFindsAroundGaps) {
    const mg::GameRecord r = WithGaps();
    EXPECT_EQ(mg::BackpackCount(r), 3);
    // Slot 0 is empty, so it is the first free entry even though items lie after it.
    EXPECT_EQ(mg::FirstEmptyBackpackEntry(r), 0);
    EXPECT_EQ(mg::NthCarriedEntry(r, 0), 1);
    EXPECT_EQ(mg::NthCarriedEntry(r, 1), 4);
    EXPECT_EQ(mg::NthCarriedEntry(r, 2), 13);
    // An index past the last carried item, or below zero, gives -1.
    EXPECT_EQ(mg::NthCarriedEntry(r, 3), -1);
    EXPECT_EQ(mg::NthCarriedEntry(r, -1), -1);
}

TEST(Backpack, PackingKeepsTheOrderAndLeavesTheTailEmpty) {
    mg::GameRecord r = WithGaps();
    // Items move to the front in their old order, and every entry behind them is emptied.
    mg::PackBackpack(r);
    EXPECT_EQ(r.backpack[0], "Torch");
    EXPECT_EQ(r.backpack[1], "Red Potion");
    EXPECT_EQ(r.backpack[2], "Map");
    for (int i = 3; i < mg::kBackpackSlots; ++i) EXPECT_EQ(r.backpack[i], "") << i;
    EXPECT_EQ(mg::FirstEmptyBackpackEntry(r), 3);
}

TEST(Backpack, AFullBackpackHasNoEmptyEntry) {
    mg::GameRecord r;
    for (auto& e : r.backpack) e = "Rock";
    EXPECT_EQ(mg::FirstEmptyBackpackEntry(r), -1);
    EXPECT_EQ(mg::BackpackCount(r), mg::kBackpackSlots);
}

}  // namespace
