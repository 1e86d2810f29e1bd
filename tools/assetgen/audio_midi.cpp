/*
 * Turns a small text score language into a type 1 standard MIDI file. Score's writers (line, pad,
 * arpeggio, bass, comp, drums) parse note strings, chord symbols and grids, then add notes to the
 * Track of the part index that part() returned. Track keeps meta and control events apart from
 * notes. Its encode() clips each note against the track end and against the next note on the same
 * key, orders everything, and writes delta times. Score::encode() puts a tempo and meter track in
 * front, and EncodeFile() joins all tracks under one header.
 */
#include "audio_midi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace assetgen::midi {

namespace {

// MIDI variable-length quantity: 7 bits per byte, most significant group first, high bit set on
// every byte but the last. For 200 the buffer gets 0x48, then 0x81, and the output is 0x81 0x48.
// Five bytes cover all 32 bits.
void PutVarLen(std::string& out, uint32_t v) {
    char buf[5];
    int n = 0;
    buf[n++] = static_cast<char>(v & 0x7F);
    while (v >>= 7) buf[n++] = static_cast<char>(0x80 | (v & 0x7F));
    while (n--) out.push_back(buf[n]);
}

// Writes the low `bytes` bytes of v, most significant first, as the chunk headers need.
void PutBE(std::string& out, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Each value keeps only its low 8 bits, so callers may pass wider ints such as the shifted tempo.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s.push_back(static_cast<char>(v & 0xFF));
    return s;
}

std::vector<std::string> Split(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    std::string tok;
    while (in >> tok) out.push_back(tok);
    return out;
}

// Pitch class 0..11 even for negative input: -1 gives 11, where plain % would give -1.
int Mod12(int v) { return ((v % 12) + 12) % 12; }

}  // namespace

// ------------------------------------------------------------------ tracks and files

void Track::tempo(int tick, double bpm) {
    // Tempo meta holds microseconds per quarter note in three bytes: 120 bpm gives 500000, written
    // 0x07 0xA1 0x20.
    uint32_t us = static_cast<uint32_t>(std::lround(60000000.0 / bpm));
    // Order 0 puts meta events ahead of controls and notes that share their tick.
    events_.push_back({tick, 0, Bytes({0xFF, 0x51, 0x03, int(us >> 16), int(us >> 8), int(us)})});
}

// Stores the denominator as a power of two (4 gives 2). A value that is not a power of two is
// rounded up to the next one.
void Track::timeSignature(int tick, int num, int denom) {
    int pow2 = 0;
    while ((1 << pow2) < denom) ++pow2;
    // 24 MIDI clocks per metronome click and 8 thirty-second notes per quarter.
    events_.push_back({tick, 0, Bytes({0xFF, 0x58, 0x04, num, pow2, 24, 8})});
}

// Order 1: programs and controllers sort after meta events but before any note at the same tick.
void Track::program(int tick, int ch, int prog) { events_.push_back({tick, 1, Bytes({0xC0 | ch, prog})}); }

void Track::control(int tick, int ch, int cc, int value) {
    events_.push_back({tick, 1, Bytes({0xB0 | ch, cc, value})});
}

// Velocity is clamped to at least 1, because a note-on with velocity 0 counts as a note-off. Notes
// wait in notes_ until encode, where their releases are worked out.
void Track::note(int tick, int ch, int key, int vel, int dur) {
    if (key < 0 || key > 127) throw std::runtime_error("note out of range in " + name_);
    notes_.push_back({tick, ch, key, std::clamp(vel, 1, 127), dur});
}

