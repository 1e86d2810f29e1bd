// What a click costs, how fast the game starts, and what it costs when idle.
//
//   build/mg_bench [clicks]
//
// Runs the real window under SDL's offscreen driver in a scratch copy of the game
// directory, creates a character and walks a fixed route through the town and the
// caves (the dice always roll 1, so no random fight interrupts it and every lock
// opens; the bosses count as beaten), then fights a Goblin that cannot die, blow by
// blow. Prints one line per figure.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "backend/sdl/sdl_platform.h"
#include "bench_util.h"
#include "combat/combat.h"
#include "game/record.h"
#include "game/skillbuttons.h"
#include "toolkit/text.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

class OneDice : public tk::Dice {
public:
    void reseed() override {}
    int roll(int) override { return 1; }
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * (v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

double CpuMs() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000.0 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000.0;
}

// Starts the game executable on the display, lets it settle, and returns the CPU
// time it uses over the next ten seconds with no input; -1 when it cannot be run.
double IdleCpuOfTheGame() {
    const std::string exe = std::string(MG_GAME_DIR) + "/mossgrave";
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        freopen("/dev/null", "w", stderr);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    auto ticks = [pid]() -> long long {
        std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
        if (!f) return -1;
        char buf[1024];
        size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        buf[n] = 0;
        const char* p = std::strrchr(buf, ')');
        if (!p) return -1;
        long long utime = 0, stime = 0;
        // Fields after the command: state, then 10 numbers before utime and stime.
        if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lld %lld", &utime, &stime) != 2) return -1;
        return utime + stime;
    };
    sleep(2);
    long long a = ticks();
    sleep(10);
    long long b = ticks();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (a < 0 || b < 0) return -1;
    return (b - a) * 1000.0 / sysconf(_SC_CLK_TCK);
}

}  // namespace

