/*
 * Drives the character application, the start of a new game, saving and loading, and the music and
 * quit menus through the headless program. Each test checks the labels, pictures, sounds and files
 * the program writes in the test directory. Clicks on chkLIKE pick traits, cmbCREATE index 0
 * creates a game and index 1 loads the save, and mg::SaveGame writes the save after a scripted
 * answer to its question box. A load is tested in a second testsupport::Program opened on the same
 * directory, so only the files carry over. Each refusal is checked for what it leaves behind: the
 * mode stays CREATE, badmove3.wav plays and no game file appears.
 */
#include <filesystem>
#include <fstream>
#include <optional>

#include "../support/game_fixture.h"
#include "toolkit/files.h"

namespace {

using testsupport::GameFixture;

class Application : public GameFixture {};

// The six boxes form two groups, 0 to 2 and 3 to 5, and each group holds at most one check; a
// click on the checked box clears it.
TEST_F(Application, OneTraitBoxPerGroupLatestClickWins) {
    Click("chkLIKE", 0);
    Click("chkLIKE", 1);
    EXPECT_EQ(g.chkLIKE(0).value(), 0);
    EXPECT_EQ(g.chkLIKE(1).value(), 1);
    Click("chkLIKE", 3);
    Click("chkLIKE", 5);
    EXPECT_EQ(g.chkLIKE(3).value(), 0);
    EXPECT_EQ(g.chkLIKE(5).value(), 1);
    EXPECT_EQ(g.chkLIKE(1).value(), 1);   // the other group is left alone
    Click("chkLIKE", 5);                  // unchecking empties the group
    EXPECT_EQ(g.chkLIKE(3).value() + g.chkLIKE(4).value() + g.chkLIKE(5).value(), 0);
}

// One preview: the boxes clicked, the skill captions expected enabled in label order, and the
// message.
struct PreviewCase {
    std::vector<int> boxes;
    std::vector<std::string> lit;
    const char* words;
};

TEST_F(Application, PreviewLightsTheSkillsOfThePair) {
    // One box from each group lights the pair's skills. Of the single boxes, 1 alone lights
    // nothing but still shows the message, while 5 or 0 alone leave the message blank.
    const PreviewCase cases[] = {
        {{3, 1}, {"Heal", "Holy Fire", "Ironwill", "Life", "Wrath"}, "Highlighted skills will be learned from this character"},
        {{4, 2}, {"Blade", "Blunt", "Evasive", "Hit x2", "Kick", "Pierce"}, "Highlighted skills will be learned from this character"},
        {{1}, {}, "Highlighted skills will be learned from this character"},
        {{5}, {}, ""},
        {{0}, {}, ""},
    };
    for (const PreviewCase& c : cases) {
        // Boxes are cleared with setValue rather than clicks, so each row starts with none checked
        // and nothing else changes.
        for (int i = 0; i <= 5; ++i) g.chkLIKE(i).setValue(0);
        for (int b : c.boxes) Click("chkLIKE", b);
        // 199 and then 1 more makes 200 in all, after which tmrCREATE must be off.
        platform.advance(g.form, 199);
        platform.advance(g.form, 1);
        std::vector<std::string> lit;
        for (int i = 0; i <= 31; ++i) {
            if (g.lblSskill(i).enabled()) lit.push_back(g.lblSskill(i).caption());
            // All 32 labels keep this color whether lit or not; only the enabled state marks a lit
            // skill.
            EXPECT_EQ(g.lblSskill(i).foreColor(), 0x00FF00u);
        }
        EXPECT_EQ(lit, c.lit);
        EXPECT_EQ(g.lblWORDS.caption(), c.words);
        EXPECT_FALSE(g.tmrCREATE.enabled());
    }
}

TEST_F(Application, SexButtonsLoadTheFaceAndBody) {
    Click("optsex", 1);
    EXPECT_EQ(testsupport::PictureFile(g.picHEAD(0)), "fface.bmp");
    EXPECT_EQ(testsupport::PictureFile(g.picBODY(0)), "fbody.bmp");
    Click("optsex", 0);
    EXPECT_EQ(testsupport::PictureFile(g.picHEAD(0)), "mface.bmp");
}

TEST_F(Application, RefusalsPlayTheSoundAndWriteNothing) {
    // The literal "Name" is refused even with two boxes.
    Click("chkLIKE", 0);
    Click("chkLIKE", 3);
    Click("cmbCREATE", 0);
    EXPECT_EQ(Sound(), "badmove3.wav");
    EXPECT_FALSE(tk::FileExists(dir.file("gamefile")));
    EXPECT_EQ(g.lblMODE.caption(), "CREATE");
    EXPECT_TRUE(g.picCREATE.visible());
    // Any other name, but only one box.
    g.Text1.setText("name");
    // Boxes 0 and 3 are still checked, so this second click on 3 clears it and leaves only box 0.
    Click("chkLIKE", 3);
    Click("cmbCREATE", 0);
    EXPECT_EQ(Sound(), "badmove3.wav");
    EXPECT_FALSE(tk::FileExists(dir.file("gamefile")));
    EXPECT_EQ(g.lblWORDS.caption(), "Please fill out the adventurer's application, then select the CREATE key to finish.");
    // The changes made before the checks stand: the slot tags.
    EXPECT_EQ(g.lblEQ(8).tag(), "arm.bmp");
    EXPECT_EQ(g.lblEQ(10).tag(), "Mface.bmp");
}

struct TraitCase {
    int first, second;
    const char* code;
    int hp, sp, evade, locks, resist;
    const char* damageBonusLine;   // line 3 as written
    int counter, label;
};

TEST_F(Application, EveryTraitPairStartsWithItsBonus) {
    // The code's first letter comes from box 3, 4 or 5 (C, T, S) and its second from box 0, 1 or 2
    // (S, I, F); boxes 4 and 1, for example, give TI.
    const TraitCase cases[] = {
        {3, 0, "CS", 35, 20, 5, 10, 0, "0,0,0,0,1", mg::SpellcraftLevel, 18},
        {4, 0, "TS", 45, 15, 5, 10, 0, "0,0,0,0,2", mg::CombatSkillLevel, 20},
        {5, 0, "SS", 40, 15, 5, 10, 10, "0,0,0,0,1", mg::SpellcraftLevel, 18},
        {3, 1, "CI", 30, 25, 5, 15, 0, "0,0,0,0,", mg::SpellcraftLevel, 18},
        {4, 1, "TI", 30, 35, 5, 10, 8, "0,0,0,0,", mg::SpellcraftLevel, 18},
        {5, 1, "SI", 30, 25, 5, 25, 0, "0,0,0,0,", mg::ThiefSkillLevel, 19},
        {3, 2, "CF", 30, 15, 10, 10, 0, "0,0,0,0,", mg::ShieldSkillLevel, 17},
        {4, 2, "TF", 30, 15, 10, 10, 0, "0,0,0,0,1", -1, -1},
        {5, 2, "SF", 30, 15, 20, 15, 0, "0,0,0,0,", mg::ThiefSkillLevel, 19},
    };
    for (const TraitCase& c : cases) {
        // A fresh directory and program for each row, so no game file or label carries over from
        // the previous pair.
        testsupport::TempDir d;
        testsupport::Program run_game(d.path());
        mg::Game& game = run_game.g;
        game.Text1.setText("Hero");
        hl::Click(game.form, "chkLIKE", c.first);
        hl::Click(game.form, "chkLIKE", c.second);
        hl::Click(game.form, "cmbCREATE", 0);
        mg::GameRecord r;
        // A record that cannot be read fails the row here rather than at every field.
        ASSERT_TRUE(mg::ReadGameRecord(d.file("gamefile"), r)) << c.code;
        EXPECT_EQ(r.traitCode.str(), c.code);
        EXPECT_EQ(r.hp.num(), c.hp) << c.code;
        EXPECT_EQ(r.maxHp.num(), c.hp) << c.code;
        EXPECT_EQ(r.sp.num(), c.sp) << c.code;
        EXPECT_EQ(r.maxSp.num(), c.sp) << c.code;
        EXPECT_EQ(r.evadePercent.num(), c.evade) << c.code;
        EXPECT_EQ(r.locksPercent.num(), c.locks) << c.code;
        EXPECT_EQ(r.resistPercent.num(), c.resist) << c.code;
        // lblSKL shows locksPercent, e.g. 25 for SI.
        EXPECT_EQ(game.lblSKL.caption(), std::to_string(c.locks));
        std::string bytes;
        ASSERT_TRUE(tk::ReadWholeFile(d.file("gamefile"), bytes));
        size_t l3 = bytes.find("\r\n", bytes.find("\r\n") + 2) + 2;
        // Rows without a bonus expect the last field to be empty rather than 0.
        EXPECT_EQ(bytes.substr(l3, bytes.find("\r\n", l3) - l3), c.damageBonusLine) << c.code;
        EXPECT_EQ(r.counters[mg::FirstTraitBox], c.first);
        EXPECT_EQ(r.counters[mg::SecondTraitBox], c.second);
        int ones = 0;
        for (int i : {mg::SpellcraftLevel, mg::CombatSkillLevel, mg::ThiefSkillLevel, mg::ShieldSkillLevel})
            ones += r.counters[i];
        // Exactly one of the four skill counters is 1, except for TF, which raises none.
        EXPECT_EQ(ones, c.counter < 0 ? 0 : 1) << c.code;
        if (c.counter >= 0) {
            EXPECT_EQ(r.counters[c.counter], 1) << c.code;
        }
        // For TF all five labels read WUSS.
        for (int l = 16; l <= 20; ++l)
            EXPECT_EQ(game.lblABLE(l).caption(), l == c.label ? "DECENT" : "WUSS") << c.code << " " << l;
    }
}

TEST_F(Application, NewGameShowsTheForestPath) {
    // The HP 30 and SP 35 expected below match the TI row of the trait test.
    NewGame("Daxon", true, 4, 1);
    EXPECT_EQ(g.form.window().caption(), "Forest Path");
    EXPECT_EQ(g.lblROOM.caption(), "1000");
    EXPECT_EQ(g.lblDIR.caption(), "S");
    EXPECT_EQ(g.lblMODE.caption(), "NO");
    EXPECT_EQ(g.lblGOLD.caption(), "20");
    EXPECT_EQ(g.lblHP(0).caption(), "30");
    EXPECT_EQ(g.lblMP(0).caption(), "35");
    EXPECT_EQ(g.lblNAME(0).caption(), "Daxon");
    // Only the first two buttons read Punch; all eight are visible and none is enabled.
    const char* caps[8] = {"Punch", "Punch", "", "", "", "", "", ""};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(g.lblSKILL(i).caption(), caps[i]);
        EXPECT_TRUE(g.lblSKILL(i).visible());
        EXPECT_FALSE(g.lblSKILL(i).enabled());
    }
    EXPECT_TRUE(g.picMOVE.shown());
    EXPECT_TRUE(g.picSTATUS(0).shown());
    EXPECT_TRUE(g.picCHAR(0).shown());
    EXPECT_FALSE(g.picCREATE.visible());
    EXPECT_FALSE(g.picSKILLS.visible());
    EXPECT_FALSE(g.Text1.visible());
    EXPECT_FALSE(g.cmbCREATE(0).visible());
    EXPECT_TRUE(g.mnuMusic.enabled());
    // The forest sound starts on MM2 and plays once.
    EXPECT_EQ(platform.lastFile("MM2"), "birds.wav");
    EXPECT_EQ(g.MM2.playCount(), 1);
    EXPECT_EQ(Sound(), "squeak.wav");
    EXPECT_EQ(g.lblWORDS.caption().substr(0, 40), "Finally, after many days of traveling th");
    // The slot labels name the (empty) worn items, not the design's samples.
    for (int k = 8; k <= 11; ++k) EXPECT_EQ(g.lblEQ(k).caption(), "");
    EXPECT_EQ(g.lblEQ(9).tag(), "Fbody.bmp");
}

