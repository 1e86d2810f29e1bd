// Label text: word wrap as the desktop breaks captions, and the free fonts that
// stand in for the design's faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "allocations.h"
#include "backend/headless/headless.h"
#include "backend/sdl/fonts.h"
#include "backend/sdl/render.h"
#include "backend/sdl/sdl_platform.h"
#include "combat/combat.h"
#include "combat/potions.h"
#include "e2e_util.h"
#include "game/game.h"
#include "game/record.h"
#include "items/items.h"
#include "items/itemtables.h"
#include "shell/walking.h"
#include "toolkit/files.h"
#include "toolkit/text.h"
#include "town/catalog.h"
#include "world/itemspots.h"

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

// Only the lines a label shows are laid out, and they are exactly the lines the whole
// caption wraps into: each fits, and the next character (within a word) or the next
// word (after a blank) would not.
TEST_F(Text, TheLinesOfALongCaptionAreThoseThatFitAndShow) {
    ASSERT_NE(font, nullptr);
    std::string words;
    for (int k = 0; words.size() < 1'000'000; ++k) words += std::string(1 + k % 9, static_cast<char>('a' + k % 26)) + (k % 5 ? " " : "  ");
    struct Case {
        const char* what;
        std::string caption;
        int width;
        size_t shown;
    };
    const Case cases[] = {
        {"one word", std::string(1'000'000, 'M'), 97, 3},
        {"words", words, 273, 9},
        {"a long word after a short one", "Zed " + std::string(1'000'000, 'w'), 97, 3},
        {"a word wider than the label between words", "ab " + std::string(300, 'W') + " cd ef", 60, 12},
    };
    for (const Case& c : cases) {
        auto lines = sdlb::WrapText(font, c.caption, c.width, c.shown);
        ASSERT_EQ(lines.size(), c.shown) << c.what;
        size_t at = 0;
        for (const std::string& line : lines) {
            ASSERT_EQ(c.caption.compare(at, line.size(), line), 0) << c.what << ": " << line;
            at += line.size();
            EXPECT_LE(width(line), c.width) << c.what << ": " << line;
            if (c.caption[at] != ' ') {
                EXPECT_GT(width(line + c.caption[at]), c.width) << c.what << ": " << line;
                continue;
            }
            size_t word = c.caption.find_first_not_of(' ', at);
            size_t end = c.caption.find(' ', word);
            EXPECT_GT(width(c.caption.substr(at - line.size(), end - (at - line.size()))), c.width) << c.what;
            at = word;
        }
    }
}

// A run of characters the fonts draw with no width (soft hyphens) is broken where the
// line runs out of pixels, as a word wider than the line is: each line holds a stretch
// bounded by the line's width, however long the run.
TEST_F(Text, ARunOfCharactersDrawnWithNoWidthIsBrokenAsTheLineRunsOut) {
    ASSERT_NE(font, nullptr);
    const std::string shy(1'000'000, '\xAD');
    for (const std::string& caption : {shy, "Ann" + shy + " Lee"}) {
        const auto lines = sdlb::WrapText(font, caption, 97, 3);
        ASSERT_EQ(lines.size(), 3u);
        size_t at = 0;
        for (const std::string& line : lines) {
            std::string bytes;
            ASSERT_TRUE(tk::Utf8ToCp1252(line, bytes));
            EXPECT_LE(bytes.size(), 2u * 97) << (caption[0] == 'A' ? "between words" : "alone");
            EXPECT_EQ(caption.compare(at, bytes.size(), bytes), 0);
            at += bytes.size();
        }
    }
}

