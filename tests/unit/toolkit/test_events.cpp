/*
 * Checks the toolkit's event rules on a headless form. Clicks reach a control only while it and
 * its containers are shown and enabled. Check boxes raise Click from code only on a change, and
 * option buttons in one container exclude each other. List presses pair into double clicks within
 * the form's window, timers fire after their interval and restart on a fresh enable, and the name
 * box drops characters with no single-byte form. Snapshots put back control state but not sounds,
 * and one test checks the game window right after Form_Load.
 */
#include <gtest/gtest.h>

#include "backend/headless/headless.h"
#include "game/game.h"

namespace {

struct Fixture : ::testing::Test {
    hl::HeadlessPlatform platform{"/nonexistent-mossgrave-dir"};
    tk::Form form{platform};
};

TEST_F(Fixture, HiddenOrDisabledControlsRaiseNothing) {
    tk::Control& box = form.add(tk::Kind::PictureBox, "box", -1, nullptr);
    tk::Control& lbl = form.add(tk::Kind::Label, "lbl", 0, &box);
    int clicks = 0;
    lbl.onClick = [&](int index) {
        EXPECT_EQ(index, 0);
        ++clicks;
    };
    // One click gets through while everything is shown and enabled; the three refused ones below
    // leave clicks at 1.
    EXPECT_TRUE(hl::Click(form, "lbl", 0));
    lbl.setEnabled(false);
    EXPECT_FALSE(hl::Click(form, "lbl", 0));
    lbl.setEnabled(true);
    box.setVisible(false);   // hidden through its container
    EXPECT_FALSE(hl::Click(form, "lbl", 0));
    box.setVisible(true);
    box.setEnabled(false);   // disabled through its container
    EXPECT_FALSE(hl::Click(form, "lbl", 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Fixture, CheckBoxValueFromCodeRaisesClickOnlyOnChange) {
    tk::Control& chk = form.add(tk::Kind::CheckBox, "chk", 3, nullptr);
    std::vector<int> seen;
    chk.onClick = [&](int index) { seen.push_back(chk.value() * 10 + index); };
    chk.setValue(1);
    chk.setValue(1);   // no change: no click
    hl::Click(form, "chk", 3);   // a user's click toggles, then raises
    chk.setValue(0);
    // Traced: setValue(1) records 1*10+3 = 13, the repeat adds nothing, the user's click toggles
    // to 0 and records 3, and setValue(0) is then no change.
    EXPECT_EQ(seen, (std::vector<int>{13, 3}));
}

TEST_F(Fixture, OptionButtonsAreExclusiveInTheirContainer) {
    tk::Control& frame = form.add(tk::Kind::Frame, "fr", -1, nullptr);
    tk::Control& a = form.add(tk::Kind::OptionButton, "opt", 0, &frame);
    tk::Control& b = form.add(tk::Kind::OptionButton, "opt", 1, &frame);
    std::vector<int> clicks;
    a.onClick = b.onClick = [&](int i) { clicks.push_back(i); };
    hl::Click(form, "opt", 0);
    hl::Click(form, "opt", 1);
    // Choosing b cleared a, since both sit in the same frame.
    EXPECT_EQ(a.value(), 0);
    EXPECT_EQ(b.value(), 1);
    hl::Click(form, "opt", 1);   // choosing the chosen one again still raises Click
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 1}));
}

