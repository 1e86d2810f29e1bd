// The game record: the whole state of the adventurer, kept in the text files
// "gamefile" (the live game) and "SVgamefile" (the one saved game) in the program
// directory. Nothing of it is held in memory between events: every handler reads the
// whole file, changes what it changes, and writes the whole file back.
//
//   if (!ReadThenRewrite(g, [](GameRecord& r) { AddCapped(r.counters[KillCount], 1); }))
//       return;   // refused: lblWORDS already says why and "badmove3.wav" played
//
// The pure functions work on a path or a byte buffer and never touch the window:
//   ParseGameRecord / FormatGameRecord   bytes <-> record
//   ReadGameRecord / WriteGameRecord     file  <-> record (the write is atomic)
//   ParseValues / FormatValue            the same format for other files (MFILE)
// Each returns a RecordResult that is true on success and otherwise tells why. A
// missing, short or malformed file is never taken as a partial record, and a failed
// write leaves the old file whole.
//
// The window-side helpers (ReadRecordOrRefuse, WriteRecordOrRefuse, ReadThenRewrite)
// report a failure the way the game reports refusals: one sentence in lblWORDS and
// the sound "badmove3.wav", and nothing else changed.
//
// Texts are kept as the file's single-byte characters, the same code page as the
// captions of the window. A double quote cannot be stored (the format has no escape):
// the writer leaves it out of the text, so the file always reads back as written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/files.h"

namespace mg {

class Game;

// A loosely typed field: Empty, a whole number or a text. Empty behaves as 0 in
// arithmetic and as "" when shown; a quoted value always stays a text, even "12".
class RecordValue {
public:
    enum class Kind { Empty, Number, Text };

    RecordValue() = default;
    RecordValue(long long n) : kind_(Kind::Number), num_(n) {}
    RecordValue(int n) : RecordValue(static_cast<long long>(n)) {}
    RecordValue(std::string s) : kind_(Kind::Text), text_(std::move(s)) {}
    RecordValue(const char* s) : RecordValue(std::string(s)) {}
    static RecordValue Empty() { return {}; }

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }

    // The value in arithmetic: Empty 0, a number itself, a text the number it begins
    // with (0 when none), held within what a 32-bit number holds.
    long long num() const;
    // The value as shown in a caption: Empty "", a number in decimal, a text itself.
    std::string str() const;

    // Same kind and same value (Empty differs from "", 5 from "5").
    bool operator==(const RecordValue&) const = default;

private:
    Kind kind_ = Kind::Empty;
    long long num_ = 0;
    std::string text_;
};

// The 101 small counters of the record, by index. Indices 42 to 73, 87, 88 and 92 to
// 94 are used by nothing and are carried through unchanged.
enum GameCounter : int {
    Gold = 0,
    AttackBoostOn = 1,
    AttackBoostSteps = 2,
    DefenseBoostOn = 3,
    DefenseBoostSteps = 4,
    ItemTakenRoom11 = 5,
    ItemTakenRoom22 = 6,
    InvisibleOn = 7,
    InvisibleSteps = 8,
    MouseFormOn = 9,
    MouseFormSteps = 10,
    ItemTakenRoom38 = 11,
    ItemTakenRoom66 = 12,
    ItemTakenRoom67 = 13,
    ItemTakenRoom65 = 14,
    CopperUnlocked = 15,
    ItemTakenRoom86 = 16,
    ItemTakenRoom83 = 17,
    ItemTakenRoom81 = 18,
    ItemTakenRoom89 = 19,
    ItemTakenRoom90 = 20,
    ItemTakenRoom91 = 21,
    ItemTakenRoom88 = 22,
    ItemTakenRoom109 = 23,
    ItemTakenRoom122 = 24,
    ItemTakenRoom140 = 25,
    DragonKilled = 26,
    ItemTakenRoom184 = 27,
    ItemTakenRoom150 = 28,
    ItemTakenRoom157 = 29,
    GoblinKingKilled = 30,
    ForestGoldTaken = 31,
    IndigoUnlocked = 32,
    ItemTakenRoom209 = 33,
    ItemTakenRoom210 = 34,
    ItemTakenRoom189 = 35,
    ItemTakenRoom195 = 36,
    ItemTakenRoom202 = 37,
    SquasherCommanderKilled = 38,
    CorporalBrickboneKilled = 39,
    ItemTakenRoom223 = 40,
    ItemTakenRoom260 = 41,
    WeaponClassIndex = 74,
    ArmorSkillLevel = 75,
    ShieldSkillLevel = 76,
    DaggerMastery = 77,
    StaffMastery = 78,
    HammerMastery = 79,
    MaceMastery = 80,
    SwordMastery = 81,
    AxeMastery = 82,
    PolearmMastery = 83,
    BowMastery = 84,
    SecondTraitBox = 85,
    SpellcraftLevel = 86,
    ThiefSkillLevel = 89,
    CombatSkillLevel = 90,
    FirstTraitBox = 91,
    PainInflicted = 95,
    KillCount = 96,
    AttackCount = 97,
    ConnectCount = 98,
    BestHit = 99,
    ShopPriceLevel = 100,
};
inline constexpr int kGameCounterCount = 101;