// A label shows the same whatever follows what it can show, down to its last line,
// the one its bottom edge cuts in half.
TEST(LongCaption, ALabelShowsTheSameWhateverFollowsWhatItCanShow) {
    sdlb::App app{MG_GAME_DIR};
    ASSERT_TRUE(app.ok());
    tk::Control& words = app.game().lblWORDS;
    sdlb::FontCache fonts;
    const int skip = TTF_FontLineSkip(fonts.get(words.font()));
    words.setHeight((4 + 6 * skip + skip / 2) * tk::kTwipsPerPixel);   // inside its border: six lines and a half
    const SDL_Rect r = app.windowRect(words);
    auto picture = [&](const std::string& caption) {
        words.setCaption(caption);
        app.render();
        return e2e::PixelsOf(app, r);
    };
    std::string name;
    for (int k = 0; name.size() < 1'000'000; ++k) name += std::string(2 + k % 7, static_cast<char>('A' + k % 26)) + " ";
    for (const std::string& caption : {std::string(1'000'000, 'M'), name}) {
        const auto all = picture(caption);
        EXPECT_EQ(all, picture(caption.substr(0, 3000)));
        const std::uint32_t back = app.pixel(r.x + 2, r.y + 2 + 6 * skip);
        int inked = 0;
        for (int y = 2 + 6 * skip; y < r.h - 2; ++y)
            for (int x = 2; x < r.w - 2; ++x) inked += all[static_cast<size_t>(y) * r.w + x] != back;
        EXPECT_GT(inked, 20);
    }
}

// The name box lays out only the stretch around the caret: a long name shows its start
// with the caret at 0 and its end with the caret at the end, as a short name with the
// same start or end does, the caret in the same place.
TEST(LongCaption, TheNameBoxShowsTheStretchAroundTheCaret) {
    sdlb::App app{MG_GAME_DIR};
    ASSERT_TRUE(app.ok());
    tk::Control& box = app.game().Text1;
    app.game().form.setFocus(&box);
    const SDL_Rect r = app.windowRect(box);
    auto picture = [&](const std::string& text, bool atEnd) {
        box.setText(text);
        box.setCaret(atEnd ? static_cast<int>(text.size()) : 0);
        app.render();
        return e2e::PixelsOf(app, r);
    };
    std::string name;
    for (int k = 0; name.size() < 1'000'000; ++k) name += std::string(1 + k % 6, static_cast<char>('a' + k % 26)) + " ";
    name += "Zed";
    for (bool atEnd : {false, true}) {
        const std::string shorter = atEnd ? name.substr(name.size() - 80) : name.substr(0, 80);
        EXPECT_EQ(picture(name, atEnd), picture(shorter, atEnd)) << (atEnd ? "caret at the end" : "caret at 0");
    }
}

// Every text the window lays out costs what it can show: the message line, the name
// label, the sheet's line, the name box and a list row holding a million characters,
// drawn with no width (soft hyphens) or a million letters, allocate no more than the
// few lines in sight need.
TEST(LongCaption, TextCostsWhatTheWindowShowsWhateverItsCharacters) {
    sdlb::App app{MG_GAME_DIR};
    ASSERT_TRUE(app.ok());
    mg::Game& g = app.game();
    g.picSTATUS(0).setVisible(true);
    g.lstBUY.setVisible(true);
    const std::string shy(1'000'000, '\xAD');
    for (const std::string& name : {shy, "Ann" + shy + " Lee", std::string(1'000'000, 'W')}) {
        const char* what = name[0] == 'W' ? "letters" : name[0] == 'A' ? "soft hyphens between words" : "soft hyphens";
        auto cost = [&](const char* where, const std::function<void()>& show) {
            g.lblWORDS.setCaption("");
            g.lblNAME(0).setCaption("Daxon");
            g.picEQScreen.setVisible(false);
            g.Text1.setText("");
            g.lstBUY.clear();
            app.render();
            show();
            EXPECT_LT(e2e::LargestAllocationIn([&] { app.render(); }), 64u * 1024) << where << ", " << what;
        };
        cost("the message line", [&] { g.lblWORDS.setCaption(name + " hits the Ant Warrior!"); });
        cost("the name label", [&] { g.lblNAME(0).setCaption(name); });
        for (const std::string& sentence :
             {name + " has been cursed and cannot remove the item!",
              "Ice Wyvern summons a blizzard and freezes " + name + " for 12 points of damage!"}) {
            cost("the sheet's line", [&] {
                g.picEQScreen.setVisible(true);
                g.lblWORDS.setCaption(sentence);
            });
        }
        g.form.setFocus(&g.Text1);
        for (const size_t caret : {name.size(), size_t{0}}) {
            cost(caret ? "the name box, caret at the end" : "the name box, caret at the start", [&] {
                g.Text1.setText(name);
                g.Text1.setCaret(static_cast<int>(caret));
            });
        }
        cost("a list row", [&] {
            g.lstBUY.addItem("Blue Potion");
            g.lstBUY.addItem(name);
        });
    }
}