TEST_F(Fixture, ListClickThenDblClickAndNoneWhenClickHidesIt) {
    tk::Control& list = form.add(tk::Kind::ListBox, "lst", -1, nullptr);
    list.move(0, 0, 2000, 2000);
    for (const char* r : {"a", "b", "c"}) list.addItem(r);
    std::vector<std::string> log;
    list.onClick = [&](int) { log.push_back("click " + list.text()); };
    list.onDblClick = [&](int) { log.push_back("dbl " + list.text()); };
    // Each press raises Click; the second, 100 ms later, also raises DblClick after its own Click.
    hl::PressRow(form, "lst", 1);
    platform.advance(form, 100);
    hl::PressRow(form, "lst", 1);
    EXPECT_EQ(log, (std::vector<std::string>{"click b", "click b", "dbl b"}));
    // Too slow for a double click.
    log.clear();
    hl::PressRow(form, "lst", 2);
    platform.advance(form, tk::Form::kDoubleClickMs + 1);
    hl::PressRow(form, "lst", 2);
    EXPECT_EQ(log, (std::vector<std::string>{"click c", "click c"}));
    // A Click that hides the list keeps the DblClick from it.
    log.clear();
    list.onClick = [&](int) {
        log.push_back("click");
        list.setVisible(false);
    };
    platform.advance(form, 1000);
    hl::PressRow(form, "lst", 0);
    list.setVisible(true);
    list.onClick = [&](int) {
        log.push_back("click");
        list.setVisible(false);
    };
    // No time has passed since the previous press on row 0, so this would pair into a double
    // click, but its Click hides the list and no DblClick follows.
    hl::PressRow(form, "lst", 0);
    EXPECT_EQ(log, (std::vector<std::string>{"click", "click"}));
    // Clearing the rows also drops the selection back to -1.
    list.clear();
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.listCount(), 0);
}

TEST_F(Fixture, TimerFiresOnceAfterItsIntervalAndRestartsWhenEnabledAgain) {
    tk::Control& t = form.add(tk::Kind::Timer, "tmr", -1, nullptr);
    t.setInterval(200);
    std::vector<std::int64_t> fired;
    t.onTimer = [&](int) {
        fired.push_back(platform.nowMs());
        t.setEnabled(false);
    };
    std::int64_t start = platform.nowMs();
    t.setEnabled(true);
    platform.advance(form, 150);
    t.setEnabled(true);   // restarts the interval
    platform.advance(form, 150);
    EXPECT_TRUE(fired.empty());
    platform.advance(form, 100);
    ASSERT_EQ(fired.size(), 1u);
    // Re-enabled at +150, the 200 ms interval falls due at +350; advance fires it at that time,
    // not at +400 where the step ends.
    EXPECT_EQ(fired[0], start + 350);
    // The handler disabled the timer, so a long wait fires nothing more.
    platform.advance(form, 1000);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(Fixture, NameBoxRefusesTheDoubleQuoteAndControlCharacters) {
    tk::Control& t = form.add(tk::Kind::TextBox, "txt", -1, nullptr);
    t.move(0, 0, 1000, 300);
    t.setText("Nam");
    form.setFocus(&t);
    t.setCaret(3);
    form.typeText("e\"\t\xC3\xA9");   // e, quote, tab, e-acute
    // The e and the e-acute go in, the latter as its single byte 0xE9; the quote and the tab are
    // dropped.
    EXPECT_EQ(t.text(), "Name\xE9");
    form.keyDown(tk::Key::Home);
    form.keyDown(tk::Key::Delete);
    form.typeText("\xE2\x98\x83");   // a snowman has no single-byte form
    // Home and Delete took the first letter off; the snowman added nothing.
    EXPECT_EQ(t.text(), "ame\xE9");
    // Characters the record's code page has no byte for are refused one by one, as the
    // quote is, even when an input method hands them over with others.
    form.typeText("x\xE6\x97\xA5\xE6\x9C\xACy");   // x, two ideographs, y
    // x and y go in at the caret, which Home left at 0, so the caret ends after y at 2.
    EXPECT_EQ(t.text(), "xyame\xE9");
    EXPECT_EQ(t.caret(), 2);
}

TEST(Design, StartsInTheApplicationState) {
    hl::HeadlessPlatform platform("/nonexistent-mossgrave-dir");
    mg::Game g(platform);
    mg::Form_Load(g);
    EXPECT_EQ(g.form.window().caption(), "Mossgrave");
    EXPECT_EQ(g.lblMODE.caption(), "CREATE");
    EXPECT_EQ(g.lblROOM.caption(), "1000");
    EXPECT_EQ(g.lblDIR.caption(), "S");
    EXPECT_EQ(g.lblN.caption() + g.lblS.caption() + g.lblE.caption() + g.lblW.caption(), "100100101101");
    EXPECT_TRUE(g.picCREATE.shown());
    EXPECT_TRUE(g.Text1.shown());
    EXPECT_EQ(g.Text1.text(), "Name");
    EXPECT_EQ(g.optsex(0).value(), 1);
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(g.lblSKILL(i).caption(), "");
        EXPECT_FALSE(g.lblSKILL(i).visible());
        EXPECT_FALSE(g.lblSKILL(i).enabled());
    }
    EXPECT_FALSE(g.lblWALK(7).visible());
    EXPECT_FALSE(g.lblWALK(9).visible());
    EXPECT_FALSE(g.lblWALK(10).visible());
    EXPECT_FALSE(g.lblEQ.has(2));
    EXPECT_EQ(g.lblEQ(1).caption(), "Male");
    EXPECT_TRUE(g.mnuMusic.checked());
    EXPECT_FALSE(g.mnuMusic.enabled());
    EXPECT_EQ(g.mnuKills.caption(), "Kills:         none");
    // Nothing runs and nothing plays at start.
    EXPECT_EQ(g.form.nextTimerDue(), -1);
    EXPECT_EQ(g.MM1.fileName(), "");
    EXPECT_EQ(g.MM2.fileName(), "");
    // The application's trait boxes lie above the application form and can be hit.
    tk::Control* hit = g.form.hitTest(g.chkLIKE(4).absLeft() + 30, g.chkLIKE(4).absTop() + 30);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit, &g.chkLIKE(4));
    // The skill buttons sit under the preview panel while the application is shown.
    hit = g.form.hitTest(g.lblSKILL(0).absLeft() + 30, g.lblSKILL(0).absTop() + 30);
    // hitTest gives the control lying on top at the point, so the skill button's own point finds
    // the panel over it.
    EXPECT_EQ(hit->name(), "lblSskill");
}

