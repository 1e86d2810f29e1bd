// The character sheet: which label of the equipment screen shows which value of the
// record, and in which form.
#include "items/items.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "combat/combat.h"
#include "game/game.h"
#include "game/record.h"
#include "game/skillbuttons.h"
#include "items/itemtables.h"
#include "toolkit/text.h"

namespace mg {
namespace {

bool IsWordByte(char ch) {
    const auto u = static_cast<unsigned char>(ch);
    return u >= 0x80 || std::isalnum(u) != 0;
}

// The values that both the opening of the sheet and a change of equipment write.
void ShowNumbersAndSlots(Game& g, const GameRecord& rec) {
    g.lblEQ(3).setCaption(rec.level.str());
    g.lblEQ(4).setCaption(rec.hitPercent.str() + "%");
    g.lblEQ(5).setCaption(rec.evadePercent.str() + "%");
    g.lblEQ(6).setCaption(rec.locksPercent.str() + "%");
    g.lblEQ(7).setCaption(rec.resistPercent.str() + "%");
    // The record keeps the left hand before the head; the labels put the head first.
    g.lblEQ(8).setCaption(rec.rightHandItem.str());
    g.lblEQ(9).setCaption(rec.bodyItem.str());
    g.lblEQ(10).setCaption(rec.headItem.str());
    g.lblEQ(11).setCaption(rec.leftHandItem.str());
    g.lblEQ(17).setCaption(rec.maxHp.str());
    g.lblEQ(18).setCaption(rec.maxSp.str());
    g.lblHP(0).setCaption(rec.hp.str());
    g.lblMP(0).setCaption(rec.sp.str());
    g.lbldamage(0).setCaption(tk::Str(rec.weaponDamage.num() + Hold16(rec.damageBonus)));
    g.lbldamage(1).setCaption(tk::Str(rec.bodyArmor.num() + rec.armorBonus.num() + rec.headArmor.num()));
}

}  // namespace

void ShowCarriedItems(Game& g, const GameRecord& rec) {
    for (int i = 25; i <= 38; ++i) g.lblEQ(i).setCaption("");
    int row = 0;
    for (const std::string& item : rec.backpack)
        if (!item.empty()) g.lblEQ(25 + row++).setCaption(item);
}

void ShowCharacterSheet(Game& g) {
    g.lblEQWORDS.setVisible(false);
    DisableSkillButtons(g);
    g.playSound("squeak.wav");
    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return;
    ShowCarriedItems(g, rec);
    g.lblGOLD.setCaption(tk::Str(rec.counters[Gold]));
    g.lblEQ(0).setCaption(rec.playerName.str());
    g.lblEQ(1).setCaption(rec.sex.str());
    ShowNumbersAndSlots(g, rec);
}

std::string OneLineOf(std::string_view words) {
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r')) words.remove_suffix(1);
    if (const size_t br = words.find_last_of("\r\n"); br != std::string_view::npos) words.remove_prefix(br + 1);
    std::string line;
    for (char ch : words)
        if (ch != ' ' || (!line.empty() && line.back() != ' ')) line += ch;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

std::vector<tk::TextSpan> PlayerNameSpans(std::string_view line, std::string_view name) {
    std::vector<tk::TextSpan> spans;
    if (name.empty()) return spans;
    // The monsters and items whose names hold the player's name as a word of their own.
    std::vector<std::string_view> holders;
    auto consider = [&](std::string_view other) {
        if (other.size() > name.size() && other.find(name) != std::string_view::npos) holders.push_back(other);
    };
    for (std::string_view monster : MonsterNames()) consider(monster);
    for (const ItemSlotRow& item : kItemSlotTable) consider(item.name);

    auto standsAlone = [&](size_t at, size_t length) {
        const size_t end = at + length;
        return (at == 0 || !IsWordByte(line[at - 1])) && (end == line.size() || !IsWordByte(line[end]));
    };
    auto insideAHolder = [&](size_t at) {
        for (std::string_view holder : holders)
            for (size_t in = holder.find(name); in != std::string_view::npos; in = holder.find(name, in + 1))
                if (at >= in && line.substr(at - in, holder.size()) == holder && standsAlone(at - in, holder.size()))
                    return true;
        return false;
    };
    for (size_t at = line.find(name); at != std::string_view::npos;) {
        if (standsAlone(at, name.size()) && !insideAHolder(at)) {
            spans.push_back({at, name.size()});
            at = line.find(name, at + name.size());
        } else {
            at = line.find(name, at + 1);
        }
    }
    return spans;
}

void ShowWordsOnSheet(Game& g) {
    if (!g.picEQScreen.visible()) return;
    const std::string line = OneLineOf(g.lblWORDS.caption());
    g.lblEQWORDS.setCaption(line);
    // The player's name gives way first, so that the rest of the sentence reads whole.
    g.lblEQWORDS.setShortenable(PlayerNameSpans(line, OneLineOf(g.lblNAME(0).caption())));
    g.lblEQWORDS.setVisible(!line.empty());
}

void RefreshEquipmentSheet(Game& g, const GameRecord& rec) {
    ShowNumbersAndSlots(g, rec);
    g.lblSKL.setCaption(rec.locksPercent.str());
}

}  // namespace mg