// The name is typed through the name box: what its code page cannot hold never gets
// into the box, so the record keeps the name exactly as the box shows it.
TEST_F(Application, ANameTypedWithCharactersTheRecordCannotHoldKeepsTheOthers) {
    // Focus goes to the name box so the typed text reaches it.
    g.form.setFocus(&g.Text1);
    g.Text1.setText("");
    g.form.typeText("Ab\xE6\x97\xA5\xE6\x9C\xAC" "c");   // A, b, two ideographs, c
    g.form.typeText("\xC3\xA9");                         // e-acute has a byte of its own
    EXPECT_EQ(g.Text1.text(), "Abc\xE9");
    Click("chkLIKE", 4);
    Click("chkLIKE", 1);
    platform.advance(g.form, 300);
    ASSERT_TRUE(Click("cmbCREATE", 0));
    // The record and the name label hold the same four bytes the box shows.
    EXPECT_EQ(Record().playerName.str(), "Abc\xE9");
    EXPECT_EQ(g.lblNAME(0).caption(), "Abc\xE9");
}

TEST_F(Application, NewGameThatCannotWriteItsRecordStaysOnTheApplication) {
    std::filesystem::create_directory(dir.file("gamefile"));   // cannot be replaced by a file
    g.Text1.setText("Daxon");
    Click("chkLIKE", 1);
    Click("chkLIKE", 4);
    Click("cmbCREATE", 0);
    // A write that fails is handled like a refused application: the bad sound, the message, mode
    // CREATE and the application still on screen.
    EXPECT_EQ(Sound(), "badmove3.wav");
    EXPECT_EQ(g.lblWORDS.caption(), "The game file could not be written, so nothing was changed.");
    EXPECT_EQ(g.lblMODE.caption(), "CREATE");
    EXPECT_TRUE(g.picCREATE.shown());
    EXPECT_TRUE(g.Text1.shown());
    EXPECT_TRUE(g.cmbCREATE(0).shown());
    // No music starts.
    EXPECT_EQ(platform.lastFile("MM2"), "");
}

