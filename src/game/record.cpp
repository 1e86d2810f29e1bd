#include "game/record.h"

#include <algorithm>
#include <climits>

#include "game/death.h"
#include "game/game.h"
#include "game/skillbuttons.h"
#include "toolkit/files.h"
#include "toolkit/text.h"

namespace mg {

namespace {
// The loosely typed numbers hold what a 32-bit integer holds.
constexpr long long kValueMin = INT32_MIN;
constexpr long long kValueMax = INT32_MAX;
}  // namespace

long long RecordValue::num() const {
    switch (kind_) {
    case Kind::Number: return num_;
    // Whatever tk::ValInt yields for the text is clamped into the 32-bit range. An empty value
    // counts as 0.
    case Kind::Text: return std::clamp(tk::ValInt(text_), kValueMin, kValueMax);
    default: return 0;
    }
}

std::string RecordValue::str() const {
    switch (kind_) {
    case Kind::Number: return tk::Str(num_);
    case Kind::Text: return text_;
    default: return "";
    }
}

namespace {

// Counters and slot flags are 16-bit fields, so they are read and capped against this range.
constexpr long long kShortMin = INT16_MIN;
constexpr long long kShortMax = INT16_MAX;

// A value as it stood in the file, shortened for a message.
std::string Quote(std::string_view s) {
    // Keeps at most 24 characters, so a 30-character value shows its first 24 followed by "...".
    std::string t(s.substr(0, 24));
    if (s.size() > 24) t += "...";
    return "\"" + t + "\"";
}

// What a loosely typed field may hold. Every value the game writes is of its field's
// kind; anything else in a file means the values have moved or been spoilt.
enum class Holds { Text, TextOrEmpty, Number, NumberOrEmpty };

// The loosely typed fields of lines 1, 2, 3 and 127, in file order.
struct ValueField {
    // A member pointer lets one table drive both reading and writing of the same field.
    RecordValue GameRecord::*member;
    const char* name;
    Holds holds;
};

constexpr Holds T = Holds::Text, TE = Holds::TextOrEmpty, N = Holds::Number, NE = Holds::NumberOrEmpty;

// Each table is in file order: moving or adding an entry shifts every later value when an existing
// file is read.
const ValueField kLine1[] = {
    {&GameRecord::playerName, "PlayerName", T}, {&GameRecord::traitCode, "TraitCode", T},
    {&GameRecord::sex, "Sex", T},                {&GameRecord::hp, "HP", N},
    {&GameRecord::maxHp, "MaxHP", N},           {&GameRecord::sp, "SP", N},
    {&GameRecord::maxSp, "MaxSP", N},           {&GameRecord::level, "Level", N},
    {&GameRecord::exp, "Exp", N},               {&GameRecord::nextLevelExp, "NextLevelExp", N},
};
const ValueField kLine2[] = {
    {&GameRecord::rightHandItem, "RightHandItem", TE}, {&GameRecord::bodyItem, "BodyItem", TE},
    {&GameRecord::leftHandItem, "LeftHandItem", TE},   {&GameRecord::headItem, "HeadItem", TE},
    {&GameRecord::hitPercent, "HitPercent", N},        {&GameRecord::evadePercent, "EvadePercent", N},
    {&GameRecord::locksPercent, "LocksPercent", N},    {&GameRecord::resistPercent, "ResistPercent", N},
};
const ValueField kLine3[] = {
    {&GameRecord::weaponDamage, "WeaponDamage", N}, {&GameRecord::bodyArmor, "BodyArmor", N},
    {&GameRecord::armorBonus, "ArmorBonus", N},     {&GameRecord::headArmor, "HeadArmor", N},
    {&GameRecord::damageBonus, "DamageBonus", NE},
};
const ValueField kLine127[] = {
    {&GameRecord::headPicture, "HeadPicture", TE},
    {&GameRecord::bodyPicture, "BodyPicture", TE},
    {&GameRecord::rightHandPicture, "RightHandPicture", TE},
    {&GameRecord::leftHandPicture, "LeftHandPicture", TE},
};

// Why v cannot stand in a field that holds h; "" when it can.
std::string WrongKind(const RecordValue& v, Holds h) {
    // A quoted value is Text and an unquoted number is Number. Only the OrEmpty kinds accept an
    // empty value, so an empty DamageBonus passes but an empty HP fails.
    bool text = h == Holds::Text || h == Holds::TextOrEmpty;
    bool empty = h == Holds::TextOrEmpty || h == Holds::NumberOrEmpty;
    switch (v.kind()) {
    case RecordValue::Kind::Empty:
        if (empty) return "";
        return text ? "is empty, where a text must be" : "is empty, where a number must be";
    case RecordValue::Kind::Text: return text ? "" : "must be a number, not the text " + Quote(v.str());
    case RecordValue::Kind::Number: return text ? "must be a text, not the number " + v.str() : "";
    }
    return "";
}

// The order here is right hand, body, head, left hand, which is the order the four flags are read
// and written in.
const char* const kSlotDisabledNames[4] = {"RightHandDisabled", "BodyDisabled", "HeadDisabled",
                                           "LeftHandDisabled"};

std::string Indexed(const char* name, int i) { return std::string(name) + " " + std::to_string(i); }

// A whole number: an optional sign and at least one digit, nothing else.
enum class NumberCheck { Ok, NotWhole, OutOfRange };
// Leading zeros are allowed. Examples: "-40" gives -40; "" and "+" give NotWhole; "12a" gives
// NotWhole; "99999999999" gives OutOfRange.
NumberCheck ParseWhole(std::string_view s, long long lo, long long hi, long long& out) {
    size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    // A sign with no digit after it is not a number.
    if (i == s.size()) return NumberCheck::NotWhole;
    long long v = 0;
    bool big = false;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return NumberCheck::NotWhole;
        if (!big) {
            v = v * 10 + (s[i] - '0');
            // Past ten billion the value is already beyond any 32-bit bound. Accumulation stops so
            // a long digit run cannot overflow, but the remaining characters are still checked for
            // digits.
            if (v > 10'000'000'000LL) big = true;
        }
    }
    // The sign is applied after accumulating, then the result is compared against the caller's
    // bounds.
    if (neg) v = -v;
    if (big || v < lo || v > hi) return NumberCheck::OutOfRange;
    out = v;
    return NumberCheck::Ok;
}

// Takes the values one by one. A comma, CR, LF or CR LF ends a value; a value that
// begins with a double quote is a text running to the next double quote.
class ValueReader {
public:
    // Only a view is kept, so the bytes must outlive the reader.
    explicit ValueReader(std::string_view bytes) : d_(bytes) {}