TEST_F(Fixture, ASnapshotPutsBackWhatTheControlsShowedAndWhichTimersRan) {
    tk::Control& lbl = form.add(tk::Kind::Label, "lbl", -1, nullptr);
    tk::Control& list = form.add(tk::Kind::ListBox, "lst", -1, nullptr);
    tk::Control& tmr = form.add(tk::Kind::Timer, "tmr", -1, nullptr);
    tk::Control& player = form.add(tk::Kind::MediaPlayer, "MM1", -1, nullptr);
    tmr.setInterval(2000);
    lbl.setCaption("before");
    list.addItem("a");
    tmr.setEnabled(true);
    // The due time is kept to show that restore brings back the timer's schedule rather than
    // starting a fresh interval.
    const std::int64_t due = tmr.dueAt();
    const tk::Form::Snapshot snap = form.snapshot();

    lbl.setCaption("after");
    lbl.setVisible(false);
    lbl.setForeColor(255);
    list.addItem("b");
    list.setListIndex(1);
    tmr.setEnabled(false);
    player.setFileName("/x/coin.wav");
    form.restore(snap);

    EXPECT_EQ(lbl.caption(), "before");
    EXPECT_TRUE(lbl.visible());
    // Colour 0 is what the label had when the snapshot was taken.
    EXPECT_EQ(lbl.foreColor(), 0u);
    EXPECT_EQ(list.rows(), std::vector<std::string>{"a"});
    // The list had no selection when the snapshot was taken.
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_TRUE(tmr.enabled());
    EXPECT_EQ(tmr.dueAt(), due);
    EXPECT_EQ(player.fileName(), "/x/coin.wav");   // a sound once started is not taken back
}

}  // namespace
