// A game in the headless backend, on a fresh program directory of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/headless/headless.h"
#include "game/game.h"
#include "game/record.h"
#include "shell/shell.h"

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The file name (without its directory) of the picture a control was last given.
inline std::string PictureFile(const tk::Control& c) {
    return std::filesystem::path(c.picturePath()).filename().string();
}

// The program started anew on a directory: the window built and its events bound.
struct Program {
    explicit Program(const std::string& dir) : platform(dir), g(platform) {
        mg::Form_Load(g);
        mg::BindEvents(g);
    }
    hl::HeadlessPlatform platform;
    mg::Game g;
};

class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    // Ticks the trait boxes, names the character and clicks "Finshed New".
    void NewGame(const std::string& name = "Daxon", bool girl = false, int first = 4, int second = 1);
    mg::GameRecord Record(const std::string& file = "gamefile") const;
    void WriteRecord(const mg::GameRecord& r, const std::string& file = "gamefile") const;
    // Stands the player in a room and facing, with the room's own view codes in the
    // registers as a step leaves them (no darkness).
    void Place(int room, const std::string& facing);
    bool Click(const std::string& name, int index = -1) { return hl::Click(g.form, name, index); }
    std::string Sound() const { return platform.lastFile("MM1"); }

    TempDir dir;
    hl::HeadlessPlatform platform;
    mg::Game g;
};

}  // namespace testsupport