    struct Raw {
        bool quoted = false;
        std::string_view chars;
    };

    bool next(Raw& v, const std::string& field, RecordResult& err) {
        // The starting line is taken before any skipping, so where() names the line the value
        // began on.
        valueLine_ = line_;
        // Running out of data is the only way a value can be missing. A present but empty value
        // reads as empty chars.
        if (pos_ >= d_.size()) {
            err = RecordResult::Fail(RecordResult::Status::Damaged,
                                     "the record ends before " + field + " (line " + std::to_string(line_) + ")");
            return false;
        }
        while (pos_ < d_.size() && (d_[pos_] == ' ' || d_[pos_] == '\t')) ++pos_;
        if (pos_ < d_.size() && d_[pos_] == '"') {
            // A quoted text runs to the very next double quote, so commas and line breaks inside
            // it belong to the text.
            size_t close = d_.find('"', pos_ + 1);
            if (close == std::string_view::npos) {
                err = RecordResult::Fail(RecordResult::Status::Damaged,
                                         field + " (line " + std::to_string(line_) + ") has no closing quote");
                return false;
            }
            v.quoted = true;
            v.chars = d_.substr(pos_ + 1, close - pos_ - 1);
            // Line ends inside the text still count, so later messages name the right line.
            countLineEnds(v.chars);
            pos_ = close + 1;
            while (pos_ < d_.size() && !endsValue(d_[pos_])) ++pos_;
        } else {
            size_t begin = pos_;
            while (pos_ < d_.size() && !endsValue(d_[pos_])) ++pos_;
            size_t end = pos_;
            while (end > begin && (d_[end - 1] == ' ' || d_[end - 1] == '\t')) --end;
            v.quoted = false;
            v.chars = d_.substr(begin, end - begin);
        }
        // Exactly one separator is consumed. A CR LF pair counts as a single line end, and a comma
        // leaves the line number unchanged.
        if (pos_ < d_.size()) {
            char c = d_[pos_++];
            if (c == '\r') {
                if (pos_ < d_.size() && d_[pos_] == '\n') ++pos_;
                ++line_;
            } else if (c == '\n') {
                ++line_;
            }
        }
        return true;
    }

