// What a caption costs to draw, short or a million characters long, and what a
// million-character name costs a player: the name box, "Load Old" and the clicks after.
//
//   build/caption_bench [characters]   (1,000,000 unless given)
//
// Runs the real window under SDL's offscreen driver in a scratch copy of the game
// directory. Prints one line per figure.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/headless/headless.h"
#include "backend/sdl/sdl_platform.h"
#include "bench_util.h"
#include "game/record.h"
#include "items/items.h"
#include "toolkit/text.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The median of a few timed runs, in milliseconds; at most `budget` seconds are spent.
double Median(const std::function<void()>& run, int rounds, double budget = 20) {
    std::vector<double> t;
    Clock::time_point start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        Clock::time_point s = Clock::now();
        run();
        t.push_back(Ms(Clock::now() - s));
        if (Ms(Clock::now() - start) > budget * 1000) break;
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Words of two to nine letters, as a name typed in earnest might run on.
std::string ManyWords(size_t length) {
    std::string s;
    s.reserve(length);
    for (unsigned k = 0; s.size() < length; ++k) {
        s.append(2 + (k * 7) % 8, static_cast<char>('a' + k % 26));
        s += ' ';
    }
    s.resize(length);
    return s;
}

// One label drawn alone, as the window draws it: a window of its own, the label's size,
// holding just a copy of the label, so that nothing else is timed. Milliseconds for a round of draws.
class LabelAlone {
public:
    LabelAlone(const std::string& dir, const tk::Control& model)
        : platform_(dir), form_(platform_), label_(form_.add(tk::Kind::Label, model.name(), -1, nullptr)),
          renderer_(fonts_), canvas_(sdlb::Px(model.width()), sdlb::Px(model.height())) {
        form_.window().move(0, 0, model.width(), model.height());
        label_.move(0, 0, model.width(), model.height());
        label_.setFont(model.font());
        label_.setAlignment(model.alignment());
        label_.setForeColor(model.foreColor());
        label_.setBackColor(model.backColor());
        label_.setTransparent(model.transparent());
    }
    double draw(const std::string& caption, int rounds = 100, std::vector<tk::TextSpan> shortenable = {}) {
        label_.setCaption(caption);
        label_.setShortenable(shortenable);
        return Median([&] {
            for (int i = 0; i < rounds; ++i) renderer_.draw(canvas_, form_, {});
        }, 25) / rounds;
    }

private:
    hl::HeadlessPlatform platform_;
    tk::Form form_;
    tk::Control& label_;
    sdlb::FontCache fonts_;
    sdlb::Renderer renderer_;
    sdlb::Canvas canvas_;
};

// "Load Old" of a saved game whose player has this name, then clicks that show the
// name again; the times in milliseconds.
struct Play {
    double load = 0, click = 0;
};
Play LoadAndPlay(const std::string& dir, const mg::GameRecord& saved, const std::string& name) {
    mg::GameRecord rec = saved;
    rec.playerName = name;
    mg::WriteGameRecord(dir + "/SVgamefile", rec);
    auto app = std::make_unique<sdlb::App>(dir);
    app->render();
    mg::Game& g = app->game();
    Play p;
    Clock::time_point s = Clock::now();
    bench::Press(*app, g.cmbCREATE(1));
    p.load = Ms(Clock::now() - s);
    // Turning left four times comes back to the same place; each click redraws the window.
    p.click = Median([&] { bench::Press(*app, g.lblWALK(1)); }, 40);
    return p;
}

// "Load Old" of this save, then the DROP list opened and closed again; the median
// time of an opening in milliseconds.
double DropListOpened(const std::string& dir, const mg::GameRecord& saved) {
    mg::WriteGameRecord(dir + "/SVgamefile", saved);
    auto app = std::make_unique<sdlb::App>(dir);
    app->render();
    mg::Game& g = app->game();
    bench::Press(*app, g.cmbCREATE(1));
    std::vector<double> t;
    for (int i = 0; i < 15; ++i) {
        Clock::time_point s = Clock::now();
        bench::Press(*app, g.lblWALK(8));   // DROP
        t.push_back(Ms(Clock::now() - s));
        if (!g.lstBUY.visible()) std::fprintf(stderr, "caption_bench: the DROP list did not open\n");
        bench::Press(*app, g.lblWALK(8));   // EXIT
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const size_t kLong = argc > 1 ? static_cast<size_t>(std::max(1, std::atoi(argv[1]))) : 1'000'000;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string dir = bench::ScratchDir("caption-bench");
    auto app = std::make_unique<sdlb::App>(dir);
    if (!app->ok()) {
        std::fprintf(stderr, "caption_bench: no window could be made\n");
        return 1;
    }
    mg::Game& g = app->game();

    // Labels: the message line (many lines, left) and the status name (one line, centred).
    // Soft hyphens are the one character the fonts draw with no width: a run of them,
    // alone or between two words, against a word of as many letters.
    const std::string word(kLong, 'M'), words = ManyWords(kLong);
    const std::string shy(kLong, '\xAD'), shyInWords = "Ann" + shy + " Lee";
    for (const tk::Control* model : {&g.lblWORDS, &g.lblNAME(0)}) {
        LabelAlone label(dir, *model);
        const double none = label.draw(""), shortMs = label.draw("Zed, you are getting tired.") - none;
        const double wordMs = label.draw(word) - none, wordsMs = label.draw(words) - none;
        const double fullMs = label.draw(ManyWords(400)) - none;
        const double shyMs = label.draw(shy, 5) - none, shyInWordsMs = label.draw(shyInWords, 5) - none;
        const char* name = model->name().c_str();
        std::printf("%-8s short caption:                 %9.4f ms\n", name, shortMs);
        std::printf("%-8s 400 characters in words:       %9.4f ms\n", name, fullMs);
        std::printf("%-8s %7zu characters, one word:  %9.4f ms (%.1f times the short one)\n", name, kLong, wordMs,
                    wordMs / shortMs);
        std::printf("%-8s %7zu characters in words:   %9.4f ms (%.1f times the short one)\n", name, kLong, wordsMs,
                    wordsMs / shortMs);
        std::printf("%-8s %7zu soft hyphens:          %9.4f ms (%.1f times the one word)\n", name, kLong, shyMs,
                    shyMs / wordMs);
        std::printf("%-8s \"Ann\", %7zu soft hyphens, \" Lee\": %9.4f ms (%.1f times the one word)\n", name, kLong,
                    shyInWordsMs, shyInWordsMs / wordMs);
    }

    // The equipment screen's one line: the name gives way. The curse sentence fits once
    // the name is short enough; a monster's long hit is too long with the name in any form.
    {
        LabelAlone line(dir, g.lblEQWORDS);
        const double none = line.draw("");
        const std::string bart = "Bartholomew Quickfingers-Longshanks";
        const std::string firstOfTwo = word + " X", secondOfTwo = "X " + word;
        struct Sentence {
            const char* what;
            std::string before, after;
        };
        const Sentence sentences[] = {
            {"curse", "", " has been cursed and cannot remove the item!"},
            {"blizzard", "Corporal Brickbone summons a blizzard and freezes ", " for 12 points of damage!"},
        };
        for (const Sentence& s : sentences) {
            auto draw = [&](const std::string& name, int rounds) {
                const std::vector<tk::TextSpan> spans{{s.before.size(), name.size()}};
                return line.draw(s.before + name + s.after, rounds, spans) - none;
            };
            const double shortMs = draw("Zed", 100), longMs = draw(bart, 100);
            std::printf("lblEQWORDS %-8s name \"Zed\":                     %9.4f ms\n", s.what, shortMs);
            std::printf("lblEQWORDS %-8s name of 35 letters:             %9.4f ms\n", s.what, longMs);
            // "Ann-shy-Lee" is "Ann", the soft hyphens and " Lee".
            const std::pair<const char*, const std::string*> huge[] = {
                {"the only word", &word}, {"first of two", &firstOfTwo}, {"second of two", &secondOfTwo},
                {"in words", &words},     {"soft hyphens", &shy},        {"Ann-shy-Lee", &shyInWords}};
            for (const auto& [how, name] : huge) {
                const double ms = draw(*name, 5);
                std::printf("lblEQWORDS %-8s %7zu chars, %-16s %9.4f ms (%.1f times the 35)\n", s.what, kLong,
                            (std::string(how) + ":").c_str(), ms, ms / longMs);
            }
        }
    }

    // Finding the name in that line when a monster's name runs on from it: the name is a
    // word of its own only after the claws, against a monster of the same length that
    // holds no part of it. Milliseconds for one search.
    {
        const std::string name(kLong, 'a');
        const std::string other(kLong + 1, 'c'), runsOn = name + "b";
        auto search = [&](const std::string& monster) {
            const std::string hit = monster + " claws " + name + " for 5 points of damage!";
            return Median([&] {
                if (mg::PlayerNameSpans(hit, name).size() != 1) std::fprintf(stderr, "caption_bench: name missed\n");
            }, 15);
        };
        const double otherMs = search(other), runsOnMs = search(runsOn);
        std::printf("lblEQWORDS claws    %7zu letters, name sought:   %9.4f ms (monster of as many \"c\")\n", kLong,
                    otherMs);
        std::printf("lblEQWORDS claws    %7zu letters, name sought:   %9.4f ms (monster the name + \"b\", %.1f times)\n",
                    kLong, runsOnMs, runsOnMs / otherMs);
    }

    // The name box, its caret at the end (where typing leaves it) and at the start.
    g.form.setFocus(&g.Text1);
    g.Text1.setText("Zed");
    g.Text1.setCaret(3);
    const double boxShort = Median([&] { app->render(); }, 60);
    std::printf("Text1 \"Zed\", the whole window redrawn:  %9.3f ms\n", boxShort);
    for (const auto& [what, text] : {std::pair<const char*, const std::string*>{"characters in words", &words},
                                     {"soft hyphens", &shy},
                                     {"soft hyphens in \"Ann..Lee\"", &shyInWords}}) {
        g.Text1.setText(*text);
        g.Text1.setCaret(static_cast<int>(text->size()));
        const double boxEnd = Median([&] { app->render(); }, 60);
        g.Text1.setCaret(0);
        const double boxStart = Median([&] { app->render(); }, 60);
        std::printf("Text1 %7zu %s, caret at end / at 0: %9.3f ms / %.3f ms\n", kLong, what, boxEnd, boxStart);
    }

    // A saved game, made by the game itself.
    g.Text1.setText("Bench");
    bench::Press(*app, g.chkLIKE(4));
    bench::Press(*app, g.chkLIKE(1));
    bench::Press(*app, g.cmbCREATE(0));
    mg::GameRecord saved;
    if (!mg::ReadGameRecord(dir + "/gamefile", saved)) {
        std::fprintf(stderr, "caption_bench: the new game wrote no record\n");
        return 1;
    }
    app.reset();
    const Play plain = LoadAndPlay(dir, saved, "Zed");
    std::printf("\"Load Old\", name \"Zed\":                      %9.3f ms, then %.3f ms a click\n", plain.load, plain.click);
    for (const auto& [what, name] : {std::pair<const char*, const std::string*>{"one word", &word},
                                     {"in words", &words},
                                     {"soft hyphens", &shy},
                                     {"soft hyphens in \"Ann..Lee\"", &shyInWords}}) {
        const Play huge = LoadAndPlay(dir, saved, *name);
        std::printf("\"Load Old\", name of %7zu characters, %s: %9.3f ms, then %.3f ms a click\n", kLong, what,
                    huge.load, huge.click);
    }

    // The DROP list opened with an item of a million letters in the backpack, against
    // one of the game's own items.
    for (const std::string& item : {std::string("Town Bulletin"), std::string(kLong, 'W')}) {
        mg::GameRecord rec = saved;
        rec.backpack[4] = item;
        const double ms = DropListOpened(dir, rec);
        std::printf("DROP list opened, an item of %7zu letters: %9.3f ms\n", item.size(), ms);
    }
    fs::remove_all(dir);
    return 0;
}
