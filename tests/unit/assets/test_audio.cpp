// The sounds and music the build writes beside the executable: every name the
// game plays exists (found as the game finds it, without regard to case), every
// WAV is clean 16-bit PCM at a common loudness, and every MIDI file is well formed,
// at least a minute long and safe to loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "toolkit/files.h"

namespace {

// Names keep the mixed capitals the game uses; Load finds them through tk::ResolveInDir.
const char* const kEffects[] = {
    "squeak.wav",      "squeak2.wav",     "badmove3.wav",    "Badmove.wav",    "Badmove2.wav",
    "turnsound.wav",   "movesound.wav",   "opendoor.wav",    "doorslam.wav",   "punch3.wav",
    "coin.wav",        "cashreg.wav",     "hitsound.wav",    "hitsound2.wav",  "stabsound.wav",
    "slashsound2.wav", "crushsound.wav",  "kicksound.wav",   "shootsound.wav", "shootsound2.wav",
    "burnsound.wav",   "freezesound.wav", "zapsound.wav",    "bombsound.wav",  "shadowsound.wav",
    "spellsound.wav",  "spellsound2.wav", "shieldsound.wav", "toxin.wav",      "moan.wav",
    "dragonsound.wav", "swish.wav",       "swish2.wav",      "LITTLEROAR.wav", "MOANROAR.wav",
    "MANROAR.wav",     "DRAGONROAR.wav",
};
const char* const kMusic[] = {"Mapmusic.mid", "cavemusic.mid", "fightmusic.mid"};

// A missing or unreadable file records a failure but still returns an empty string. ReadWav then
// reports "not a RIFF WAVE file", so the caller's ASSERT ends that case.
std::string Load(const std::string& name) {
    std::string path = tk::ResolveInDir(MG_GAME_DIR, name);
    std::string bytes;
    EXPECT_TRUE(tk::FileExists(path) && tk::ReadWholeFile(path, bytes)) << name << " is missing";
    return bytes;
}

// Reads n bytes starting at at as a little-endian unsigned number, taking the last byte first:
// bytes 0x10 0x27 give 0x2710, which is 10000.
uint32_t LE(const std::string& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
// Big-endian counterpart of LE, as MIDI stores its numbers: bytes 0x01 0xE0 give 480.
uint32_t BE(const std::string& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// ------------------------------------------------------------------ WAV

struct Pcm {
    // Set only once a data chunk has been read after a valid fmt chunk. Otherwise error holds the
    // first problem found.
    bool ok = false;
    std::string error;
    int rate = 0;
    std::vector<int16_t> samples;
};

// Walks the RIFF chunks after the 12-byte header, checks the format chunk, and returns at the
// first data chunk with its samples. Chunks other than fmt and data are stepped over unread.
Pcm ReadWav(const std::string& b) {
    Pcm p;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        p.error = "not a RIFF WAVE file";
        return p;
    }
    // The RIFF size field counts everything after its own 8 header bytes, so it must equal the
    // file size minus 8. Any trailing bytes, or a cut-off file, fail here.
    if (LE(b, 4, 4) + 8 != b.size()) {
        p.error = "RIFF size does not match the file";
        return p;
    }
    bool fmt = false;
    // The loop runs only while a whole 8-byte chunk header still fits.
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        size_t len = LE(b, at + 4, 4);
        if (at + 8 + len > b.size()) {
            p.error = "chunk " + id + " runs past the end";
            return p;
        }
        if (id == "fmt ") {
            // Fields of the fmt chunk, as offsets from its header: format tag at 8 (1 is PCM),
            // channels at 10, sample rate at 12, byte rate at 16, block align at 20 and bits per
            // sample at 22. All must describe 16-bit mono.
            if (len < 16 || LE(b, at + 8, 2) != 1 || LE(b, at + 10, 2) != 1 || LE(b, at + 22, 2) != 16 ||
                LE(b, at + 20, 2) != 2) {
                p.error = "not 16-bit mono PCM";
                return p;
            }
            p.rate = static_cast<int>(LE(b, at + 12, 4));
            // Mono 16-bit uses 2 bytes per sample, so 22050 Hz needs a byte rate of 44100.
            if (LE(b, at + 16, 4) != static_cast<uint32_t>(p.rate) * 2) {
                p.error = "byte rate disagrees with the sample rate";
                return p;
            }
            fmt = true;
        } else if (id == "data") {
            if (!fmt || len % 2) {
                p.error = "data before fmt, or an odd data size";
                return p;
            }
            // Casting to int16_t makes the stored pattern signed: 0xFFFF becomes -1 and 0x8000
            // becomes -32768.
            for (size_t i = 0; i < len; i += 2) p.samples.push_back(static_cast<int16_t>(LE(b, at + 8 + i, 2)));
            p.ok = true;
            // Returning here leaves any chunks after the first data chunk unchecked.
            return p;
        }
        // Chunks are padded to an even length, so a 5-byte chunk moves the walk on by 8 + 5 + 1 =
        // 14 bytes.
        at += 8 + len + (len & 1);
    }
    p.error = "no data chunk";
    return p;
}

// The loudest tenth of a second, in dB below full scale.
double LoudestWindowDb(const Pcm& p) {
    // At 22050 Hz a window is 2205 samples and the step is 551, so neighbouring windows overlap by
    // about three quarters. A shorter final window is still divided by the full window length, so
    // it reads quieter.
    size_t win = static_cast<size_t>(p.rate / 10);
    double best = 0;
    for (size_t start = 0; start < p.samples.size(); start += win / 4) {
        double s = 0;
        size_t end = std::min(p.samples.size(), start + win);
        for (size_t i = start; i < end; ++i) s += double(p.samples[i]) * p.samples[i];
        best = std::max(best, s / win);
    }
    // The mean square is compared with full scale, 32768 squared: a constant full-scale signal
    // gives 0 dB, and half that amplitude gives about -6 dB. The 1e-12 floor turns pure silence
    // into about -120 dB instead of taking the log of zero.
    return 10 * std::log10(std::max(best, 1e-12) / (32768.0 * 32768.0));
}

TEST(AudioAssets, EverySoundEffectIsCleanPcmAtOneLoudness) {
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        std::string bytes = Load(name);
        Pcm p = ReadWav(bytes);
        ASSERT_TRUE(p.ok) << p.error;
        EXPECT_TRUE(p.rate == 22050 || p.rate == 44100) << p.rate;
        double seconds = double(p.samples.size()) / p.rate;
        EXPECT_GE(seconds, 0.08);
        EXPECT_LE(seconds, 3.5);
        int peak = 0;
        // The sample is widened to int before abs, so -32768 gives 32768 rather than overflowing.
        for (int16_t s : p.samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GE(peak, 8000) << "nearly silent";
        EXPECT_LT(peak, 32000) << "touches full scale";
        double loud = LoudestWindowDb(p);
        // The loudest window must fall between -24 and -6 dB, a band shared by every effect.
        EXPECT_GT(loud, -24.0) << "much quieter than the others";
        EXPECT_LT(loud, -6.0) << "much louder than the others";
        // Starts and ends without a click.
        EXPECT_LT(std::abs(int(p.samples.front())), 200);
        EXPECT_LT(std::abs(int(p.samples.back())), 200);
    }
}

TEST(AudioAssets, BirdsongLastsAFewSeconds) {
    Pcm p = ReadWav(Load("birds.wav"));
    ASSERT_TRUE(p.ok) << p.error;
    double seconds = double(p.samples.size()) / p.rate;
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 8.0);
    // Song all the way through, not one chirp and a long silence.
    int quarters = 0;
    // The song is cut into four equal parts by index, and each part must peak above 3000. A single
    // early chirp followed by silence would pass only the first part.
    for (int q = 0; q < 4; ++q) {
        int peak = 0;
        for (size_t i = p.samples.size() * q / 4; i < p.samples.size() * (q + 1) / 4; ++i)
            peak = std::max(peak, std::abs(int(p.samples[i])));
        quarters += peak > 3000;
    }
    EXPECT_EQ(quarters, 4);
}

