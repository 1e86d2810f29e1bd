// The item catalogue behind the offer panel, and the shop price level that turns its
// base prices into the prices the shops ask and pay.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace mg {

struct GameRecord;

// One item or service as the offer panel describes it. A missing effect line and a
// missing use code are empty; the use code is otherwise "All" or a string of letters.
struct CatalogEntry {
    std::string_view name;
    std::string_view typeLine;
    std::string_view useCode;
    int basePrice;
    std::array<std::string_view, 3> effectLines;
};

inline constexpr int kCatalogEntries = 217;

// Every item and service a shop or a backpack list can show, keyed by the exact name
// (the services priced from the character hold 0 here; the lookup fills them in).
extern const std::array<CatalogEntry, kCatalogEntries> ItemCatalog;

// What the lookup hands the offer panel, with the services filled in.
struct CatalogLookup {
    std::string typeLine;
    std::array<std::string, 3> effectLines;
    std::string useCode;
    long long basePrice = 0;
};

// The entry for a row text, compared whole and case-sensitively; every text that
// begins with "Brok" is damaged equipment. Nothing for any other text.
std::optional<CatalogLookup> LookUpItemCatalog(std::string_view text, const GameRecord& rec);

// What a shop asks for an item of this base price at a shop price level, and the
// basis it pays from (a sale pays the whole part of half of it). Only the levels
// -10 and -5 leave a fraction in the asking price.
double BuyPriceAt(double base, long long shopPriceLevel);
double SellBasisAt(double base, long long shopPriceLevel);

// A price as the panel and lblCOST write it: plain digits, with its fraction if it
// has one ("400", "12.5", "6.66666666666667").
std::string PriceText(double price);

}  // namespace mg
