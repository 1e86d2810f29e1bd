/*
 * Implements the clock-seeded generator behind Dice. The constructors spread one 64-bit seed over
 * the four state words with SplitMix. reseed folds the current clock ticks into that state by XOR
 * and then steps it, rather than replacing it. uniform keeps the top 53 bits of next for a double
 * in [0,1), and roll scales that double to 1..n.
 */
#include "toolkit/dice.h"

#include <chrono>

namespace tk {

static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

static std::uint64_t ClockTicks() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

ClockDice::ClockDice() : ClockDice(ClockTicks()) {}

ClockDice::ClockDice(std::uint64_t seed) {
    for (auto& s : s_) s = SplitMix(seed);
}

void ClockDice::mix(std::uint64_t v) {
    // Fold the clock into the state; the state keeps everything it had.
    std::uint64_t x = v;
    for (auto& s : s_) s ^= SplitMix(x);
    // An all-zero state stays zero under every XOR and shift of next, so one word is set to 1.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
    next();
}

void ClockDice::reseed() { mix(ClockTicks()); }

static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t ClockDice::next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

double ClockDice::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

int ClockDice::roll(int n) {
    // A count of zero or less always rolls 1.
    if (n <= 0) return 1;
    return static_cast<int>(uniform() * n) + 1;
}

}  // namespace tk