// Builds the whole chunk from copies, so the Track is unchanged and may be encoded more than once.
std::string Track::encode(int endTick) const {
    std::vector<Ev> evs;
    std::string nameMeta = Bytes({0xFF, 0x03});
    PutVarLen(nameMeta, static_cast<uint32_t>(name_.size()));
    evs.push_back({0, 0, nameMeta + name_});
    for (const Ev& e : events_) evs.push_back(e);

    // A repeated key is released before it sounds again, and nothing outlasts the end.
    std::vector<Note> notes = notes_;
    // Grouping by channel and key, then time, puts each note next to the following note on the
    // same key.
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        if (a.ch != b.ch) return a.ch < b.ch;
        if (a.key != b.key) return a.key < b.key;
        return a.tick < b.tick;
    });
    for (size_t i = 0; i < notes.size(); ++i) {
        Note& n = notes[i];
        // Example: a key at tick 0 lasting 480 and the same key again at 240 gives the first an
        // end of 240. A note starting at or after endTick ends up with end <= tick and is dropped.
        int end = std::min(n.tick + n.dur, endTick);
        if (i + 1 < notes.size() && notes[i + 1].ch == n.ch && notes[i + 1].key == n.key)
            end = std::min(end, notes[i + 1].tick);
        if (n.tick < 0 || end <= n.tick) continue;
        // Order 3 for note-on and 2 for note-off: at a shared tick the old note is released before
        // the same key is struck again.
        evs.push_back({n.tick, 3, Bytes({0x90 | n.ch, n.key, n.vel})});
        evs.push_back({end, 2, Bytes({0x80 | n.ch, n.key, 64})});
    }
    // A stable sort keeps the insertion order among events with equal tick and order.
    std::stable_sort(evs.begin(), evs.end(), [](const Ev& a, const Ev& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        return a.order < b.order;
    });

    std::string body;
    int now = 0;
    for (const Ev& e : evs) {
        // Only tempo, meter, program and controller events can get here, since note ends were
        // clipped to endTick above.
        if (e.tick > endTick) throw std::runtime_error("event after the end in " + name_);
        PutVarLen(body, static_cast<uint32_t>(e.tick - now));
        body += e.bytes;
        now = e.tick;
    }
    // The end-of-track meta comes exactly at endTick, so every track has the same length.
    PutVarLen(body, static_cast<uint32_t>(endTick - now));
    body += Bytes({0xFF, 0x2F, 0x00});

    std::string out = "MTrk";
    PutBE(out, static_cast<uint32_t>(body.size()), 4);
    return out + body;
}

// Header: length 6, format 1 (simultaneous tracks), track count, and kPpq ticks per quarter as the
// time division.
std::string EncodeFile(const std::vector<Track>& tracks, int endTick) {
    std::string out = "MThd";
    PutBE(out, 6, 4);
    PutBE(out, 1, 2);
    PutBE(out, static_cast<uint32_t>(tracks.size()), 2);
    PutBE(out, kPpq, 2);
    for (const Track& t : tracks) out += t.encode(endTick);
    return out;
}

// ------------------------------------------------------------------ pitches and chords

namespace {
// Only uppercase letters are accepted. Anything else throws.
int PitchClass(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
    }
    throw std::runtime_error(std::string("bad note letter ") + letter);
}
}  // namespace

// Accidentals add up and are not wrapped: "C4" is 12*5+0 = 60, "Cb4" is 59, "B#3" is 60. atoi
// reads the octave and gives 0 for non-digits.
int Pitch(const std::string& name) {
    if (name.empty()) throw std::runtime_error("empty pitch");
    int pc = PitchClass(name[0]);
    size_t i = 1;
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) pc += name[i++] == '#' ? 1 : -1;
    if (i >= name.size()) throw std::runtime_error("pitch without octave: " + name);
    int octave = std::atoi(name.c_str() + i);
    return 12 * (octave + 1) + pc;
}

