// A new game on the walking screen, with helpers to stand the player somewhere and to
// read the command bar.
#pragma once

#include <filesystem>
#include <string>

#include "../support/game_fixture.h"

namespace barsupport {

class BarFixture : public testsupport::GameFixture {
protected:
    void SetUp() override {
        NewGame();
        platform.media.clear();
    }

    // One Walk Forward from a room, with no fight rolled.
    void WalkIn(int from, const std::string& facing) {
        Place(from, facing);
        platform.scripted().push(1);
        ASSERT_TRUE(Click("lblWALK", 0));
    }

    // The eleven command buttons, '1' for each a player can click.
    std::string Bar() const {
        std::string s;
        for (int i = 0; i <= 10; ++i) s += g.lblWALK(i).shown() && g.lblWALK(i).active() ? '1' : '0';
        return s;
    }

    std::string Skills() const {
        std::string s;
        for (int i = 0; i <= 7; ++i) s += g.lblSKILL(i).enabled() ? '1' : '0';
        return s;
    }

    void SetCounter(int index, int value) {
        mg::GameRecord r = Record();
        r.counters[index] = static_cast<std::int16_t>(value);
        WriteRecord(r);
    }

    void Rolls(std::initializer_list<int> rolls) { platform.scripted().push(rolls); }

    static constexpr const char* kWalking = "11111110100";        // no shop in the room
    static constexpr const char* kWalkingShop = "11111111110";    // BUY and SELL or GIVE
    static constexpr const char* kWalkingInn = "11111110110";     // BUY alone
    static constexpr const char* kFight = "00010000001";          // STUFF and RUN
};

}  // namespace barsupport
