// The character sheet: which label of the equipment screen shows which value of the
// record, and in which form.
#include "items/items.h"

#include <algorithm>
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

// How many bytes the two begin with alike. Whole blocks are compared at once while they
// agree, as a long name is mostly compared with itself.
size_t CommonStart(std::string_view a, std::string_view b) {
    const size_t most = std::min(a.size(), b.size());
    constexpr size_t kBlock = 64;
    size_t n = 0;
    while (most - n >= kBlock && a.substr(n, kBlock) == b.substr(n, kBlock)) n += kBlock;
    while (n < most && a[n] == b[n]) ++n;
    return n;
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
    // The monsters and items whose names hold the player's name as a word of their own,
    // with where it stands in them. Only a place where the name stands alone in the
    // holder can be the one the line shows standing alone, so no other is kept.
    struct Holder {
        std::string_view name;
        size_t in;
    };
    std::vector<Holder> holders;
    auto consider = [&](std::string_view other) {
        if (other.size() <= name.size()) return;
        for (size_t in = other.find(name); in != std::string_view::npos; in = other.find(name, in + 1)) {
            const size_t end = in + name.size();
            if ((in == 0 || !IsWordByte(other[in - 1])) && (end == other.size() || !IsWordByte(other[end])))
                holders.push_back({other, in});
        }
    };
    for (std::string_view monster : MonsterNames()) consider(monster);
    for (const ItemSlotRow& item : kItemSlotTable) consider(item.name);

    auto standsAlone = [&](size_t at, size_t length) {
        const size_t end = at + length;
        return (at == 0 || !IsWordByte(line[at - 1])) && (end == line.size() || !IsWordByte(line[end]));
    };
    auto insideAHolder = [&](size_t at) {
        for (const Holder& h : holders)
            if (at >= h.in && line.substr(at - h.in, h.name.size()) == h.name && standsAlone(at - h.in, h.name.size()))
                return true;
        return false;
    };

    // Every place the name occurs, overlapping ones too, is found in one pass that never
    // steps back in the line (Knuth, Morris and Pratt), so that a name which nearly occurs
    // at every byte costs no more than one that never does. border[q] is the length of the
    // longest proper prefix of the name's first q + 1 bytes that also ends them; it is worked
    // out only as far as a mismatch or a refused place asks, as most lines ask for none.
    std::vector<size_t> border{0};
    auto borderOf = [&](size_t q) {
        for (size_t k = border.back(); border.size() <= q;) {
            const size_t next = border.size();
            while (k > 0 && name[next] != name[k]) k = border[k - 1];
            if (name[next] == name[k]) ++k;
            border.push_back(k);
        }
        return border[q];
    };
    size_t matched = 0;   // how many of the name's first bytes end just before line[i]
    for (size_t i = 0; i < line.size();) {
        if (matched == 0) {
            i = line.find(name[0], i);   // nothing begun: on to the next byte that can begin it
            if (i == std::string_view::npos) break;
        }
        const size_t alike = CommonStart(line.substr(i), name.substr(matched));
        i += alike;
        matched += alike;
        if (matched == name.size()) {
            const size_t at = i - name.size();
            if (standsAlone(at, name.size()) && !insideAHolder(at)) {
                spans.push_back({at, name.size()});
                matched = 0;   // the name is looked for again only after this place
            } else {
                matched = borderOf(matched - 1);
            }
        } else if (i < line.size()) {
            while (matched > 0 && line[i] != name[matched]) matched = borderOf(matched - 1);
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
