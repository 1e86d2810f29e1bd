// Dressing and undressing in the real window: the backpack and slot labels are clicked
// with the mouse, and the portrait shows what is worn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../unit/support/full_disk.h"
#include "backend/sdl/fonts.h"
#include "backend/sdl/render.h"
#include "play_fixture.h"

namespace {

struct EquipmentWindow : e2e::PlayWindow {};

TEST_F(EquipmentWindow, ACharacterIsDressedAndUndressedAndThePortraitShowsIt) {
    mg::Game& g = app->game();
    mg::GameRecord r = Record();
    r.backpack = {"Katana", "Chain Mail", "Helmet", "Round Shield"};
    WriteRecord(r);

    Press(g.lblWALK(3));   // STUFF
    ASSERT_TRUE(g.picEQScreen.visible());
    ASSERT_EQ(g.lblEQ(25).caption(), "Katana");
    tk::Control* layers[] = {&g.picWEP(0), &g.picBODY(0), &g.picHEAD(0), &g.picSHIELD(0)};
    std::vector<std::vector<std::uint32_t>> bare;
    for (tk::Control* l : layers) bare.push_back(Pixels(*l));
    const auto bareFace = Pixels(g.picCHAR(0));

    for (int i = 0; i < 4; ++i) Press(g.lblEQ(25));   // each wear moves the next item up
    EXPECT_EQ(g.lblEQ(8).caption(), "Katana");
    EXPECT_EQ(g.lblEQ(9).caption(), "Chain Mail");
    EXPECT_EQ(g.lblEQ(10).caption(), "Helmet");
    EXPECT_EQ(g.lblEQ(11).caption(), "Round Shield");
    EXPECT_EQ(g.lblEQ(25).caption(), "");
    for (int i = 0; i < 4; ++i) EXPECT_NE(Pixels(*layers[i]), bare[i]) << layers[i]->name();
    EXPECT_NE(Pixels(g.picCHAR(0)), bareFace);

    for (int slot : {8, 9, 10, 11}) Press(g.lblEQ(slot));
    for (int slot : {8, 9, 10, 11}) EXPECT_EQ(g.lblEQ(slot).caption(), "") << slot;
    EXPECT_EQ(g.lblEQ(25).caption(), "Katana");
    EXPECT_EQ(g.lblEQ(28).caption(), "Round Shield");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Pixels(*layers[i]), bare[i]) << layers[i]->name();
}

// A take-off that cannot be written: the screen covers the message line, so the
// refusal must be readable on the sheet itself, and the potion stays in the hand.
TEST_F(EquipmentWindow, ARefusedTakeOffIsReadOnTheOpenScreen) {
    mg::Game& g = app->game();
    mg::GameRecord r = Record();
    r.leftHandItem = "Red Potion";
    r.backpack = {"Katana"};
    WriteRecord(r);
    Press(g.lblWALK(3));   // STUFF
    ASSERT_TRUE(g.picEQScreen.visible());

    // White writing: the sheet's own words are green.
    auto whiteInk = [&] {
        app->render();
        return e2e::CountIf(*app, app->windowRect(g.lblEQWORDS), [](std::uint32_t p) {
            const int red = p >> 16 & 0xFF, green = p >> 8 & 0xFF, blue = p & 0xFF;
            return red > 120 && blue > 120 && green > 120;
        });
    };
    ASSERT_EQ(whiteInk(), 0);
    const auto hand = Pixels(g.lblEQ(11));
    {
        testsupport::FullDisk full(0);
        Press(g.lblEQ(11));
    }
    EXPECT_GT(whiteInk(), 100);
    EXPECT_EQ(Pixels(g.lblEQ(11)), hand);
    EXPECT_EQ(Record().leftHandItem.str(), "Red Potion");

    Press(g.lblEQ(11));   // with room the same click takes it off
    EXPECT_EQ(whiteInk(), 0);
    EXPECT_NE(Pixels(g.lblEQ(11)), hand);
    EXPECT_EQ(Record().backpack[1], "Red Potion");
}