// ------------------------------------------------------------------ MIDI

struct Midi {
    bool ok = false;
    std::string error;
    int format = -1, division = 0;
    std::vector<long> trackEnds;                    // tick of each end-of-track
    std::map<long, uint32_t> tempos;                // tick -> microseconds per quarter
    // 4/4 is assumed when no time signature appears. When there are several, the last one read
    // wins for every bar check.
    int beatsPerBar = 4, beatUnit = 4;
    std::set<int> noteChannels;
    std::vector<long> programTicks;
    int hanging = 0;                                // notes never released
    int strayOffs = 0;                              // releases of notes not sounding
    long notes = 0;

    // Adds up time segment by segment in tick order. Each segment lasts ticks * tempo / division
    // microseconds, starting from the MIDI default of 500000 microseconds per quarter. For
    // example, 960 ticks at division 480 take one second. Tempo changes at or after the latest
    // end-of-track are ignored.
    double seconds() const {
        long end = trackEnds.empty() ? 0 : *std::max_element(trackEnds.begin(), trackEnds.end());
        double s = 0;
        long at = 0;
        uint32_t tempo = 500000;
        for (auto [tick, t] : tempos) {
            if (tick >= end) break;
            s += double(tick - at) * tempo / division / 1e6;
            at = tick, tempo = t;
        }
        return s + double(end - at) * tempo / division / 1e6;
    }
};

