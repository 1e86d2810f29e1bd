// Small synthesis kit for the game's sound effects: oscillators, noise, filters,
// envelopes, resonators, a room reverb, and the finishing step that evens out the
// loudness and writes 16-bit PCM WAV. Everything is deterministic: noise comes from
// a seeded generator of our own, never from the clock or the standard library's
// distributions.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace assetgen::audio {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Wave = std::vector<float>;

inline int Samples(double seconds) { return seconds <= 0 ? 0 : static_cast<int>(seconds * kRate + 0.5); }

// xorshift64* : the same sequence on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t next() {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return s_ * 0x2545F4914F6CDD1Dull;
    }
    double uni() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0,1)
    double bi() { return uni() * 2.0 - 1.0; }                                                // [-1,1)
    double between(double lo, double hi) { return lo + (hi - lo) * uni(); }

private:
    uint64_t s_;
};

// Renders seconds of sound from a per-sample function of time.
template <class F>
Wave Render(double seconds, F&& f) {
    Wave w(Samples(seconds));
    for (size_t i = 0; i < w.size(); ++i) w[i] = static_cast<float>(f(static_cast<double>(i) / kRate));
    return w;
}

// Adds src into dst starting at `at` seconds, growing dst as needed.
void Mix(Wave& dst, const Wave& src, double at, double gain = 1.0);

// Attack then exponential decay (time constant tau). 0 before t = 0.
double AttackDecay(double t, double attack, double tau);
// Smooth rise and fall over [0, length]: a raised-sine bump with its peak at `peak` (0..1).
double Bump(double t, double length, double peak = 0.5);

// Piecewise curve through (time, value) points; linear or exponential between them.
class Curve {
public:
    Curve(std::initializer_list<std::pair<double, double>> pts, bool exponential = false)
        : pts_(pts), exp_(exponential) {}
    double at(double t) const;

private:
    std::vector<std::pair<double, double>> pts_;
    bool exp_;
};

// A phase accumulator: call one waveform per sample with the current frequency.
struct Osc {
    double phase = 0;  // 0..1
    explicit Osc(double startPhase = 0) : phase(startPhase) {}
    double sine(double freq);
    double saw(double freq);               // band-limited (polyBLEP)
    double square(double freq, double duty = 0.5);
};

// Two-pole filter after the well-known cookbook formulas; retune at any time.
class Biquad {
public:
    enum Type { LowPass, HighPass, BandPass, Peak, HighShelf };
    Biquad() = default;
    Biquad(Type t, double freq, double q, double gainDb = 0) { set(t, freq, q, gainDb); }
    void set(Type t, double freq, double q, double gainDb = 0);
    // Retunes only when the frequency moved noticeably (cheap in per-sample sweeps).
    void tune(double freq);
    double run(double x);

private:
    Type type_ = LowPass;
    double f_ = 1000, q_ = 0.707, g_ = 0;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

struct OnePole {
    double y = 0, a = 0;
    explicit OnePole(double freq = 1000) { tune(freq); }
    void tune(double freq);
    double lp(double x) { return y += a * (x - y); }
};

// A struck body: a bank of exponentially decaying partials, faded out over the
// last quarter of `seconds`.
struct Mode {
    double freq, amp, tau;
};
Wave Modes(const std::vector<Mode>& modes, double seconds, double attack = 0.0005);

// Plucked string (Karplus-Strong) at freq; brightness 0..1 sets the pluck's edge.
Wave Pluck(double freq, double seconds, double decay, double brightness, Rng& rng);

// Schroeder-Moorer room: wet mix of the input's reverberation, tail seconds appended.
Wave Reverb(const Wave& in, double room, double damp, double wet, double tail);

// The formants of a sung vowel: frequencies, bandwidths, levels.
struct Vowel {
    double f[4], bw[4], gain[4];
};
Vowel VowelOf(char v);  // 'a', 'e', 'i', 'o', 'u'
Vowel Blend(const Vowel& a, const Vowel& b, double k);

// A parallel formant filter bank.
class Formants {
public:
    double run(double x, const Vowel& v);

private:
    Biquad bp_[4];
    bool init_ = false;
};

// Evens out the finished sound: removes DC, softens the first and last
// milliseconds, and scales it to the common loudness without clipping.
void Finish(Wave& w);
// Holds every sample within +-ceiling with smooth gain changes.
void Limit(Wave& w, double ceiling);
// Short-term loudness (RMS of the weighted signal, largest 100 ms window).
double ShortTermLoudness(const Wave& w);

// 16-bit PCM mono WAV bytes.
std::string EncodeWav(const Wave& w);

}  // namespace assetgen::audio