    // The line the last value began on, for messages.
    std::string where(const std::string& field) const {
        return field + " (line " + std::to_string(valueLine_) + ")";
    }

private:
    static bool endsValue(char c) { return c == ',' || c == '\r' || c == '\n'; }

    void countLineEnds(std::string_view s) {
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\r') {
                if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
                ++line_;
            } else if (s[i] == '\n') {
                ++line_;
            }
        }
    }

    // d_ is the data, pos_ the cursor, line_ the current 1-based line, and valueLine_ the line
    // where the last value began.
    std::string_view d_;
    size_t pos_ = 0;
    int line_ = 1;
    int valueLine_ = 1;
};

RecordResult Damaged(std::string why) { return RecordResult::Fail(RecordResult::Status::Damaged, std::move(why)); }

// The game never writes a NUL byte; a file holding one has been damaged, and a text cut
// short at it would be drawn cut short too.
RecordResult CheckWholeFile(std::string_view bytes, const char* whatIsEmpty) {
    if (bytes.empty()) return Damaged(whatIsEmpty);
    // The offset is counted from the start of the file, 0-based.
    if (size_t nul = bytes.find('\0'); nul != std::string_view::npos)
        return Damaged("the file holds a NUL byte at offset " + std::to_string(nul));
    return {};
}

// A loosely typed value of any kind.
RecordResult ReadLoose(ValueReader& r, RecordValue& out, const std::string& field) {
    // A quoted value becomes Text even if it holds digits. An unquoted empty value becomes Empty.
    // Anything else must be a whole number within 32 bits: 12 gives Number 12, while 1.5 fails as
    // not whole.
    ValueReader::Raw raw;
    RecordResult err;
    if (!r.next(raw, field, err)) return err;
    if (raw.quoted) {
        out = RecordValue(std::string(raw.chars));
        return {};
    }
    if (raw.chars.empty()) {
        out = RecordValue::Empty();
        return {};
    }
    long long n = 0;
    switch (ParseWhole(raw.chars, kValueMin, kValueMax, n)) {
    case NumberCheck::NotWhole: return Damaged(r.where(field) + ": " + Quote(raw.chars) + " is not a whole number");
    case NumberCheck::OutOfRange: return Damaged(r.where(field) + ": " + Quote(raw.chars) + " is out of range");
    case NumberCheck::Ok: break;
    }
    out = RecordValue(n);
    return {};
}

// The value is checked against the field's kind and stored only when both the parse and the check
// pass.
RecordResult ReadValue(ValueReader& r, RecordValue& out, const ValueField& f) {
    RecordValue v;
    if (auto res = ReadLoose(r, v, f.name); !res) return res;
    if (std::string why = WrongKind(v, f.holds); !why.empty()) return Damaged(r.where(f.name) + " " + why);
    out = std::move(v);
    return {};
}