// The bound on a line's characters never cuts text whose characters all have a width:
// in every face of the design, a line of the narrowest characters holds all that fit;
// a list row of them inks its row to the right edge, and the name box to its left edge.
TEST(LongCaption, ALineOfTheNarrowestCharactersHoldsAllThatFit) {
    sdlb::App app{MG_GAME_DIR};
    ASSERT_TRUE(app.ok());
    mg::Game& g = app.game();
    sdlb::FontCache fonts;
    std::vector<tk::Font> faces;
    for (const auto& c : g.form.controls())
        if (std::find(faces.begin(), faces.end(), c->font()) == faces.end()) faces.push_back(c->font());
    for (const tk::Font& face : faces) {
        TTF_Font* font = fonts.get(face);
        ASSERT_NE(font, nullptr);
        for (const char ch : {'\'', '.', 'i', '|'}) {
            for (const int width : {60, 273}) {
                const std::string caption(3 * width, ch);
                size_t fit = 0;
                while (sdlb::Canvas::textWidth(font, caption.substr(0, fit + 1)) <= width) ++fit;
                EXPECT_EQ(sdlb::WrapText(font, caption, width, 1).front().size(), fit)
                    << face.face << " " << face.points << " '" << ch << "' in " << width;
            }
        }
    }

    auto inkedColumns = [&](const tk::Control& c) {
        app.render();
        const SDL_Rect r = app.windowRect(c);
        const std::vector<std::uint32_t> px = e2e::PixelsOf(app, r);
        const std::uint32_t back = px[static_cast<size_t>(r.h / 2) * r.w + r.w / 2 - 1];
        std::vector<int> columns;   // inside the sunken edge, two pixels wide
        for (int x = 2; x < r.w - 2; ++x)
            for (int y = 4; y < 14 && y < r.h; ++y)
                if (px[static_cast<size_t>(y) * r.w + x] != back) {
                    columns.push_back(x);
                    break;
                }
        return columns;
    };
    g.lstBUY.setVisible(true);
    g.lstBUY.addItem(std::string(3000, '\''));
    g.lstBUY.addItem("");
    const std::vector<int> row = inkedColumns(g.lstBUY);
    ASSERT_FALSE(row.empty());
    EXPECT_GE(row.back(), app.windowRect(g.lstBUY).w - 5);

    g.lstBUY.setVisible(false);
    g.form.setFocus(&g.Text1);
    g.Text1.setText(std::string(3000, '\''));
    g.Text1.setCaret(3000);
    const std::vector<int> box = inkedColumns(g.Text1);
    ASSERT_FALSE(box.empty());
    EXPECT_LE(box.front(), 4);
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
        auto lines = sdlb::WrapText(font, c->caption(), inner.w);
        EXPECT_EQ(lines.size(), 1u) << c->name() << "(" << c->index() << ") \"" << c->caption() << "\" in " << inner.w
                                    << " px";
        ++checked;
    }
    EXPECT_GT(checked, 50);
}