// Only the letter and accidentals of the bass after '/' are read. "C/E" gives root 0 and bass 4.
Chord ParseChord(const std::string& symbol) {
    std::string s = symbol;
    std::string bassName;
    if (auto slash = s.find('/'); slash != std::string::npos) {
        bassName = s.substr(slash + 1);
        s = s.substr(0, slash);
    }
    auto rootOf = [](const std::string& n, size_t& i) {
        int pc = PitchClass(n.at(0));
        i = 1;
        while (i < n.size() && (n[i] == '#' || n[i] == 'b')) pc += n[i++] == '#' ? 1 : -1;
        return Mod12(pc);
    };
    size_t i = 0;
    Chord c;
    c.root = rootOf(s, i);
    // The quality is whatever follows the root's accidentals and must match one entry of the table
    // exactly.
    std::string q = s.substr(i);
    std::vector<int> iv;
    if (q.empty()) iv = {0, 4, 7};
    else if (q == "m") iv = {0, 3, 7};
    else if (q == "7") iv = {0, 4, 7, 10};
    else if (q == "m7") iv = {0, 3, 7, 10};
    else if (q == "maj7") iv = {0, 4, 7, 11};
    else if (q == "m6") iv = {0, 3, 7, 9};
    else if (q == "dim") iv = {0, 3, 6};
    else if (q == "dim7") iv = {0, 3, 6, 9};
    else if (q == "sus4") iv = {0, 5, 7};
    else if (q == "sus2") iv = {0, 2, 7};
    else if (q == "add9") iv = {0, 4, 7, 2};
    else if (q == "5") iv = {0, 7};
    else throw std::runtime_error("unknown chord " + symbol);
    // Tones are reduced to pitch classes in table order, so add9 keeps its ninth (root+2) last and
    // the fifth stays at index 2.
    for (int v : iv) c.tones.push_back(Mod12(c.root + v));
    size_t j = 0;
    c.bass = bassName.empty() ? c.root : rootOf(bassName, j);
    return c;
}

// ------------------------------------------------------------------ the score

Score::Score(std::string title, double bpm, int beatsPerBar, int bars, double master)
    : title_(std::move(title)), bpm_(bpm), master_(master), beats_(beatsPerBar), bars_(bars), barTicks_(beatsPerBar * kPpq) {}

// The returned index selects this part's entry in tracks_, channel_ and lastVoicing_. These
// vectors grow together and are indexed by the same number.
int Score::part(const std::string& name, int ch, int program, int volume, int pan, int reverb, int chorus) {
    Track t(name);
    // Controller 121 comes first, so the reset cannot undo the settings that follow at the same
    // tick.
    t.control(0, ch, 121, 0);  // all controllers to their defaults
    t.program(0, ch, program);
    // Controller 7 (volume) is scaled by master and clamped into 0..127. Controllers 11, 10, 91
    // and 93 set expression, pan, reverb send and chorus send.
    t.control(0, ch, 7, std::clamp(static_cast<int>(std::lround(volume * master_)), 0, 127));
    t.control(0, ch, 11, 127);
    t.control(0, ch, 10, pan);
    t.control(0, ch, 91, reverb);
    t.control(0, ch, 93, chorus);
    tracks_.push_back(std::move(t));
    channel_.push_back(ch);
    lastVoicing_.emplace_back();
    return static_cast<int>(tracks_.size()) - 1;
}

// Linear congruential step with unsigned wraparound. It adds an offset of -3..+3. All parts share
// one state, so the offsets depend on the order of every earlier call.
int Score::vary(int vel) {
    humanise_ = humanise_ * 1103515245u + 12345u;
    return vel + static_cast<int>((humanise_ >> 16) % 7) - 3;
}

namespace {
// Quarter is 480 ticks, eighth 240, sixteenth 120, triplet eighth 160. A '.' after the letter adds
// half: "q." is 720. Any later characters are ignored.
int DurationTicks(const std::string& d) {
    if (d.empty()) throw std::runtime_error("missing duration");
    int t = 0;
    switch (d[0]) {
        case 'w': t = 4 * kPpq; break;
        case 'h': t = 2 * kPpq; break;
        case 'q': t = kPpq; break;
        case 'e': t = kPpq / 2; break;
        case 's': t = kPpq / 4; break;
        case 't': t = kPpq / 3; break;
        default: throw std::runtime_error("bad duration " + d);
    }
    if (d.size() > 1 && d[1] == '.') t += t / 2;
    return t;
}
}  // namespace

