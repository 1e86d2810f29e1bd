// Writing standard MIDI files, and the little score language the game's music is
// written in: melodies as note strings, harmony as chord symbols, drum grids.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::midi {

constexpr int kPpq = 480;  // ticks per quarter note
constexpr int kDrums = 9;  // channel 10, the General MIDI percussion channel

// One track of a type 1 file. Events may be added in any order.
class Track {
public:
    explicit Track(std::string name) : name_(std::move(name)) {}
    void tempo(int tick, double bpm);
    void timeSignature(int tick, int num, int denom);
    void program(int tick, int ch, int prog);
    void control(int tick, int ch, int cc, int value);
    void note(int tick, int ch, int key, int vel, int dur);
    // The track chunk; every note is released by endTick, where the track ends.
    std::string encode(int endTick) const;

private:
    struct Ev {
        int tick, order;
        std::string bytes;
    };
    struct Note {
        int tick, ch, key, vel, dur;
    };
    std::string name_;
    std::vector<Ev> events_;
    std::vector<Note> notes_;
};

std::string EncodeFile(const std::vector<Track>& tracks, int endTick);

// "C4" is middle C (60); sharps '#', flats 'b'.
int Pitch(const std::string& name);

struct Chord {
    int root = 0;             // pitch class
    int bass = 0;             // pitch class of the bass note (slash chords)
    std::vector<int> tones;   // pitch classes, root first
};
// "F", "Dm", "C7", "Am7", "Fmaj7", "Bdim", "Dsus4", "E5", "C/E".
Chord ParseChord(const std::string& symbol);

// A piece being written: its meter, length, and one track per part.
class Score {
public:
    // `master` scales every part's volume, to bring whole pieces to one level.
    Score(std::string title, double bpm, int beatsPerBar, int bars, double master = 1.0);
    int bar(int n) const { return n * barTicks_; }
    int barTicks() const { return barTicks_; }
    int endTick() const { return bars_ * barTicks_; }
    double bpm() const { return bpm_; }

    // A part on a channel with its instrument and mix settings, set at tick 0 so
    // that a loop back to the start restores them.
    int part(const std::string& name, int ch, int program, int volume, int pan, int reverb = 40, int chorus = 0);

    // A line of notes from bar `atBar`: tokens "A5:q", "r:h", "C4+E4+G4:h",
    // durations w h q e s (dotted with '.', "t" an eighth-note triplet), '!' accents,
    // '|' marks a bar line and is checked. Returns the ticks written.
    int line(int p, int atBar, const std::string& notes, int vel, int transpose = 0, double legato = 0.92);

    // Chords per bar ("Dm Bb Gm A"; "Gm,C" splits a bar in halves).
    std::vector<std::vector<Chord>> progression(const std::string& chords) const;

    // Sustained chords, voice-led within [low, high].
    void pad(int p, int atBar, const std::string& chords, int low, int high, int vel, int voices = 4);
    // Broken chords: each step plays chord tone steps[i] (0 = lowest of the voicing,
    // counting up; -1 a rest) for stepTicks.
    void arpeggio(int p, int atBar, const std::string& chords, const std::vector<int>& steps, int stepTicks,
                  int low, int vel, double legato = 1.6);
    // A bass line: per bar the rhythm "R:h 5:q" with degrees R (root or slash bass),
    // 3, 5, 7, 8 (octave) and r; notes near `low`.
    void bass(int p, int atBar, const std::string& chords, const std::string& rhythm, int low, int vel,
              double legato = 0.9);
    // Chords struck on a rhythm grid for one bar (as for drums): closed chords
    // from the root at or above `low`, or power chords (root, fifth, octave).
    void comp(int p, int atBar, const std::string& chords, const std::string& grid, int low, int vel, bool power,
              double legato = 0.7);
    // A drum grid for one bar: one character per step ('X' accent, 'x' normal,
    // 'o' soft, '.' none) for General MIDI key `key`, repeated over `bars` bars.
    void drums(int p, int atBar, int bars, int key, const std::string& grid, int vel);

    std::string encode() const;

private:
    std::string title_;
    double bpm_, master_;
    int beats_, bars_, barTicks_;
    std::vector<Track> tracks_;
    std::vector<int> channel_;
    std::vector<std::vector<int>> lastVoicing_;
    uint32_t humanise_ = 12345;
    int vary(int vel);
};

}  // namespace assetgen::midi