// Each pair checks one end of a band: 0–24, 25–49, 50–74 and 75–99 each give one color, and 100
// gives a fifth.
TEST(MasteryColors, Bands) {
    const std::pair<int, tk::Color> bands[] = {{0, 255},     {24, 255},      {25, 33023},    {49, 33023},
                                               {50, 65535},  {74, 65535},    {75, 16777215}, {99, 16777215},
                                               {100, 65280}};
    for (auto [m, c] : bands) EXPECT_EQ(mg::MasteryColor(m), c) << m;
    EXPECT_STREQ(mg::SkillRankWord(0), "WUSS");
    EXPECT_STREQ(mg::SkillRankWord(4), "ASSKICKER!");
}

class SaveLoad : public GameFixture {};

TEST_F(SaveLoad, NoMeansNothingIsWritten) {
    NewGame();
    // The next question box is answered No.
    platform.answerBox(false);
    mg::SaveGame(g);
    // Exactly one box is shown: the overwrite question.
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "This will overwrite any saved game you have");
    EXPECT_EQ(platform.boxes[0].title, "Save Your Game");
    EXPECT_FALSE(tk::FileExists(dir.file("SVgamefile")));
    // The start message is left as it was.
    EXPECT_EQ(g.lblWORDS.caption().substr(0, 8), "Finally,");
}

