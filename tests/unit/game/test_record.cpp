/*
 * Tests the game record file: a fixed layout of 131 CR LF lines of quoted texts, whole numbers and
 * empty values, which ParseGameRecord reads and FormatGameRecord writes byte for byte. Daxon() and
 * DaxonFile() are the same game in both forms, and WithLine swaps one line of that file to build
 * each read case. A refused read names the field and line and leaves the output record as it was.
 * Writes go through WriteGameRecord, which reports NotWritten or WrittenInPart and leaves no
 * temporary file beside the target. Further tests cover the capped counter arithmetic and the
 * window helpers that refuse with a sentence and a sound.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <vector>

#include "backend/headless/headless.h"
#include "game/game.h"
#include "game/record.h"
#include "toolkit/files.h"
#include "../support/file_faults.h"
#include "../support/full_disk.h"

namespace fs = std::filesystem;
using mg::GameRecord;
using mg::RecordResult;
using mg::RecordValue;
using Status = mg::RecordResult::Status;

namespace {

// A new game for a Girl named Daxon, Tough and Smart, field by field.
GameRecord Daxon() {
    GameRecord r;
    r.playerName = "Daxon";
    r.traitCode = "TI";
    r.sex = "Female";
    r.hp = 30;
    r.maxHp = 30;
    r.sp = 35;
    r.maxSp = 35;
    r.level = 1;
    r.exp = 0;
    r.nextLevelExp = 50;
    r.hitPercent = 35;
    r.evadePercent = 5;
    r.locksPercent = 10;
    r.resistPercent = 8;
    r.weaponDamage = 0;
    r.bodyArmor = 0;
    r.armorBonus = 0;
    r.headArmor = 0;
    // Only the first two of the eight skill buttons are named; the other six stay empty texts.
    r.skillButtonNames[0] = "Punch";
    r.skillButtonNames[1] = "Punch";
    r.counters[mg::Gold] = 20;
    r.counters[mg::SecondTraitBox] = 1;
    r.counters[mg::SpellcraftLevel] = 1;
    r.counters[mg::FirstTraitBox] = 4;
    r.backpack[0] = "Town Bulletin";
    r.backpack[1] = "Red Potion";
    r.backpack[2] = "Red Potion";
    r.backpack[3] = "Blue Potion";
    return r;
}

// The file that game must give, written out line by line.
std::string DaxonFile() {
    std::vector<std::string> lines = {
        "\"Daxon\",\"TI\",\"Female\",30,30,35,35,1,0,50",
        ",,,,35,5,10,8",
        "0,0,0,0,",
        "\"Punch\"",
        "\"Punch\"",
    };
    for (int i = 6; i <= 11; ++i) lines.push_back("\"\"");
    for (int line = 12; line <= 112; ++line) {
        if (line == 12) lines.push_back("20");
        else if (line == 97 || line == 98) lines.push_back("1");
        else if (line == 103) lines.push_back("4");
        else lines.push_back("0");
    }
    for (const char* item : {"Town Bulletin", "Red Potion", "Red Potion", "Blue Potion"})
        lines.push_back(std::string("\"") + item + "\"");
    for (int i = 117; i <= 126; ++i) lines.push_back("\"\"");
    lines.push_back(",,,");
    for (int i = 128; i <= 131; ++i) lines.push_back("0");
    std::string out;
    for (auto& l : lines) out += l + "\r\n";
    return out;
}

std::vector<std::string> SplitCrLf(const std::string& s) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Only text followed by CR LF is kept, so a tail without a line end is dropped; DaxonFile
    // always ends in CR LF.
    for (size_t p; (p = s.find("\r\n", start)) != std::string::npos; start = p + 2) lines.push_back(s.substr(start, p - start));
    return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += l + "\r\n";
    return out;
}

// The Daxon file with its 1-based line n replaced.
std::string WithLine(int n, const std::string& text) {
    auto lines = SplitCrLf(DaxonFile());
    // at() throws for n outside 1 to 131, so a bad line number fails the test.
    lines.at(n - 1) = text;
    return JoinCrLf(lines);
}

std::string Format(const GameRecord& r) {
    std::string out;
    RecordResult res = mg::FormatGameRecord(r, out);
    // A refused format fails the test, yet out is still returned for the byte comparison.
    EXPECT_TRUE(res) << res.reason;
    return out;
}

// A fresh directory from mkdtemp for each test, removed with everything in it when the test ends.
struct TempDir {
    std::string path;
    TempDir() {
        char tmpl[] = "/tmp/mg-record-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string file(const std::string& name) const { return path + "/" + name; }
    // Names only, so a test can show that no temporary file is left beside the target.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (auto& e : fs::directory_iterator(path)) names.insert(e.path().filename().string());
        return names;
    }
};

std::string Slurp(const std::string& path) {
    std::string s;
    EXPECT_TRUE(tk::ReadWholeFile(path, s)) << path;
    return s;
}

// A fatal assertion here returns only from Put.
void Put(const std::string& path, const std::string& bytes) { ASSERT_TRUE(tk::WriteFileAtomic(path, bytes)); }

using testsupport::FullDisk;

TEST(RecordValueTest, EmptyNumberAndTextStayApart) {
    RecordValue empty, zero(0), emptyText(""), digits("12");
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.str(), "");
    EXPECT_EQ(empty.num(), 0);
    // Empty, empty text and zero are three different values, although Empty reads as "" and as 0.
    EXPECT_NE(empty, emptyText);
    EXPECT_NE(empty, zero);
    // Digits given as text stay text, while num() still reads them as 12.
    EXPECT_TRUE(digits.isText());
    EXPECT_NE(digits, RecordValue(12));
    EXPECT_EQ(digits.num(), 12);
    EXPECT_EQ(RecordValue(-7).str(), "-7");
    EXPECT_EQ(RecordValue(3'000'000'000LL).num(), 3'000'000'000LL);   // no 16-bit wrap
}

TEST(RecordFormat, NewGameOfDaxonIsByteForByte) {
    EXPECT_EQ(Format(Daxon()), DaxonFile());
}

TEST(RecordFormat, DaxonFileReadsBackAndRewritesIdentically) {
    GameRecord r;
    RecordResult res = mg::ParseGameRecord(DaxonFile(), r);
    ASSERT_TRUE(res) << res.reason;
    EXPECT_EQ(r, Daxon());
    EXPECT_TRUE(r.damageBonus.isEmpty());
    EXPECT_TRUE(r.rightHandItem.isEmpty());
    EXPECT_EQ(r.skillButtonNames[2], "");
    EXPECT_EQ(Format(r), DaxonFile());
}

TEST(RecordFormat, BusyRecordRoundTripsByteForByte) {
    GameRecord r = Daxon();
    r.playerName = "Dax, the \xe9l\xe9gant";   // comma and code-page letters
    r.rightHandItem = "Short Sword";
    r.bodyItem = "";
    r.leftHandItem = RecordValue::Empty();
    r.headItem = "Helmet";
    r.damageBonus = 0;
    r.armorBonus = -3;
    r.exp = 2'147'483'647;
    // The 32-bit ends: exp at the top and hp at the bottom.
    r.hp = -2'147'483'647 - 1;
    r.skillButtonNames[2] = "Hit x2";
    // Values spread over the 16-bit range: i * 331 - 16000 runs from -16000 for counter 0 to 17100
    // for counter 100.
    for (int i = 0; i < mg::kGameCounterCount; ++i) r.counters[i] = static_cast<std::int16_t>(i * 331 - 16000);
    r.counters[60] = 32767;   // an unused counter keeps whatever it holds
    r.counters[61] = -32768;
    r.backpack[4] = "12345";
    // A line end inside a quoted text is kept.
    r.backpack[5] = "two\r\nlines";
    r.headPicture = "helmet.bmp";
    r.bodyPicture = "";
    r.rightHandPicture = "sword.bmp";
    r.slotDisabled = {1, 0, 0, 1};

    std::string bytes = Format(r);
    EXPECT_NE(bytes.find(",\"\",,\"Helmet\","), std::string::npos);   // "" and Empty written apart
    GameRecord back;
    RecordResult res = mg::ParseGameRecord(bytes, back);
    ASSERT_TRUE(res) << res.reason;
    EXPECT_EQ(back, r);
    EXPECT_EQ(Format(back), bytes);
}

TEST(RecordFormat, DoubleQuoteIsLeftOutOfTexts) {
    GameRecord r = Daxon();
    r.playerName = "Da\"xon";
    r.backpack[2] = "\"Red\" Potion";
    std::string bytes = Format(r);
    EXPECT_EQ(SplitCrLf(bytes).at(0), "\"Daxon\",\"TI\",\"Female\",30,30,35,35,1,0,50");
    GameRecord back;
    ASSERT_TRUE(mg::ParseGameRecord(bytes, back));
    GameRecord expect = Daxon();
    expect.backpack[2] = "Red Potion";
    EXPECT_EQ(back, expect);   // nothing shifted
}

struct ReadCase {
    const char* what;
    int line;                  // 0: the whole file is given by `file`
    std::string text;
    std::function<void(GameRecord&)> expect;   // applied to the Daxon record
    bool canonical;            // the writer gives these exact bytes back
};

TEST(RecordRead, TrickyValues) {
    // Rebuilds the Daxon file with each CR LF turned into eol; that file has no lone CR or LF, so
    // dropping each CR and mapping each LF covers every line end.
    auto crlfTo = [](const std::string& eol) {
        std::string s = DaxonFile(), out;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\r') continue;
            out += s[i] == '\n' ? eol : std::string(1, s[i]);
        }
        return out;
    };
    // Input the reader accepts: blanks around values, bytes after a closing quote, an unquoted
    // text, an empty 16-bit value read as 0, a plus sign, LF or CR alone as line ends, and bytes
    // after the last value.
    const std::vector<ReadCase> cases = {
        {"empty name is an empty text", 1, "\"\",\"TI\",\"Female\",30,30,35,35,1,0,50",
         [](GameRecord& r) { r.playerName = ""; }, true},
        {"Empty against empty text", 2, ",,\"\",\"\",35,5,10,8",
         [](GameRecord& r) { r.leftHandItem = ""; r.headItem = ""; }, true},
        {"a text of digits stays a text", 1, "\"007\",\"TI\",\"Female\",30,30,35,35,1,0,50",
         [](GameRecord& r) { r.playerName = "007"; }, true},
        {"digits in the backpack", 113, "\"12345\"", [](GameRecord& r) { r.backpack[0] = "12345"; }, true},
        {"negative numbers", 1, "\"Daxon\",\"TI\",\"Female\",-7,30,35,35,1,0,50", [](GameRecord& r) { r.hp = -7; },
         true},
        {"negative counter", 12, "-20", [](GameRecord& r) { r.counters[mg::Gold] = -20; }, true},
        {"16-bit edges", 13, "32767", [](GameRecord& r) { r.counters[mg::AttackBoostOn] = 32767; }, true},
        {"16-bit low edge", 131, "-32768", [](GameRecord& r) { r.slotDisabled[mg::SlotLeftHand] = -32768; }, true},
        {"32-bit edges", 1, "\"Daxon\",\"TI\",\"Female\",2147483647,-2147483648,35,35,1,0,50",
         [](GameRecord& r) { r.hp = 2147483647; r.maxHp = -2147483647LL - 1; }, true},
        {"comma inside a name", 1, "\"Dax, the Bold\",\"TI\",\"Female\",30,30,35,35,1,0,50",
         [](GameRecord& r) { r.playerName = "Dax, the Bold"; }, true},
        {"DamageBonus 0 is not Empty", 3, "0,0,0,0,0", [](GameRecord& r) { r.damageBonus = 0; }, true},
        {"blanks before values and after a closing quote", 1,
         "  \"Daxon\"  ,\t\"TI\" , \"Female\",  30 ,30\t,35,35,1,0,50  ", [](GameRecord&) {}, false},
        {"characters after a closing quote are skipped", 113, "\"Town Bulletin\"xyz", [](GameRecord&) {}, false},
        {"an unquoted text field takes its characters", 114, "  Red Potion  ", [](GameRecord&) {}, false},
        {"an empty 16-bit value is 0", 12, "", [](GameRecord& r) { r.counters[mg::Gold] = 0; }, false},
        {"a plus sign and leading zeros", 12, "+020", [](GameRecord&) {}, false},
        {"LF-only line ends", 0, crlfTo("\n"), [](GameRecord&) {}, false},
        {"CR-only line ends", 0, crlfTo("\r"), [](GameRecord&) {}, false},
        {"no line end after the last line", 0, DaxonFile().substr(0, DaxonFile().size() - 2), [](GameRecord&) {},
         false},
        {"bytes after the last value are ignored", 0, DaxonFile() + "junk,\"\r\n", [](GameRecord&) {}, false},
        {"a quoted text may hold a line end", 113, "\"Town\r\nBulletin\"",
         [](GameRecord& r) { r.backpack[0] = "Town\r\nBulletin"; }, true},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = c.line ? WithLine(c.line, c.text) : c.text;
        GameRecord expect = Daxon();
        // expect applies the change each case makes to the Daxon record.
        c.expect(expect);
        GameRecord got;
        RecordResult res = mg::ParseGameRecord(bytes, got);
        ASSERT_TRUE(res) << res.reason;
        EXPECT_EQ(got, expect);
        // Non-canonical input reads correctly but is written back in the canonical form, so only
        // canonical cases compare bytes.
        if (c.canonical) {
            EXPECT_EQ(Format(got), bytes);
        }
    }
}

struct BadCase {
    const char* what;
    std::string bytes;
    const char* reasonHas;
};

TEST(RecordRead, ShortOrMalformedIsRefusedWhole) {
    auto lines = SplitCrLf(DaxonFile());
    // without(k) keeps the first k lines of the Daxon file.
    auto without = [&](size_t keep) { return JoinCrLf({lines.begin(), lines.begin() + keep}); };
    const std::vector<BadCase> cases = {
        {"empty file", "", "empty"},
        {"last line missing", without(130), "LeftHandDisabled"},
        {"cut after the counters", without(112), "Backpack 0"},
        {"cut in the middle of line 1", DaxonFile().substr(0, 30), "MaxSP"},
        {"word in a counter", WithLine(40, "abc"), "GameCounters 28 (line 40): \"abc\" is not a whole number"},
        {"decimal point", WithLine(1, "\"Daxon\",\"TI\",\"Female\",1.5,30,35,35,1,0,50"), "HP (line 1)"},
        {"exponent", WithLine(12, "1e3"), "not a whole number"},
        {"hex", WithLine(12, "&H10"), "not a whole number"},
        {"sign alone", WithLine(12, "-"), "not a whole number"},
        {"blank inside a number", WithLine(12, "1 2"), "not a whole number"},
        {"unquoted word in a number field", WithLine(2, ",,,,abc,5,10,8"), "HitPercent"},
        {"unquoted word in a text field of line 1", WithLine(1, "Daxon,\"TI\",\"Female\",30,30,35,35,1,0,50"),
         "PlayerName"},
        {"counter above 32767", WithLine(12, "32768"), "out of range"},
        {"counter below -32768", WithLine(128, "-32769"), "RightHandDisabled"},
        {"huge counter", WithLine(12, "99999999999999999999999"), "out of range"},
        {"number beyond 32 bits", WithLine(3, "0,0,0,0,2147483648"), "DamageBonus"},
        {"text where a counter must be", WithLine(20, "\"5\""), "GameCounters 8 (line 20) must be a number"},
        {"text where HP must be", WithLine(1, "\"Daxon\",\"TI\",\"Female\",\"30\",30,35,35,1,0,50"), "HP"},
        {"text without its closing quote", WithLine(126, "\"Blue Potion"), "no closing quote"},
        {"Empty where a number must be", WithLine(2, ",,,,,5,10,8"), "HitPercent (line 2) is empty"},
        {"a number where a text must be", WithLine(2, "5,,,,35,5,10,8"), "RightHandItem (line 2) must be a text"},
        {"Empty where the name must be", WithLine(1, ",\"TI\",\"Female\",30,30,35,35,1,0,50"), "PlayerName"},
        {"a file of blank lines", JoinCrLf(std::vector<std::string>(131)), "PlayerName (line 1) is empty"},
        {"NUL byte in the name", WithLine(1, std::string("\"Dax\0on\",\"TI\",\"Female\",30,30,35,35,1,0,50", 41)),
         "NUL byte at offset 4"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameRecord out = Daxon();
        // A marker name, so any write into out during a refused read would show.
        out.playerName = "untouched";
        GameRecord before = out;
        RecordResult res = mg::ParseGameRecord(c.bytes, out);
        EXPECT_FALSE(res);
        EXPECT_EQ(res.status, Status::Damaged);
        EXPECT_NE(res.reason.find(c.reasonHas), std::string::npos) << res.reason;
        // The output record is left exactly as it was.
        EXPECT_EQ(out, before);
    }
}

TEST(RecordValues, OtherFilesOfTheSameFormat) {
    std::vector<RecordValue> v;
    // Five values are asked for: blanks around a quoted text are skipped, the empty field reads as
    // Empty, and the quoted 7 stays a text.
    RecordResult res = mg::ParseValues(" \"Goblin, Jr\" ,12,-40,,\"7\"\r\n", 5, v);
    ASSERT_TRUE(res) << res.reason;
    EXPECT_EQ(v, (std::vector<RecordValue>{"Goblin, Jr", 12, -40, RecordValue::Empty(), "7"}));
    std::string line;
    for (size_t i = 0; i < v.size(); ++i) line += (i ? "," : "") + mg::FormatValue(v[i]);
    EXPECT_EQ(line, "\"Goblin, Jr\",12,-40,,\"7\"");
    // The double quote inside the text is dropped, as in the record.
    EXPECT_EQ(mg::FormatValue(RecordValue("a\"b")), "\"ab\"");

    std::vector<RecordValue> untouched{1};
    // Too few values, a bad number and a NUL byte are each refused, and the vector keeps its old
    // contents.
    EXPECT_EQ(mg::ParseValues("\"Goblin\",12\r\n", 5, untouched).status, Status::Damaged);
    EXPECT_EQ(mg::ParseValues("\"Goblin\",1x,3,4,5", 5, untouched).status, Status::Damaged);
    EXPECT_EQ(mg::ParseValues(std::string("\"Gob\0lin\",1,3,4,5", 17), 5, untouched).status, Status::Damaged);
    EXPECT_EQ(untouched, std::vector<RecordValue>{1});
}

TEST(RecordFiles, WriteThenReadAndMissingFile) {
    TempDir dir;
    GameRecord r = Daxon();
    ASSERT_TRUE(mg::WriteGameRecord(dir.file("gamefile"), r));
    EXPECT_EQ(Slurp(dir.file("gamefile")), DaxonFile());
    // The write left only the target, no temporary file.
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"gamefile"}));   // no temporary left

    GameRecord back;
    ASSERT_TRUE(mg::ReadGameRecord(dir.file("gamefile"), back));
    EXPECT_EQ(back, r);

    GameRecord untouched = Daxon();
    // SVgamefile was never written, so the read reports Missing and leaves the record untouched.
    RecordResult res = mg::ReadGameRecord(dir.file("SVgamefile"), untouched);
    EXPECT_EQ(res.status, Status::Missing);
    EXPECT_EQ(untouched, Daxon());
    fs::create_directory(dir.file("adir"));
    // A directory at the path also counts as Missing.
    EXPECT_EQ(mg::ReadGameRecord(dir.file("adir"), untouched).status, Status::Missing);
}

TEST(RecordFiles, FailedWriteLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string old = DaxonFile();
    Put(dir.file("gamefile"), old);
    GameRecord changed = Daxon();
    changed.counters[mg::Gold] = 500;

    {
        // Scoped, so only this write meets the full disk and the reads after it work.
        FullDisk full;
        RecordResult res = mg::WriteGameRecord(dir.file("gamefile"), changed);
        EXPECT_EQ(res.status, Status::NotWritten);
    }
    EXPECT_EQ(Slurp(dir.file("gamefile")), old);
    // The failed write left no temporary file.
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"gamefile"}));

    // A number the reader could not take back is never written.
    changed.exp = 3'000'000'000LL;
    // 3'000'000'000 is beyond 32 bits, so it is refused before anything is written.
    RecordResult res = mg::WriteGameRecord(dir.file("gamefile"), changed);
    EXPECT_EQ(res.status, Status::NotWritten);
    EXPECT_NE(res.reason.find("Exp"), std::string::npos) << res.reason;
    EXPECT_EQ(Slurp(dir.file("gamefile")), old);

    // Nor is a value of the wrong kind for its field.
    changed.exp = 120;
    changed.hp = RecordValue::Empty();
    res = mg::WriteGameRecord(dir.file("gamefile"), changed);
    EXPECT_EQ(res.status, Status::NotWritten);
    EXPECT_NE(res.reason.find("HP is empty"), std::string::npos) << res.reason;
    changed.hp = 30;
    // sex must be a text, so a number there is refused the same way.
    changed.sex = 1;
    EXPECT_EQ(mg::WriteGameRecord(dir.file("gamefile"), changed).status, Status::NotWritten);
    EXPECT_EQ(Slurp(dir.file("gamefile")), old);

    // The path is a directory, or its directory does not exist.
    fs::create_directory(dir.file("SVgamefile"));
    EXPECT_EQ(mg::WriteGameRecord(dir.file("SVgamefile"), Daxon()).status, Status::NotWritten);
    // The directory at the target is not replaced.
    EXPECT_TRUE(fs::is_directory(dir.file("SVgamefile")));
    EXPECT_EQ(mg::WriteGameRecord(dir.file("nowhere/gamefile"), Daxon()).status, Status::NotWritten);
    EXPECT_FALSE(fs::exists(dir.file("nowhere")));
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"gamefile", "SVgamefile"}));
}

// Written with the monster file: a write that fails after the record was replaced puts
// the record back (NotWritten); one whose put-back fails too says that the files were
// written in part, never that nothing changed.
TEST(RecordFiles, AWriteWithOtherFilesTellsNothingChangedFromWrittenInPart) {
    TempDir dir;
    const std::string old = DaxonFile();
    Put(dir.file("gamefile"), old);
    Put(dir.file("MFILE"), "old monster");
    GameRecord changed = Daxon();
    changed.counters[mg::Gold] = 500;
    const std::vector<tk::FileWrite> monster{{dir.file("MFILE"), "new monster"}};
    {
        testsupport::FileFaults faults;
        // The first rename has replaced the gamefile, the second, for MFILE, fails, and the
        // gamefile is put back.
        faults.failRenames = {2};
        EXPECT_EQ(mg::WriteGameRecord(dir.file("gamefile"), changed, monster).status, Status::NotWritten);
    }
    EXPECT_EQ(Slurp(dir.file("gamefile")), old);
    EXPECT_EQ(Slurp(dir.file("MFILE")), "old monster");
    {
        testsupport::FileFaults faults;
        // The third rename, which puts the gamefile back, fails too, so the new gamefile stays and
        // MFILE keeps its old bytes.
        faults.failRenames = {2, 3};
        const RecordResult res = mg::WriteGameRecord(dir.file("gamefile"), changed, monster);
        EXPECT_EQ(res.status, Status::WrittenInPart);
        EXPECT_FALSE(res);
        // A partial write is a failure that stops play.
        EXPECT_TRUE(res.stopsPlay());
    }
    EXPECT_NE(Slurp(dir.file("gamefile")), old);
    EXPECT_EQ(Slurp(dir.file("MFILE")), "old monster");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"gamefile", "MFILE"}));
}

TEST(RecordCounters, AddCappedNeverWraps) {
    struct Case {
        std::int16_t start;
        long long delta, cap;
        std::int16_t expect;
    };
    // A value already above the cap may move down but never up: 30500 + 10 with cap 30000 stays
    // 30500, while 30500 - 10 gives 30490. The low side stops at -32768.
    const Case cases[] = {
        {100, 5, 32767, 105},        {32760, 10, 32767, 32767},    {32767, 1, 32767, 32767},
        {0, 40000, 32767, 32767},    {29990, 30, 30000, 30000},    {9990, 50, 9999, 9999},
        {30500, 10, 30000, 30500},   {30500, -10, 30000, 30490},   {5, -3, 32767, 2},
        {-32760, -100, 32767, -32768}, {0, -1'000'000, 32767, -32768}, {0, 5, 100'000, 5},
    };
    for (const Case& c : cases) {
        std::int16_t v = c.start;
        EXPECT_EQ(mg::AddCapped(v, c.delta, c.cap), c.expect) << c.start << " + " << c.delta << " cap " << c.cap;
        EXPECT_EQ(v, c.expect);
    }
    std::int16_t kills = 32767;
    // With no cap given, a value at the 16-bit top still stays there.
    mg::AddCapped(kills, 1);
    EXPECT_EQ(kills, 32767);

    // Empty holds as 0, and numbers outside 16 bits are clamped to its ends.
    EXPECT_EQ(mg::Hold16(RecordValue()), 0);
    EXPECT_EQ(mg::Hold16(RecordValue(-4)), -4);
    EXPECT_EQ(mg::Hold16(RecordValue(40000)), 32767);
    EXPECT_EQ(mg::Hold16(RecordValue(-40000)), -32768);
}

// Sums stored into the loosely typed numbers stop at what the record can store,
// whatever the two numbers (a monster file's text can stand for far more).
TEST(RecordCounters, HeldSumStopsAtTheRecordsLimits) {
    constexpr long long kMax = 2147483647, kMin = -2147483648LL, kHuge = std::numeric_limits<long long>::max();
    const struct {
        long long a, b, sum;
    } cases[] = {
        {40, 7, 47},           {kMax - 47, 47, kMax}, {kMax, 1, kMax},  {2147483600, 1000, kMax},
        {5, -3, 2},            {kMin, -1, kMin},      {kMin + 4, -4, kMin}, {kHuge, kHuge, kMax},
        {-kHuge, -kHuge, kMin}, {kMin, kHuge, kMax},  {kMax, -kHuge, kMin}, {kMax, kMin, -1},
    };
    // kMax + kMin gives -1 with no clamping; only a sum past either 32-bit end is clamped.
    for (const auto& c : cases) EXPECT_EQ(mg::HeldSum(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(mg::Held32(5'000'000'000LL), kMax);
    EXPECT_EQ(mg::Held32(-5'000'000'000LL), kMin);
    EXPECT_EQ(mg::Held32(-12), -12);
}

// The helpers the game's handlers use, in the window.
struct RecordInWindow : ::testing::Test {
    TempDir dir;
    hl::HeadlessPlatform platform{dir.path};
    mg::Game g{platform};

    size_t mediaBefore = 0;

    void SetUp() override {
        g.lblWORDS.setCaption("before");
        // The media count at set-up lets expectQuiet tell that no sound played.
        mediaBefore = platform.media.size();
    }
    void expectRefused(const std::string& sentence) {
        EXPECT_EQ(g.lblWORDS.caption(), sentence);
        // A refusal plays badmove3.wav on MM1 beside its sentence.
        EXPECT_EQ(platform.lastFile("MM1"), "badmove3.wav");
    }
    void expectQuiet() {
        EXPECT_EQ(g.lblWORDS.caption(), "before");
        EXPECT_EQ(platform.media.size(), mediaBefore);
    }
};

TEST_F(RecordInWindow, ReadThenRewriteChangesOnlyWhatItChanges) {
    Put(dir.file("gamefile"), DaxonFile());
    EXPECT_TRUE(mg::ReadThenRewrite(g, [](GameRecord& r) { mg::AddCapped(r.counters[mg::Gold], 30, 30000); }));
    std::string expect = WithLine(12, "50");
    EXPECT_EQ(Slurp(dir.file("gamefile")), expect);

    // A change that decides there is nothing to write leaves the file alone.
    EXPECT_TRUE(mg::ReadThenRewrite(g, [](GameRecord& r) {
        r.counters[mg::Gold] = 1;
        return false;
    }));
    EXPECT_EQ(Slurp(dir.file("gamefile")), expect);
    expectQuiet();
}

TEST_F(RecordInWindow, MissingOrDamagedGameFileIsRefused) {
    bool called = false;
    // With no game file the change is never called and no file is created.
    EXPECT_FALSE(mg::ReadThenRewrite(g, [&](GameRecord&) { called = true; }));
    expectRefused("The game file is missing, so nothing was done.");
    EXPECT_TRUE(dir.entries().empty());

    const std::string damaged = WithLine(50, "\"oops\"");
    Put(dir.file("gamefile"), damaged);
    EXPECT_FALSE(mg::ReadThenRewrite(g, [&](GameRecord&) { called = true; }));
    expectRefused("The game file is damaged, so nothing was done.");
    EXPECT_FALSE(called);
    // The damaged file is kept as it was.
    EXPECT_EQ(Slurp(dir.file("gamefile")), damaged);
}

TEST_F(RecordInWindow, FailedRewriteIsRefusedAndTheFileKept) {
    Put(dir.file("gamefile"), DaxonFile());
    {
        FullDisk full;
        EXPECT_FALSE(mg::ReadThenRewrite(g, [](GameRecord& r) { r.counters[mg::Gold] = 999; }));
    }
    expectRefused("The game file could not be written, so nothing was changed.");
    // The file keeps its old bytes after the failed rewrite.
    EXPECT_EQ(Slurp(dir.file("gamefile")), DaxonFile());
}

TEST_F(RecordInWindow, SavedGameHasItsOwnWords) {
    GameRecord r = Daxon();
    // The save file has refusal sentences of its own.
    EXPECT_FALSE(mg::ReadRecordOrRefuse(g, r, mg::kSaveFile));
    expectRefused("There is no saved game to load.");
    EXPECT_EQ(r, Daxon());

    // Only two values: a damaged save.
    Put(dir.file("SVgamefile"), "\"Daxon\",\"TI\"\r\n");
    EXPECT_FALSE(mg::ReadRecordOrRefuse(g, r, mg::kSaveFile));
    expectRefused("The saved game is damaged and cannot be loaded.");

    fs::remove(dir.file("SVgamefile"));
    // A directory at the save path makes the save fail.
    fs::create_directory(dir.file("SVgamefile"));
    EXPECT_FALSE(mg::WriteRecordOrRefuse(g, r, mg::kSaveFile));
    expectRefused("The game could not be saved, so the old saved game was kept.");

    ASSERT_TRUE(mg::WriteRecordOrRefuse(g, r, mg::kGameFile));
    GameRecord back;
    // Read with no file named, the helper gives back the record just written to the game file.
    ASSERT_TRUE(mg::ReadRecordOrRefuse(g, back));
    EXPECT_EQ(back, r);
}

}  // namespace
