// A disk that fills while the equipment screen is open: a click that cannot write its
// record leaves the screen and the files as they were, says so on the screen itself,
// and the same click works once there is room again.
#include <filesystem>
#include <set>

#include "../support/full_disk.h"
#include "../support/window_facts.h"
#include "equipment_fixture.h"
#include "toolkit/files.h"

namespace {

using mg::GameRecord;

constexpr const char* kRefusal = "The game file could not be written, so nothing was changed.";

class RefusedEquipment;

struct RefusedCase {
    const char* what;
    std::vector<std::string> carried;
    void (*change)(GameRecord&);         // the record before the screen opens, or null
    void (*arrange)(RefusedEquipment&);  // with the screen open and room on the disk, or null
    int label;                           // the label clicked, or -1 for the carried item
    const char* item;
    bool (*done)(const mg::Game&, const GameRecord&);   // what the click does with room
    const char* sound;                                  // and the sound it ends with ("marker.wav": none)
};

class RefusedEquipment : public testsupport::EquipmentFixture, public ::testing::WithParamInterface<RefusedCase> {
public:
    using GameFixture::g;
    using EquipmentFixture::ClickCarried;

    bool ClickIt(const RefusedCase& c) { return c.label >= 0 ? Click("lblEQ", c.label) : ClickCarried(c.item); }
    tk::Control& Clicked(const RefusedCase& c) { return g.lblEQ(c.label >= 0 ? c.label : RowOf(c.item)); }

    std::string FileBytes(const std::string& name) const {
        std::string bytes;
        tk::ReadWholeFile(dir.file(name), bytes);
        return bytes;
    }
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& f : std::filesystem::directory_iterator(dir.path())) names.insert(f.path().filename());
        return names;
    }
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

void HoldRedPotion(GameRecord& r) { r.leftHandItem = "Red Potion"; }
void HpAboveMaximum(GameRecord& r) { r.hp = r.maxHp.num() + 20; }

const RefusedCase kRefusedCases[] = {
    {"taking off a held Red Potion", {"Town Bulletin"}, HoldRedPotion, nullptr, 11, "",
     [](const mg::Game& g, const GameRecord& r) {
         return g.lblEQ(11).caption().empty() && r.leftHandItem.str().empty() && r.backpack[1] == "Red Potion" &&
                g.lblEQ(26).caption() == "Red Potion";
     },
     "squeak2.wav"},
    {"taking off a bow and its arrows", {"Long Bow"}, nullptr,
     [](RefusedEquipment& t) { ASSERT_TRUE(t.ClickCarried("Long Bow")); }, 8, "",
     [](const mg::Game& g, const GameRecord& r) {
         return g.lblEQ(8).caption().empty() && g.lblEQ(11).caption().empty() && r.leftHandItem.str().empty() &&
                g.lblSKILL(0).caption() == "Punch" && r.backpack[0] == "Long Bow";
     },
     "squeak2.wav"},
    {"taking off Thief Clothes while invisible", {"Thief Clothes"}, nullptr,
     [](RefusedEquipment& t) {
         ASSERT_TRUE(t.ClickCarried("Thief Clothes"));
         t.g.lblIP.setCaption("Y");
         t.g.lblIPcount.setCaption("9");
         t.g.showPicture(t.g.picINVIS, "Maleinvis.bmp");
         t.g.picINVIS.setVisible(true);
     },
     9, "",
     [](const mg::Game& g, const GameRecord& r) {
         return g.lblIP.caption() == "N" && !g.picINVIS.visible() && r.bodyItem.str().empty();
     },
     "squeak2.wav"},
    {"wearing a Katana", {"Town Bulletin", "Katana"}, nullptr, nullptr, -1, "Katana",
     [](const mg::Game& g, const GameRecord& r) {
         return g.lblEQ(8).caption() == "Katana" && r.rightHandItem.str() == "Katana" && r.backpack[1].empty() &&
                r.skillButtonNames[0] == "Slash" && g.lblSKILL(0).caption() == "Slash";
     },
     "squeak.wav"},
    {"wearing a Long Bow", {"Long Bow"}, nullptr, nullptr, -1, "Long Bow",
     [](const mg::Game& g, const GameRecord& r) {
         return g.lblEQ(11).caption() == "Quarrel of Arrows" && r.leftHandItem.str() == "Quarrel of Arrows" &&
                r.backpack[0].empty();
     },
     "squeak.wav"},
    {"wearing a cursed Blood Sword", {"Blood Sword"}, nullptr, nullptr, -1, "Blood Sword",
     [](const mg::Game& g, const GameRecord& r) {
         return !g.lblEQ(8).enabled() && r.rightHandItem.str() == "Blood Sword" &&
                g.lblWORDS.caption() == "Daxon has been cursed and cannot remove the item!";
     },
     "Badmove3.wav"},
    {"an item that cannot be worn still writes the clamps", {"Human Skull"}, HpAboveMaximum, nullptr, -1, "Human Skull",
     [](const mg::Game& g, const GameRecord& r) {
         return r.hp == r.maxHp && g.lblHP(0).caption() == r.maxHp.str() && g.lblEQ(25).caption() == "Human Skull";
     },
     "Badmove3.wav"},
    {"a paper is shown only once the record is written", {"Town Bulletin"}, HpAboveMaximum, nullptr, -1,
     "Town Bulletin",
     [](const mg::Game& g, const GameRecord& r) {
         return g.picSCREEN2.visible() && !g.picEQScreen.visible() && r.hp == r.maxHp;
     },
     "squeak.wav"},
    {"a click on the name writes the clamps", {"Town Bulletin"}, HpAboveMaximum, nullptr, 0, "",
     [](const mg::Game& g, const GameRecord& r) { return r.hp == r.maxHp && g.lblHP(0).caption() == r.maxHp.str(); },
     "marker.wav"},
};

