// The pictures the build writes beside the executable: every name the game can
// ask for exists (found as the game finds it, without regard to case), decodes,
// and has the size of the control that shows it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "../../../tools/assetgen/names.h"
#include "backend/headless/headless.h"
#include "combat/combat.h"
#include "game/game.h"
#include "items/itemtables.h"
#include "toolkit/files.h"
#include "toolkit/image.h"
#include "world/itemspots.h"
#include "world/views.h"

namespace {

using assetgen::PictureSize;

// Loads a picture the way the game does and reports what is wrong with it.
std::string Check(const std::string& file, int w, int h) {
    std::string path = tk::ResolveInDir(MG_GAME_DIR, file);
    if (!tk::FileExists(path)) return file + " is missing";
    std::shared_ptr<tk::Image> img = tk::LoadBmpFile(path);
    if (!img) return file + " does not decode";
    if (img->width != w || img->height != h)
        return file + " is " + std::to_string(img->width) + "x" + std::to_string(img->height) + ", not " +
               std::to_string(w) + "x" + std::to_string(h);
    return "";
}

TEST(Pictures, EveryViewOfTheViewTableAndDarkness) {
    std::set<int> codes = {mg::kDarkView};
    for (const auto& [room, v] : mg::ViewTable()) codes.insert({v.N, v.S, v.E, v.W});
    // The generator's list is exactly the codes the game can show.
    std::set<int> drawn(assetgen::ViewCodes().begin(), assetgen::ViewCodes().end());
    EXPECT_EQ(codes, drawn);
    for (int code : codes) EXPECT_EQ(Check(std::to_string(code) + ".bmp", 270, 215), "");
}

TEST(Pictures, EveryFloorPictureOfTheItemSpotsAndLoot) {
    std::set<std::string> names;
    for (const mg::ItemSpot& s : mg::ItemSpots()) names.insert(s.FloorPicture);
    for (const char* n : assetgen::FloorPictures()) names.insert(std::string(n) + ".bmp");
    // The loot tables spell two of them with a capital.
    names.insert({"Getpotion.bmp", "Getstaff.bmp"});
    for (const std::string& n : names) EXPECT_EQ(Check(n, 157, 25), "");
}

TEST(Pictures, PortraitSetPapersAndDesign) {
    for (const PictureSize& p : assetgen::PortraitPictures()) EXPECT_EQ(Check(std::string(p.name) + ".bmp", p.width, p.height), "");
    for (const char* n : assetgen::PaperPictures()) EXPECT_EQ(Check(std::string(n) + ".bmp", 270, 215), "");
    for (const PictureSize& p : assetgen::DesignPictures()) EXPECT_EQ(Check(std::string(p.name) + ".bmp", p.width, p.height), "");
    // The names the game builds from the sex letter or word.
    for (const char* n : {"Mface.bmp", "Fface.bmp", "Mbody.bmp", "Fbody.bmp", "Mhit.bmp", "Fhit.bmp", "Maleinvis.bmp",
                          "Femaleinvis.bmp", "Ratform.bmp", "invisrat.bmp", "rip.bmp"})
        EXPECT_NE(tk::FileExists(tk::ResolveInDir(MG_GAME_DIR, n)), false) << n;
}

// The monsters of the game's monster table, and the Zombie that a Skeleton rises as.
TEST(Pictures, EveryMonsterAndItsHitPicture) {
    std::set<std::string> words = {"Zombie"};
    for (int number = 1; number <= 100; ++number)
        if (!mg::MonsterOfNumber(number).picture.empty()) words.insert(mg::MonsterOfNumber(number).picture);
    EXPECT_EQ(words.size(), 31u);
    for (const std::string& w : words) {
        EXPECT_EQ(Check(w + ".bmp", 270, 215), "");
        EXPECT_EQ(Check(w + "hit.bmp", 270, 215), "");
    }
}

// Every item of the game's item tables has its portrait layer under the name the
// equipment screen loads, in both sexes for body and head items; so do the off-hand
// halves of the two-handed weapons and the bow's arrows.
TEST(Pictures, EveryItemLayerOfThePortrait) {
    struct Size {
        const char* kind;
        int w, h;
    };
    constexpr Size kSizes[] = {{"wep", 14, 58}, {"shi", 14, 58}, {"arm", 22, 35}, {"hel", 16, 22}};
    for (const mg::ItemSlotRow& r : mg::kItemSlotTable)
        for (const Size& s : kSizes) {
            if (std::string_view(r.kind) != s.kind) continue;
            for (const char* letter : {"M", "F"}) EXPECT_EQ(Check(mg::PortraitFileOf(r.name, r.kind, letter), s.w, s.h), "") << r.name;
        }
    EXPECT_EQ(Check(mg::kArrowsPicture, 14, 58), "");
    for (const mg::ItemEffectRow& r : mg::kRightHandEffects)
        if (r.offHandPicture) {
            EXPECT_EQ(Check(r.offHandPicture, 14, 58), "") << r.name;
        }
}

// Layers meet without seams: rows 20 and 21, where head and body overlap, and
// column 35, where body and left arm overlap, must not depend on which of the
// two is drawn on top.
TEST(Pictures, PortraitLayersAgreeWhereTheyOverlap) {
    auto load = [](const std::string& n) { return tk::LoadBmpFile(tk::ResolveInDir(MG_GAME_DIR, n + ".bmp")); };
    for (const char* sex : {"M", "F"}) {
        auto body = load(std::string(sex) + "body");
        ASSERT_TRUE(body);
        for (const std::string& h : assetgen::HeadPictures()) {
            auto head = load(assetgen::SexlessPicture(h) ? h : sex + h);
            ASSERT_TRUE(head) << h;
            for (int y = 20; y < 22; ++y)
                for (int x = 17; x < 33; ++x) EXPECT_EQ(head->at(x - 17, y), body->at(x - 14, y - 20)) << h << " at " << x << "," << y;
        }
        // Column 35 of the portrait (the body layer's last) stays background
        // under every body item, as under the default body.
        for (const std::string& b : assetgen::BodyPictures()) {
            auto item = load(assetgen::SexlessPicture(b) ? b : sex + b);
            ASSERT_TRUE(item) << b;
            for (int y = 0; y < 35; ++y) EXPECT_EQ(item->at(21, y), body->at(21, y)) << b << " at row " << y;
        }
    }
}

// Every control of the window's design that holds a stored picture gets it,
// at the size the design expects of it.
TEST(Pictures, TheWindowDesignLoadsItsPictures) {
    hl::HeadlessPlatform platform{MG_GAME_DIR};
    platform.decodePictures = true;
    mg::Game g(platform);
    int loaded = 0;
    for (const auto& c : g.form.controls()) {
        if (c->picturePath().empty()) continue;
        ASSERT_TRUE(c->picture()) << c->name() << " has no picture from " << c->picturePath();
        ++loaded;
    }
    ASSERT_TRUE(g.form.window().picture());
    EXPECT_EQ(g.form.window().picture()->width, 448);
    EXPECT_GE(loaded, 8 + 6 + 4);   // class icons, portrait set and frames, view and buttons
}

// The picture of a door ahead carries a light name board where the window
// writes the door's sign in black (lblDOOR: 97 by 33 at 96, 72).
TEST(Pictures, DoorSignsAreReadable) {
    for (int code : {8, 9, 10, 11, 33, 34, 35, 36}) {
        std::shared_ptr<tk::Image> img = tk::LoadBmpFile(tk::ResolveInDir(MG_GAME_DIR, std::to_string(code) + ".bmp"));
        ASSERT_TRUE(img) << code;
        double sum = 0;
        int n = 0;
        for (int y = 74; y < 100; ++y)
            for (int x = 110; x < 180; ++x) {
                std::uint32_t p = img->at(x, y);
                sum += 0.299 * ((p >> 16) & 0xFF) + 0.587 * ((p >> 8) & 0xFF) + 0.114 * (p & 0xFF);
                ++n;
            }
        EXPECT_GT(sum / n, 120) << code << ".bmp is too dark behind the sign";
    }
}

}  // namespace