int Score::line(int p, int atBar, const std::string& notes, int vel, int transpose, double legato) {
    int start = bar(atBar);
    int pos = start;
    for (std::string tok : Split(notes)) {
        if (tok == "|") {
            // Bar lines are checked against the line's own start, so a line must begin on its bar.
            if ((pos - start) % barTicks_ != 0)
                throw std::runtime_error(title_ + ": bar line off the beat after bar " +
                                         std::to_string((pos - start) / barTicks_ + atBar));
            continue;
        }
        bool accent = !tok.empty() && tok.back() == '!';
        if (accent) tok.pop_back();
        auto colon = tok.find(':');
        if (colon == std::string::npos) throw std::runtime_error("note without duration: " + tok);
        int dur = DurationTicks(tok.substr(colon + 1));
        std::string what = tok.substr(0, colon);
        if (what != "r") {
            int inBar = (pos - start) % barTicks_;
            // Downbeats get +8, other beats +3, and '!' adds 16. With vel 80, an accented downbeat
            // gives 104 before vary's -3..+3.
            int v = vel + (inBar == 0 ? 8 : inBar % kPpq == 0 ? 3 : 0) + (accent ? 16 : 0);
            size_t a = 0;
            // Using <= lets the last '+'-separated pitch be read when no '+' follows it. Every
            // pitch of a chord token starts at the same tick.
            while (a <= what.size()) {
                size_t b = what.find('+', a);
                if (b == std::string::npos) b = what.size();
                tracks_[p].note(pos, channel_[p], Pitch(what.substr(a, b - a)) + transpose, vary(v),
                                std::max(1, static_cast<int>(dur * legato)));
                a = b + 1;
            }
        }
        pos += dur;
    }
    return pos - start;
}

// Bar lines are only visual here. Each token is one bar, and commas divide it into equal parts.
std::vector<std::vector<Chord>> Score::progression(const std::string& chords) const {
    std::vector<std::vector<Chord>> bars;
    for (const std::string& tok : Split(chords)) {
        if (tok == "|") continue;
        std::vector<Chord> inBar;
        size_t a = 0;
        while (a <= tok.size()) {
            size_t b = tok.find(',', a);
            if (b == std::string::npos) b = tok.size();
            inBar.push_back(ParseChord(tok.substr(a, b - a)));
            a = b + 1;
        }
        bars.push_back(inBar);
    }
    return bars;
}

