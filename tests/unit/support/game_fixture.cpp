/*
 * Supplies each test's game: a fresh temporary directory that is removed with the fixture, and a
 * headless platform and game rooted in it, with the window built and events bound. Helpers then
 * create a character, read or write the record file, and place the player.
 */
#include "game_fixture.h"

#include <unistd.h>

#include <cstdlib>

#include "toolkit/text.h"
#include "place.h"

namespace testsupport {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mossgrave-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so the template needs a writable buffer.
    char* made = mkdtemp(tmpl.data());
    if (!made) throw std::runtime_error("cannot make a temporary directory");
    path_ = made;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// dir is declared before platform, so its path exists when platform is built.
GameFixture::GameFixture() : platform(dir.path()), g(platform) {
    mg::Form_Load(g);
    mg::BindEvents(g);
}

void GameFixture::NewGame(const std::string& name, bool girl, int first, int second) {
    g.Text1.setText(name);
    if (girl) Click("optsex", 1);
    Click("chkLIKE", first);
    Click("chkLIKE", second);
    platform.advance(g.form, 300);
    ASSERT_TRUE(Click("cmbCREATE", 0));
    ASSERT_EQ(g.lblMODE.caption(), "NO");
}

mg::GameRecord GameFixture::Record(const std::string& file) const {
    mg::GameRecord r;
    mg::RecordResult res = mg::ReadGameRecord(dir.file(file), r);
    EXPECT_TRUE(res) << res.reason;
    return r;
}

void GameFixture::WriteRecord(const mg::GameRecord& r, const std::string& file) const {
    mg::RecordResult res = mg::WriteGameRecord(dir.file(file), r);
    ASSERT_TRUE(res) << res.reason;
}

void GameFixture::Place(int room, const std::string& facing) { StandIn(g, room, facing); }

}  // namespace testsupport