TEST_F(SaveLoad, SaveWithAnEmptyAndACursedSlotThenLoad) {
    NewGame("Daxon", true, 4, 1);
    // A cursed helmet worn, the body slot empty; the live record does not know.
    g.lblEQ(10).setCaption("Black Crown");
    g.lblEQ(10).setTag("BlackCrown.bmp");
    g.lblEQ(10).setEnabled(false);
    // A leftover tag on the empty body slot, so the check below shows the save resetting it.
    g.lblEQ(9).setTag("stale.bmp");
    std::string before;
    ASSERT_TRUE(tk::ReadWholeFile(dir.file("gamefile"), before));
    platform.answerBox(true);
    mg::SaveGame(g);
    EXPECT_EQ(g.lblWORDS.caption(),
              "Daxon 's game is now SAVED. When you start the game next time, this file will be retrieved.");
    std::string after;
    ASSERT_TRUE(tk::ReadWholeFile(dir.file("gamefile"), after));
    EXPECT_EQ(after, before);   // saving does not touch the live record
    EXPECT_EQ(g.lblEQ(9).tag(), "Fbody.bmp");   // the empty slot got its default
    mg::GameRecord s = Record("SVgamefile");
    EXPECT_EQ(s.headPicture.str(), "BlackCrown.bmp");
    EXPECT_EQ(s.bodyPicture.str(), "Fbody.bmp");
    EXPECT_EQ(s.rightHandPicture.str(), "arm.bmp");
    EXPECT_EQ(s.leftHandPicture.str(), "rightarm.bmp");
    // The four entries follow slots 8 to 11, so the disabled slot 10 is entry 2.
    EXPECT_EQ(s.slotDisabled, (std::array<std::int16_t, 4>{0, 0, 1, 0}));

    // Load it into a fresh program.
    s.headItem = "Black Crown";
    s.counters[mg::KillCount] = 7;
    s.counters[mg::SwordMastery] = 60;
    s.counters[mg::ThiefSkillLevel] = 3;
    WriteRecord(s, "SVgamefile");
    // A second program on the same directory, as if started again; only the files carry over.
    testsupport::Program run_g2(dir.path());
    hl::HeadlessPlatform& p2 = run_g2.platform;
    mg::Game& g2 = run_g2.g;
    ASSERT_TRUE(hl::Click(g2.form, "cmbCREATE", 1));
    EXPECT_EQ(g2.lblMODE.caption(), "NO");
    EXPECT_EQ(g2.form.window().caption(), "Forest Path");
    EXPECT_EQ(g2.lblWORDS.caption(), "We now continue the tale of Daxon...");
    EXPECT_FALSE(g2.lblEQ(10).enabled());
    EXPECT_TRUE(g2.lblEQ(9).enabled());
    EXPECT_EQ(g2.lblEQ(10).caption(), "Black Crown");
    EXPECT_EQ(g2.lblEQ(10).tag(), "BlackCrown.bmp");
    // The head picture is FBlackCrown.bmp, while the slot tag stays BlackCrown.bmp.
    EXPECT_EQ(testsupport::PictureFile(g2.picHEAD(0)), "FBlackCrown.bmp");
    EXPECT_EQ(testsupport::PictureFile(g2.picBODY(0)), "Fbody.bmp");
    EXPECT_EQ(testsupport::PictureFile(g2.picWEP(0)), "arm.bmp");
    EXPECT_EQ(testsupport::PictureFile(g2.picSHIELD(0)), "rightarm.bmp");
    EXPECT_EQ(g2.mnuKills.caption(), "Kills:         7");
    EXPECT_EQ(g2.lblABLE(12).caption(), "60");
    // SwordMastery 60 falls in the 50–74 band of the MasteryColors test, so the label takes that
    // band's color.
    EXPECT_EQ(g2.lblABLE(12).foreColor(), 65535u);
    // ThiefSkillLevel 3 reads EXCELLENT on label 19, the thief label of the trait test.
    EXPECT_EQ(g2.lblABLE(19).caption(), "EXCELLENT");
    EXPECT_EQ(p2.lastFile("MM2"), "birds.wav");
    EXPECT_FALSE(g2.picSKILLS.visible());
    // Loading copies the save into the game file.
    EXPECT_EQ(Record("gamefile"), s);
}

