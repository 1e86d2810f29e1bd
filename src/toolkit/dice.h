// The program's one pseudo-random generator.
#pragma once

#include <cstdint>

namespace tk {

class Dice {
public:
    virtual ~Dice() = default;
    // Mixes the clock into the state before a decision. It never replaces the state,
    // so two rolls of one click never repeat because the clock did not move.
    virtual void reseed() = 0;
    // A whole number from 1 to n: the integer part of (uniform [0,1) times n) plus 1.
    virtual int roll(int n) = 0;
    // A whole number from lo to hi inclusive, as roll(hi - lo + 1) + lo - 1.
    int between(int lo, int hi) { return roll(hi - lo + 1) + lo - 1; }
};

// The game's generator: xoshiro256** seeded from the clock.
class ClockDice : public Dice {
public:
    ClockDice();
    explicit ClockDice(std::uint64_t seed);
    void reseed() override;
    int roll(int n) override;
    double uniform();   // [0, 1)

private:
    std::uint64_t next();
    void mix(std::uint64_t v);
    std::uint64_t s_[4];
};

}  // namespace tk
