// The real window under the offscreen video driver: real SDL events in, pixels out.
#include <gtest/gtest.h>

#include "e2e_util.h"
#include "play_fixture.h"
#include "toolkit/files.h"

namespace {

using e2e::Centre;
using e2e::ClickAt;
using e2e::CountColour;

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080;

struct Window : ::testing::Test {
    sdlb::App app{MG_GAME_DIR};
    void SetUp() override {
        ASSERT_TRUE(app.ok());
        app.step(0);
    }
    mg::Game& g() { return app.game(); }
};

TEST_F(Window, SizeIsTheDesignedClientAreaUnderAMenuBar) {
    int w = 0, h = 0;
    SDL_GetWindowSize(app.window(), &w, &h);
    EXPECT_EQ(w, 442);
    EXPECT_EQ(h, 364 + app.menuBarHeight());
    EXPECT_FALSE(SDL_GetWindowFlags(app.window()) & SDL_WINDOW_RESIZABLE);
    EXPECT_STREQ(SDL_GetWindowTitle(app.window()), "Mossgrave");
    // The caption follows the window's caption, from its single-byte code page.
    g().form.window().setCaption("Caf\xE9 Path");
    app.step(0);
    EXPECT_STREQ(SDL_GetWindowTitle(app.window()), "Caf\xC3\xA9 Path");
}

TEST_F(Window, ClickingATraitBoxTicksItOnScreen) {
    tk::Control& strong = g().chkLIKE(0);
    SDL_Rect r = app.windowRect(strong);
    SDL_Rect box{r.x + 2, r.y + (r.h - 13) / 2 + 2, 9, 9};   // the white square of the box
    EXPECT_EQ(CountColour(app, box, kWhite), 81);
    EXPECT_EQ(CountColour(app, box, kBlack), 0);

    SDL_Point p = Centre(r);
    ClickAt(app, p.x, p.y);
    EXPECT_EQ(strong.value(), 1);
    EXPECT_GE(CountColour(app, box, kBlack), 15);   // the tick

    ClickAt(app, p.x, p.y);
    EXPECT_EQ(strong.value(), 0);
    EXPECT_EQ(CountColour(app, box, kBlack), 0);
}

TEST_F(Window, PickingGirlMovesTheDot) {
    SDL_Rect boy = app.windowRect(g().optsex(0)), girl = app.windowRect(g().optsex(1));
    auto dot = [&](const SDL_Rect& r) { return SDL_Rect{r.x + 4, r.y + (r.h - 12) / 2 + 4, 4, 4}; };
    EXPECT_GE(CountColour(app, dot(boy), kBlack), 8);
    EXPECT_EQ(CountColour(app, dot(girl), kBlack), 0);
    SDL_Point p = Centre(girl);
    ClickAt(app, p.x, p.y);
    EXPECT_EQ(g().optsex(1).value(), 1);
    EXPECT_EQ(g().optsex(0).value(), 0);
    EXPECT_EQ(CountColour(app, dot(boy), kBlack), 0);
    EXPECT_GE(CountColour(app, dot(girl), kBlack), 8);
}

TEST_F(Window, TypingANameEditsTheTextBox) {
    tk::Control& name = g().Text1;
    SDL_Point p = Centre(app.windowRect(name));
    ClickAt(app, p.x, p.y);
    ASSERT_EQ(g().form.focus(), &name);
    for (int i = 0; i < 4; ++i) e2e::PushKey(app, SDLK_BACKSPACE);
    e2e::PushText(app, "Zo\xC3\xAB");      // UTF-8 in, the record's code page held
    e2e::PushText(app, "\"");              // the record cannot carry a double quote
    e2e::PushText(app, "\xE6\x97\xA5\xE6\x9C\xAC");   // nor characters its code page has not
    e2e::PushKey(app, SDLK_HOME);
    e2e::PushText(app, "A");
    e2e::PushKey(app, SDLK_RIGHT);
    e2e::PushKey(app, SDLK_DELETE);
    e2e::PushKey(app, SDLK_END);
    e2e::PushText(app, "y");
    // An Alt chord opens no menu here and types nothing.
    e2e::PushKey(app, SDLK_x, KMOD_LALT);
    e2e::PushText(app, "x");
    app.step(0);
    EXPECT_EQ(name.text(), "AZ\xEBy");
    EXPECT_EQ(name.caret(), 4);

    // The caret stands after the text, in the inverse of the box's black.
    SDL_Rect r = app.windowRect(name);
    SDL_Rect strip{r.x + 2, r.y + 3, r.w - 4, 10};
    int before = CountColour(app, strip, kWhite);
    EXPECT_GE(before, 8);
    // Clicking a check box takes the keyboard from the text box: the caret goes.
    SDL_Point q = Centre(app.windowRect(g().chkLIKE(3)));
    ClickAt(app, q.x, q.y);
    EXPECT_LT(CountColour(app, strip, kWhite), before);
    e2e::PushText(app, "z");
    app.step(0);
    EXPECT_EQ(name.text(), "AZ\xEBy");
}

TEST_F(Window, DisabledLabelsAreGreyWhateverTheirColour) {
    tk::Control& backstab = g().lblSskill(0);   // blue, disabled at design
    SDL_Rect r = app.windowRect(backstab);
    r.w = 60;
    EXPECT_EQ(CountColour(app, r, 0x0000FF), 0);
    EXPECT_GE(CountColour(app, r, kGrey), 20);
    // The embossed light copy, lighter than the panel behind it.
    EXPECT_GE(e2e::CountIf(app, r, [](std::uint32_t c) { return (c & 0xFF) > 0xE0 && ((c >> 16) & 0xFF) > 0xF0; }), 8);
    backstab.setEnabled(true);
    app.step(0);
    // Blue letters, their edges blended with the panel behind them.
    auto blue = [](std::uint32_t c) { return (c & 0xFF) >= 0xC0 && ((c >> 16) & 0xFF) < 0x40 && ((c >> 8) & 0xFF) < 0x40; };
    EXPECT_GE(e2e::CountIf(app, r, blue), 20);
    EXPECT_EQ(CountColour(app, r, kGrey), 0);
}

TEST_F(Window, AButtonLooksPressedOnlyWhileThePointerHoldsIt) {
    tk::Control& load = g().cmbCREATE(1);
    int clicks = 0;
    load.onClick = [&](int) { ++clicks; };
    SDL_Rect r = app.windowRect(load);
    SDL_Point p = Centre(r);
    EXPECT_EQ(app.pixel(r.x, r.y), kWhite);   // raised
    e2e::PushMotion(app, p.x, p.y);
    e2e::PushButton(app, SDL_MOUSEBUTTONDOWN, p.x, p.y);
    app.step(0);
    EXPECT_EQ(app.pixel(r.x, r.y), 0x404040u);   // pushed in
    e2e::PushMotion(app, p.x, r.y + r.h + 30);
    app.step(0);
    EXPECT_EQ(app.pixel(r.x, r.y), kWhite);
    // Let go away from it: no click.
    e2e::PushButton(app, SDL_MOUSEBUTTONUP, p.x, r.y + r.h + 30);
    app.step(0);
    EXPECT_EQ(clicks, 0);
    ClickAt(app, p.x, p.y);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Window, NothingIsRedrawnWhenNothingChanged) {
    int before = app.redraws();
    app.step(30);
    e2e::PushMotion(app, 10, 300);   // the pointer over the plain message line
    app.step(0);
    EXPECT_EQ(app.redraws(), before);
    g().lblWORDS.setCaption("Something happened.");
    app.step(0);
    EXPECT_EQ(app.redraws(), before + 1);
}

TEST_F(Window, ListScrollsAndADoubleClickRaisesClickThenDblClick) {
    tk::Control& list = g().lstBUY;
    std::vector<std::string> seen;
    list.onClick = [&](int) { seen.push_back("Click " + list.text()); };
    list.onDblClick = [&](int) { seen.push_back("DblClick " + list.text()); };
    list.setVisible(true);
    for (int i = 0; i < 5; ++i) list.addItem("Row " + std::to_string(i));
    app.step(0);
    SDL_Rect r = app.windowRect(list);
    SDL_Rect bar{r.x + r.w - 2 - sdlb::kScrollBarWidth, r.y + 2, sdlb::kScrollBarWidth, r.h - 4};
    EXPECT_EQ(CountColour(app, bar, kBlack), bar.w * bar.h);   // few rows: no scroll bar

    for (int i = 5; i < 30; ++i) list.addItem("Row " + std::to_string(i));
    app.step(0);
    EXPECT_LT(CountColour(app, bar, kBlack), bar.w * bar.h / 4);   // now it has one

    SDL_Point mid = Centre(r);
    e2e::PushWheel(app, mid.x, mid.y, -1);   // one notch down: three rows
    app.step(0);
    EXPECT_EQ(list.topIndex(), 3);
    ClickAt(app, bar.x + bar.w / 2, bar.y + bar.h - 4);   // the down arrow
    EXPECT_EQ(list.topIndex(), 4);
    ClickAt(app, bar.x + bar.w / 2, bar.y + 4);   // the up arrow
    EXPECT_EQ(list.topIndex(), 3);
    // Dragging the thumb to the bottom shows the last rows.
    sdlb::ScrollBar sb = sdlb::ListScrollBar(list);
    int thumbY = sb.thumb.y + app.menuBarHeight() + 2;
    e2e::PushButton(app, SDL_MOUSEBUTTONDOWN, bar.x + 8, thumbY);
    e2e::PushMotion(app, bar.x + 8, thumbY + 400);
    e2e::PushButton(app, SDL_MOUSEBUTTONUP, bar.x + 8, thumbY + 400);
    app.step(0);
    EXPECT_EQ(list.topIndex(), 30 - list.visibleRows());
    EXPECT_TRUE(seen.empty());   // scrolling raises nothing
    list.setTopIndex(3);
    app.step(0);

    // The second row in sight is row 4: press it twice.
    int rowH = list.rowHeightTwips() / 15;
    int y = r.y + 2 + rowH + rowH / 2;
    e2e::DoubleClickAt(app, r.x + 20, y);
    EXPECT_EQ(seen, (std::vector<std::string>{"Click Row 4", "Click Row 4", "DblClick Row 4"}));
    EXPECT_EQ(list.listIndex(), 4);
    EXPECT_GE(CountColour(app, {r.x + 2, y - 4, 40, 8}, 0x0A246Au), 100);   // highlighted
}

TEST_F(Window, MenusRaiseTheirItemsAndGreyItemsTakeNoClick) {
    sdlb::MenuBar& menu = app.menuBar();
    tk::Form& form = g().form;
    int kills = 0, music = 0, quits = 0;
    g().mnuKills.onClick = [&](int) { ++kills; };
    g().mnuMusic.onClick = [&](int) { ++music; };
    g().mnurestart.onClick = [&](int) { ++quits; };
    ASSERT_EQ(menu.titles(form).size(), 2u);

    SDL_Point score = Centre(menu.titleRect(form, 0));
    ClickAt(app, score.x, score.y);
    ASSERT_EQ(menu.openMenu(), 0);
    // The drop-down is drawn over the window, with the item's current caption.
    SDL_Rect drop = menu.dropRect(form, 0);
    EXPECT_GE(CountColour(app, drop, 0xD4D0C8u), drop.w * drop.h / 2);
    SDL_Point kill = Centre(menu.itemRect(form, 0, 0));
    ClickAt(app, kill.x, kill.y);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(menu.isOpen());

    // "Background Music" is checked and disabled at start: a click does nothing.
    SDL_Point options = Centre(menu.titleRect(form, 1));
    ClickAt(app, options.x, options.y);
    SDL_Point bg = Centre(menu.itemRect(form, 1, 0));
    ClickAt(app, bg.x, bg.y);
    EXPECT_EQ(music, 0);
    EXPECT_TRUE(menu.isOpen());
    // A press outside only closes the menu: the box under it stays unticked.
    SDL_Point box = Centre(app.windowRect(g().chkLIKE(2)));
    ClickAt(app, box.x, box.y);
    EXPECT_FALSE(menu.isOpen());
    EXPECT_EQ(g().chkLIKE(2).value(), 0);

    // The keyboard: Alt+O, down to "Quit Game", Return.
    e2e::PushKey(app, SDLK_o, KMOD_LALT);
    e2e::PushText(app, "o");
    app.step(0);
    EXPECT_EQ(menu.openMenu(), 1);
    e2e::PushKey(app, SDLK_DOWN);
    e2e::PushKey(app, SDLK_RETURN);
    app.step(0);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(menu.isOpen());
    // Enabled from code, the item works; its caption changes are shown as they are.
    g().mnuMusic.setEnabled(true);
    g().mnuKills.setCaption("Kills:         7");
    e2e::PushKey(app, SDLK_o, KMOD_LALT);
    e2e::PushKey(app, SDLK_b);
    app.step(0);
    EXPECT_EQ(music, 1);
}

TEST_F(Window, TheYesNoBoxIsModalAndYesIsTheDefault) {
    SDL_Point box = Centre(app.windowRect(g().chkLIKE(0)));
    std::string title, message;
    bool modalInside = false;
    int returnDefault = -1, escapeDefault = -1;
    int answer = sdlb::SdlPlatform::kNo, shown = 0;
    app.platform().showMessageBox = [&](const SDL_MessageBoxData& d, int* id) {
        modalInside = g().form.modal();
        title = d.title, message = d.message;
        for (int i = 0; i < d.numbuttons; ++i) {
            if (d.buttons[i].flags & SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT) returnDefault = d.buttons[i].buttonid;
            if (d.buttons[i].flags & SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT) escapeDefault = d.buttons[i].buttonid;
        }
        // The player clicks at the window while the box is open.
        e2e::PushButton(app, SDL_MOUSEBUTTONDOWN, box.x, box.y);
        e2e::PushButton(app, SDL_MOUSEBUTTONUP, box.x, box.y);
        *id = answer;
        return shown;
    };
    EXPECT_FALSE(app.platform().askYesNo("Save over the old game?", "Save"));
    EXPECT_TRUE(modalInside);
    EXPECT_FALSE(g().form.modal());
    EXPECT_EQ(title, "Save");
    EXPECT_EQ(message, "Save over the old game?");
    EXPECT_EQ(returnDefault, sdlb::SdlPlatform::kYes);
    EXPECT_EQ(escapeDefault, sdlb::SdlPlatform::kNo);
    app.step(0);
    EXPECT_EQ(g().chkLIKE(0).value(), 0);   // those clicks were dropped

    answer = sdlb::SdlPlatform::kYes;
    EXPECT_TRUE(app.platform().askYesNo("Again?", "Save"));
    // A box closed by its title bar's cross chose no button: No.
    answer = -1;
    EXPECT_FALSE(app.platform().askYesNo("Again?", "Save"));
    // With no box to be had the default answers.
    shown = -1;
    EXPECT_TRUE(app.platform().askYesNo("Again?", "Save"));
}

using SaveWindow = e2e::PlayWindow;

// SAVE asks first. Yes saves; a box closed by its title bar's cross chose nothing, so
// the saved game stays as it was, byte for byte, and nothing is said.
TEST_F(SaveWindow, TheSaveBoxClosedByItsCrossKeepsTheSavedGame) {
    mg::Game& g = app->game();
    int button = sdlb::SdlPlatform::kYes;
    app->platform().showMessageBox = [&](const SDL_MessageBoxData&, int* id) {
        *id = button;
        return 0;
    };
    const std::string save = tmp.path + "/SVgamefile";
    Press(g.lblWALK(4));
    std::string saved;
    ASSERT_TRUE(tk::ReadWholeFile(save, saved));
    EXPECT_EQ(g.lblWORDS.caption(),
              "Daxon 's game is now SAVED. When you start the game next time, this file will be retrieved.");

    mg::GameRecord r = Record();   // the game goes on from the save
    r.exp = 123;
    WriteRecord(r);
    g.lblWORDS.setCaption("before");
    button = -1;
    Press(g.lblWALK(4));
    std::string after;
    ASSERT_TRUE(tk::ReadWholeFile(save, after));
    EXPECT_EQ(after, saved);
    EXPECT_EQ(g.lblWORDS.caption(), "before");
}

TEST_F(Window, ClosingTheWindowIsQuitGame) {
    int quits = 0;
    g().mnurestart.onClick = [&](int) {
        ++quits;
        app.platform().quit();
    };
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(app.step(0));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(app.platform().quitRequested());
}

TEST(WindowQuit, ClosingQuitsEvenWithNoHandler) {
    sdlb::App app{MG_GAME_DIR};
    ASSERT_TRUE(app.ok());
    app.game().mnurestart.onClick = nullptr;
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(app.step(0));
}

}  // namespace