// Parses a format 0 or 1 file track by track, gathering timing, notes and program changes into one
// Midi. Any structural error returns at once with ok still false.
Midi ReadMidi(const std::string& b) {
    Midi m;
    auto fail = [&](const std::string& e) {
        m.error = e;
        return m;
    };
    // The header chunk must declare a length of exactly 6.
    if (b.size() < 14 || b.compare(0, 4, "MThd") != 0 || BE(b, 4, 4) != 6) return fail("bad header");
    m.format = static_cast<int>(BE(b, 8, 2));
    size_t tracks = BE(b, 10, 2);
    m.division = static_cast<int>(BE(b, 12, 2));
    // A division with the top bit set is SMPTE timing and is rejected; only ticks per quarter note
    // are accepted.
    if (m.format > 1 || m.division <= 0 || (m.division & 0x8000)) return fail("unsupported format or division");
    size_t at = 14;
    for (size_t t = 0; t < tracks; ++t) {
        if (at + 8 > b.size() || b.compare(at, 4, "MTrk") != 0) return fail("missing track chunk");
        // Each track is read only up to its own declared end.
        size_t end = at + 8 + BE(b, at + 4, 4);
        if (end > b.size()) return fail("track runs past the end");
        size_t p = at + 8;
        long tick = 0;
        int status = 0;
        bool ended = false;
        // Counts notes held per (channel, key) pair. A count rather than a flag lets the same key
        // sound twice before it is released twice.
        std::map<std::pair<int, int>, int> sounding;
        // Reads a variable-length number of up to 4 bytes, 7 bits each, where a set top bit means
        // more bytes follow: 0x81 0x00 gives 128. It fails if the bytes run past the track or a
        // fourth byte still has its top bit set.
        auto varlen = [&](long& v) {
            v = 0;
            for (int i = 0; i < 4; ++i) {
                if (p >= end) return false;
                unsigned char c = b[p++];
                v = (v << 7) | (c & 0x7F);
                if (!(c & 0x80)) return true;
            }
            return false;
        };
        while (p < end && !ended) {
            long delta;
            if (!varlen(delta)) return fail("bad delta time");
            tick += delta;
            if (p >= end) return fail("event cut short");
            unsigned char c = b[p];
            if (c == 0xFF) {
                if (p + 2 > end) return fail("meta event cut short");
                int type = static_cast<unsigned char>(b[p + 1]);
                p += 2;
                long len;
                if (!varlen(len) || p + len > end) return fail("bad meta length");
                // End-of-track stops the loop; any bytes left before end are then reported as an
                // error.
                if (type == 0x2F) {
                    ended = true;
                    m.trackEnds.push_back(tick);
                } else if (type == 0x51 && len == 3) {
                    m.tempos[tick] = BE(b, p, 3);
                } else if (type == 0x58 && len == 4) {
                    m.beatsPerBar = static_cast<unsigned char>(b[p]);
                    // The denominator is stored as a power of two, so a stored 3 means eighth
                    // notes (8).
                    m.beatUnit = 1 << static_cast<unsigned char>(b[p + 1]);
                }
                p += len;
                continue;
            }
            // System-exclusive events are skipped by their length and do not change the running
            // status.
            if (c == 0xF0 || c == 0xF7) {
                ++p;
                long len;
                if (!varlen(len) || p + len > end) return fail("bad sysex length");
                p += len;
                continue;
            }
            // A byte without its top bit set is a data byte, so the previous status is reused. A
            // track cannot start that way.
            if (c & 0x80) status = c, ++p;
            else if (!status) return fail("running status with no status");
            int kind = status >> 4, ch = status & 15;
            // Program change and channel pressure carry one data byte; the other channel messages
            // carry two.
            int n = (kind == 0xC || kind == 0xD) ? 1 : 2;
            if (p + n > end) return fail("channel event cut short");
            int d1 = static_cast<unsigned char>(b[p]), d2 = n > 1 ? static_cast<unsigned char>(b[p + 1]) : 0;
            p += n;
            // A note-on with velocity 0 is treated as a release, so it falls through to the next
            // branch.
            if (kind == 0x9 && d2 > 0) {
                ++sounding[{ch, d1}];
                m.noteChannels.insert(ch);
                ++m.notes;
            } else if (kind == 0x8 || kind == 0x9) {
                int& s = sounding[{ch, d1}];
                // A release with nothing held counts as stray rather than driving the count below
                // zero.
                if (s > 0) --s;
                else ++m.strayOffs;
            } else if (kind == 0xC) {
                m.programTicks.push_back(tick);
            }
        }
        if (!ended) return fail("track without end-of-track");
        if (p != end) return fail("bytes after end-of-track");
        for (auto& [key, count] : sounding) m.hanging += count;
        at = end;
    }
    // The declared track count must use up the file exactly.
    if (at != b.size()) return fail("trailing bytes after the last track");
    m.ok = true;
    return m;
}