// lastVoicing_[p] carries the last chosen voicing across calls, so voice leading continues from
// one pad call to the next.
void Score::pad(int p, int atBar, const std::string& chords, int low, int high, int vel, int voices) {
    auto prog = progression(chords);
    std::vector<int>& prev = lastVoicing_[p];
    for (size_t b = 0; b < prog.size(); ++b) {
        int n = static_cast<int>(prog[b].size());
        for (int k = 0; k < n; ++k) {
            const Chord& c = prog[b][k];
            std::vector<int> pcs = c.tones;
            // Only chords of four or more tones lose index 2 (the fifth). Short chords are padded
            // with the root, and resize cuts any remaining excess.
            if (static_cast<int>(pcs.size()) > voices && pcs.size() >= 4) pcs.erase(pcs.begin() + 2);  // drop the fifth
            while (static_cast<int>(pcs.size()) < voices) pcs.push_back(c.root);
            pcs.resize(voices);
            std::vector<std::vector<int>> options;
            for (int pc : pcs) {
                std::vector<int> o;
                for (int k2 = low; k2 <= high; ++k2)
                    if (Mod12(k2) == pc) o.push_back(k2);
                if (o.empty()) throw std::runtime_error("pad range too narrow");
                options.push_back(o);
            }
            // Every voicing taking one place per tone: keep the one nearest the last.
            std::vector<int> best;
            double bestCost = 1e9;
            std::vector<size_t> idx(voices, 0);
            // Odometer search over every combination of one key per tone. The work is the product
            // of the option counts, so a wide range with many voices grows fast.
            for (;;) {
                std::vector<int> v;
                for (int i = 0; i < voices; ++i) v.push_back(options[i][idx[i]]);
                std::sort(v.begin(), v.end());
                bool distinct = std::adjacent_find(v.begin(), v.end()) == v.end();
                // A voicing needs distinct keys and a span of at most 16 semitones. Doubled roots
                // must therefore sit in different octaves.
                if (distinct && v.back() - v.front() <= 16) {
                    double cost = 0;
                    double centre = (low + high) / 2.0, mean = 0;
                    for (int x : v) mean += x;
                    mean /= voices;
                    if (prev.size() == v.size())
                        for (int i = 0; i < voices; ++i) cost += std::abs(v[i] - prev[i]);
                    cost += 0.25 * std::abs(mean - centre);
                    // The strict comparison keeps the first voicing found when costs tie.
                    if (cost < bestCost) bestCost = cost, best = v;
                }
                int i = 0;
                while (i < voices && ++idx[i] == options[i].size()) idx[i++] = 0;
                if (i == voices) break;
            }
            if (best.empty()) throw std::runtime_error(title_ + ": no voicing for a pad chord");
            prev = best;
            // A bar split into n chords gives each chord barTicks/n, and its notes last the full
            // slice.
            int t = bar(atBar + static_cast<int>(b)) + k * barTicks_ / n;
            for (int key : best) tracks_[p].note(t, channel_[p], key, vary(vel), barTicks_ / n);
        }
    }
}

void Score::arpeggio(int p, int atBar, const std::string& chords, const std::vector<int>& steps, int stepTicks,
                     int low, int vel, double legato) {
    auto prog = progression(chords);
    // Assumes stepTicks divides the bar. Its integer quotient is the number of steps per bar.
    int perBar = barTicks_ / stepTicks;
    for (size_t b = 0; b < prog.size(); ++b) {
        for (int s = 0; s < perBar; ++s) {
            int idx = steps[s % steps.size()];
            if (idx < 0) continue;
            int n = static_cast<int>(prog[b].size());
            int k = std::min(n - 1, s * n / perBar);
            const Chord& c = prog[b][k];
            // The chord's tones climbing from its root at or above `low`.
            int root = low + Mod12(c.root - low);
            std::vector<int> sorted;
            for (int pc : c.tones) sorted.push_back(root + Mod12(pc - c.root));
            std::sort(sorted.begin(), sorted.end());
            // Indices past the chord size climb by octaves: on a triad, index 4 is tone 1 plus 12.
            int key = sorted[idx % sorted.size()] + 12 * (idx / static_cast<int>(sorted.size()));
            int t = bar(atBar + static_cast<int>(b)) + s * stepTicks;
            int v = vel + (s == 0 ? 6 : 0);
            // Notes ring on, but not into the next chord.
            int chordEnd = bar(atBar + static_cast<int>(b)) + (k + 1) * barTicks_ / n;
            // Legato above 1 lets notes overlap, but each stops at the end of its chord's part of
            // the bar.
            tracks_[p].note(t, channel_[p], key, vary(v), std::min(static_cast<int>(stepTicks * legato), chordEnd - t));
        }
    }
}