// The four body slots in the order of lblEQ(8) to lblEQ(11), which is the order of
// slotDisabled. The worn items (line 2) and the slot pictures (line 127) each keep
// their own order; see the fields below.
enum SlotIndex : int { SlotRightHand = 0, SlotBody = 1, SlotHead = 2, SlotLeftHand = 3 };

inline constexpr int kSkillButtonCount = 8;
inline constexpr int kBackpackSlots = 14;

// The whole record, in file order. A default record is all Empty, "" and 0, which is
// not yet writable: every loosely typed field holds its own kind, as noted, and the
// reader and the writer refuse any other.
struct GameRecord {
    // line 1: three texts, then numbers
    RecordValue playerName, traitCode, sex;
    RecordValue hp, maxHp, sp, maxSp, level, exp, nextLevelExp;
    // line 2: worn items (right hand, body, left hand, head), each a text or Empty;
    // then the percentages, numbers
    RecordValue rightHandItem, bodyItem, leftHandItem, headItem;
    RecordValue hitPercent, evadePercent, locksPercent, resistPercent;
    // line 3: numbers; damageBonus may also be Empty
    RecordValue weaponDamage, bodyArmor, armorBonus, headArmor, damageBonus;
    // lines 4 to 11: captions of lblSKILL(0) to lblSKILL(7), "" = none
    std::array<std::string, kSkillButtonCount> skillButtonNames{};
    // lines 12 to 112, indexed by GameCounter
    std::array<std::int16_t, kGameCounterCount> counters{};
    // lines 113 to 126: packed item names, "" = empty slot
    std::array<std::string, kBackpackSlots> backpack{};
    // line 127: slot pictures (head, body, right hand, left hand), each a text or Empty
    RecordValue headPicture, bodyPicture, rightHandPicture, leftHandPicture;
    // lines 128 to 131, indexed by SlotIndex: 1 = the slot's label is disabled (cursed)
    std::array<std::int16_t, 4> slotDisabled{};

    bool operator==(const GameRecord&) const = default;
};

// The outcome of reading, formatting or writing a record. True on success.
struct RecordResult {
    // NotWritten: no file was changed. WrittenInPart: of files written together, some
    // hold their new bytes and their old ones could not be put back.
    enum class Status { Ok, Missing, Damaged, NotWritten, WrittenInPart };
    Status status = Status::Ok;
    std::string reason;   // what went wrong, for logs and tests; empty on success

    explicit operator bool() const { return status == Status::Ok; }
    // The game's files no longer agree with each other: play stops there (see
    // RefuseRecordFailure), and nothing of it is tried again.
    bool stopsPlay() const { return status == Status::WrittenInPart; }
    static RecordResult Ok() { return {}; }
    static RecordResult Fail(Status s, std::string why) { return {s, std::move(why)}; }
};

// The file names, in the program directory.
inline constexpr const char* kGameFile = "gamefile";
inline constexpr const char* kSaveFile = "SVgamefile";

// Reads the 154 values from bytes. Line ends (CR LF, LF or CR) separate values as
// commas do; bytes after the last value are ignored. On failure (Damaged) `out` is
// untouched: no bytes, a short record, or a malformed value (an unquoted value that
// is not a whole number, a number out of range for its field, a text without its
// closing quote, a value of the wrong kind for its field: see GameRecord).
RecordResult ParseGameRecord(std::string_view bytes, GameRecord& out);