TEST(AudioAssets, MusicIsWellFormedLongAndLoopsCleanly) {
    for (const char* name : kMusic) {
        SCOPED_TRACE(name);
        Midi m = ReadMidi(Load(name));
        ASSERT_TRUE(m.ok) << m.error;
        ASSERT_FALSE(m.trackEnds.empty());
        EXPECT_GE(m.seconds(), 60.0);
        EXPECT_LE(m.seconds(), 300.0);
        // Every track ends together, on a bar line, with every note released.
        long end = m.trackEnds.front();
        for (long e : m.trackEnds) EXPECT_EQ(e, end);
        // One bar in ticks: division ticks per quarter, times 4, times beatsPerBar / beatUnit. At
        // division 480, 4/4 gives 1920 and 6/8 gives 1440.
        long barTicks = long(m.division) * 4 * m.beatsPerBar / m.beatUnit;
        EXPECT_EQ(end % barTicks, 0) << "ends mid-bar";
        EXPECT_EQ(m.hanging, 0);
        EXPECT_EQ(m.strayOffs, 0);
        // Instruments are chosen at the very start, so a loop restores them.
        EXPECT_FALSE(m.programTicks.empty());
        // Every program change must sit at tick 0, none later in the piece.
        for (long t : m.programTicks) EXPECT_EQ(t, 0);
        // Percussion on channel 10, and melody, harmony and bass besides.
        EXPECT_TRUE(m.noteChannels.count(9));
        EXPECT_GE(m.noteChannels.size(), 4u);
        EXPECT_GE(m.notes, 300);
    }
}

}  // namespace
