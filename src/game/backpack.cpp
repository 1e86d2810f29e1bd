// The backpack helpers shared by the equipment screen, the pick-up and the town.
#include "game/backpack.h"

namespace mg {

// Counts filled entries wherever they sit, so gaps in a hand-made record do not hide items.
int BackpackCount(const GameRecord& rec) {
    int count = 0;
    for (const std::string& item : rec.backpack)
        if (!item.empty()) ++count;
    return count;
}

int FirstEmptyBackpackEntry(const GameRecord& rec) {
    for (int i = 0; i < kBackpackSlots; ++i)
        if (rec.backpack[i].empty()) return i;
    return -1;
}

// A stable compaction. Entries [A, "", B] become [A, B, ""], and each moved source entry is
// cleared so the item is not held twice.
void PackBackpack(GameRecord& rec) {
    int to = 0;
    for (int from = 0; from < kBackpackSlots; ++from) {
        if (rec.backpack[from].empty()) continue;
        if (to != from) {
            rec.backpack[to] = std::move(rec.backpack[from]);
            rec.backpack[from].clear();
        }
        ++to;
    }
}

int NthCarriedEntry(const GameRecord& rec, int n) {
    if (n < 0) return -1;
    for (int i = 0; i < kBackpackSlots; ++i) {
        if (rec.backpack[i].empty()) continue;
        // The post-decrement counts down only on filled entries. With [A, "", B], n = 1 returns 2.
        if (n-- == 0) return i;
    }
    return -1;
}

}  // namespace mg
