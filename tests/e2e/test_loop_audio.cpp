// Timers on the real event loop, and the two media players on SDL2_mixer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "e2e_util.h"
#include "toolkit/files.h"

namespace {

TEST(Loop, ATimerFiresOnceAfterItsIntervalWhileTheLoopSleeps) {
    sdlb::App app{MG_GAME_DIR};
    ASSERT_TRUE(app.ok());
    app.step(0);
    tk::Control& t = app.game().tmrCREATE;   // 200 ms
    std::vector<std::int64_t> fired;
    t.onTimer = [&](int) {
        fired.push_back(app.platform().nowMs());
        t.setEnabled(false);   // as every handler of the game does
    };
    // With no input the loop wakes for the timer by itself. The window's own events,
    // such as its first exposure, may wake it earlier, but only a few times.
    auto sleepUntilFired = [&](size_t times) {
        for (int wakes = 0; fired.size() < times; ++wakes) {
            ASSERT_LT(wakes, 50) << "the loop woke, but never for the timer";
            // The wait is capped only so that a timer that never fires fails the test.
            ASSERT_TRUE(app.step(1000));
        }
    };
    std::int64_t start = app.platform().nowMs();
    t.setEnabled(true);
    sleepUntilFired(1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_GE(fired[0] - start, 200);
    // Disabled by its handler, it stays silent for more than its interval after that.
    while (app.platform().nowMs() - fired[0] < 500) app.step(50);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(app.game().form.nextTimerDue(), -1);

    // Enabled again, it restarts its interval from then.
    std::int64_t again = app.platform().nowMs();
    t.setEnabled(true);
    sleepUntilFired(2);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_GE(fired[1] - again, 200);
}

struct Players : ::testing::Test {
    e2e::TempDir tmp;
    std::string dir = tmp.path;
    sdlb::App app{MG_GAME_DIR};
    void SetUp() override {
        ASSERT_TRUE(app.ok());
        ASSERT_TRUE(app.audio().open()) << "the dummy audio driver should open";
        e2e::WriteWav(dir + "/tone.wav", 2.0);
        e2e::WriteMidi(dir + "/tune.mid");
        std::ofstream(dir + "/broken.wav") << "RIFF not really";
        // What the players start repeats for ever unless a test gives a count, so
        // that nothing has ended yet when a slow machine comes to look.
        app.game().MM1.setPlayCount(0);
        app.game().MM2.setPlayCount(0);
    }
};

TEST_F(Players, APathStartsAPlayerAndTheEmptyPathStopsIt) {
    tk::Control& mm1 = app.game().MM1;
    tk::Control& mm2 = app.game().MM2;
    mm1.setFileName(dir + "/tone.wav");
    EXPECT_TRUE(app.audio().playing("MM1"));
    // Both players sound at once: music beside the effect.
    mm2.setFileName(dir + "/tune.mid");
    EXPECT_TRUE(app.audio().playing("MM2"));
    EXPECT_TRUE(app.audio().playing("MM1"));
    mm1.setFileName("");
    EXPECT_FALSE(app.audio().playing("MM1"));
    EXPECT_TRUE(app.audio().playing("MM2"));
    // A WAV on the music player replaces the music.
    mm2.setFileName(dir + "/TONE.WAV");   // names in another letter case are found
    EXPECT_TRUE(app.audio().playing("MM2"));
    mm2.setFileName("");
    EXPECT_FALSE(app.audio().playing("MM2"));
}

TEST_F(Players, MusicIsReadOnlyWhenItChanges) {
    tk::Control& mm2 = app.game().MM2;
    mm2.setFileName(dir + "/tune.mid");
    mm2.setPlayCount(100);
    mm2.setFileName(dir + "/tune.mid");
    EXPECT_EQ(app.audio().musicLoads(), 1);
    mm2.setFileName(dir + "/tone.wav");
    mm2.setFileName(dir + "/tune.mid");
    EXPECT_EQ(app.audio().musicLoads(), 2);
    EXPECT_TRUE(app.audio().playing("MM2"));
}

TEST_F(Players, WhatCannotBePlayedIsSkippedAndToldOnce) {
    tk::Control& mm1 = app.game().MM1;
    mm1.setFileName(dir + "/tone.wav");
    ::testing::internal::CaptureStderr();
    mm1.setFileName(dir + "/missing.wav");
    mm1.setFileName(dir + "/missing.wav");
    mm1.setFileName(dir + "/broken.wav");
    app.game().MM2.setFileName(dir + "/missing.mid");
    std::string err = ::testing::internal::GetCapturedStderr();
    // The new file replaces the old one even when it cannot play.
    EXPECT_FALSE(app.audio().playing("MM1"));
    EXPECT_FALSE(app.audio().playing("MM2"));
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = err.find(what); at != std::string::npos; at = err.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("missing.wav"), 1u) << err;
    EXPECT_EQ(count("broken.wav"), 1u) << err;
    EXPECT_EQ(count("missing.mid"), 1u) << err;
    // And the game goes on.
    mm1.setFileName(dir + "/tone.wav");
    EXPECT_TRUE(app.audio().playing("MM1"));
}

TEST_F(Players, AFileAndItsCountGivenInOneHandlerStartOnce) {
    // The music player is given a file and then its count in one click.
    tk::Control& box = app.game().chkLIKE(0);
    tk::Control& mm2 = app.game().MM2;
    mm2.setPlayCount(1);   // the click changes it to for ever
    box.onClick = [&](int) {
        mm2.setFileName(dir + "/tone.wav");
        mm2.setPlayCount(0);
        EXPECT_FALSE(app.audio().playing("MM2"));   // not yet: at the end of the handler
    };
    SDL_Point p = e2e::Centre(app.windowRect(box));
    e2e::ClickAt(app, p.x, p.y);
    EXPECT_TRUE(app.audio().playing("MM2"));
    EXPECT_EQ(app.audio().current("MM2"), dir + "/tone.wav");
}

// Reads raw 16-bit samples the disk driver wrote and returns the loudest.
int Loudest(const std::string& path, size_t* samples) {
    std::string bytes;
    if (!tk::ReadWholeFile(path, bytes)) return -1;
    int best = 0;
    *samples = bytes.size() / 2;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        auto v = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
        best = std::max(best, std::abs(static_cast<int>(v)));
    }
    return best;
}

