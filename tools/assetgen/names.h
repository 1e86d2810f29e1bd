// The names and sizes of every picture the generator draws; the items and the
// monsters come from the game's own tables.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "combat/combat.h"
#include "items/itemtables.h"

namespace assetgen {

struct PictureSize {
    const char* name;   // file name without ".bmp"
    int width, height;
};

constexpr int kViewW = 270, kViewH = 215;      // picSCREEN, picSCREEN2
constexpr int kFloorW = 157, kFloorH = 25;     // picGETITEM
constexpr int kPortraitW = 50, kPortraitH = 58;
constexpr int kArmW = 14, kArmH = 58;
constexpr int kBodyW = 22, kBodyH = 35;
constexpr int kHeadW = 16, kHeadH = 22;

// View codes: the town and the caves, darkness, the forest path, the lair.
inline const std::vector<int>& ViewCodes() {
    static const std::vector<int> codes = {1,  2,  3,  4,  5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,
                                           16, 18, 19, 20, 21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,
                                           32, 33, 34, 35, 36,  37,  38,  39,  40,  99,  100, 101, 102, 103, 104,
                                           105, 201, 202, 205, 206, 207, 208, 214, 215, 218, 219};
    return codes;
}

// Things lying on the floor or left by a kill (157 by 25).
inline const std::vector<const char*>& FloorPictures() {
    static const std::vector<const char*> names = {
        "getpotion",  "getpotion1", "getpotion2",  "getpotion3", "getgpotion",   "getpurplepotion", "getsword",
        "getsword1",  "getbsword",  "getsword2",   "getswordG",  "getdagger",    "getstaff",        "getaxe",
        "getaxeG",    "getsilveraxe", "getshield", "getshieldG", "getarmor",     "getarmor2",       "getshirt",
        "getshirtG",  "gethelmet",  "gethelmetG",  "getcap",     "getholyhat",   "gethammer",       "gethammer2",
        "gethammer3", "getmace",    "getclub",     "getchucks",  "getbone",      "getskull",        "getring",
        "getwater",   "getindigo",  "getbow",      "getdloot",   "getgold",      "picgetgold",      "getgreygold"};
    return names;
}

// Portrait defaults and overlays.
inline const std::vector<PictureSize>& PortraitPictures() {
    static const std::vector<PictureSize> p = {
        {"mface", kHeadW, kHeadH},           {"fface", kHeadW, kHeadH},
        {"mbody", kBodyW, kBodyH},           {"fbody", kBodyW, kBodyH},
        {"arm", kArmW, kArmH},               {"rightarm", kArmW, kArmH},
        {"Mhit", kPortraitW, kPortraitH},    {"Fhit", kPortraitW, kPortraitH},
        {"Maleinvis", kPortraitW, kPortraitH}, {"Femaleinvis", kPortraitW, kPortraitH},
        {"Ratform", kPortraitW, kPortraitH}, {"invisrat", kPortraitW, kPortraitH},
        {"rip", kPortraitW, kPortraitH},     {"lnunchuck", kArmW, kArmH},
        {"linunchuck", kArmW, kArmH},        {"LFallenSouls", kArmW, kArmH},
        {"rnunchuck", kArmW, kArmH},         {"rinunchuck", kArmW, kArmH},
        {"RFallenSouls", kArmW, kArmH},      {"Quarrelofarrows", kArmW, kArmH}};
    return p;
}

// Papers and maps (270 by 215).
inline const std::vector<const char*>& PaperPictures() {
    static const std::vector<const char*> names = {"Map1", "Map2", "Map3", "Map4", "Map5", "Map6", "Map7"};
    return names;
}

// Pictures stored with the window's design.
inline const std::vector<PictureSize>& DesignPictures() {
    static const std::vector<PictureSize> p = {
        {"form_background", 448, 386}, {"form_icon", 32, 32},         {"form_view", kViewW, kViewH},
        {"form_newbutton", 54, 33},    {"form_loadbutton", 54, 33},   {"form_portrait", kPortraitW, kPortraitH},
        {"form_overlay", kPortraitW, kPortraitH}, {"form_rightarm", kArmW, kArmH}, {"form_leftarm", kArmW, kArmH},
        {"form_body", kBodyW, kBodyH}, {"form_head", kHeadW, kHeadH}, {"form_damageframe", 74, 24},
        {"form_getitem", kFloorW, kFloorH}, {"form_class0", 32, 32},  {"form_class1", 32, 32},
        {"form_class2", 32, 32},       {"form_class3", 32, 32},       {"form_class4", 32, 32},
        {"form_class5", 32, 32},       {"form_class6", 32, 32},       {"form_class7", 32, 32}};
    return p;
}

}  // namespace assetgen

namespace assetgen {

// Item layers of the portrait, file names without ".bmp", as the game's item tables
// name them: the items of one slot kind ("wep", "shi", "arm", "hel"). Body and head
// items exist once per sex: the file is "M" or "F" followed by the name, except the
// four whose names begin with "Princ".
inline std::vector<std::string> ItemPictures(std::string_view kind) {
    std::vector<std::string> n;
    for (const mg::ItemSlotRow& r : mg::kItemSlotTable) {
        if (kind != r.kind) continue;
        std::string file = mg::ItemPictureOf(r.name);
        n.push_back(file.substr(0, file.size() - 4));
    }
    return n;
}
inline const std::vector<std::string>& RightHandPictures() {
    static const std::vector<std::string> list = ItemPictures("wep");
    return list;
}
inline const std::vector<std::string>& LeftHandPictures() {
    static const std::vector<std::string> list = ItemPictures("shi");
    return list;
}
inline const std::vector<std::string>& BodyPictures() {
    static const std::vector<std::string> list = ItemPictures("arm");
    return list;
}
inline const std::vector<std::string>& HeadPictures() {
    static const std::vector<std::string> list = ItemPictures("hel");
    return list;
}

// True for the items whose one picture serves both sexes.
inline bool SexlessPicture(const std::string& name) { return name.rfind("Princ", 0) == 0; }

// Monster picture words, from the game's monster table: "<word>.bmp" and
// "<word>hit.bmp".
inline std::vector<std::string> MonsterWords() {
    std::vector<std::string> words;
    for (int number = 1; number <= 100; ++number) {
        const std::string word = mg::MonsterOfNumber(number).picture;
        if (!word.empty() && std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    }
    words.push_back("Zombie");   // the Skeleton that rises as a Zombie takes this picture
    return words;
}

}  // namespace assetgen
