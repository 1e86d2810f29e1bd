// The offer panel: a click on a row of the offer list describes it and prices it,
// whether the list holds a shop's goods, the backpack for selling or giving, or the
// backpack for dropping.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/record.h"
#include "town/catalog.h"
#include "town/town.h"

namespace mg {
namespace {

constexpr tk::Color kPriceYellow = 0x00FFFF;
constexpr tk::Color kRefusalRed = 0x0000FF;

// The rows the training hall deals in; the quest items among them have fixed prices
// (what handing them in pays), the services keep the price they were given.
struct HallRow {
    std::string_view name;
    int fixedPrice;   // kNone, kByLevel or the price
};
constexpr int kNone = -1;
constexpr int kByLevel = -2;
constexpr HallRow kTrainingHallRows[] = {
    {"Training", kByLevel},      {"Quest #1", 5},         {"Quest #2", 5},           {"Quest #3", 5},
    {"Human Legbone", 5},        {"Human Armbone", 10},   {"Human Skull", 50},       {"Bug Hammer", 300},
    {"Insectivorious", 2500},    {"Goblin King's Rod", 500}, {"Combat Skills", kNone}, {"Shield Skills", kNone},
    {"Armor Skills", kNone},
};

const HallRow* TrainingHallRow(std::string_view text) {
    const auto* it = std::find_if(std::begin(kTrainingHallRows), std::end(kTrainingHallRows),
                                  [&](const HallRow& r) { return r.name == text; });
    return it == std::end(kTrainingHallRows) ? nullptr : it;
}

void ShowPrice(Game& g, double price) {
    g.lblUSE.setForeColor(kPriceYellow);
    g.lblUSE.setCaption(PriceText(price) + " g");
}

}  // namespace

void lstBUY_Click(Game& g) {
    const std::string mode = g.lblSELL.caption();
    if (mode == "D") {
        DropSelectedItem(g);
        return;
    }
    const std::string text = g.lstBUY.text();
    if (text.starts_with("--")) {
        for (int i = 0; i <= 3; ++i) g.lblTYPE(i).setCaption("");
        g.lblUSE.setCaption("");
        g.lblwhat.setCaption("");
        return;
    }
    if (text.empty()) return;

    g.picBUY.setVisible(true);
    g.lblwhat.setCaption(text);
    g.lblCOST.setCaption("0");
    for (int i = 0; i <= 3; ++i) g.lblTYPE(i).setCaption("");

    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;

    // A name the catalogue does not know has nothing to say and is worth nothing.
    const std::optional<CatalogLookup> entry = LookUpItemCatalog(text, rec);
    const double base = entry ? static_cast<double>(entry->basePrice) : 0.0;
    const long long level = rec.counters[ShopPriceLevel];
    double shown = mode == "Y" ? std::floor(SellBasisAt(base, level) / 2) : BuyPriceAt(base, level);

    ShowPrice(g, shown);
    if (entry) {
        g.lblTYPE(0).setCaption(entry->typeLine);
        for (int i = 0; i < 3; ++i) g.lblTYPE(i + 1).setCaption(entry->effectLines[i]);
    }

    const HallRow* hall = TrainingHallRow(text);
    if (hall && hall->fixedPrice == kByLevel) shown = 10.0 * static_cast<double>(rec.level.num());
    if (hall && hall->fixedPrice >= 0) shown = hall->fixedPrice;

    if (g.lblROOM.caption() != "18") {
        // Other shops neither sell nor buy what belongs to the training hall.
        if (hall) {
            shown = 0;
            ShowPrice(g, shown);
        }
        g.lblCOST.setCaption(PriceText(shown));
        return;
    }
    if (hall) {
        g.lblCOST.setCaption(PriceText(shown));
        ShowPrice(g, shown);
        return;
    }
    g.lblCOST.setCaption("0");
    g.lblUSE.setForeColor(kRefusalRed);
    g.lblUSE.setCaption("No Need");
    for (int i = 1; i <= 3; ++i) g.lblTYPE(i).setCaption("");
    g.lblTYPE(0).setCaption("I only accept quested items here.");
}

}  // namespace mg