TEST(Fonts, DesignFacesMapToFreeLookAlikesAndAMissingFaceStillDraws) {
    // A face the design does not know is drawn at its size, 96 dots to the inch.
    EXPECT_EQ(sdlb::FontCache::StandInPixels({"No Such Face Anywhere", 12, false, false}), 16);
    EXPECT_EQ(sdlb::FontCache::StandInPixels({"No Such Face Anywhere", 9.75, false, false}), 13);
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

// How far below a line's top its letters reach, in pixels: the bottom of its lowest
// descender (a comma, a "g"), as SDL_ttf places the line's glyphs.
int InkBottom(TTF_Font* font, const std::string& utf8) {
    std::string bytes;
    EXPECT_TRUE(tk::Utf8ToCp1252(utf8, bytes)) << utf8;
    int bottom = 0;
    for (char c : bytes) {
        int miny = 0, maxy = 0;
        if (c == ' ' || TTF_GlyphMetrics32(font, tk::Cp1252CodePoint(c), nullptr, nullptr, &miny, &maxy, nullptr) != 0)
            continue;
        if (maxy > miny) bottom = std::max(bottom, TTF_FontAscent(font) - miny);
    }
    return bottom;
}

// How many pixels of a label's inside nothing drawn after it covers: down to the top
// of a later sibling with a box of its own laid over it, or to its container's inner
// edge.
int ShownHeight(const tk::Control& label) {
    const SDL_Rect inner = sdlb::InnerRect(label);
    int bottom = inner.y + inner.h;
    const tk::Control* parent = label.parent();
    if (parent && parent->kind() != tk::Kind::Form) {
        const SDL_Rect room = sdlb::InnerRect(*parent);
        bottom = std::min(bottom, room.y + room.h);
    }
    bool after = false;
    for (const tk::Control* c : parent ? parent->children() : std::vector<tk::Control*>{}) {
        if (c == &label) {
            after = true;
            continue;
        }
        const bool drawnLater = !c->windowless() || (after && !c->transparent());
        if (!drawnLater || !c->visible()) continue;
        const SDL_Rect r = sdlb::PixelRect(*c);
        const bool across = r.x < inner.x + inner.w && inner.x < r.x + r.w;
        if (across && r.y > inner.y && r.y < bottom) bottom = r.y;
    }
    return bottom - inner.y;
}

// Lays a caption out in a label with the real fonts and expects every line whole in
// what the label shows.
void ExpectShownWhole(sdlb::FontCache& fonts, const tk::Control& label, const std::string& caption) {
    TTF_Font* font = fonts.get(label.font());
    ASSERT_NE(font, nullptr);
    const SDL_Rect inner = sdlb::InnerRect(label);
    const int shown = ShownHeight(label), skip = TTF_FontLineSkip(font);
    const auto lines = sdlb::WrapText(font, caption, inner.w);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int bottom = static_cast<int>(i) * skip + InkBottom(font, lines[i]);
        EXPECT_LE(bottom, shown) << label.name() << "(" << label.index() << ") shows " << shown << " px of \"" << caption
                                 << "\": line " << i + 1 << " of " << lines.size() << " \"" << lines[i]
                                 << "\" reaches " << bottom;
    }
}

// The offer panel stacks lblTYPE 1 to 3 185 twips apart, each label 255 high, so each
// shows only down to the next one's top. Every text the game writes into the panel
// must show whole there: the catalogue's names, type and effect lines and prices, the
// service lines computed from the character, and the refusals.
TEST(Fonts, EveryTextOfTheOfferPanelShowsWhole) {
    hl::HeadlessPlatform platform{MG_GAME_DIR};
    mg::Game g{platform};
    sdlb::FontCache fonts;
    struct Case {
        tk::Control* label;
        std::string text;
    };
    std::vector<Case> cases;
    // The widest figures a character reaches: seven digits of experience, a level of
    // three digits, the top shop price level.
    mg::GameRecord rec;
    rec.level = 99;
    rec.exp = 9999999;
    rec.nextLevelExp = 9999999;
    for (int k : {mg::CombatSkillLevel, mg::ArmorSkillLevel, mg::ShieldSkillLevel, mg::SpellcraftLevel, mg::ThiefSkillLevel})
        rec.counters[k] = 3;
    std::vector<std::string> rows;
    for (const mg::CatalogEntry& e : mg::ItemCatalog) rows.emplace_back(e.name);
    rows.emplace_back("Broken Sword");
    for (const std::string& row : rows) {
        const auto entry = mg::LookUpItemCatalog(row, rec);
        ASSERT_TRUE(entry) << row;
        cases.push_back({&g.lblwhat, row});
        cases.push_back({&g.lblTYPE(0), entry->typeLine});
        for (int i = 0; i < 3; ++i) cases.push_back({&g.lblTYPE(i + 1), entry->effectLines[i]});
        for (long long level : {0, 95}) cases.push_back({&g.lblUSE, mg::PriceText(mg::BuyPriceAt(static_cast<double>(entry->basePrice), level)) + " g"});
    }
    cases.push_back({&g.lblUSE, "No Need"});
    cases.push_back({&g.lblTYPE(0), "I only accept quested items here."});
    cases.push_back({&g.lblTYPE(1), "You don't have enough gold pieces to buy this!"});
    cases.push_back({&g.lblTYPE(1), "You only have 9999999 EXP points!"});
    cases.push_back({&g.lblTYPE(2), "You need 9999999 more for the next level!"});
    cases.push_back({&g.lblTYPE(1), "You cannot learn more in this skill!"});
    cases.push_back({&g.lblTYPE(1), "You don't have any more room for this!"});
    cases.push_back({&g.lblTYPE(2), "Sell or drop something to make room for it."});
    for (const Case& c : cases) ExpectShownWhole(fonts, *c.label, c.text);
}