// Quotes are optional here: an unquoted value is taken as it stands, digits included, and no kind
// is checked.
RecordResult ReadText(ValueReader& r, std::string& out, const std::string& field) {
    ValueReader::Raw raw;
    RecordResult err;
    if (!r.next(raw, field, err)) return err;
    out.assign(raw.chars);
    return {};
}

// Empty reads as 0, quoted text is refused even if it holds digits, and 40000 fails as out of
// range.
RecordResult ReadShort(ValueReader& r, std::int16_t& out, const std::string& field) {
    ValueReader::Raw raw;
    RecordResult err;
    if (!r.next(raw, field, err)) return err;
    if (raw.quoted) return Damaged(r.where(field) + " must be a number, not the text " + Quote(raw.chars));
    if (raw.chars.empty()) {
        out = 0;
        return {};
    }
    long long n = 0;
    switch (ParseWhole(raw.chars, kShortMin, kShortMax, n)) {
    case NumberCheck::NotWhole: return Damaged(r.where(field) + ": " + Quote(raw.chars) + " is not a whole number");
    case NumberCheck::OutOfRange:
        return Damaged(r.where(field) + ": " + Quote(raw.chars) + " is out of range -32768 to 32767");
    case NumberCheck::Ok: break;
    }
    out = static_cast<std::int16_t>(n);
    return {};
}

template <size_t N>
RecordResult ReadValues(ValueReader& r, GameRecord& rec, const ValueField (&fields)[N]) {
    // Stops at the first failing field, and returns that field's message.
    for (const ValueField& f : fields)
        if (auto res = ReadValue(r, rec.*(f.member), f); !res) return res;
    return {};
}

// --- writing ---

void PutText(std::string& o, const std::string& s) {
    // Commas and line breaks inside the quotes need no escape, because the reader takes everything
    // up to the next double quote.
    o += '"';
    // No escape exists for a double quote inside a text: it is left out, so that the
    // line reads back with every value in its place.
    for (char c : s)
        if (c != '"') o += c;
    o += '"';
}

// Refuses with NotWritten instead of writing a value the reader would reject or read as another
// kind, such as an empty HP or a Number of 3000000000.
bool PutValue(std::string& o, const RecordValue& v, const ValueField& f, RecordResult& err) {
    if (std::string why = WrongKind(v, f.holds); !why.empty()) {
        err = RecordResult::Fail(RecordResult::Status::NotWritten, std::string(f.name) + " " + why);
        return false;
    }
    if (v.isNumber() && (v.num() < kValueMin || v.num() > kValueMax)) {
        err = RecordResult::Fail(RecordResult::Status::NotWritten,
                                 std::string(f.name) + " holds " + v.str() + ", more than the record can store");
        return false;
    }
    o += FormatValue(v);
    return true;
}

template <size_t N>
bool PutLine(std::string& o, const GameRecord& rec, const ValueField (&fields)[N], RecordResult& err) {
    for (size_t i = 0; i < N; ++i) {
        // Commas go between values, and CR LF goes after the last one.
        if (i) o += ',';
        if (!PutValue(o, rec.*(fields[i].member), fields[i], err)) return false;
    }
    o += "\r\n";
    return true;
}

}  // namespace

// Reads count loose values with no kind checks, naming them "value 1", "value 2" and so on in
// messages. Bytes after the last value are ignored.
RecordResult ParseValues(std::string_view bytes, std::size_t count, std::vector<RecordValue>& out) {
    if (auto res = CheckWholeFile(bytes, "the file is empty"); !res) return res;
    ValueReader r(bytes);
    std::vector<RecordValue> values(count);
    for (std::size_t i = 0; i < count; ++i)
        if (auto res = ReadLoose(r, values[i], "value " + std::to_string(i + 1)); !res) return res;
    out = std::move(values);
    return {};
}