void Score::bass(int p, int atBar, const std::string& chords, const std::string& rhythm, int low, int vel,
                 double legato) {
    auto prog = progression(chords);
    std::vector<std::pair<std::string, int>> pattern;
    for (const std::string& tok : Split(rhythm)) {
        auto colon = tok.find(':');
        pattern.push_back({tok.substr(0, colon), DurationTicks(tok.substr(colon + 1))});
    }
    for (size_t b = 0; b < prog.size(); ++b) {
        int pos = 0;
        for (auto& [deg, dur] : pattern) {
            int n = static_cast<int>(prog[b].size());
            // The chord is chosen by where the note starts in the bar, so a split bar changes
            // harmony mid-pattern.
            const Chord& c = prog[b][std::min(n - 1, pos * n / barTicks_)];
            int root = low + Mod12(c.root - low);
            int key = -1;
            // "R" plays the slash bass when there is one, placed at or above low.
            if (deg == "R") key = low + Mod12(c.bass - low);
            else if (deg == "8") key = root + 12;
            else if (deg == "3") key = root + Mod12(c.tones.at(1) - c.root);
            else if (deg == "5") {  // the nearer fifth: below a high root
                // With low 40 and root G at 43, the fifth 50 stays because it is within low+12 =
                // 52. With root B at 47, the fifth 54 drops to 42.
                key = root + (c.tones.size() > 2 ? Mod12(c.tones[2] - c.root) : 7);
                if (key > low + 12) key -= 12;
            }
            else if (deg == "5-") key = root + (c.tones.size() > 2 ? Mod12(c.tones[2] - c.root) : 7) - 12;
            else if (deg == "7") key = root + (c.tones.size() > 3 ? Mod12(c.tones[3] - c.root) : 10);
            else if (deg != "r") throw std::runtime_error("bad bass degree " + deg);
            if (key >= 0) {
                int v = vel + (pos == 0 ? 6 : 0);
                tracks_[p].note(bar(atBar + static_cast<int>(b)) + pos, channel_[p], key, vary(v),
                                static_cast<int>(dur * legato));
            }
            pos += dur;
        }
        // Checked after every bar, so the rhythm must total exactly one bar.
        if (pos != barTicks_) throw std::runtime_error(title_ + ": bass rhythm does not fill a bar");
    }
}

void Score::comp(int p, int atBar, const std::string& chords, const std::string& grid, int low, int vel, bool power,
                 double legato) {
    auto prog = progression(chords);
    int steps = static_cast<int>(grid.size());
    // Any grid character other than '.', 'X' or 'x' plays soft at vel-20. Notes and velocities are
    // clamped later in Track::note.
    int step = barTicks_ / steps;
    for (size_t b = 0; b < prog.size(); ++b) {
        for (int s = 0; s < steps; ++s) {
            char ch = grid[s];
            if (ch == '.') continue;
            int n = static_cast<int>(prog[b].size());
            const Chord& c = prog[b][std::min(n - 1, s * n / steps)];
            int root = low + Mod12(c.root - low);
            std::vector<int> keys;
            // Power chords ignore the chord quality and use only its root.
            if (power) keys = {root, root + 7, root + 12};
            else
                for (int pc : c.tones) keys.push_back(root + Mod12(pc - c.root));
            int v = ch == 'X' ? vel + 18 : ch == 'x' ? vel : vel - 20;
            for (int k : keys)
                tracks_[p].note(bar(atBar + static_cast<int>(b)) + s * step, channel_[p], k, vary(v),
                                static_cast<int>(step * legato));
        }
    }
}

void Score::drums(int p, int atBar, int bars, int key, const std::string& grid, int vel) {
    int steps = static_cast<int>(grid.size());
    int step = barTicks_ / steps;
    for (int b = 0; b < bars; ++b) {
        for (int s = 0; s < steps; ++s) {
            char c = grid[s];
            if (c == '.') continue;
            // Drums do not read chords. Each hit lasts half a step but at least 30 ticks.
            int v = c == 'X' ? vel + 22 : c == 'x' ? vel : vel - 25;
            tracks_[p].note(bar(atBar + b) + s * step, channel_[p], key, vary(v), std::max(step / 2, 30));
        }
    }
}

std::string Score::encode() const {
    std::vector<Track> all;
    // The conductor track is named after the piece and goes first. The time signature always has a
    // denominator of 4, matching barTicks = beats * kPpq.
    Track conductor(title_);
    conductor.tempo(0, bpm_);
    conductor.timeSignature(0, beats_, 4);
    all.push_back(conductor);
    for (const Track& t : tracks_) all.push_back(t);
    return EncodeFile(all, endTick());
}

}  // namespace assetgen::midi