// The 131 lines of the record, each ending in CR LF. Fails (NotWritten) for what the
// reader would not take back (a number beyond 32 bits, a value of the wrong kind for
// its field), so nothing unreadable is ever produced.
RecordResult FormatGameRecord(const GameRecord& rec, std::string& out);

// The record file at path. Missing when it cannot be opened.
RecordResult ReadGameRecord(const std::string& path, GameRecord& out);

// Replaces the file at path whole (temporary file, flushed, renamed over it), together
// with the other files given, all of them or none. On failure every old file is left
// as it was (NotWritten), except in the rare case where a file of several was replaced
// and could not be put back after a later one failed (WrittenInPart; never with no
// files alongside).
RecordResult WriteGameRecord(const std::string& path, const GameRecord& rec,
                             const std::vector<tk::FileWrite>& alongside = {});

// The same text format for other files of its kind (such as the monster file):
// reads `count` loosely typed values (a quoted text, an unquoted whole 32-bit number,
// or Empty) by the record's reading rules. On failure (Damaged) `out` is untouched.
RecordResult ParseValues(std::string_view bytes, std::size_t count, std::vector<RecordValue>& out);

// One value as the record writes it: Empty as nothing, a number in decimal, a text in
// double quotes (any double quote inside left out). The caller joins values with
// commas and ends the line with CR LF.
std::string FormatValue(const RecordValue& v);

// 16-bit counters never wrap: adds delta to field and holds the result within
// -32768 .. 32767. A gain also stops at cap (a field already above cap is not raised
// further, nor lowered by the gain). Returns the new value.
std::int16_t AddCapped(std::int16_t& field, long long delta, long long cap = 32767);

// The loosely typed numbers (of the record and of the monster file) hold what a
// 32-bit integer holds. Every sum the game stores into one is held at those limits,
// as AddCapped holds the counters, so that the game's own writer never refuses a
// value the game computed. HeldSum adds a and b without overflow whatever they hold.
long long Held32(long long v);
long long HeldSum(long long a, long long b);

// A loosely typed field held as a 16-bit integer, as some operations do with
// DamageBonus: Empty gives 0, a number is held within -32768 .. 32767.
std::int16_t Hold16(const RecordValue& v);

// --- In the window -------------------------------------------------------------

// Puts the refusal for a failed read or write of the named record file into lblWORDS
// and plays "badmove3.wav". After a write done only in part (WrittenInPart) the files
// disagree and play cannot go on from them: every timer of the fight stops and, as
// after a death, only the menus are left; the saved game is untouched.
void RefuseRecordFailure(Game& g, const std::string& fileName, const RecordResult& r);

// Reads the named record file of the program directory. On failure: refused as above,
// `out` untouched, false.
bool ReadRecordOrRefuse(Game& g, GameRecord& out, const std::string& fileName = kGameFile);

// Writes the named record file whole. On failure: refused as above, the old file
// whole, false.
bool WriteRecordOrRefuse(Game& g, const GameRecord& rec, const std::string& fileName = kGameFile);

// For a handler that shows its changes as it works them out and writes at the end:
// writes "gamefile" whole together with the other files given (such as the monster
// file), all of them or none. On failure the window is put back as it was in `before`
// (the sounds already played aside), then refused as above, and the result is false:
// every file is as it was, unless the result stopsPlay().
RecordResult WriteRecordOrTakeBack(Game& g, const tk::Form::Snapshot& before, const GameRecord& rec,
                                   const std::vector<tk::FileWrite>& alongside = {});

// Reads "gamefile", lets change edit the record and writes it back whole. change is
// called with GameRecord&; when it returns bool, false means "nothing to write" (the
// file is left alone and the result is still true). False when the read or the write
// failed: refused as above and "gamefile" unchanged.
template <class F>
bool ReadThenRewrite(Game& g, F&& change) {
    GameRecord rec;
    if (!ReadRecordOrRefuse(g, rec)) return false;
    if constexpr (std::is_same_v<std::invoke_result_t<F&, GameRecord&>, bool>) {
        if (!change(rec)) return true;
    } else {
        change(rec);
    }
    return WriteRecordOrRefuse(g, rec);
}

}  // namespace mg
