// What the town's services share: the price register, and gold paid and taken.
#pragma once

#include "game/record.h"

namespace mg {

class Game;

// The price in the hidden register lblCOST, as a number (a fraction stays).
double RegisterPrice(const Game& g);

// Adds a whole amount to a number of the record.
inline void AddTo(RecordValue& field, long long amount) { field = HeldSum(field.num(), amount); }

// Adds a signed amount of gold; the sum is rounded to a whole number, a half to the
// even neighbour, then held at cap and within 16 bits.
void AddGold(GameRecord& rec, double amount, long long cap = 32767);

}  // namespace mg
