// The writing on the papers and maps, through the generator's own drawing code:
// letters with a descender hang below the line and no other letter does, two
// lines of writing never touch, and the writing stays on the paper. The papers
// beside the executable are exactly these drawings.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "../../../tools/assetgen/font.h"
#include "../../../tools/assetgen/names.h"
#include "../../../tools/assetgen/pictures_internal.h"
#include "toolkit/files.h"
#include "toolkit/image.h"

namespace {

using assetgen::Canvas;
using assetgen::Writing;

// The rows and columns that took ink when the writing was drawn alone, in the
// coordinates of the picture. Drawn with a wide border round the picture, so
// that ink that would fall off the picture is still seen.
struct Ink {
    int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
    bool none() const { return top == INT_MAX; }
};

Ink InkOf(Writing w, int width, int height) {
    constexpr int kBorder = 60;
    Canvas c(width + 2 * kBorder, height + 2 * kBorder, {}, 0);
    w.x += kBorder;
    w.y += kBorder;
    assetgen::DrawWriting(c, w);
    Ink ink;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.alpha(x, y) > 0) {
                ink.top = std::min(ink.top, y - kBorder);
                ink.bottom = std::max(ink.bottom, y - kBorder);
                ink.left = std::min(ink.left, x - kBorder);
                ink.right = std::max(ink.right, x - kBorder);
            }
    return ink;
}

const std::string kDescenders = "gjpqy,;";

TEST(PaperWriting, OnlyLettersWithADescenderHangBelowTheLine) {
    for (int scale : {1, 2}) {
        const int top = 10;
        const int below = top + assetgen::kGlyphAscent * scale;   // the first row under the line
        int drawn = 0;
        for (char ch = '!'; ch <= '~'; ++ch) {
            Ink ink = InkOf({0, top, std::string(1, ch), {}, scale}, 40, 60);
            if (ink.none()) {
                EXPECT_EQ(kDescenders.find(ch), std::string::npos) << ch << " is not in the font";
                continue;
            }
            ++drawn;
            if (kDescenders.find(ch) != std::string::npos) {
                EXPECT_GE(ink.bottom, below) << "'" << ch << "' stands on the line at scale " << scale;
            } else {
                EXPECT_LT(ink.bottom, below) << "'" << ch << "' hangs below the line at scale " << scale;
            }
        }
        EXPECT_GT(drawn, 80);
    }
    // As the bulletin spells it: only the g of "Mossgrave" reaches under the line.
    const int below = 10 + assetgen::kGlyphAscent;
    Ink word = InkOf({0, 10, "Mossgrave", {}, 1}, 80, 40);
    Ink before = InkOf({0, 10, "Moss", {}, 1}, 80, 40), after = InkOf({0, 10, "rave", {}, 1}, 80, 40);
    EXPECT_GE(word.bottom, below);
    EXPECT_LT(before.bottom, below);
    EXPECT_LT(after.bottom, below);
}

// Every line of writing on a paper or map, with its ink.
struct Line {
    std::string text;
    Ink ink;
};

std::vector<Line> LinesOf(const std::string& paper) {
    std::vector<Line> lines;
    for (const Writing& w : assetgen::PaperWriting(paper)) {
        Ink ink = InkOf(w, assetgen::kViewW, assetgen::kViewH);
        if (!ink.none()) lines.push_back({w.text, ink});
    }
    return lines;
}

// At least one blank pixel row between any two lines of writing on a paper,
// wherever they stand across it.
TEST(PaperWriting, TwoLinesOfWritingNeverTouch) {
    for (const char* paper : assetgen::PaperPictures()) {
        std::vector<Line> lines = LinesOf(paper);
        EXPECT_FALSE(lines.empty()) << paper;
        for (size_t i = 0; i < lines.size(); ++i)
            for (size_t j = i + 1; j < lines.size(); ++j) {
                const Ink &a = lines[i].ink, &b = lines[j].ink;
                EXPECT_TRUE(a.bottom + 1 < b.top || b.bottom + 1 < a.top)
                    << paper << ": \"" << lines[i].text << "\" (rows " << a.top << " to " << a.bottom << ") and \""
                    << lines[j].text << "\" (rows " << b.top << " to " << b.bottom << ") touch";
            }
    }
}

// The writing lies wholly on the paper, clear of its burnt edge.
TEST(PaperWriting, TheWritingStaysOnThePaper) {
    constexpr int kEdge = 8;
    for (const char* paper : assetgen::PaperPictures())
        for (const Line& l : LinesOf(paper)) {
            EXPECT_GE(l.ink.left, kEdge) << paper << ": " << l.text;
            EXPECT_GE(l.ink.top, kEdge) << paper << ": " << l.text;
            EXPECT_LT(l.ink.right, assetgen::kViewW - kEdge) << paper << ": " << l.text;
            EXPECT_LT(l.ink.bottom, assetgen::kViewH - kEdge) << paper << ": " << l.text;
        }
}

TEST(PaperWriting, ThePapersBesideTheGameAreTheseDrawings) {
    for (const char* paper : assetgen::PaperPictures()) {
        std::shared_ptr<tk::Image> file = tk::LoadBmpFile(tk::ResolveInDir(MG_GAME_DIR, std::string(paper) + ".bmp"));
        ASSERT_TRUE(file) << paper;
        tk::Image drawn = assetgen::DrawPaper(paper).image();
        ASSERT_EQ(file->width, drawn.width) << paper;
        ASSERT_EQ(file->height, drawn.height) << paper;
        EXPECT_TRUE(file->pixels == drawn.pixels) << paper << ".bmp is not what the generator draws";
    }
}

}  // namespace
