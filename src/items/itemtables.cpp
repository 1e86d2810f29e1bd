// Looking items up in the two item tables, their portrait pictures, and making or
// undoing a row's number changes.
#include "items/itemtables.h"

namespace mg {

// This is a linear search for an exact, case-sensitive match over the flattened rows, and it
// returns the first row with that name.
const ItemSlotRow* FindItemSlot(std::string_view name) {
    for (const ItemSlotRow& r : kItemSlotTable)
        if (name == r.name) return &r;
    return nullptr;
}

// A name with no row gets kNoSlot rather than an empty string.
std::string SlotKindOf(std::string_view name) {
    const ItemSlotRow* r = FindItemSlot(name);
    return r ? r->kind : kNoSlot;
}

// Only the code's first letter is read, and its place in kLetters is an offset from DaggerMastery:
// "D2" gives DaggerMastery + 4, while "X0" and "T" give 0.
int WeaponClassIndexOfCode(std::string_view code) {
    constexpr std::string_view kLetters = "KSHMDAPB";   // in the order of the mastery counters
    if (code.empty()) return 0;
    const std::size_t at = kLetters.find(code[0]);
    return at == std::string_view::npos ? 0 : DaggerMastery + static_cast<int>(at);
}

// The tables are searched in the order right hand, body, head and left hand, and the first exact
// match wins.
const ItemEffectRow* FindItemEffect(std::string_view name) {
    for (std::span<const ItemEffectRow> table : kEffectTables)
        for (const ItemEffectRow& r : table)
            if (name == r.name) return &r;
    return nullptr;
}

// The row's text is parsed again on every call; nothing is cached.
ItemChanges ChangesOf(const ItemEffectRow& row) { return ParseItemChanges(row.changes); }

// A renamed picture wins; otherwise blanks and apostrophes are dropped, so "Goblin King's Rod"
// becomes "GoblinKingsRod.bmp".
std::string ItemPictureOf(std::string_view name) {
    for (const RenamedPicture& r : kRenamedPictures)
        if (name == r.name) return r.picture;
    std::string file;
    for (char c : name)
        if (c != ' ' && c != '\'') file += c;
    return file + ".bmp";
}

// For "hel" and "arm" the sex letter goes in front, as sexLetter + "Cap.bmp", but "Prince Helmet"
// stays "PrinceHelmet.bmp"; the other kinds never take the letter.
std::string PortraitFileOf(std::string_view name, std::string_view slotKind, std::string_view sexLetter) {
    const std::string picture = ItemPictureOf(name);
    if ((slotKind == "hel" || slotKind == "arm") && !name.starts_with("Princ")) return std::string(sexLetter) + picture;
    return picture;
}

namespace {

// Extra, and any value not named in the switch, resolves to damageBonus.
RecordValue& FieldOf(GameRecord& rec, ItemField f) {
    switch (f) {
        case ItemField::MaxHP: return rec.maxHp;
        case ItemField::MaxSP: return rec.maxSp;
        case ItemField::Hit: return rec.hitPercent;
        case ItemField::Evade: return rec.evadePercent;
        case ItemField::Locks: return rec.locksPercent;
        case ItemField::Resist: return rec.resistPercent;
        case ItemField::Damage: return rec.weaponDamage;
        case ItemField::Body: return rec.bodyArmor;
        case ItemField::Bonus: return rec.armorBonus;
        case ItemField::Head: return rec.headArmor;
        case ItemField::Extra: break;
    }
    return rec.damageBonus;
}

// Any field other than Extra is either replaced by amount when the change sets it, or has amount
// added through HeldSum.
void Change(GameRecord& rec, ItemField f, bool sets, long long amount) {
    RecordValue& v = FieldOf(rec, f);
    // DamageBonus is held as a 16-bit number while an item goes on or comes off.
    if (f == ItemField::Extra) v = static_cast<long long>(Hold16(RecordValue(Hold16(v) + amount)));
    else v = sets ? amount : HeldSum(v.num(), amount);
}

}  // namespace

// The changes are made in the order the row's text lists them.
void ApplyItemChanges(GameRecord& rec, const ItemEffectRow& row) {
    const ItemChanges c = ChangesOf(row);
    for (int i = 0; i < c.count; ++i) Change(rec, c.list[i].field, c.list[i].sets, c.list[i].amount);
}

// Undoing puts each set field back to 0 and subtracts each raise, so "Hit +50, Damage 20" undone
// lowers Hit by 50 and leaves Damage at 0.
void UndoItemChanges(GameRecord& rec, const ItemEffectRow& row) {
    const ItemChanges c = ChangesOf(row);
    const bool mageRobe = std::string_view(row.name) == "Mage Robe";
    for (int i = 0; i < c.count; ++i) {
        const ItemChange& ch = c.list[i];
        // The Mage Robe's armour comes off whole, as a body item that sets it would.
        if (ch.sets || (mageRobe && ch.field == ItemField::Body)) Change(rec, ch.field, true, 0);
        else Change(rec, ch.field, false, -static_cast<long long>(ch.amount));
    }
}

}  // namespace mg
