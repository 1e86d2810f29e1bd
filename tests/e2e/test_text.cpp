// Label text: word wrap as the desktop breaks captions, and the free fonts that
// stand in for the design's faces.
#include <gtest/gtest.h>

#include "backend/headless/headless.h"
#include "backend/sdl/fonts.h"
#include "backend/sdl/render.h"
#include "game/game.h"
#include "toolkit/files.h"
#include "toolkit/text.h"

namespace {

struct Text : ::testing::Test {
    sdlb::FontCache fonts;
    TTF_Font* font = fonts.get({"Tempus Sans ITC", 12, false, false});
    int width(const std::string& s) { return sdlb::Canvas::textWidth(font, s); }
};

TEST_F(Text, WrapBreaksAtBlanksAndKeepsRunsOfBlanks) {
    ASSERT_NE(font, nullptr);
    // What fits stays one line, its double blank kept.
    EXPECT_EQ(sdlb::WrapText(font, "You Are a  :", 400), (std::vector<std::string>{"You Are a  :"}));
    // Trailing blanks of a caption are part of it.
    EXPECT_EQ(sdlb::WrapText(font, "Round Shield    ", 400), (std::vector<std::string>{"Round Shield    "}));

    const std::string msg = "Please fill out the adventurer's application, then select the CREATE key to finish.";
    int w = 273;   // the message line's width
    auto lines = sdlb::WrapText(font, msg, w);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(width(lines[i]), w) << lines[i];
        EXPECT_NE(lines[i].front(), ' ');   // the blank at a break is dropped
        // Each line holds as many words as fit: the next word would not.
        if (i + 1 < lines.size()) {
            std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
            EXPECT_GT(width(lines[i] + " " + next), w);
        }
        joined += (i ? " " : "") + lines[i];
    }
    EXPECT_EQ(joined, msg);

    // A run of blanks inside a line survives wrapping elsewhere.
    auto two = sdlb::WrapText(font, "Kills:         none and then some more words", width("Kills:         none and"));
    EXPECT_EQ(two.front(), "Kills:         none and");
}

TEST_F(Text, AWordWiderThanTheLineIsBrokenAndLineBreaksAreKept) {
    ASSERT_NE(font, nullptr);
    auto lines = sdlb::WrapText(font, "______________________________", 60);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const auto& l : lines) {
        EXPECT_LE(width(l), 60);
        joined += l;
    }
    EXPECT_EQ(joined, "______________________________");
    EXPECT_EQ(sdlb::WrapText(font, "one\r\ntwo\nthree", 400), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(sdlb::WrapText(font, "", 400), (std::vector<std::string>{""}));
}

// A label one line tall was laid out for its caption to stand on one line; the free
// faces must keep it there ("Evade", "Thief Skills:" are a pixel from the edge).
TEST(Fonts, OneLineLabelsOfTheDesignKeepTheirCaptionOnOneLine) {
    hl::HeadlessPlatform platform{MG_GAME_DIR};
    mg::Game g{platform};
    sdlb::FontCache fonts;
    int checked = 0;
    for (const auto& c : g.form.controls()) {
        if (c->kind() != tk::Kind::Label || c->caption().empty()) continue;
        TTF_Font* font = fonts.get(c->font());
        ASSERT_NE(font, nullptr);
        SDL_Rect inner = sdlb::InnerRect(*c);
        if (inner.h >= 2 * TTF_FontLineSkip(font) || c->width() <= 100) continue;   // registers are 100 wide
        auto lines = sdlb::WrapText(font, tk::Cp1252ToUtf8(c->caption()), inner.w);
        EXPECT_EQ(lines.size(), 1u) << c->name() << "(" << c->index() << ") \"" << c->caption() << "\" in " << inner.w
                                    << " px";
        ++checked;
    }
    EXPECT_GT(checked, 50);
}

TEST(Fonts, DesignFacesMapToFreeLookAlikesAndAMissingFaceStillDraws) {
    EXPECT_EQ(sdlb::FontCache::PixelSize(12), 16);
    EXPECT_EQ(sdlb::FontCache::PixelSize(9.75), 13);
    EXPECT_EQ(sdlb::FontCache::PixelSize(8.25), 11);
    struct Case {
        const char* face;
        const char* family;
        const char* file;   // what Debian installs for it
    };
    const Case cases[] = {
        {"Tempus Sans ITC", "Comic Neue", "ComicNeue"},
        {"MS Serif", "Liberation Serif", "LiberationSerif"},
        {"MS Sans Serif", "Liberation Sans", "LiberationSans"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sdlb::FontCache::FreeFamily(c.face), c.family);
        bool bold = false;
        std::string file = sdlb::FontCache::MatchFile(c.family, true, nullptr, &bold);
        EXPECT_NE(file.find(c.file), std::string::npos) << c.face << " -> " << file;
        EXPECT_TRUE(bold) << file;
    }
    sdlb::FontCache fonts;
    TTF_Font* bold = fonts.get({"Tempus Sans ITC", 12, true, false});
    TTF_Font* plain = fonts.get({"Tempus Sans ITC", 12, false, false});
    ASSERT_NE(bold, nullptr);
    EXPECT_NE(bold, plain);
    EXPECT_EQ(fonts.get({"Tempus Sans ITC", 12, true, false}), bold);   // kept, not opened again
    TTF_Font* underlined = fonts.get({"MS Sans Serif", 9.75, true, true});
    ASSERT_NE(underlined, nullptr);
    EXPECT_TRUE(TTF_GetFontStyle(underlined) & TTF_STYLE_UNDERLINE);
    EXPECT_NE(fonts.get({"No Such Face Anywhere", 10, false, false}), nullptr);
}

}  // namespace