// A backpack row is one line, 1695 twips wide, and a slot label one line, 2415 wide.
// Every item a backpack can hold (the catalogue's, the broken ones of loot and rooms,
// those lying in rooms) shows whole on one line in each backpack row, and in the slot
// label that holds it when worn: its own slot, and the left hand for the arrows of a
// bow and for a weapon that takes both hands.
TEST(Fonts, EveryItemNameShowsWholeInABackpackRowAndInItsSlot) {
    hl::HeadlessPlatform platform{MG_GAME_DIR};
    mg::Game g{platform};
    sdlb::FontCache fonts;
    std::set<std::string> names;
    for (const mg::CatalogEntry& e : mg::ItemCatalog) names.emplace(e.name);
    for (std::string_view broken : mg::BrokenItemNames()) names.emplace(broken);
    for (const mg::ItemSpot& spot : mg::ItemSpots())
        if (*spot.Item) names.emplace(spot.Item);
    for (const mg::ItemSlotRow& row : mg::kItemSlotTable) names.emplace(row.name);
    names.emplace(mg::kArrows);
    ASSERT_GT(names.size(), 200u);
    EXPECT_TRUE(names.count("Shield of Rising Moon"));
    EXPECT_TRUE(names.count("Broken Rusty Helmet"));

    auto expectOneWholeLine = [&](const tk::Control& label, const std::string& name) {
        const auto lines = sdlb::WrapText(fonts.get(label.font()), name, sdlb::InnerRect(label).w);
        EXPECT_EQ(lines.size(), 1u) << "\"" << name << "\" in " << label.name() << "(" << label.index() << "), "
                                    << sdlb::InnerRect(label).w << " px: \"" << lines.front() << "\" first";
        ExpectShownWhole(fonts, label, name);
    };
    const std::map<std::string, int> slotOf = {{"wep", 8}, {"arm", 9}, {"hel", 10}, {"shi", 11}};
    int slotted = 0;
    for (const std::string& name : names) {
        for (int i = 25; i <= 38; ++i) expectOneWholeLine(g.lblEQ(i), name);
        std::set<int> slots;
        if (auto it = slotOf.find(mg::SlotKindOf(name)); it != slotOf.end()) slots.insert(it->second);
        const mg::ItemEffectRow* effect = mg::FindItemEffect(name);
        if (name == mg::kArrows || (effect && effect->offHandPicture)) slots.insert(11);
        for (int slot : slots) expectOneWholeLine(g.lblEQ(slot), name), ++slotted;
    }
    EXPECT_GE(slotted, mg::kItemCount + 1);
}