std::string FormatValue(const RecordValue& v) {
    std::string o;
    // An Empty value yields nothing, so it stands as nothing between two commas, which reads back
    // as Empty.
    if (v.isText()) PutText(o, v.str());
    else if (v.isNumber()) o = v.str();
    return o;
}

RecordResult ParseGameRecord(std::string_view bytes, GameRecord& out) {
    if (auto res = CheckWholeFile(bytes, "the record file is empty"); !res) return res;
    ValueReader r(bytes);
    GameRecord rec;
    if (auto res = ReadValues(r, rec, kLine1); !res) return res;
    if (auto res = ReadValues(r, rec, kLine2); !res) return res;
    if (auto res = ReadValues(r, rec, kLine3); !res) return res;
    // Bytes left after the last slot flag are not examined, as with ParseValues.
    for (int i = 0; i < kSkillButtonCount; ++i)
        if (auto res = ReadText(r, rec.skillButtonNames[i], Indexed("SkillButtonNames", i)); !res) return res;
    for (int i = 0; i < kGameCounterCount; ++i)
        if (auto res = ReadShort(r, rec.counters[i], Indexed("GameCounters", i)); !res) return res;
    for (int i = 0; i < kBackpackSlots; ++i)
        if (auto res = ReadText(r, rec.backpack[i], Indexed("Backpack", i)); !res) return res;
    if (auto res = ReadValues(r, rec, kLine127); !res) return res;
    for (int i = 0; i < 4; ++i)
        if (auto res = ReadShort(r, rec.slotDisabled[i], kSlotDisabledNames[i]); !res) return res;
    out = std::move(rec);
    return {};
}

RecordResult FormatGameRecord(const GameRecord& rec, std::string& out) {
    std::string o;
    o.reserve(1024);
    RecordResult err;
    // Evaluation stops at the first line that fails. err then holds that line's message and out is
    // left as it was.
    if (!PutLine(o, rec, kLine1, err) || !PutLine(o, rec, kLine2, err) || !PutLine(o, rec, kLine3, err)) return err;
    // Skill names and backpack texts are not kind-checked; any double quote in them is dropped by
    // PutText.
    for (const std::string& s : rec.skillButtonNames) {
        PutText(o, s);
        o += "\r\n";
    }
    // Counters are already 16-bit, so they need no range check and are written one per line.
    for (std::int16_t c : rec.counters) o += tk::Str(c) + "\r\n";
    for (const std::string& s : rec.backpack) {
        PutText(o, s);
        o += "\r\n";
    }
    if (!PutLine(o, rec, kLine127, err)) return err;
    for (std::int16_t d : rec.slotDisabled) o += tk::Str(d) + "\r\n";
    out = std::move(o);
    return {};
}

RecordResult ReadGameRecord(const std::string& path, GameRecord& out) {
    std::string bytes;
    // A file that does not exist and a file that cannot be read both report Missing.
    if (!tk::FileExists(path) || !tk::ReadWholeFile(path, bytes))
        return RecordResult::Fail(RecordResult::Status::Missing, path + " cannot be opened");
    return ParseGameRecord(bytes, out);
}

RecordResult WriteGameRecord(const std::string& path, const GameRecord& rec,
                             const std::vector<tk::FileWrite>& alongside) {
    std::string bytes;
    if (auto res = FormatGameRecord(rec, bytes); !res) return res;
    // The record goes first in the list, followed by the files written with it, and all of them go
    // through one atomic write.
    std::vector<tk::FileWrite> files{{path, std::move(bytes)}};
    files.insert(files.end(), alongside.begin(), alongside.end());
    switch (tk::WriteFilesAtomic(files)) {
    case tk::WriteOutcome::Written: return {};
    case tk::WriteOutcome::NothingChanged:
        return RecordResult::Fail(RecordResult::Status::NotWritten, path + " cannot be written");
    // Falls through to the WrittenInPart result below.
    case tk::WriteOutcome::WrittenInPart: break;
    }
    return RecordResult::Fail(RecordResult::Status::WrittenInPart,
                              path + " and the files written with it were written only in part");
}