TEST_F(SaveLoad, LoadBringsBackTimedEffectsAndPrincessPictures) {
    NewGame("Daxon", true, 4, 1);
    mg::GameRecord s = Record();
    s.counters[mg::InvisibleOn] = 1;
    s.counters[mg::InvisibleSteps] = 12;
    s.counters[mg::AttackBoostOn] = 1;
    s.counters[mg::AttackBoostSteps] = 22;
    s.counters[mg::DefenseBoostSteps] = 9;   // off: its count stays as it was shown
    s.bodyItem = "Princess Armor";
    s.bodyPicture = "PrincessArmor.bmp";
    s.headPicture = "Ffface.bmp";
    WriteRecord(s, "SVgamefile");
    testsupport::Program run_g2(dir.path());
    mg::Game& g2 = run_g2.g;
    hl::Click(g2.form, "cmbCREATE", 1);
    // Each effect with its flag on comes back with the word "Y" and its count.
    EXPECT_EQ(g2.lblIP.caption(), "Y");
    EXPECT_EQ(g2.lblIPcount.caption(), "12");
    EXPECT_EQ(g2.lblPP.caption(), "Y");
    EXPECT_EQ(g2.lblPPcount.caption(), "22");
    EXPECT_EQ(g2.lblGP.caption(), "N");
    EXPECT_EQ(g2.lblRP.caption(), "N");
    EXPECT_TRUE(g2.picINVIS.shown());
    // Femaleinvis.bmp here, not the Maleinvis.bmp of the potion test.
    EXPECT_EQ(testsupport::PictureFile(g2.picINVIS), "Femaleinvis.bmp");
    EXPECT_EQ(testsupport::PictureFile(g2.picBODY(0)), "PrincessArmor.bmp");
    EXPECT_EQ(testsupport::PictureFile(g2.picHEAD(0)), "Ffface.bmp");
    EXPECT_EQ(g2.lblEQ(9).caption(), "Princess Armor");

    // With both invisible and mouse form on, the overlay becomes invisrat.bmp, as in the potion
    // test.
    s.counters[mg::MouseFormOn] = 1;
    s.counters[mg::MouseFormSteps] = 25;
    WriteRecord(s, "SVgamefile");
    testsupport::Program run_g3(dir.path());
    mg::Game& g3 = run_g3.g;
    hl::Click(g3.form, "cmbCREATE", 1);
    EXPECT_EQ(g3.lblRPcount.caption(), "25");
    EXPECT_EQ(testsupport::PictureFile(g3.picINVIS), "invisrat.bmp");
}