// The equipment screen's own line shows its texts whole for a name of twelve letters,
// and lies over no label of the sheet, so no item is hidden or loses its click, and
// over no rule of the sheet, so every rule stays drawn. It is one line tall: a longer
// sentence shows its first line only, inside the line's box.
TEST(Fonts, TheEquipmentScreensLineShowsItsTextsWholeAndCoversNothing) {
    hl::HeadlessPlatform platform{MG_GAME_DIR};
    mg::Game g{platform};
    sdlb::FontCache fonts;
    // The game's own sentences that can reach the sheet: a refused read or write, the
    // files left disagreeing, the monster file refused or waited for, a failed Load Old.
    for (const std::string& text : {std::string("The game file could not be written, so nothing was changed."),
                                    std::string("The game file is damaged, so nothing was done."),
                                    std::string("The game file is missing, so nothing was done."),
                                    std::string("The game's files were written only in part, so play stops."),
                                    std::string("The monster's file cannot be used, so nothing was done."),
                                    std::string(mg::kBlowWaitsForMonsterFile.substr(2)),
                                    std::string("There is no saved game to load."),
                                    std::string("The saved game is damaged and cannot be loaded."),
                                    std::string("Maximilianus has been cursed and cannot remove the item!")})
        ExpectShownWhole(fonts, g.lblEQWORDS, text);
    const SDL_Rect words = sdlb::PixelRect(g.lblEQWORDS);
    for (const tk::Control* c : g.picEQScreen.children()) {
        if (c == &g.lblEQWORDS || c->kind() == tk::Kind::Line) continue;
        const SDL_Rect r = sdlb::PixelRect(*c);
        EXPECT_FALSE(SDL_HasIntersection(&words, &r)) << c->name() << "(" << c->index() << ")";
    }
    int rules = 0;
    for (const tk::Control* c : g.picEQScreen.children()) {
        if (c->kind() != tk::Kind::Line) continue;
        ++rules;
        const SDL_Rect r = sdlb::LineRect(*c);
        EXPECT_FALSE(SDL_HasIntersection(&words, &r))
            << c->name() << "(" << c->index() << ") from " << c->x1 << ", " << c->y1 << " to " << c->x2 << ", " << c->y2;
    }
    EXPECT_EQ(rules, 8);
    const SDL_Rect sheet = sdlb::InnerRect(g.picEQScreen);
    SDL_Rect inSheet{};
    EXPECT_TRUE(SDL_IntersectRect(&words, &sheet, &inSheet) && SDL_RectEquals(&inSheet, &words));
    const int skip = TTF_FontLineSkip(fonts.get(g.lblEQWORDS.font()));
    EXPECT_LE(sdlb::InnerRect(g.lblEQWORDS).h, skip) << "a second line would show in part";
}

