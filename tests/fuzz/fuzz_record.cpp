// Feeds arbitrary bytes to the game record reader and to the value-line reader.
// Whatever they take must write out, read back the same (less the double quotes a
// text cannot carry), and write out to the very same bytes again; whatever the record
// reader refuses, it must say why.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/record.h"

namespace {

void DropQuotes(std::string& s) { std::erase(s, '"'); }

void DropQuotes(mg::RecordValue& v) {
    if (!v.isText()) return;
    std::string s = v.str();
    DropQuotes(s);
    v = mg::RecordValue(s);
}

// The record as the writer stores it: no double quote in any text.
mg::GameRecord Storable(mg::GameRecord r) {
    for (mg::RecordValue* v : {&r.playerName, &r.traitCode, &r.sex, &r.rightHandItem, &r.bodyItem, &r.leftHandItem,
                               &r.headItem, &r.headPicture, &r.bodyPicture, &r.rightHandPicture, &r.leftHandPicture})
        DropQuotes(*v);
    for (std::string& s : r.skillButtonNames) DropQuotes(s);
    for (std::string& s : r.backpack) DropQuotes(s);
    return r;
}

// A line of loosely typed values (the monster file's kind) must do the same.
void CheckValueLine(std::string_view bytes) {
    std::vector<mg::RecordValue> values;
    if (!mg::ParseValues(bytes, 12, values)) return;
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) line += (i ? "," : "") + mg::FormatValue(values[i]);
    line += "\r\n";
    std::vector<mg::RecordValue> back;
    if (!mg::ParseValues(line, 12, back)) std::abort();
    for (mg::RecordValue& v : values) DropQuotes(v);
    if (back != values) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckValueLine(bytes);
    mg::GameRecord rec;
    mg::RecordResult read = mg::ParseGameRecord(bytes, rec);
    if (!read) {
        if (read.reason.empty() || read.status != mg::RecordResult::Status::Damaged) std::abort();
        return 0;
    }
    std::string once;
    if (!mg::FormatGameRecord(rec, once)) std::abort();
    mg::GameRecord back;
    if (!mg::ParseGameRecord(once, back)) std::abort();
    if (!(back == Storable(rec))) std::abort();
    std::string twice;
    if (!mg::FormatGameRecord(back, twice) || twice != once) std::abort();
    return 0;
}
