#include <gtest/gtest.h>

#include <array>
#include <string>

#include "backend/headless/headless.h"
#include "game/game.h"
#include "game/skillbuttons.h"

namespace {

struct SkillCase {
    const char* what;
    const char* mode;
    int room;
    std::array<const char*, 8> captions;
    const char* right;   // lblEQ(8)
    const char* left;    // lblEQ(11)
    const char* ip;      // lblIP
    const char* enabled; // eight 0/1 digits, button 0 first
    bool run;            // RUN shown
};

const SkillCase kCases[] = {
    {"peace: punches only", "NO", 1000, {"Punch", "Punch", "", "", "", "", "", ""}, "", "", "N", "00000000", false},
    {"peace: drink", "NO", 1000, {"Punch", "Drink", "", "", "", "", "", ""}, "", "Red Potion", "N", "01000000", false},
    {"peace: heal life vanish on any button", "GOLD2", 5, {"Heal", "Punch", "Life", "Vanish", "Kick", "", "", ""}, "", "", "N", "10110000", false},
    {"peace: drink with a green potion", "NO", 5, {"Punch", "Drink", "", "", "", "", "", ""}, "", "Green Potion", "N", "01000000", false},
    {"fight: drink with a green potion", "FIGHT", 5, {"Punch", "Drink", "", "", "", "", "", ""}, "", "Green Potion", "N", "10000000", true},
    {"fight: drink with a red potion", "FIGHT", 5, {"Punch", "Drink", "", "", "", "", "", ""}, "", "Red Potion", "N", "11000000", true},
    {"fight: shoot forbids double and triple", "FIGHT", 60, {"Shoot", "Punch", "Kick", "Triple", "Steal", "Double", "Deadeye", ""}, "Long Bow", "", "N", "11101010", true},
    {"fight: stab allows backstab and pierce", "FIGHT", 60, {"Stab", "Punch", "Backstab", "Pierce", "Blade", "", "", ""}, "Dagger", "", "N", "11110000", true},
    {"fight: slash allows blade only", "FIGHT", 60, {"Slash", "Punch", "Backstab", "Pierce", "Blade", "", "", ""}, "Short Sword", "", "N", "11001000", true},
    {"fight: blunt with whack or crush", "FIGHT", 60, {"Crush", "Punch", "Blunt", "", "", "", "", ""}, "Mace", "", "N", "11100000", true},
    {"fight: shield needs smash", "FIGHT", 60, {"Punch", "Smash", "Shield", "", "", "", "", ""}, "", "Round Shield", "N", "11100000", true},
    {"fight: shield without smash", "FIGHT", 60, {"Smash", "Punch", "Shield", "", "", "", "", ""}, "", "", "N", "11000000", true},
    {"fight: vanish, hawk, shoplift, fix never", "FIGHT", 2, {"Punch", "Hawk", "Vanish", "", "Shoplift", "Fix", "Heal", "Life"}, "", "Hawk", "N", "10000011", true},
    {"fight: focus leaves button 0", "FIGHT", 60, {"Punch", "Punch", "Kick", "Heal", "", "", "", ""}, "", "", "FOCUS", "10000000", true},
    {"fight: focus1 does not restrict", "FIGHT", 60, {"Punch", "Punch", "Kick", "Heal", "", "", "", ""}, "", "", "FOCUS1", "11110000", true},
    {"fight: terror blade leaves button 0", "FIGHT", 2, {"Slash", "Punch", "Kick", "Heal", "Shoplift", "", "", ""}, "Terror Blade", "", "N", "10000000", true},
    {"peace: terror blade keeps shoplift in a shop", "NO", 2, {"Heal", "Drink", "Heal", "", "Shoplift", "", "", ""}, "Terror Blade", "Red Potion", "N", "10001000", false},
    {"peace: shoplift only on button 4 in shops", "NO", 25, {"Punch", "Punch", "", "Shoplift", "Shoplift", "", "", ""}, "", "", "N", "00001000", false},
    {"peace: shoplift outside the shops", "NO", 24, {"Punch", "Punch", "", "", "Shoplift", "", "", ""}, "", "", "N", "00000000", false},
    {"peace: fix in room 31 with the hammer", "NO", 31, {"Whack", "Punch", "", "", "", "Fix", "", ""}, "Blacksmith Hammer", "", "N", "00000100", false},
    {"peace: fix without the hammer", "NO", 31, {"Whack", "Punch", "", "", "", "Fix", "", ""}, "Hammer", "", "N", "00000000", false},
    {"fight: fix in room 31 with the hammer", "FIGHT", 31, {"Whack", "Punch", "", "", "", "Fix", "", ""}, "Blacksmith Hammer", "", "N", "11000000", true},
};

class SkillRules : public ::testing::TestWithParam<SkillCase> {};

void PrintTo(const SkillCase& c, std::ostream* os) { *os << c.what; }

TEST_P(SkillRules, EnableTheRightButtons) {
    const SkillCase& c = GetParam();
    hl::HeadlessPlatform platform("/nonexistent-mossgrave-dir");
    mg::Game g(platform);
    g.lblMODE.setCaption(c.mode);
    g.lblROOM.setCaption(std::to_string(c.room));
    for (int i = 0; i < 8; ++i) g.lblSKILL(i).setCaption(c.captions[i]);
    g.lblEQ(8).setCaption(c.right);
    g.lblEQ(11).setCaption(c.left);
    g.lblIP.setCaption(c.ip);
    for (int pass = 0; pass < 2; ++pass) {   // twice gives the same as once
        mg::RefreshSkillButtons(g);
        std::string got;
        for (int i = 0; i < 8; ++i) got += g.lblSKILL(i).enabled() ? '1' : '0';
        EXPECT_EQ(got, c.enabled) << c.what;
        EXPECT_EQ(g.lblWALK(10).visible(), c.run) << c.what;
        EXPECT_FALSE(g.tmrENEMY.enabled()) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SkillRules, ::testing::ValuesIn(kCases));

TEST(SkillRulesModes, CreateChangesNothingAndWaitingStartsTheMonstersTurn) {
    hl::HeadlessPlatform platform("/nonexistent-mossgrave-dir");
    mg::Game g(platform);
    g.lblSKILL(0).setCaption("Heal");
    g.lblSKILL(0).setEnabled(true);
    g.lblWALK(10).setVisible(true);
    mg::RefreshSkillButtons(g);   // still "CREATE"
    EXPECT_TRUE(g.lblSKILL(0).enabled());
    EXPECT_TRUE(g.lblWALK(10).visible());

    g.lblMODE.setCaption("WAITING");
    mg::RefreshSkillButtons(g);
    EXPECT_FALSE(g.lblSKILL(0).enabled());
    EXPECT_FALSE(g.lblWALK(10).visible());
    EXPECT_TRUE(g.tmrENEMY.enabled());
    EXPECT_EQ(g.form.nextTimerDue(), platform.nowMs() + 2000);
}

}  // namespace