// Raising stops at the lower of cap and 32767 and never lowers a value already above that limit.
// Lowering, and a delta of 0, only floor the value at -32768. Examples: 95 plus 10 with cap 100
// gives 100; 120 plus 5 with cap 100 stays 120; -32760 minus 20 gives -32768.
std::int16_t AddCapped(std::int16_t& field, long long delta, long long cap) {
    long long v = field;
    if (delta > 0) {
        long long top = std::min(cap, kShortMax);
        if (v < top) v = std::min(v + delta, top);
    } else {
        v = std::max(v + delta, kShortMin);
    }
    field = static_cast<std::int16_t>(v);
    return field;
}

long long Held32(long long v) { return std::clamp(v, kValueMin, kValueMax); }

long long HeldSum(long long a, long long b) {
    long long sum = 0;
    // A long long overflow needs both operands of the same sign, so b's sign tells which end was
    // passed. Otherwise the sum is clamped: 2147483000 plus 1000 gives 2147483647.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kValueMax : kValueMin;
    return Held32(sum);
}

std::int16_t Hold16(const RecordValue& v) {
    // A Number of 70000 gives 32767.
    return static_cast<std::int16_t>(std::clamp(v.num(), kShortMin, kShortMax));
}

// --- In the window ---

void RefuseRecordFailure(Game& g, const std::string& fileName, const RecordResult& r) {
    // The file name is compared without regard to case, choosing between wording for the saved
    // game and for the game file.
    bool save = tk::Lower(fileName) == tk::Lower(kSaveFile);
    const char* sentence = "";
    switch (r.status) {
    case RecordResult::Status::Missing:
        sentence = save ? "There is no saved game to load." : "The game file is missing, so nothing was done.";
        break;
    case RecordResult::Status::Damaged:
        sentence = save ? "The saved game is damaged and cannot be loaded."
                        : "The game file is damaged, so nothing was done.";
        break;
    case RecordResult::Status::NotWritten:
        sentence = save ? "The game could not be saved, so the old saved game was kept."
                        : "The game file could not be written, so nothing was changed.";
        break;
    case RecordResult::Status::WrittenInPart:
        // A partial write stops play: the fight timers are halted and only the menus are left.
        sentence = "The game's files were written only in part, so play stops.";
        StopFightTimers(g);
        LeaveOnlyTheMenus(g);
        break;
    // Success shows no message and plays no sound.
    case RecordResult::Status::Ok: return;
    }
    g.lblWORDS.setCaption(sentence);
    g.playSound("badmove3.wav");
}

bool ReadRecordOrRefuse(Game& g, GameRecord& out, const std::string& fileName) {
    // out is replaced only when the whole record parsed.
    RecordResult r = ReadGameRecord(g.path(fileName), out);
    if (!r) RefuseRecordFailure(g, fileName, r);
    return static_cast<bool>(r);
}

bool WriteRecordOrRefuse(Game& g, const GameRecord& rec, const std::string& fileName) {
    RecordResult r = WriteGameRecord(g.path(fileName), rec);
    if (!r) RefuseRecordFailure(g, fileName, r);
    return static_cast<bool>(r);
}

RecordResult WriteRecordOrTakeBack(Game& g, const tk::Form::Snapshot& before, const GameRecord& rec,
                                   const std::vector<tk::FileWrite>& alongside) {
    RecordResult r = WriteGameRecord(g.path(kGameFile), rec, alongside);
    if (r) return r;
    // The window goes back to its snapshot first, and the refusal message is set afterwards, so
    // the message is what remains on screen.
    g.form.restore(before);
    RefuseRecordFailure(g, kGameFile, r);
    return r;
}

}  // namespace mg
