// The countdown of timed effects that closes a step.
#include "step_fixture.h"

namespace {

using stepsupport::StepFixture;

// Active only builds the record and sets the captions; EffectCountdown is then handed the record
// by reference and writes it to the file itself.
class Countdown : public StepFixture {
protected:
    // Each effect is active; those named end on this countdown, the others have steps left.
    mg::GameRecord Active(bool attack, bool defence, bool invisible, bool mouse) {
        mg::GameRecord r = Record();
        r.counters[mg::AttackBoostOn] = 1;
        // A count of 1 ends the effect on this countdown (1 to 0); 5 leaves it running with 4
        // steps left.
        r.counters[mg::AttackBoostSteps] = attack ? 1 : 5;
        r.counters[mg::DefenseBoostOn] = 1;
        r.counters[mg::DefenseBoostSteps] = defence ? 1 : 5;
        r.counters[mg::InvisibleOn] = 1;
        r.counters[mg::InvisibleSteps] = invisible ? 1 : 5;
        r.counters[mg::MouseFormOn] = 1;
        r.counters[mg::MouseFormSteps] = mouse ? 1 : 5;
        // The four words match the On counters; the countdown turns the word of each effect that
        // ends to "N" and leaves the others at "Y".
        for (tk::Control* word : {&g.lblPP, &g.lblGP, &g.lblIP, &g.lblRP}) word->setCaption("Y");
        return r;
    }
};

// One combination of effects that end, with the message line expected; an empty message means the
// line keeps what it showed before.
struct MessageCase {
    bool attack, defence, invisible, mouse;
    const char* message;
};

// All sixteen combinations. Whenever two or more of attack, defence and invisibility end, their
// joint sentence wins over the mouse; the mouse's sentence shows when it ends alone or with one
// other.
const MessageCase kMessages[] = {
    {false, false, false, false, ""},
    {true, false, false, false, "Your attack returns to normal."},
    {false, true, false, false, "Your defense returns to normal."},
    {false, false, true, false, "You are visible to your enemies again."},
    {false, false, false, true, "You are no longer a mouse."},
    {true, false, true, false, "Your damage returns to normal, and you are also visible again."},
    {false, true, true, false, "Your defense returns to normal, and you are also visible again."},
    {true, true, true, false,
     "You are visible again, plus both your damage and defense return to normal as all three effects wear off."},
    {true, true, false, false, "Both your damage and defense return to normal."},
    {true, false, false, true, "You are no longer a mouse."},
    {false, true, false, true, "You are no longer a mouse."},
    {false, false, true, true, "You are no longer a mouse."},
    {true, true, false, true, "Both your damage and defense return to normal."},
    {true, false, true, true, "Your damage returns to normal, and you are also visible again."},
    {false, true, true, true, "Your defense returns to normal, and you are also visible again."},
    {true, true, true, true,
     "You are visible again, plus both your damage and defense return to normal as all three effects wear off."},
};

TEST_F(Countdown, EndingEffectsShowOneSentence) {
    for (const MessageCase& c : kMessages) {
        SCOPED_TRACE(std::string(c.attack ? "attack " : "") + (c.defence ? "defence " : "") +
                     (c.invisible ? "invisible " : "") + (c.mouse ? "mouse" : ""));
        mg::GameRecord r = Active(c.attack, c.defence, c.invisible, c.mouse);
        // A caption set beforehand shows whether the countdown wrote a message or left the line
        // alone.
        g.lblWORDS.setCaption("A secret wall!");
        ASSERT_TRUE(mg::EffectCountdown(g, r));
        EXPECT_EQ(g.lblWORDS.caption(), *c.message ? c.message : "A secret wall!");
        EXPECT_EQ(g.lblPP.caption(), c.attack ? "N" : "Y");
        EXPECT_EQ(g.lblGP.caption(), c.defence ? "N" : "Y");
        EXPECT_EQ(g.lblIP.caption(), c.invisible ? "N" : "Y");
        EXPECT_EQ(g.lblRP.caption(), c.mouse ? "N" : "Y");
        const mg::GameRecord file = Record();
        // The file equals the record passed in, so EffectCountdown changed that record in place
        // and then wrote it.
        EXPECT_EQ(file, r);
        EXPECT_EQ(file.counters[mg::AttackBoostOn], c.attack ? 0 : 1);
        EXPECT_EQ(file.counters[mg::AttackBoostSteps], c.attack ? 0 : 4);
        EXPECT_EQ(file.counters[mg::DefenseBoostOn], c.defence ? 0 : 1);
        EXPECT_EQ(file.counters[mg::InvisibleOn], c.invisible ? 0 : 1);
        EXPECT_EQ(file.counters[mg::MouseFormSteps], c.mouse ? 0 : 4);
        // The count label shows the steps left: 1 becomes 0, and 5 becomes 4.
        EXPECT_EQ(g.lblRPcount.caption(), c.mouse ? "0" : "4");
    }
}

// Each effect is one step from its end, so walking a step ends both boosts and takes their numbers
// back.
TEST_F(Countdown, AnEndedBoostGivesBackItsNumbers) {
    Edit([](mg::GameRecord& r) {
        r.counters[mg::AttackBoostOn] = 1;
        r.counters[mg::AttackBoostSteps] = 1;
        r.counters[mg::DefenseBoostOn] = 1;
        r.counters[mg::DefenseBoostSteps] = 1;
        r.damageBonus = 6;
        r.weaponDamage = 5;
        r.hitPercent = 85;
        r.armorBonus = 4;
        r.evadePercent = 30;
        r.bodyArmor = 3;
        r.headArmor = 2;
    });
    g.lblPP.setCaption("Y");
    g.lblGP.setCaption("Y");
    // Room 1000 facing south is a plain step, so the walk runs the countdown.
    Place(1000, "S");
    mg::WalkForwardUpper(g);
    const mg::GameRecord r = Record();
    // Traced: damage 6-4=2, hit 85-50=35, armor 4-4=0, evade 30-25=5.
    EXPECT_EQ(r.damageBonus, mg::RecordValue(2));
    EXPECT_EQ(r.hitPercent, mg::RecordValue(35));
    EXPECT_EQ(r.armorBonus, mg::RecordValue(0));
    EXPECT_EQ(r.evadePercent, mg::RecordValue(5));
    // The 7 and 5 match weapon damage plus the lowered bonus (5+2) and body plus head armor plus
    // the lowered armor bonus (3+2+0).
    EXPECT_EQ(g.lbldamage(0).caption(), "7");
    EXPECT_EQ(g.lbldamage(1).caption(), "5");
    EXPECT_EQ(g.lblPPcount.caption(), "0");
    EXPECT_EQ(g.lblWORDS.caption(), "Both your damage and defense return to normal.");
}

// A save may hold the boosted numbers at the bottom of what the record stores: an
// ended boost takes them no lower, and the step's countdown is written as ever.
TEST_F(Countdown, AnEndedBoostStopsAtTheRecordsLimit) {
    // The lowest value of a signed 32-bit integer.
    constexpr long long kMin = -2147483648LL;
    Edit([&](mg::GameRecord& r) {
        r.counters[mg::AttackBoostOn] = 1;
        r.counters[mg::AttackBoostSteps] = 1;
        r.counters[mg::DefenseBoostOn] = 1;
        r.counters[mg::DefenseBoostSteps] = 1;
        r.damageBonus = kMin;
        // Traced: kMin+10 less 50 would fall below kMin, so it stays at kMin; the other fields
        // also end at kMin.
        r.hitPercent = kMin + 10;
        r.armorBonus = kMin;
        r.evadePercent = kMin + 25;
    });
    g.lblPP.setCaption("Y");
    g.lblGP.setCaption("Y");
    Place(1000, "S");
    mg::WalkForwardUpper(g);
    const mg::GameRecord r = Record();
    EXPECT_EQ(r.damageBonus, mg::RecordValue(kMin));
    EXPECT_EQ(r.hitPercent, mg::RecordValue(kMin));
    EXPECT_EQ(r.armorBonus, mg::RecordValue(kMin));
    EXPECT_EQ(r.evadePercent, mg::RecordValue(kMin));
    // Even at the limit the effect is still switched off and its word set to "N".
    EXPECT_EQ(r.counters[mg::AttackBoostOn], 0);
    EXPECT_EQ(g.lblPP.caption(), "N");
    EXPECT_EQ(g.lblWORDS.caption(), "Both your damage and defense return to normal.");
}

// An empty bonus is read as 0, so the ended attack boost stores 0-4 = -4.
TEST_F(Countdown, AnEmptyDamageBonusCountsAsZero) {
    mg::GameRecord r = Record();
    r.damageBonus = mg::RecordValue::Empty();
    r.counters[mg::AttackBoostOn] = 1;
    r.counters[mg::AttackBoostSteps] = 1;
    ASSERT_TRUE(mg::EffectCountdown(g, r));
    EXPECT_EQ(Record().damageBonus, mg::RecordValue(-4));
}

TEST_F(Countdown, CountsAreKeptOrLoweredByOne) {
    mg::GameRecord r = Record();
    r.counters[mg::AttackBoostOn] = 0;   // not active: its count is kept, whatever it is
    r.counters[mg::AttackBoostSteps] = 7;
    r.counters[mg::DefenseBoostOn] = 1;
    r.counters[mg::DefenseBoostSteps] = 2;
    r.counters[mg::InvisibleOn] = 1;
    r.counters[mg::InvisibleSteps] = 0;   // already run out: ends and stores below 0
    r.counters[mg::MouseFormOn] = 2;      // only exactly 1 is active
    r.counters[mg::MouseFormSteps] = 3;
    g.lblWORDS.setCaption("older text");
    ASSERT_TRUE(mg::EffectCountdown(g, r));
    const mg::GameRecord file = Record();
    EXPECT_EQ(file.counters[mg::AttackBoostSteps], 7);
    EXPECT_EQ(file.counters[mg::DefenseBoostSteps], 1);
    // 0 lowered by one gives -1, and the effect ends at the same time.
    EXPECT_EQ(file.counters[mg::InvisibleSteps], -1);
    EXPECT_EQ(file.counters[mg::MouseFormSteps], 3);
    EXPECT_EQ(file.counters[mg::MouseFormOn], 2);
    // The labels show each stored count, including the 7 of the boost that is not active.
    EXPECT_EQ(g.lblPPcount.caption(), "7");
    EXPECT_EQ(g.lblGPcount.caption(), "1");
    EXPECT_EQ(g.lblIPcount.caption(), "-1");
    EXPECT_EQ(g.lblRPcount.caption(), "3");
    // Only invisibility ended: the defence boost went from 2 to 1 and the mouse form is not
    // active, so its word is left alone.
    EXPECT_EQ(g.lblWORDS.caption(), "You are visible to your enemies again.");
}

struct OverlayCase {
    const char* ip;   // lblIP before
    const char* rp;   // lblRP before
    bool invisibleEnds, mouseEnds;
    bool visible;
    const char* picture;   // "" when the overlay's picture is not changed
};

// The overlay is preset visible with the combined picture; the countdown then shows the picture
// for whatever still runs, or hides it.
TEST_F(Countdown, ThePortraitOverlayFollowsWhatIsLeft) {
    const OverlayCase cases[] = {
        {"Y", "Y", true, false, true, "Ratform.bmp"},      // still a mouse
        {"Y", "Y", false, true, true, "Femaleinvis.bmp"},  // still invisible
        {"Y", "Y", true, true, false, ""},                 // both gone
        {"Y", "N", true, false, false, ""},                // invisibility alone
        {"N", "Y", false, true, false, ""},                // the mouse alone
        {"FOCUS", "Y", false, true, true, "invisrat.bmp"}, // a stance word leaves it as it was
    };
    for (const OverlayCase& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + "/" + c.rp);
        mg::GameRecord r = Record();
        // The counter is off only for "N", so the "FOCUS" row keeps invisibility on and running
        // with 5 steps.
        r.counters[mg::InvisibleOn] = c.ip == std::string("N") ? 0 : 1;
        r.counters[mg::InvisibleSteps] = c.invisibleEnds ? 1 : 5;
        r.counters[mg::MouseFormOn] = 1;
        r.counters[mg::MouseFormSteps] = c.mouseEnds ? 1 : 5;
        g.lblIP.setCaption(c.ip);
        g.lblRP.setCaption(c.rp);
        g.showPicture(g.picINVIS, "invisrat.bmp");
        g.picINVIS.setVisible(true);
        ASSERT_TRUE(mg::EffectCountdown(g, r));
        // The overlay follows the words, not the counters: in the fourth row the mouse counter is
        // still on with 5 steps, yet lblRP's "N" hides it.
        EXPECT_EQ(g.picINVIS.visible(), c.visible);
        if (*c.picture) {
            EXPECT_EQ(testsupport::PictureFile(g.picINVIS), c.picture);
        }
    }
}

// Stepping into room 22, where the Short Sword lies, must neither touch the file nor end the
// invisibility that has one step left.
TEST_F(Countdown, ASpotThatShowsItsItemCountsNothing) {
    Edit([](mg::GameRecord& r) {
        r.counters[mg::InvisibleOn] = 1;
        r.counters[mg::InvisibleSteps] = 1;
    });
    g.lblIP.setCaption("Y");
    const std::string before = FileBytes();
    Place(21, "E");
    mg::WalkForwardUpper(g);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(g.lblIP.caption(), "Y");
    // Stepping back out of 22 is an ordinary step, so the countdown ends invisibility here.
    Place(22, "W");   // out again: now it runs out
    mg::WalkForwardUpper(g);
    EXPECT_EQ(g.lblIP.caption(), "N");
    EXPECT_EQ(g.lblWORDS.caption(), "You are visible to your enemies again.");
}

}  // namespace