TEST_P(RefusedEquipment, AClickThatCannotWriteChangesNothingSaysSoOnTheScreenAndWorksOnceThereIsRoom) {
    const RefusedCase& c = GetParam();
    Open(c.carried, c.change ? std::function<void(GameRecord&)>(c.change) : nullptr);
    if (c.arrange) c.arrange(*this);
    ASSERT_FALSE(HasFatalFailure());
    g.lblWORDS.setCaption("");
    const std::string record = FileBytes("gamefile");
    const std::set<std::string> files = Files();
    const auto window = testsupport::WindowFacts(g, {"lblWORDS", "lblEQWORDS"});
    {
        testsupport::FullDisk full(0);
        ASSERT_TRUE(ClickIt(c));
    }
    // The screen is as it was, with the refusal on it; the message line says it too.
    EXPECT_EQ(g.lblWORDS.caption(), kRefusal);
    EXPECT_EQ(Sound(), "badmove3.wav");
    EXPECT_TRUE(g.lblEQWORDS.shown());
    EXPECT_EQ(g.lblEQWORDS.caption(), kRefusal);
    EXPECT_EQ(testsupport::FactsDiff(window, testsupport::WindowFacts(g, {"lblWORDS", "lblEQWORDS"})), "");
    // The files are as they were.
    EXPECT_EQ(FileBytes("gamefile"), record);
    EXPECT_EQ(Files(), files);
    // The same click can be made again, and so can leaving the screen.
    EXPECT_TRUE(Clicked(c).shown() && Clicked(c).enabled());
    EXPECT_TRUE(g.lblWALK(3).shown() && g.lblWALK(3).enabled());

    MarkSound();
    ASSERT_TRUE(ClickIt(c));
    EXPECT_TRUE(c.done(g, Record()));
    EXPECT_EQ(Sound(), c.sound);
    // The refusal is gone from the sheet; only a curse takes its place.
    if (g.lblEQWORDS.shown()) {
        EXPECT_EQ(g.lblEQWORDS.caption(), "Daxon has been cursed and cannot remove the item!");
    }
}
INSTANTIATE_TEST_SUITE_P(Items, RefusedEquipment, ::testing::ValuesIn(kRefusedCases));

}  // namespace

namespace {

using UnreadableRecord = testsupport::EquipmentFixture;

// A record that cannot be read is refused on the sheet too, by the sheet's own labels
// and by EXIT, and the same clicks work once the record is whole again.
TEST_F(UnreadableRecord, IsRefusedOnTheSheet) {
    constexpr const char* kDamaged = "The game file is damaged, so nothing was done.";
    Open({"Katana"}, [](GameRecord& r) { r.leftHandItem = "Red Potion"; });
    const std::string path = dir.file("gamefile");
    std::string record;
    ASSERT_TRUE(tk::ReadWholeFile(path, record));
    ASSERT_TRUE(tk::WriteFileAtomic(path, "not a record"));
    const auto window = testsupport::WindowFacts(g, {"lblWORDS", "lblEQWORDS"});

    ASSERT_TRUE(Click("lblEQ", 11));
    EXPECT_EQ(g.lblEQWORDS.caption(), kDamaged);
    EXPECT_TRUE(g.lblEQWORDS.shown());
    EXPECT_EQ(Sound(), "badmove3.wav");
    EXPECT_EQ(testsupport::FactsDiff(window, testsupport::WindowFacts(g, {"lblWORDS", "lblEQWORDS"})), "");

    g.lblEQWORDS.setVisible(false);
    ASSERT_TRUE(Click("lblWALK", 3));   // EXIT: the screen stays, and says why
    EXPECT_TRUE(g.picEQScreen.visible());
    EXPECT_EQ(g.lblEQWORDS.caption(), kDamaged);
    EXPECT_TRUE(g.lblEQWORDS.shown());

    ASSERT_TRUE(tk::WriteFileAtomic(path, record));
    ASSERT_TRUE(Click("lblEQ", 11));
    EXPECT_FALSE(g.lblEQWORDS.shown());
    EXPECT_EQ(Record().leftHandItem.str(), "");
    EXPECT_EQ(g.lblEQ(26).caption(), "Red Potion");
    ASSERT_TRUE(Click("lblWALK", 3));
    EXPECT_FALSE(g.picEQScreen.visible());
}

}  // namespace