TEST_F(SaveLoad, ASaveWithoutSlotPicturesLoadsTheDefaultPictures) {
    NewGame("Daxon", true, 4, 1);
    mg::GameRecord s = Record();   // a new game's record: the four slot pictures Empty
    ASSERT_TRUE(s.headPicture.isEmpty() && s.rightHandPicture.isEmpty());
    WriteRecord(s, "SVgamefile");
    testsupport::Program run_g2(dir.path());
    mg::Game& g2 = run_g2.g;
    ASSERT_TRUE(hl::Click(g2.form, "cmbCREATE", 1));
    // Each Empty picture loads as its slot's default, both in the tag and in the picture.
    EXPECT_EQ(g2.lblEQ(10).tag(), "Fface.bmp");
    EXPECT_EQ(g2.lblEQ(9).tag(), "Fbody.bmp");
    EXPECT_EQ(g2.lblEQ(8).tag(), "arm.bmp");
    EXPECT_EQ(g2.lblEQ(11).tag(), "rightarm.bmp");
    EXPECT_EQ(testsupport::PictureFile(g2.picHEAD(0)), "Fface.bmp");
    EXPECT_EQ(testsupport::PictureFile(g2.picBODY(0)), "Fbody.bmp");
    EXPECT_EQ(testsupport::PictureFile(g2.picWEP(0)), "arm.bmp");
    EXPECT_EQ(testsupport::PictureFile(g2.picSHIELD(0)), "rightarm.bmp");
}