// On the sheet's one line the player's name gives way, and only as far as needed, so
// that every other word of a sentence that names the player reads whole, wherever the
// name stands and however long it is.
TEST(Fonts, TheSheetsLineShortensOnlyThePlayersName) {
    hl::HeadlessPlatform platform{MG_GAME_DIR};
    mg::Game g{platform};
    sdlb::FontCache fonts;
    TTF_Font* font = fonts.get(g.lblEQWORDS.font());
    ASSERT_NE(font, nullptr);
    const int width = sdlb::InnerRect(g.lblEQWORDS).w;
    auto fits = [&](const std::string& s) { return sdlb::WrapText(font, s, width, 2).size() == 1; };

    const std::string names[] = {
        "D",
        "Maximilianus1",                                                     // 13
        "Maximilianus12",                                                    // 14
        "Bartholomew Quickfinger",                                           // 24 with the blank
        "Bartholomew Quickfingers-Longshanks",                               // 35
        "Bartholomew Quickfingers-Longshanks of the Western Marches Inns",   // 63
        "Quickfingers-Longshanks-Bartholomew-Ironwood-Westmarch-Brightbow",  // one word
        "Will Quickfingers-Longshanks",   // a first word narrower than its cuts
        std::string(1000, 'W'),
    };
    const std::pair<std::string, std::string> sentences[] = {
        {"", " has been cursed and cannot remove the item!"},
        {"Squasher Footsoldier tries to attack ", ", but misses!"},
        {"Gruesome Corpse violently whacks ", " for 1 point of damage!"},
        {"", " ran away from the Squasher Commander"},
    };
    for (const std::string& name : names) {
        for (const auto& [before, after] : sentences) {
            const std::string sentence = before + name + after;
            SCOPED_TRACE(sentence.substr(0, 120));
            const std::string shown = sdlb::ShortenToFit(font, sentence, mg::PlayerNameSpans(sentence, name), width, 1);
            EXPECT_TRUE(fits(shown)) << shown.substr(0, 120);
            // Every word but the name as it was; the name whole, its first word, or cut with "...".
            ASSERT_TRUE(shown.starts_with(before) && shown.ends_with(after)) << shown.substr(0, 120);
            const std::string form = shown.substr(before.size(), shown.size() - before.size() - after.size());
            if (form == name) {
                EXPECT_TRUE(fits(sentence));
                continue;
            }
            EXPECT_FALSE(fits(sentence)) << "shortened though it fits";
            const std::string first = name.substr(0, name.find(' '));
            if (form == first) continue;
            if (first != name) {
                EXPECT_FALSE(fits(before + first + after)) << "the first word would fit";
            }
            ASSERT_TRUE(form.ends_with("...")) << form;
            const std::string kept = form.substr(0, form.size() - 3);
            ASSERT_FALSE(kept.empty());
            EXPECT_TRUE(first.starts_with(kept)) << form;
            // Only as far as needed: one more letter would not fit.
            if (kept.size() + 1 < first.size()) {
                EXPECT_FALSE(fits(before + first.substr(0, kept.size() + 1) + "..." + after)) << form;
            }
        }
    }

    // A word of the monster's name that is the player's name too stays whole; a
    // sentence too long for any form of the name ends at its last whole word.
    const std::string clash = "Squasher Commander violently slashes Commander for 123 points of damage!";
    const std::string shown = sdlb::ShortenToFit(font, clash, mg::PlayerNameSpans(clash, "Commander"), width, 1);
    EXPECT_EQ(shown, "Squasher Commander violently slashes C... for 123 points of damage!");
    EXPECT_FALSE(fits(shown));
    const std::string noName = "Squasher Commander summons a blizzard and freezes the Goblin for 123 points of damage!";
    EXPECT_EQ(sdlb::ShortenToFit(font, noName, mg::PlayerNameSpans(noName, "Daxon"), width, 1), noName);

    // Where the first word fits and its cuts, which end in "...", are wider and do not,
    // the first word stands.
    const std::string will = "Will Quickfingers-Longshanks", damage = " for 1 point of damage!";
    std::string before;
    for (std::string pad = "Squasher Commander summons a "; pad.size() < 200 && before.empty(); pad += ' ')
        if (fits(pad + "Will" + damage) && !fits(pad + "Wil..." + damage)) before = pad;
    ASSERT_FALSE(before.empty()) << "no line where the first word fits and its cut does not";
    const std::string hit = before + will + damage;
    EXPECT_EQ(sdlb::ShortenToFit(font, hit, mg::PlayerNameSpans(hit, will), width, 1), before + "Will" + damage);

    // Where no form fits, the narrowest stands.
    const std::string freezes = "Squasher Commander summons a blizzard and freezes ";
    const std::string points = " for 123 points of damage!";
    for (const auto& [name, form] : {std::pair<std::string, std::string>{"J Bartholomew Quickfingers-Longshanks", "J"},
                                     {"Al Bartholomew", "Al"},
                                     {"Bartholomew", "B..."}}) {
        const std::string sentence = freezes + name + points;
        EXPECT_EQ(sdlb::ShortenToFit(font, sentence, mg::PlayerNameSpans(sentence, name), width, 1),
                  freezes + form + points);
    }

    // A name's cost is bounded by the line: a first word of a million letters gives the
    // line a word of a hundred gives, and is never copied or converted whole.
    for (const auto& [before, after] : {std::pair<std::string, std::string>{freezes, points},
                                        {"", " has been cursed and cannot remove the item!"}}) {
        auto shown = [&](size_t letters) {
            const std::string name = std::string(letters, 'W') + " X", sentence = before + name + after;
            const std::vector<tk::TextSpan> spans = mg::PlayerNameSpans(sentence, name);
            std::string line;
            const size_t largest = e2e::LargestAllocationIn([&] { line = sdlb::ShortenToFit(font, sentence, spans, width, 1); });
            EXPECT_LT(largest, 64u * 1024) << letters << " letters";
            return line;
        };
        const std::string line = shown(100);
        EXPECT_TRUE(line.starts_with(before + "W") && line.ends_with("..." + after)) << line;
        EXPECT_EQ(shown(1'000'000), line);
    }

    // Spans that do not lie inside the caption, or hold different texts, shorten nothing.
    const std::string curse = "Bartholomew Quickfingers-Longshanks has been cursed and cannot remove the item!";
    using Spans = std::vector<tk::TextSpan>;
    for (const Spans& spans : {Spans{{36, 1000}}, {{0, std::string::npos}}, {{500, 3}}, {{0, 11}, {5, 11}}, {{0, 11}, {12, 11}}})
        EXPECT_EQ(sdlb::ShortenToFit(font, curse, spans, width, 1), curse);
}