TEST(Music, AMidiFileSoundsThroughTheSoundFont) {
    if (sdlb::Audio::SoundFont().empty()) GTEST_SKIP() << "no General MIDI sound font installed";
    e2e::TempDir tmp;
    const std::string& dir = tmp.path;
    std::string out = dir + "/out.raw";
    e2e::WriteMidi(dir + "/tune.mid");
    const char* was = std::getenv("SDL_AUDIODRIVER");
    std::string driver = was ? was : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    {
        sdlb::App app{MG_GAME_DIR};
        ASSERT_TRUE(app.ok());
        ASSERT_TRUE(app.audio().open());
        app.game().MM2.setFileName(dir + "/tune.mid");
        app.game().MM2.setPlayCount(1);
        EXPECT_TRUE(app.audio().playing("MM2"));
        // The whole tune is played out into the file, however slowly the machine
        // mixes it; it lasts a second and a half.
        for (int naps = 0; app.audio().playing("MM2"); ++naps) {
            ASSERT_LT(naps, 600) << "the tune played on and on";
            app.step(50);
        }
    }
    if (driver.empty()) {
        unsetenv("SDL_AUDIODRIVER");
    } else {
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    }
    unsetenv("SDL_DISKAUDIOFILE");
    size_t samples = 0;
    int loudest = Loudest(out, &samples);
    EXPECT_GT(samples, 44100u) << "less than half a second was written";
    EXPECT_GT(loudest, 1000) << "the music came out silent";
}

}  // namespace