TEST_F(SaveLoad, LoadOldRefusesABadSaveOrAGameFileThatCannotBeWritten) {
    // A good save, to be spoilt or to meet a game file that cannot be replaced.
    NewGame("Daxon", true, 4, 1);
    mg::GameRecord s = Record();
    s.counters[mg::Gold] = 777;
    WriteRecord(s, "SVgamefile");
    std::string good;
    ASSERT_TRUE(tk::ReadWholeFile(dir.file("SVgamefile"), good));
    std::string malformed = good;
    malformed.replace(malformed.find(",30,"), 4, ",thirty,");   // a word where HP stands
    std::string nul = good;
    nul.insert(nul.find("Daxon") + 4, 1, '\0');   // drawn, the name would stop at it

    struct Case {
        const char* what;
        std::optional<std::string> save;   // the bytes of "SVgamefile"; none: no file
        bool gameFileIsDir;                // "gamefile" cannot be replaced by a file
        const char* words;
    };
    // Each row is refused with its own message, and every row leaves the application as it was.
    const Case cases[] = {
        {"no save", std::nullopt, false, "There is no saved game to load."},
        {"short", std::string("\"Daxon\",\"TI\",\"Female\",30,30\r\n"), false,
         "The saved game is damaged and cannot be loaded."},
        {"malformed", malformed, false, "The saved game is damaged and cannot be loaded."},
        {"NUL byte in the name", nul, false, "The saved game is damaged and cannot be loaded."},
        {"unwritable game file", good, true, "The game file could not be written, so nothing was changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A previous row may leave gamefile as a directory or as a file, so it is removed first.
        std::filesystem::remove_all(dir.file("gamefile"));
        if (c.gameFileIsDir) std::filesystem::create_directory(dir.file("gamefile"));
        std::filesystem::remove(dir.file("SVgamefile"));
        // The temporary stream writes the bytes and closes at the end of the statement, before the
        // program starts.
        if (c.save) std::ofstream(dir.file("SVgamefile"), std::ios::binary) << *c.save;
        testsupport::Program run_g2(dir.path());
        hl::HeadlessPlatform& p = run_g2.platform;
        mg::Game& g2 = run_g2.g;
        ASSERT_TRUE(hl::Click(g2.form, "cmbCREATE", 1));
        EXPECT_EQ(g2.lblWORDS.caption(), c.words);
        // The bad sound plays on MM1, and no music plays on MM2.
        EXPECT_EQ(p.lastFile("MM1"), "badmove3.wav");
        EXPECT_EQ(p.lastFile("MM2"), "");
        EXPECT_EQ(g2.lblMODE.caption(), "CREATE");
        // The save's 777 gold never reaches the label, so no part of the save was loaded.
        EXPECT_EQ(g2.lblGOLD.caption(), "0");
        EXPECT_TRUE(g2.picSKILLS.shown());
        EXPECT_TRUE(g2.picCREATE.shown());
        EXPECT_FALSE(g2.picMOVE.visible());
        // A refused load leaves no game file behind.
        EXPECT_FALSE(tk::FileExists(dir.file("gamefile")));
        // The application is still usable.
        std::filesystem::remove_all(dir.file("gamefile"));
        g2.Text1.setText("Again");
        hl::Click(g2.form, "chkLIKE", 0);
        hl::Click(g2.form, "chkLIKE", 3);
        hl::Click(g2.form, "cmbCREATE", 0);
        // A game made after the refusal starts normally.
        EXPECT_EQ(g2.lblMODE.caption(), "NO");
    }
}

TEST_F(SaveLoad, SaveRefusesWhenTheGameFileCannotBeReadAndKeepsTheOldSave) {
    NewGame();
    platform.answerBox(true);
    mg::SaveGame(g);
    std::string save;
    ASSERT_TRUE(tk::ReadWholeFile(dir.file("SVgamefile"), save));
    // A game file that cannot be read as a record.
    std::ofstream(dir.file("gamefile"), std::ios::binary) << "\"Daxon\",oops\r\n";
    platform.answerBox(true);
    mg::SaveGame(g);
    EXPECT_EQ(g.lblWORDS.caption(), "The game file is damaged, so nothing was done.");
    EXPECT_EQ(Sound(), "badmove3.wav");
    std::string still;
    ASSERT_TRUE(tk::ReadWholeFile(dir.file("SVgamefile"), still));
    // The earlier save is kept byte for byte.
    EXPECT_EQ(still, save);
}

// One room: the music file expected when music is turned back on, and its play count.
struct MusicCase {
    int room;
    const char* file;   // "" none
    int count;
};

TEST_F(Application, MusicMenuPlaysTheMusicOfTheRoom) {
    NewGame();
    // Rooms 12 and 46 give Mapmusic, 150 cavemusic and 234 fightmusic, each with a play count of
    // 100. Room 1004 plays birds.wav once, and 1001 plays nothing.
    const MusicCase cases[] = {{12, "Mapmusic.mid", 100},   {46, "Mapmusic.mid", 100},   {150, "cavemusic.mid", 100},
                               {234, "fightmusic.mid", 100}, {1004, "birds.wav", 1},      {1001, "", 1}};
    for (const MusicCase& c : cases) {
        g.lblROOM.setCaption(std::to_string(c.room));
        // Each row turns music off, which clears MM2, and then on again.
        ASSERT_TRUE(hl::ClickMenu(g.form, "mnuMusic"));   // off
        EXPECT_FALSE(g.mnuMusic.checked());
        EXPECT_EQ(g.MM2.fileName(), "");
        // Cleared so that lastFile reflects only what turning the music on plays.
        platform.media.clear();
        ASSERT_TRUE(hl::ClickMenu(g.form, "mnuMusic"));   // on again
        EXPECT_TRUE(g.mnuMusic.checked());
        EXPECT_EQ(platform.lastFile("MM2"), c.file) << c.room;
        // The count is checked only when a file plays.
        if (*c.file) {
            EXPECT_EQ(g.MM2.playCount(), c.count) << c.room;
        }
    }
}

TEST_F(Application, MusicMenuIsDisabledUntilAGameStartsAndQuitEndsTheProgram) {
    // Before any game exists the menu click is refused, and the item stays checked.
    EXPECT_FALSE(hl::ClickMenu(g.form, "mnuMusic"));
    EXPECT_TRUE(g.mnuMusic.checked());
    // The restart item asks the program to quit, and no game file is written.
    EXPECT_TRUE(hl::ClickMenu(g.form, "mnurestart"));
    EXPECT_TRUE(platform.quitRequested);
    EXPECT_FALSE(tk::FileExists(dir.file("gamefile")));
}

}  // namespace

namespace {

// Save picture names with parent-directory parts give empty paths for both hand pictures, and the
// load still completes with mode NO.
TEST_F(SaveLoad, PictureNamesFromTheSaveStayInTheProgramDirectory) {
    NewGame();
    mg::GameRecord s = Record();
    s.rightHandPicture = "../../etc/passwd";
    s.leftHandPicture = "..";
    WriteRecord(s, "SVgamefile");
    testsupport::Program run_g2(dir.path());
    mg::Game& g2 = run_g2.g;
    ASSERT_TRUE(hl::Click(g2.form, "cmbCREATE", 1));
    EXPECT_EQ(g2.picWEP(0).picturePath(), "");
    EXPECT_EQ(g2.picSHIELD(0).picturePath(), "");
    EXPECT_EQ(g2.lblMODE.caption(), "NO");
}

}  // namespace