// The message line holds the game's longest texts whole for a name of twelve
// letters: every greeting, the story's opening, and the longest lines of a fight, a
// theft, a trap and a potion.
TEST(Fonts, TheMessageLineShowsItsLongestTextsWholeForATwelveLetterName) {
    hl::HeadlessPlatform platform{MG_GAME_DIR};
    mg::Game g{platform};
    sdlb::FontCache fonts;
    const std::string name = "Maximilianus";
    std::vector<std::string> texts = {
        "Finally, after many days of traveling through the forest, you are almost at Mossgrave Castle. You heard "
        "monsters recently infested the castle and its dungeon. Your goal: find the source of this new evil and stop "
        "it!",
        name + " 's game is now SAVED. When you start the game next time, this file will be retrieved.",
        name + " unleashes a furious blow against the Squasher Footsoldier for 9999 points of damage!",
        name + " drains 999 HP with a touch, and hurts Squasher Footsoldier for 9999 points of damage!",
        "Squasher Footsoldier summons a blizzard and freezes " + name + " for 999 points of damage!",
        name + " drinks the Purple Potion...                                    " + name + " gained attack power!",
        name + " failed to open the locked door        and set off a trap, taking 999 damage!",
        name + " eyes the merchant and waits for a chance to take something from the store...",
        "The merchant sees you trying to take something and gives you a big whack for 99 damage!",
        "You don't have enough Skill Points for that  action! ( 99 needed )",
    };
    int greetings = 0;
    for (long long room = 1; room <= 1004; room = room == 300 ? 1000 : room + 1)
        for (const char* facing : {"N", "S", "E", "W"})
            for (bool item : {false, true})
                if (auto greeting = mg::RoomGreeting(room, facing, name, item)) texts.push_back(*greeting), ++greetings;
    EXPECT_GE(greetings, 25);
    for (const std::string& text : texts) ExpectShownWhole(fonts, g.lblWORDS, text);
}

// The map's legend pads each entry with blanks so that the next one starts a line of
// its own: the stand-in face must be wide enough for that, as well as narrow enough.
TEST(Fonts, TheMapLegendKeepsOneEntryToALine) {
    hl::HeadlessPlatform platform{MG_GAME_DIR};
    mg::Game g{platform};
    sdlb::FontCache fonts;
    TTF_Font* font = fonts.get(g.lblWORDS.font());
    ASSERT_NE(font, nullptr);
    for (const char* map : {"Mossgrave Map", "Level 1 Map"}) {
        ASSERT_TRUE(mg::ShowPaper(g, map));
        const std::string legend = g.lblWORDS.caption();
        std::vector<std::string> entries;
        for (size_t at = 0; at < legend.size();) {
            size_t gap = legend.find("  ", at);
            entries.push_back(legend.substr(at, gap - at));
            at = gap == std::string::npos ? gap : legend.find_first_not_of(' ', gap);
        }
        ASSERT_GE(entries.size(), 4u);
        EXPECT_EQ(sdlb::WrapText(font, legend, sdlb::InnerRect(g.lblWORDS).w), entries) << map;
        ExpectShownWhole(fonts, g.lblWORDS, legend);
    }
}

}  // namespace