int main(int argc, char** argv) {
    const int clicks = argc > 1 ? std::max(100, std::atoi(argv[1])) : 5000;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string dir = bench::ScratchDir("bench");

    // Start-up: the window built from its design and the first frame drawn.
    Clock::time_point t0 = Clock::now();
    auto app = std::make_unique<sdlb::App>(dir);
    if (!app->ok()) {
        std::fprintf(stderr, "mg_bench: no window could be made\n");
        return 1;
    }
    app->render();
    const double startup = Ms(Clock::now() - t0);

    OneDice one;
    app->platform().useDice(&one);
    mg::Game& g = app->game();

    // A new character; the bosses are beaten so that no boss fight stops the route.
    g.Text1.setText("Bench");
    bench::Press(*app, g.chkLIKE(4));
    bench::Press(*app, g.chkLIKE(1));
    bench::Press(*app, g.cmbCREATE(0));
    mg::GameRecord rec;
    const std::string gamefile = dir + "/gamefile";
    if (!mg::ReadGameRecord(gamefile, rec)) {
        std::fprintf(stderr, "mg_bench: the new game wrote no record\n");
        return 1;
    }
    for (int c : {mg::DragonKilled, mg::GoblinKingKilled, mg::SquasherCommanderKilled, mg::CorporalBrickboneKilled})
        rec.counters[c] = 1;
    mg::WriteGameRecord(gamefile, rec);

    // The route: mostly forward, turning now and then, from a fixed seed.
    std::mt19937 rng(1997);
    std::vector<double> latency;
    latency.reserve(static_cast<size_t>(clicks));
    int deepest = 1000, caveClicks = 0;
    for (int i = 0; i < clicks; ++i) {
        int r = static_cast<int>(rng() % 10);
        int button = r < 6 ? 0 : r < 8 ? 1 : 2;
        Clock::time_point s = Clock::now();
        bench::Press(*app, g.lblWALK(button));
        latency.push_back(Ms(Clock::now() - s));
        long long room = tk::ValInt(g.lblROOM.caption());
        if (room >= 47 && room < 1000) {
            ++caveClicks;
            if (deepest >= 1000 || room > deepest) deepest = static_cast<int>(room);
        }
    }

    // The floor: the same file read and atomically rewritten, nothing else.
    std::vector<double> floor;
    for (int i = 0; i < std::min(clicks, 2000); ++i) {
        Clock::time_point s = Clock::now();
        mg::GameRecord r;
        mg::ReadGameRecord(gamefile, r);
        mg::WriteGameRecord(gamefile, r);
        floor.push_back(Ms(Clock::now() - s));
    }

    // A fight: the player's blow (a click on the first skill button) and the monster's
    // turn (its timer's handler and the redrawn frame), round after round. Neither side
    // can fall, and with every roll 1 each blow and each bite connects.
    const std::string mfile = dir + "/MFILE";
    mg::ReadGameRecord(gamefile, rec);
    rec.hp = 2000000000;
    rec.maxHp = 2000000000;
    mg::WriteGameRecord(gamefile, rec);
    mg::MonsterRecord goblin = mg::MonsterOfNumber(2);
    goblin.hp = 2000000000;
    mg::WriteMonsterRecord(g, goblin);
    const int rounds = std::min(clicks, 1000);
    // The floors are taken in the same rounds, so that both see the same disk: the
    // blow reads both files and rewrites both; the turn reads both and rewrites the
    // game record.
    auto floorOf = [&](bool withMonster) {
        Clock::time_point s = Clock::now();
        mg::GameRecord r;
        mg::MonsterRecord m;
        mg::ReadGameRecord(gamefile, r);
        mg::ReadMonsterRecord(g, m);
        mg::WriteGameRecord(gamefile, r);
        if (withMonster) mg::WriteMonsterRecord(g, m);
        return Ms(Clock::now() - s);
    };
    std::vector<double> blow, turn, blowFloor, turnFloor;
    for (int i = 0; i < rounds; ++i) {
        g.lblMODE.setCaption("FIGHT");
        mg::RefreshSkillButtons(g);
        Clock::time_point s = Clock::now();
        bench::Press(*app, g.lblSKILL(0));
        blow.push_back(Ms(Clock::now() - s));
        g.tmrDAMAGE.setEnabled(false);
        g.tmrENEMY.setEnabled(false);
        blowFloor.push_back(floorOf(true));

        s = Clock::now();
        mg::tmrENEMY_Timer(g);
        app->render();
        turn.push_back(Ms(Clock::now() - s));
        g.tmrPLAYERHIT.setEnabled(false);
        g.tmrSTALL.setEnabled(false);
        turnFloor.push_back(floorOf(false));
    }
    const bool fought = tk::ValInt(g.lblHP(0).caption()) < 2000000000;

    // Idle: the window open, no input, for ten seconds. With a display this is the
    // real game's own process; the offscreen driver cannot sleep in its event wait and
    // polls, so its figure is only an upper bound.
    double idleCpu = -1;
    const char* idleHow = "the game itself, on the display";
    if (std::getenv("DISPLAY")) idleCpu = IdleCpuOfTheGame();
    if (idleCpu < 0) {
        idleHow = "this process, offscreen driver (polls)";
        const double cpu0 = CpuMs();
        Clock::time_point idleEnd = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < idleEnd) app->step(static_cast<int>(std::max<double>(1, Ms(idleEnd - Clock::now()))));
        idleCpu = CpuMs() - cpu0;
    }

    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    const double click50 = Percentile(latency, 0.5), click99 = Percentile(latency, 0.99);
    const double floor50 = Percentile(floor, 0.5);
    std::printf("click latency (event to redrawn frame): median %.3f ms, p99 %.3f ms over %d clicks (%d in the caves, deepest room %d)\n",
                click50, click99, clicks, caveClicks, deepest);
    std::printf("record read and atomic rewrite alone:   median %.3f ms over %zu rounds\n", floor50, floor.size());
    std::printf("click / file floor:                     %.2f\n", floor50 > 0 ? click50 / floor50 : 0.0);
    const double blow50 = Percentile(blow, 0.5), turn50 = Percentile(turn, 0.5);
    const double blowFloor50 = Percentile(blowFloor, 0.5), turnFloor50 = Percentile(turnFloor, 0.5);
    std::printf("player's blow (click to redrawn frame): median %.3f ms, p99 %.3f ms over %d rounds%s\n", blow50,
                Percentile(blow, 0.99), rounds, fought ? "" : " (the monster never hit: not a fight)");
    std::printf("its floor (both files read, rewritten): median %.3f ms\n", blowFloor50);
    std::printf("blow / its floor:                       %.2f\n", blowFloor50 > 0 ? blow50 / blowFloor50 : 0.0);
    std::printf("monster's turn (timer to redrawn frame): median %.3f ms, p99 %.3f ms\n", turn50, Percentile(turn, 0.99));
    std::printf("its floor (both read, record rewritten): median %.3f ms\n", turnFloor50);
    std::printf("turn / its floor:                       %.2f\n", turnFloor50 > 0 ? turn50 / turnFloor50 : 0.0);
    std::printf("start-up to the first drawn frame:      %.1f ms\n", startup);
    std::printf("peak resident memory:                   %.1f MB\n", ru.ru_maxrss / 1024.0);
    std::printf("CPU time idle over 10 s:                %.1f ms (%s)\n", idleCpu, idleHow);
    app.reset();
    fs::remove_all(dir);
    return 0;
}