// The sheet's line: the cursed "Goblin King's Rod" is worn from the backpack, for a
// short name and for names of 20, 35 and 64 letters, whose sentence does not fit the
// line whole. The window shows the curse's words whole with the name shortened, every
// rule of the sheet stays drawn, and the sentence's ink stays in the line's box; the
// backpack shows the "Shield of Rising Moon" whole beside it.
struct CurseLine : EquipmentWindow, ::testing::WithParamInterface<const char*> {
    // Each pixel of every rule, within the sheet that clips it, shows the rule's colour.
    void ExpectEveryRuleDrawn(const std::string& when) {
        app->render();
        const SDL_Rect sheet = sdlb::InnerRect(app->game().picEQScreen);
        int rules = 0;
        for (const tk::Control* c : app->game().picEQScreen.children()) {
            if (c->kind() != tk::Kind::Line) continue;
            ++rules;
            const SDL_Rect line = sdlb::LineRect(*c);
            SDL_Rect r{};
            ASSERT_TRUE(SDL_IntersectRect(&line, &sheet, &r));
            r.y += app->menuBarHeight();
            EXPECT_EQ(e2e::CountColour(*app, r, c->foreColor()), r.w * r.h) << when << ": " << c->name() << "(" << c->index() << ") from " << c->x1
                                                 << ", " << c->y1 << " to " << c->x2 << ", " << c->y2;
        }
        EXPECT_EQ(rules, 8);
    }
};

TEST_P(CurseLine, KeepsEveryRuleAndItsInkInItsBox) {
    mg::Game& g = app->game();
    const std::string name = GetParam();
    mg::GameRecord r = Record();
    r.playerName = name;
    r.backpack = {"Goblin King's Rod", "Shield of Rising Moon"};
    WriteRecord(r);
    g.lblNAME(0).setCaption(name);   // as the game that was loaded shows it

    Press(g.lblWALK(3));   // STUFF
    ASSERT_TRUE(g.picEQScreen.visible());
    ExpectEveryRuleDrawn("no sentence");
    Press(g.lblEQ(25));
    ASSERT_EQ(g.lblEQ(8).caption(), "Goblin King's Rod");
    ASSERT_FALSE(g.lblEQ(8).enabled());
    const std::string sentence = name + " has been cursed and cannot remove the item!";
    ASSERT_EQ(g.lblEQWORDS.caption(), sentence);
    ASSERT_TRUE(g.lblEQWORDS.shown());
    ASSERT_EQ(g.lblEQ(25).caption(), "Shield of Rising Moon");
    // The line shows the curse's words whole, the name shortened where the line needs it.
    sdlb::FontCache fonts;
    TTF_Font* font = fonts.get(g.lblEQWORDS.font());
    const int width = sdlb::InnerRect(g.lblEQWORDS).w;
    const std::string shown = sdlb::ShortenToFit(font, sentence, g.lblEQWORDS.shortenable(), width, 1);
    EXPECT_TRUE(shown.ends_with(" has been cursed and cannot remove the item!")) << shown;
    EXPECT_EQ(sdlb::WrapText(font, shown, width).size(), 1u) << shown;
    EXPECT_EQ(shown == sentence, name.size() <= 13) << shown;
    ExpectEveryRuleDrawn(sentence);
    app->render();
    const SDL_Rect box = app->windowRect(g.lblEQWORDS);
    const auto drawn = e2e::PixelsOf(*app, box);
    const std::vector<tk::TextSpan> spans = g.lblEQWORDS.shortenable();
    g.lblEQWORDS.setCaption(shown);
    app->render();
    EXPECT_EQ(e2e::PixelsOf(*app, box), drawn) << "the window shows \"" << shown << "\"";
    g.lblEQWORDS.setCaption(sentence);
    g.lblEQWORDS.setShortenable(spans);

    // The same window without the sentence differs from it only inside the line's box.
    app->render();
    const SDL_Rect all{0, 0, app->windowRect(g.form.window()).w, app->windowRect(g.form.window()).h + app->menuBarHeight()};
    const auto with = e2e::PixelsOf(*app, all);
    g.lblEQWORDS.setVisible(false);
    app->render();
    const auto without = e2e::PixelsOf(*app, all);
    g.lblEQWORDS.setVisible(true);
    int inside = 0, outside = 0;
    for (int y = 0; y < all.h; ++y)
        for (int x = 0; x < all.w; ++x) {
            const size_t at = static_cast<size_t>(y) * all.w + x;
            if (with[at] == without[at]) continue;
            const SDL_Point p{x, y};
            (SDL_PointInRect(&p, &box) ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 300) << "the sentence is written";
    EXPECT_EQ(outside, 0) << "pixels of the sentence outside its box";
}

INSTANTIATE_TEST_SUITE_P(Names, CurseLine,
                         ::testing::Values("Daxon", "Bartholomew Ironwood", "Bartholomew Quickfingers-Longshanks",
                                           "Quickfingers-Longshanks-Bartholomew-Ironwood-Westmarch-Brightbow"));

}  // namespace
