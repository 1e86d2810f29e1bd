// The helpers the shop services share.
#include "town/services.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "toolkit/text.h"

namespace mg {

double RegisterPrice(const Game& g) { return tk::Val(g.lblCOST.caption()); }

void AddGold(GameRecord& rec, double amount, long long cap) {
    // With gold 29990, a price of 12.5 and cap 30000, nearbyint(30002.5) gives 30002, which is
    // held at 30000; a cap above 32767 is lowered to 32767.
    double sum = std::nearbyint(static_cast<double>(rec.counters[Gold]) + amount);
    sum = std::clamp(sum, -32768.0, static_cast<double>(std::min(cap, 32767LL)));
    rec.counters[Gold] = static_cast<std::int16_t>(sum);
}

}  // namespace mg
