// The game's sound effects, synthesised from noise, oscillators and resonators.
// Each recipe has its own fixed seed, so every build writes the same bytes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "assetgen.h"
#include "audio_dsp.h"
#include "toolkit/files.h"

namespace assetgen {
namespace {

using namespace audio;

// ---------------------------------------------------------------- building blocks

// A sine that drops from f0 towards f1: the body of every thud and boom.
Wave Thump(double f0, double f1, double sweepTau, double tau, double len) {
    // The oscillator is declared outside the lambda so its phase carries over from one call to the
    // next; the lambda captures it by reference, so it is only used while Render runs inside this
    // call.
    Osc o;
    return Render(len, [&](double t) {
        // The frequency glides exponentially from f0 towards f1: after one sweepTau it has covered
        // about 63% of the gap. With Thump(120, 55, 0.03, …) the pitch at t = 0.03 is 55 + 65·e⁻¹
        // ≈ 78.9 Hz.
        double f = f1 + (f0 - f1) * std::exp(-t / sweepTau);
        return o.sine(f) * AttackDecay(t, 0.001, tau);
    });
}

// A burst of filtered noise with an attack-decay envelope.
Wave NoiseHit(Rng& rng, double len, Biquad::Type type, double freq, double q, double attack, double tau) {
    // The filter's state lives outside the lambda so it carries from sample to sample.
    Biquad f(type, freq, q);
    // The Rng is passed by reference, so every noise draw here advances the caller's generator.
    // The order in which a recipe calls its layers therefore decides which random numbers each
    // layer gets, and reordering them changes the bytes written.
    return Render(len, [&](double t) { return f.run(rng.bi()) * AttackDecay(t, attack, tau); });
}

// Band-passed noise whose centre follows a curve, under a smooth swell: air moving.
Wave Whoosh(Rng& rng, double len, const Curve& centre, double q, double peak) {
    // The filter starts at the curve's value at t = 0 so the first sample is filtered at the right
    // centre, before the first retune.
    Biquad f(Biquad::BandPass, centre.at(0), q);
    return Render(len, [&](double t) {
        // The filter is retuned on every call so the band follows the curve continuously.
        f.tune(centre.at(t));
        return f.run(rng.bi()) * Bump(t, len, peak);
    });
}

// Sparse clicks at a density (per second) that follows a curve, band-passed: crackle, grit.
Wave Crackle(Rng& rng, double len, const Curve& density, double freq, double q) {
    Biquad f(Biquad::BandPass, freq, q);
    double env = 0;
    double sign = 1;
    return Render(len, [&](double t) {
        // The density is in clicks per second; dividing by kRate turns it into a chance per
        // sample. With a density of 90, about 90 clicks start per second on average.
        if (rng.uni() < density.at(t) / kRate) {
            // Each click gets a random strength between 0.4 and 1.0 and a random polarity.
            env = 0.4 + 0.6 * rng.uni();
            sign = rng.uni() < 0.5 ? -1 : 1;
        }
        // The noise is halved and shifted up by half, so a draw in -1..1 lands in 0..1 and keeps
        // the click's chosen sign.
        double x = sign * env * (rng.bi() * 0.5 + 0.5);
        // The click decays geometrically per sample: 0.93¹⁰ ≈ 0.48 and 0.93³⁰ ≈ 0.11, so each
        // click dies within a few dozen samples.
        env *= 0.93;
        return f.run(x) * 3.0;
    });
}

// A small struck metal piece: inharmonic partials around base.
Wave Ping(double base, const std::vector<double>& ratios, double tau, double len, Rng& rng) {
    std::vector<Mode> modes;
    double amp = 1.0;
    for (size_t i = 0; i < ratios.size(); ++i) {
        // Each partial is detuned by up to ±0.4% and given 70–100% of its weight. Its decay time
        // shrinks with its index: tau, tau/1.6, tau/2.2 and so on. Two numbers are drawn from rng
        // per partial, so the length of ratios shifts every later draw.
        modes.push_back({base * ratios[i] * (1 + 0.004 * rng.bi()), amp * (0.7 + 0.3 * rng.uni()),
                         tau / (1.0 + 0.6 * static_cast<double>(i))});
        // Each partial's weight is 0.62 of the previous one: 1, 0.62, 0.38, 0.24.
        amp *= 0.62;
    }
    return Modes(modes, len);
}

// Multiplies in place and narrows each sample back to float.
void Scale(Wave& w, double g) {
    for (float& v : w) v = static_cast<float>(v * g);
}

void Drive(Wave& w, double amount) {
    // Dividing by tanh(amount) maps an input of 1 to exactly 1 while lifting quieter samples. With
    // amount 1.5, a sample of 0.5 becomes tanh(0.75)/0.905 ≈ 0.70. Inputs above 1 can come out as
    // high as 1/tanh(amount), about 1.105 for 1.5.
    double norm = std::tanh(amount);
    for (float& v : w) v = static_cast<float>(std::tanh(v * amount) / norm);
}

double Peak(const Wave& w) {
    // Starts at 0, so an empty wave reports a peak of 0.
    double p = 0;
    for (float v : w) p = std::max(p, static_cast<double>(std::abs(v)));
    return p;
}

// Scales to a peak of 1 so layers can be balanced by their gains alone.
Wave Unit(Wave w) {
    double p = Peak(w);
    // A silent or empty wave is returned unchanged, which avoids dividing by zero.
    if (p > 0) Scale(w, 1.0 / p);
    return w;
}

// A voice through a vocal tract: a glottal buzz whose pitch and vowel follow the
// given functions, with breath noise, roughness (growl) and strain.
struct VoiceSpec {
    double len;
    // Called once per sample with t in seconds, as are vowel and envelope.
    std::function<double(double)> pitch;       // Hz
    std::function<Vowel(double)> vowel;
    std::function<double(double)> envelope;    // 0..1
    double breath = 0.15;                      // noise share
    // 0 leaves the amplitude untouched. 0.65 makes it swing between 1 and 0.35 at growlRate.
    double growl = 0.0;                        // depth of a rough amplitude flutter
    double growlRate = 30;
    // The buzz is multiplied by this before tanh, so larger values clip it harder.
    double strain = 1.0;                       // drive before the tract
    // vibratoDepth is a fraction of pitch: 0.012 gives ±1.2%.
    double vibratoRate = 5.5, vibratoDepth = 0.012;
    // This is scaled by 6 and applied to low-passed noise, so the pitch wanders slowly rather than
    // per sample.
    double jitter = 0.01;
    // Raises the tilt filter's corner and boosts the upper formant gains.
    double bright = 0.0;                       // 0..1: a pressed, brassy voice
};

Wave Voice(const VoiceSpec& s, Rng& rng) {
    // Each oscillator keeps its own phase, so the sources must not share an Osc.
    Osc src, src2, vib, gr;
    // The corner runs from 1800 Hz at bright 0 to 4800 Hz at bright 1. ManRoar's 0.8 gives 4200
    // Hz.
    OnePole tilt(1800 + 3000 * s.bright);
    OnePole jit(12);
    Formants tract;
    return Render(s.len, [&](double t) {
        // j is a slowly drifting pitch offset. It also nudges the growl rate below.
        double j = jit.lp(rng.bi()) * s.jitter * 6;
        double f = s.pitch(t) * (1 + s.vibratoDepth * vib.sine(s.vibratoRate) + j);
        // Three quarters saw at the pitch and one quarter square an octave below.
        double buzz = 0.75 * src.saw(f) + 0.25 * src2.square(f * 0.5, 0.3);
        // Saturation first, then the low-pass that sets how bright the buzz is.
        buzz = tilt.lp(std::tanh(buzz * s.strain));
        // rough is 1 when growl is 0. Otherwise it dips by up to growl at the growl rate.
        double rough = 1.0 - s.growl * (0.5 + 0.5 * gr.sine(s.growlRate * (1 + 0.3 * j)));
        // Breath noise is added after the growl, so the flutter does not modulate the noise.
        double x = buzz * rough + s.breath * rng.bi();
        // s.vowel returns a copy, so the gain boost below does not build up from sample to sample.
        Vowel v = s.vowel(t);
        // Only gains 1 to 3 are boosted; gain 0 keeps its level. bright 0.8 multiplies them by
        // 2.2.
        for (int i = 1; i < 4; ++i) v.gain[i] *= 1 + 1.5 * s.bright;
        return tract.run(x, v) * s.envelope(t);
    });
}

Vowel Scaled(Vowel v, double k) {
    // Centres and bandwidths scale together, so k below 1 lowers the whole vowel. DragonRoar uses
    // 0.62.
    for (double& f : v.f) f *= k;
    for (double& b : v.bw) b *= k;
    return v;
}

// Moves through a list of vowels evenly over len seconds.
std::function<Vowel(double)> VowelPath(std::string path, double len, double formantScale = 1.0) {
    // path is captured by value, so the function stays valid after VowelPath returns. The path
    // needs at least one letter.
    return [path, len, formantScale](double t) {
        // A single letter is a fixed vowel. It must be handled here, because path.size() - 2 would
        // wrap around for a one-letter path.
        if (path.size() == 1) return Scaled(VowelOf(path[0]), formantScale);
        // pos runs from 0 to size - 1 across len. For "uoau" with len 1.8 at t = 0.9: 0.5 × 3 =
        // 1.5, so i = 1 and 'o' blends halfway into 'a'.
        double pos = std::clamp(t / len, 0.0, 1.0) * static_cast<double>(path.size() - 1);
        // The cap keeps i + 1 in range. At t ≥ len, pos = 3 gives i = 2 and a blend fraction of 1,
        // which is exactly the last vowel.
        size_t i = std::min(static_cast<size_t>(pos), path.size() - 2);
        return Scaled(Blend(VowelOf(path[i]), VowelOf(path[i + 1]), pos - static_cast<double>(i)), formantScale);
    };
}

// ---------------------------------------------------------------- interface sounds

// The page sound: a quick rising squeak over a paper flick; `open` false is the
// lower, falling sound of closing.
Wave PageSqueak(bool open) {
    // Different seeds, so the opening and closing sounds get different noise.
    Rng rng(open ? 101 : 102);
    const double len = 0.17;
    // The opening squeak rises from 1650 to 2550 Hz and settles at 2350 Hz. The closing one falls
    // from 1350 to 820 Hz.
    Curve pitch = open ? Curve{{0, 1650}, {0.05, 2550}, {0.15, 2350}}
                       : Curve{{0, 1350}, {0.05, 1100}, {0.15, 820}};
    Osc o, vib;
    Wave tone = Render(len, [&](double t) {
        // A fast 38 Hz flutter of ±2.5% on the pitch.
        double f = pitch.at(t) * (1 + 0.025 * vib.sine(38));
        double ph = o.sine(f);
        // The cubic term adds a third harmonic to the sine for a reedier squeak.
        return (ph + 0.28 * ph * ph * ph) * Bump(t, len, 0.25);
    });
    // Noise layers draw from the shared rng in this order: flick, then rustle.
    Wave flick = NoiseHit(rng, 0.06, Biquad::HighPass, open ? 3200 : 2400, 0.7, 0.0015, 0.012);
    Wave rustle = Whoosh(rng, 0.09, Curve{{0, 2500}, {0.09, open ? 5200 : 1800}}, 1.2, 0.4);
    Wave w;
    // Each layer is placed at a start time in seconds with a gain: here the tone begins at 10 ms
    // with gain 0.7.
    Mix(w, Unit(tone), 0.01, 0.7);
    Mix(w, Unit(flick), 0.0, 0.45);
    Mix(w, Unit(rustle), 0.02, 0.3);
    return w;
}

// Refusal: a dull, slightly sour two-step buzz over a thud.
Wave Refusal() {
    Rng rng(103);
    const double len = 0.36;
    Osc a, b;
    Biquad lp(Biquad::LowPass, 1100, 0.8);
    Wave buzz = Render(len, [&](double t) {
        // The first 0.12 s buzzes at 155.6 Hz and the rest at 110 Hz.
        double f = t < 0.12 ? 155.6 : 110.0;
        // The second envelope starts at 0.115 s, 5 ms before the first step ends, so the two steps
        // overlap with no gap.
        double env = t < 0.12 ? Bump(t, 0.12, 0.15) * 0.9 : Bump(t - 0.115, 0.24, 0.12);
        // The second saw is 3.1% sharp, so it beats against the first at about 4.8 Hz on the first
        // step and 3.4 Hz on the second.
        return lp.run(0.5 * a.saw(f) + 0.5 * b.saw(f * 1.031)) * env;
    });
    Wave w;
    Mix(w, Unit(buzz), 0.0, 0.8);
    // One thump for each step: at 0 and at 0.115 s.
    Mix(w, Unit(Thump(120, 55, 0.03, 0.05, 0.2)), 0.0, 0.5);
    Mix(w, Unit(Thump(95, 50, 0.03, 0.06, 0.2)), 0.115, 0.55);
    return w;
}

// A lock: the tumblers rattle under a pick, then the bolt clunks.
Wave LockRattle() {
    Rng rng(104);
    Wave w;
    // The gaps between clicks are uneven so the rattle does not sound mechanical.
    const double clicks[] = {0.0, 0.048, 0.105, 0.15, 0.205};
    for (double at : clicks) {
        // Each tumbler pings at a random base between 2100 and 2700 Hz.
        Wave c = Ping(rng.between(2100, 2700), {1, 1.63, 2.41, 3.37}, 0.012, 0.05, rng);
        Wave tick = NoiseHit(rng, 0.02, Biquad::HighPass, 3500, 0.7, 0.0003, 0.0025);
        // Click gains vary between 0.45 and 0.65.
        Mix(w, Unit(c), at, 0.45 + 0.2 * rng.uni());
        Mix(w, Unit(tick), at, 0.5);
    }
    // Each mode is given as frequency, amplitude and decay time, in the order Ping builds them.
    // The bolt lands at 0.3 s, after the last click at 0.205 s.
    Wave clunk = Modes({{410, 1, 0.05}, {980, 0.6, 0.035}, {1660, 0.45, 0.025}, {2890, 0.3, 0.015}}, 0.2);
    Mix(w, Unit(clunk), 0.3, 0.9);
    Mix(w, Unit(NoiseHit(rng, 0.06, Biquad::LowPass, 2200, 0.7, 0.0005, 0.01)), 0.3, 0.6);
    return Reverb(w, 0.6, 0.5, 0.8, 0.15);
}

// A hidden stone panel grinding aside (also the Vanish spell's rush of air).
Wave StoneGrind() {
    Rng rng(105);
    const double len = 1.25;
    Biquad body(Biquad::BandPass, 300, 1.1);
    Biquad low(Biquad::LowPass, 140, 0.7);
    Curve centre({{0, 240}, {0.45, 620}, {1.25, 300}}, true);
    double brown = 0, grain = 0;
    Wave grind = Render(len, [&](double t) {
        // A leaky sum of noise that gives a low, wandering rumble.
        brown = 0.985 * brown + 0.06 * rng.bi();
        // About 90 grains start per second; each then decays by 0.9992 per sample.
        if (rng.uni() < 90.0 / kRate) grain = 0.6 + 0.4 * rng.uni();
        grain *= 0.9992;
        body.tune(centre.at(t));
        double n = rng.bi();
        // g stays between 0.45 and 1, so the body never goes silent between grains.
        double g = 0.45 + 0.55 * grain;
        return (body.run(n) * g * 1.6 + low.run(brown) * 2.2) * Bump(t, len, 0.4);
    });
    Wave air = Whoosh(rng, 1.1, Curve({{0, 700}, {0.6, 2400}, {1.1, 1200}}, true), 0.9, 0.55);
    Wave grit = Crackle(rng, len, Curve{{0, 20}, {0.3, 140}, {0.9, 120}, {1.25, 0}}, 1800, 0.9);
    Wave w;
    Mix(w, Unit(grind), 0.0, 0.85);
    Mix(w, Unit(air), 0.05, 0.25);
    Mix(w, Unit(grit), 0.0, 0.3);
    return Reverb(w, 0.8, 0.4, 0.6, 0.4);
}

// ---------------------------------------------------------------- moving about

Wave Scuff(Rng& rng, double len, double from, double to) {
    // Air whose band sweeps from `from` to `to` over the scuff's length.
    return Whoosh(rng, len, Curve({{0, from}, {len, to}}, true), 0.8, 0.3);
}

Wave TurnShuffle() {
    Rng rng(106);
    Wave w;
    // Two foot scuffs 0.15 s apart, the second lower and quieter, over a faint grit.
    Mix(w, Unit(Scuff(rng, 0.12, 1900, 900)), 0.0, 0.8);
    Mix(w, Unit(Scuff(rng, 0.10, 1500, 800)), 0.15, 0.65);
    Mix(w, Unit(Crackle(rng, 0.26, Curve{{0, 180}, {0.26, 60}}, 3200, 1.0)), 0.0, 0.15);
    return Reverb(w, 0.7, 0.5, 0.5, 0.15);
}

Wave Step(Rng& rng, double weight) {
    Wave w;
    // weight scales only the thump's starting pitch: 1.0 gives 120 Hz and 0.9 gives 108 Hz.
    Mix(w, Unit(Thump(120 * weight, 55, 0.015, 0.03, 0.12)), 0.0, 0.8);
    Mix(w, Unit(NoiseHit(rng, 0.08, Biquad::LowPass, 700, 0.7, 0.001, 0.02)), 0.0, 0.6);
    // The scrape and grit come 40–45 ms after the heel.
    Mix(w, Unit(NoiseHit(rng, 0.1, Biquad::BandPass, 1600, 0.9, 0.004, 0.028)), 0.045, 0.35);
    Mix(w, Unit(Crackle(rng, 0.09, Curve{{0, 250}, {0.09, 0}}, 3500, 1.2)), 0.04, 0.2);
    return w;
}

Wave Footsteps() {
    Rng rng(107);
    Wave w;
    // Two steps 0.3 s apart, the second lighter and quieter.
    Mix(w, Step(rng, 1.0), 0.0, 1.0);
    Mix(w, Step(rng, 0.9), 0.3, 0.85);
    return Reverb(w, 0.78, 0.45, 0.7, 0.3);
}

// A heavy door dragging round on dry hinges: stick-slip pulses through the wood.
Wave DoorCreak() {
    Rng rng(108);
    const double len = 1.0;
    // The number of stick-slip pulses per second at each moment.
    Curve rate{{0, 32}, {0.2, 70}, {0.45, 52}, {0.7, 95}, {0.9, 64}, {1.0, 50}};
    Biquad r1(Biquad::BandPass, 640, 7), r2(Biquad::BandPass, 1380, 9), r3(Biquad::BandPass, 2550, 11);
    // A very slow low-pass on noise, so the pulse rate drifts instead of jittering.
    OnePole wobble(6);
    double phase = 0, amp = 1;
    Wave creak = Render(len, [&](double t) {
        double f = rate.at(t) * (1 + 2.5 * wobble.lp(rng.bi()));
        // A phase accumulator: it advances f/kRate per sample and fires one pulse each time it
        // wraps past 1.
        phase += f / kRate;
        if (phase >= 1) {
            phase -= 1;
            // Each pulse gets a fresh strength between 0.6 and 1.
            amp = 0.6 + 0.4 * rng.uni();
        }
        // The pulse is high for the first 7% of each cycle. Subtracting 0.07·amp makes its average
        // over a cycle zero, so the excitation has no DC offset.
        double e = (phase < 0.07 ? amp : 0.0) - 0.07 * amp;
        // Three narrow resonances (Q 7, 9 and 11) act as the wood.
        double y = r1.run(e) + 0.7 * r2.run(e) + 0.35 * r3.run(e);
        return y * Bump(t, len, 0.35);
    });
    Wave latch = Modes({{1900, 1, 0.02}, {3150, 0.6, 0.012}, {4800, 0.3, 0.008}}, 0.08);
    Wave w;
    // The latch clicks first, the creak follows 40 ms later, and the door settles with a thump at
    // 0.95 s.
    Mix(w, Unit(latch), 0.0, 0.35);
    Mix(w, Unit(creak), 0.04, 0.9);
    Mix(w, Unit(Thump(90, 60, 0.05, 0.08, 0.3)), 0.95, 0.25);
    return Reverb(w, 0.8, 0.45, 0.7, 0.3);
}

Wave DoorSlam() {
    Rng rng(109);
    Wave w;
    Mix(w, Unit(Thump(85, 42, 0.05, 0.13, 0.6)), 0.0, 0.9);
    Mix(w, Unit(NoiseHit(rng, 0.25, Biquad::LowPass, 950, 0.7, 0.0008, 0.045)), 0.0, 0.8);
    Mix(w, Unit(Modes({{112, 1, 0.14}, {193, 0.8, 0.11}, {318, 0.7, 0.08}, {471, 0.5, 0.06},
                       {760, 0.4, 0.04}, {1130, 0.25, 0.03}},
                      0.5)),
        0.0, 0.7);
    Mix(w, Unit(Ping(1850, {1, 1.52, 2.34}, 0.035, 0.15, rng)), 0.014, 0.3);
    Mix(w, Unit(Ping(1990, {1, 1.52, 2.34}, 0.03, 0.15, rng)), 0.05, 0.18);
    // Driven after all layers are mixed and before the reverb, so the tail is not saturated.
    Drive(w, 1.3);
    return Reverb(w, 0.86, 0.35, 1.1, 0.6);
}

// ---------------------------------------------------------------- money

// A handful of coins dropping onto each other.
Wave CoinClink(uint64_t seed) {
    // The seed is a parameter so Coins (141) and the register's coins (143) get different
    // handfuls.
    Rng rng(seed);
    Wave w;
    const double times[] = {0.0, 0.055, 0.092, 0.16, 0.215, 0.3};
    // The count of 6 must match the length of the times array.
    for (int i = 0; i < 6; ++i) {
        Wave c = Ping(rng.between(2300, 3600), {1, 2.32, 4.25}, 0.16, 0.6, rng);
        // Later coins are quieter, from 0.8 down to 0.4.
        Mix(w, Unit(c), times[i], 0.8 - 0.08 * i);
        Mix(w, Unit(NoiseHit(rng, 0.01, Biquad::HighPass, 4000, 0.7, 0.0002, 0.0015)), times[i], 0.25);
    }
    return w;
}

Wave Coins() { return Reverb(CoinClink(141), 0.75, 0.4, 0.35, 0.25); }

// "Ka-ching": the key and lever, the ratchet, the bell, the drawer rolling out.
Wave CashRegister() {
    Rng rng(142);
    Wave w;
    Mix(w, Unit(Modes({{340, 1, 0.025}, {910, 0.7, 0.02}, {1820, 0.4, 0.012}}, 0.1)), 0.0, 0.6);
    Mix(w, Unit(NoiseHit(rng, 0.05, Biquad::LowPass, 3000, 0.7, 0.0005, 0.012)), 0.0, 0.6);
    // Six ratchet clicks 16 ms apart, from 35 ms to 115 ms.
    for (int i = 0; i < 6; ++i)
        Mix(w, Unit(NoiseHit(rng, 0.015, Biquad::HighPass, 2500, 0.7, 0.0002, 0.002)), 0.035 + 0.016 * i, 0.3);
    // The bell strikes at 0.15 s, and a second bell follows 8 ms later.
    Mix(w, Unit(Modes({{1760, 1, 0.9}, {3520, 0.5, 0.5}, {4860, 0.35, 0.35}, {5280, 0.25, 0.3}, {7216, 0.15, 0.2}}, 2.0)),
        0.15, 0.75);
    Mix(w, Unit(Modes({{2350, 1, 0.6}, {4700, 0.4, 0.35}, {6490, 0.25, 0.2}}, 1.6)), 0.158, 0.4);
    Mix(w, Unit(Whoosh(rng, 0.18, Curve({{0, 1800}, {0.18, 1100}}, true), 1.0, 0.3)), 0.24, 0.2);
    Mix(w, Unit(CoinClink(143)), 0.3, 0.2);
    return Reverb(w, 0.78, 0.4, 0.35, 0.3);
}

// ---------------------------------------------------------------- fighting

Wave Punch(uint64_t seed) {
    // PunchWall uses seed 140.
    Rng rng(seed);
    Wave w;
    Mix(w, Unit(Thump(150, 55, 0.02, 0.07, 0.3)), 0.0, 0.9);
    Mix(w, Unit(NoiseHit(rng, 0.15, Biquad::LowPass, 1400, 0.8, 0.001, 0.025)), 0.0, 0.75);
    Mix(w, Unit(NoiseHit(rng, 0.03, Biquad::HighPass, 2500, 0.7, 0.0003, 0.005)), 0.0, 0.35);
    Drive(w, 1.4);
    return Reverb(w, 0.7, 0.5, 0.5, 0.15);
}

Wave BluntHit(uint64_t seed, double pitch) {
    Rng rng(seed);
    Wave w;
    // pitch scales both the thump and the body modes together.
    Mix(w, Unit(Thump(125 * pitch, 48 * pitch, 0.025, 0.09, 0.35)), 0.0, 0.9);
    Mix(w, Unit(NoiseHit(rng, 0.2, Biquad::LowPass, 1200, 0.8, 0.001, 0.04)), 0.0, 0.8);
    Mix(w, Unit(NoiseHit(rng, 0.05, Biquad::BandPass, 2600, 1.0, 0.0005, 0.008)), 0.0, 0.4);
    Mix(w, Unit(Modes({{240 * pitch, 1, 0.04}, {410 * pitch, 0.6, 0.03}}, 0.15)), 0.0, 0.3);
    Drive(w, 1.6);
    return w;
}

// BluntHit adds no reverb itself, so each caller adds it once.
Wave HitOnce() { return Reverb(BluntHit(110, 1.0), 0.72, 0.5, 0.5, 0.15); }

Wave HitTwice() {
    Wave w;
    // The hits are mixed without Unit, so their driven levels stand. The second blow comes 0.14 s
    // later and is pitched lower (0.92).
    Mix(w, BluntHit(111, 1.05), 0.0, 1.0);
    Mix(w, BluntHit(112, 0.92), 0.14, 1.0);
    return Reverb(w, 0.72, 0.5, 0.5, 0.15);
}

// A blade sweeping through and biting: air, the steel's ring, the blow.
Wave BladeSlash() {
    Rng rng(113);
    Wave w;
    Mix(w, Unit(Whoosh(rng, 0.2, Curve({{0, 600}, {0.13, 3000}, {0.2, 4600}}, true), 1.8, 0.75)), 0.0, 0.8);
    // The strike layers start at 0.16–0.165 s, as the air's sweep nears its top at 0.2 s.
    Mix(w, Unit(Ping(3150, {1, 1.49, 1.98, 2.67}, 0.11, 0.4, rng)), 0.16, 0.32);
    Mix(w, Unit(NoiseHit(rng, 0.12, Biquad::LowPass, 900, 0.7, 0.001, 0.03)), 0.165, 0.7);
    Mix(w, Unit(Thump(110, 60, 0.02, 0.05, 0.15)), 0.165, 0.45);
    Mix(w, Unit(NoiseHit(rng, 0.1, Biquad::BandPass, 3800, 1.5, 0.002, 0.025)), 0.16, 0.35);
    return Reverb(w, 0.72, 0.5, 0.45, 0.2);
}

// A thrust: short rush of air, the point going in.
Wave Stab() {
    Rng rng(114);
    Wave w;
    Mix(w, Unit(Whoosh(rng, 0.08, Curve({{0, 1800}, {0.08, 5200}}, true), 1.5, 0.7)), 0.0, 0.6);
    // The point goes in at 62–65 ms, just before the 80 ms whoosh ends.
    Mix(w, Unit(NoiseHit(rng, 0.1, Biquad::BandPass, 1300, 1.5, 0.002, 0.02)), 0.065, 0.8);
    Osc o;
    // Pitch falls from 340 Hz towards 120 Hz with a 25 ms time constant.
    Wave squelch = Render(0.12, [&](double t) { return o.sine(120 + 220 * std::exp(-t / 0.025)) * AttackDecay(t, 0.002, 0.035); });
    Mix(w, Unit(squelch), 0.065, 0.65);
    Mix(w, Unit(Ping(5200, {1, 1.37}, 0.02, 0.06, rng)), 0.062, 0.25);
    return Reverb(w, 0.7, 0.5, 0.45, 0.15);
}

// A hammer on an anvil, and whatever was under it crunching.
Wave Crush() {
    Rng rng(115);
    Wave w;
    Mix(w, Unit(Modes({{620, 1, 0.6}, {1593, 0.7, 0.4}, {2728, 0.5, 0.3}, {3658, 0.35, 0.22},
                       {4712, 0.25, 0.15}, {6076, 0.15, 0.1}},
                      1.6)),
        0.0, 0.45);
    Mix(w, Unit(NoiseHit(rng, 0.03, Biquad::HighPass, 2000, 0.7, 0.0002, 0.004)), 0.0, 0.5);
    Mix(w, Unit(Thump(95, 42, 0.03, 0.11, 0.5)), 0.0, 0.85);
    Mix(w, Unit(NoiseHit(rng, 0.2, Biquad::LowPass, 800, 0.7, 0.001, 0.05)), 0.0, 0.7);
    Mix(w, Unit(Crackle(rng, 0.22, Curve{{0, 900}, {0.1, 500}, {0.22, 0}}, 1500, 0.7)), 0.005, 0.55);
    Drive(w, 1.3);
    return Reverb(w, 0.75, 0.45, 0.5, 0.25);
}

Wave Kick() {
    Rng rng(116);
    Wave w;
    // The swing's air comes first; the impact layers start at 55 ms.
    Mix(w, Unit(Whoosh(rng, 0.07, Curve({{0, 700}, {0.07, 1600}}, true), 1.2, 0.7)), 0.0, 0.35);
    Mix(w, Unit(Thump(105, 42, 0.02, 0.085, 0.35)), 0.055, 0.95);
    Mix(w, Unit(NoiseHit(rng, 0.15, Biquad::LowPass, 900, 0.8, 0.001, 0.035)), 0.055, 0.7);
    Mix(w, Unit(NoiseHit(rng, 0.03, Biquad::HighPass, 2600, 0.7, 0.0003, 0.005)), 0.055, 0.45);
    Drive(w, 1.5);
    return Reverb(w, 0.7, 0.5, 0.45, 0.15);
}

// The bow: the string's twang, the arrow's hiss going away, a thunk where it lands.
Wave Arrow(uint64_t seed, double stringHz, double flight) {
    Rng rng(seed);
    Wave w;
    Wave twang = Pluck(stringHz, 0.45, 0.994, 0.55, rng);
    // i / kRate converts the sample index to seconds so the twang gets a 110 ms decay.
    for (size_t i = 0; i < twang.size(); ++i) twang[i] *= static_cast<float>(AttackDecay(i / double(kRate), 0.001, 0.11));
    Mix(w, Unit(twang), 0.0, 0.75);
    Mix(w, Unit(Modes({{265, 1, 0.03}, {610, 0.6, 0.02}}, 0.1)), 0.0, 0.35);
    // The hiss starts 30 ms after release and lasts for the flight.
    Mix(w, Unit(Whoosh(rng, flight, Curve({{0, 2600}, {flight, 1300}}, true), 3.0, 0.2)), 0.03, 0.45);
    Osc o;
    // The whistle falls linearly from 1900 to 1400 Hz over the flight.
    Wave whistle = Render(flight, [&](double t) { return o.sine(1900 - 500 * t / flight) * Bump(t, flight, 0.2); });
    Mix(w, Unit(whistle), 0.03, 0.06);
    // Landing time: 0.03 + 0.42 = 0.45 s for ShootOnce.
    double land = 0.03 + flight;
    Mix(w, Unit(Thump(170, 80, 0.015, 0.04, 0.15)), land, 0.55);
    Mix(w, Unit(Modes({{430, 1, 0.035}, {905, 0.5, 0.02}}, 0.12)), land, 0.35);
    Mix(w, Unit(NoiseHit(rng, 0.04, Biquad::LowPass, 2200, 0.7, 0.0005, 0.008)), land, 0.4);
    return w;
}

Wave ShootOnce() { return Reverb(Arrow(117, 98, 0.42), 0.75, 0.5, 0.45, 0.2); }

Wave ShootTwice() {
    Wave w;
    Mix(w, Arrow(118, 98, 0.42), 0.0, 1.0);
    // The second arrow is released at 0.24 s on a higher string with a shorter flight, so it lands
    // at 0.24 + 0.03 + 0.38 = 0.65 s.
    Mix(w, Arrow(119, 104, 0.38), 0.24, 0.95);
    return Reverb(w, 0.75, 0.5, 0.45, 0.2);
}

Wave Fire(uint64_t seed, double len, double peakAt) {
    Rng rng(seed);
    // The breakpoints scale with len, so the same shape fits any duration.
    Curve cutoff({{0, 300}, {len * 0.15, 3400}, {len * 0.5, 1900}, {len, 450}}, true);
    Biquad lp(Biquad::LowPass, 300, 0.9);
    Biquad rumble(Biquad::LowPass, 180, 0.7);
    Wave roar = Render(len, [&](double t) {
        lp.tune(cutoff.at(t));
        // Raising an envelope value between 0 and 1 to the 0.8 power lifts its quieter parts: 0.25
        // becomes about 0.33.
        return (lp.run(rng.bi()) + 0.8 * rumble.run(rng.bi()) * 3) * std::pow(Bump(t, len, peakAt), 0.8);
    });
    // Crackle density is zero at both ends, so the fire does not start or stop with a click.
    Wave crackle = Crackle(rng, len, Curve{{0, 0}, {len * 0.2, 60}, {len * 0.7, 45}, {len, 0}}, 2600, 1.6);
    Wave w;
    Mix(w, Unit(roar), 0.0, 0.9);
    Mix(w, Unit(crackle), 0.0, 0.4);
    // Fire returns without reverb, so Burn and DragonBreath can add their own.
    return w;
}

Wave Burn() { return Reverb(Fire(120, 1.0, 0.18), 0.78, 0.5, 0.4, 0.3); }

// Frost: glassy crystals tinkling, crackling ice, a cold rushing wind.
Wave Freeze() {
    Rng rng(121);
    const double len = 1.1;
    Wave w;
    for (int i = 0; i < 28; ++i) {
        // pow(u, 1.4) crowds onsets towards the start: u = 0.5 gives 0.30 s.
        double at = 0.8 * std::pow(rng.uni(), 1.4);
        double f = rng.between(2800, 7600);
        Wave p = Ping(f, {1, 2.41, 3.93}, rng.between(0.04, 0.12), 0.3, rng);
        // Crystals fade with their onset: gain 0.33 at 0 s and 0.09 at 0.8 s.
        Mix(w, Unit(p), at, 0.3 * (1.1 - at));
    }
    Mix(w, Unit(Crackle(rng, 0.6, Curve{{0, 300}, {0.3, 160}, {0.6, 0}}, 4200, 1.0)), 0.02, 0.35);
    // The wind has its own generator, so its noise does not depend on how many draws the crystal
    // loop took.
    Rng wind(122);
    Biquad hp(Biquad::HighPass, 4500, 0.7);
    Mix(w, Unit(Render(len, [&](double t) { return hp.run(wind.bi()) * Bump(t, len, 0.3); })), 0.0, 0.22);
    Osc car, mod;
    Wave glass = Render(0.9, [&](double t) {
        double f = 2300 - 800 * t / 0.9;
        // The FM index decays from 2.2 with a 0.3 s time constant, so the glassy edge softens
        // while the carrier falls from 2300 to 1500 Hz.
        double idx = 2.2 * std::exp(-t / 0.3);
        return car.sine(f + idx * f * mod.sine(f * 3.5)) * Bump(t, 0.9, 0.15);
    });
    Mix(w, Unit(glass), 0.0, 0.3);
    return Reverb(w, 0.85, 0.3, 0.6, 0.4);
}

// Electricity: a jittering, chopped, overdriven buzz with a crack at the strike.
Wave Zap() {
    Rng rng(123);
    const double len = 0.7;
    Osc a, b, m;
    double jit = 1, chop = 1;
    int hold = 0;
    Biquad presence(Biquad::Peak, 2600, 1.0, 8);
    Biquad hp(Biquad::HighPass, 180, 0.7);
    Wave buzz = Render(len, [&](double t) {
        // hold counts samples down. When it runs out, a new segment of 4–20 ms begins with fresh
        // values.
        if (--hold <= 0) {
            hold = Samples(rng.between(0.004, 0.02));
            // Each segment gets a pitch factor between 0.65 and 1.35.
            jit = 1 + 0.35 * rng.bi();
            // 80% of segments play at full level and the rest at a quarter, which chops the buzz.
            chop = rng.uni() < 0.8 ? 1.0 : 0.25;
        }
        // The base pitch falls from 155 Hz towards 60 Hz.
        double f = (60 + 95 * std::exp(-t / 0.15)) * jit;
        double x = a.saw(f) + 0.6 * b.square(f * 2.01) + 0.4 * std::sin(4 * m.sine(f * 7.3));
        x += 0.5 * rng.bi();
        return presence.run(hp.run(std::tanh(3 * x))) * chop * AttackDecay(t, 0.002, 0.22);
    });
    Wave w;
    Mix(w, Unit(buzz), 0.0, 0.8);
    Mix(w, Unit(NoiseHit(rng, 0.06, Biquad::HighPass, 1800, 0.7, 0.0002, 0.012)), 0.0, 0.7);
    return Reverb(w, 0.7, 0.5, 0.35, 0.2);
}

Wave Explosion() {
    Rng rng(124);
    const double len = 1.7;
    Curve cutoff({{0, 4500}, {0.1, 1300}, {0.6, 320}, {len, 110}}, true);
    Biquad lp(Biquad::LowPass, 4500, 0.8);
    double brown = 0;
    Wave body = Render(len, [&](double t) {
        lp.tune(cutoff.at(t));
        // A leaky noise sum adds low weight under the filtered noise.
        brown = 0.99 * brown + 0.1 * rng.bi();
        // The cutoff closes from 4500 Hz to 110 Hz, so the blast darkens as it decays.
        return lp.run(rng.bi() + brown) * AttackDecay(t, 0.004, 0.38);
    });
    Wave w;
    Mix(w, Unit(NoiseHit(rng, 0.08, Biquad::HighPass, 800, 0.7, 0.0003, 0.018)), 0.0, 0.8);
    Mix(w, Unit(body), 0.0, 1.0);
    Mix(w, Unit(Thump(75, 28, 0.12, 0.45, 1.4)), 0.0, 0.9);
    Mix(w, Unit(Crackle(rng, 1.1, Curve{{0, 0}, {0.1, 120}, {1.1, 0}}, 1800, 0.9)), 0.05, 0.25);
    // Driven after mixing, before the long reverb.
    Drive(w, 1.8);
    return Reverb(w, 0.88, 0.4, 0.6, 0.7);
}

// Life being drawn away: a rushing swell that falls in pitch and is sucked shut.
Wave DrainTap() {
    Rng rng(125);
    const double len = 1.35;
    Biquad bp(Biquad::BandPass, 2500, 3);
    Curve centre({{0, 2600}, {1.2, 170}}, true);
    // The rush and drone share this envelope: a slow rise to full at 0.95 s, a drop to 0.3 at 1.2
    // s, and silence at 1.35 s.
    Curve env{{0, 0}, {0.95, 1}, {1.2, 0.3}, {1.35, 0}};
    Wave rush = Render(len, [&](double t) {
        bp.tune(centre.at(t));
        return bp.run(rng.bi()) * env.at(t);
    });
    Osc a, b, s, g, trem;
    Biquad lp(Biquad::LowPass, 420, 0.9);
    Wave drone = Render(len, [&](double t) {
        // Two saws 0.8 Hz apart beat slowly over a 41.2 Hz sine.
        double x = lp.run(a.saw(55) + b.saw(55.8)) + 0.8 * s.sine(41.2);
        return x * env.at(t);
    });
    Wave ghost = Render(len, [&](double t) {
        // Pitch halves over the sound, from 880 to 440 Hz.
        return g.sine(880 * std::pow(0.5, t / len)) * (0.6 + 0.4 * trem.sine(6.5)) * Bump(t, len, 0.5);
    });
    Wave w;
    Mix(w, Unit(rush), 0.0, 0.8);
    Mix(w, Unit(drone), 0.0, 0.65);
    Mix(w, Unit(ghost), 0.0, 0.15);
    return Reverb(w, 0.88, 0.4, 0.6, 0.5);
}

// A bell-like FM tone.
Wave Bell(double f, double len, double tau, double ratio, double index) {
    Osc c, m;
    return Render(len, [&](double t) {
        // The modulation index decays 2.5 times faster than the tone, so the bright attack turns
        // pure.
        double i = index * std::exp(-t / (tau * 0.4));
        // The last quarter fades on a half cosine from 1 to exactly 0 at len.
        double tail = t < 0.75 * len ? 1.0 : 0.5 + 0.5 * std::cos(kPi * (t - 0.75 * len) / (0.25 * len));
        return c.sine(f + i * f * m.sine(f * ratio)) * AttackDecay(t, 0.002, tau) * tail;
    });
}

Wave Chime() {
    Rng rng(126);
    const double notes[] = {1318.5, 1661.2, 1975.5, 2637.0};
    Wave w;
    // Four bell notes 70 ms apart.
    for (int i = 0; i < 4; ++i) Mix(w, Unit(Bell(notes[i], 1.0, 0.4, 3.5, 1.6)), 0.07 * i, 0.55);
    Mix(w, Unit(Bell(659.25, 1.1, 0.5, 2.0, 0.8)), 0.0, 0.3);
    Biquad hp(Biquad::HighPass, 7000, 0.7);
    Mix(w, Unit(Render(0.7, [&](double t) { return hp.run(rng.bi()) * Bump(t, 0.7, 0.3); })), 0.05, 0.08);
    return Reverb(w, 0.86, 0.3, 0.7, 0.6);
}

Wave Sparkle() {
    Rng rng(127);
    const double scale[] = {1568.0, 1760.0, 2093.0, 2349.3, 2637.0, 3136.0, 3520.0, 4186.0, 4698.6, 5274.0};
    Wave w;
    for (int i = 0; i < 38; ++i) {
        double at = 0.8 * rng.uni();
        // The scale has 10 entries, so scaling uni by 10 picks an index from 0 to 9.
        double f = scale[static_cast<int>(rng.uni() * 10)];
        Wave p = Bell(f, 0.25, rng.between(0.04, 0.1), 2.0, 0.4);
        // Gains follow a swell over 0.9 s, so the sparkles thin out at both ends.
        Mix(w, Unit(p), at, 0.3 * Bump(at + 0.05, 0.9, 0.35));
    }
    Osc a, trem;
    Wave gliss = Render(1.0, [&](double t) {
        // Pitch doubles over the second, from 800 to 1600 Hz.
        return a.sine(800 * std::pow(2.0, t)) * (0.7 + 0.3 * trem.sine(12)) * Bump(t, 1.0, 0.4);
    });
    Mix(w, Unit(gliss), 0.0, 0.2);
    Biquad hp(Biquad::HighPass, 6500, 0.7);
    Mix(w, Unit(Render(0.9, [&](double t) { return hp.run(rng.bi()) * Bump(t, 0.9, 0.4); })), 0.0, 0.07);
    return Reverb(w, 0.86, 0.3, 0.7, 0.5);
}

// A round shield taking a blow: a plate's inharmonic ring over the impact.
Wave ShieldClang() {
    Rng rng(128);
    const double ratios[] = {1, 1.59, 2.14, 2.30, 2.65, 3.16, 3.50, 4.15, 5.40};
    std::vector<Mode> modes;
    // Upper modes are quieter and shorter: the ninth has amplitude 1/3 and decays in 0.42/3.8 ≈
    // 0.11 s.
    for (int i = 0; i < 9; ++i) modes.push_back({520 * ratios[i] * (1 + 0.003 * rng.bi()), 1.0 / (1 + 0.25 * i), 0.42 / (1 + 0.35 * i)});
    Wave w;
    Mix(w, Unit(Modes(modes, 1.4)), 0.0, 0.6);
    Mix(w, Unit(NoiseHit(rng, 0.04, Biquad::BandPass, 3000, 0.8, 0.0003, 0.006)), 0.0, 0.55);
    Mix(w, Unit(Thump(190, 120, 0.01, 0.03, 0.1)), 0.0, 0.5);
    return Reverb(w, 0.8, 0.4, 0.45, 0.3);
}

// Gas escaping with a hiss, bubbling from a vent.
Wave Toxin() {
    Rng rng(129);
    const double len = 1.3;
    Biquad hp(Biquad::HighPass, 2800, 0.7), bp(Biquad::BandPass, 6000, 0.6);
    OnePole flutter(9);
    Curve env{{0, 0}, {0.08, 1}, {1.0, 0.8}, {1.3, 0}};
    Wave hiss = Render(len, [&](double t) {
        double n = rng.bi();
        // The flutter is clamped to ±1, so the hiss level stays between 0.4 and 1.
        double f = 0.7 + 0.3 * std::clamp(flutter.lp(rng.bi()) * 8, -1.0, 1.0);
        return (hp.run(n) + 0.6 * bp.run(n)) * env.at(t) * f;
    });
    Wave w;
    Mix(w, Unit(hiss), 0.0, 0.7);
    const double pops[] = {0.12, 0.31, 0.43, 0.62, 0.78, 0.95, 1.08};
    for (double at : pops) {
        // A fresh pitch between 280 and 650 Hz for each bubble.
        double f0 = rng.between(280, 650);
        Osc o;
        // Each pop rises to 1.54 × f0 over its 60 ms. A new Osc per pop restarts the phase.
        Wave b = Render(0.06, [&](double t) { return o.sine(f0 * (1 + 9 * t)) * AttackDecay(t, 0.002, 0.018); });
        Mix(w, Unit(b), at, 0.35);
    }
    return Reverb(w, 0.75, 0.5, 0.3, 0.2);
}

// ---------------------------------------------------------------- voices

Wave GhostMoan() {
    Rng rng(130);
    const double len = 1.8;
    Curve pitch{{0, 255}, {0.4, 335}, {1.0, 300}, {1.8, 195}};
    VoiceSpec v{len,
                [&](double t) { return pitch.at(t); },
                VowelPath("uoau", len),
                [&](double t) { return Bump(t, len, 0.35); }};
    v.breath = 0.35;
    v.vibratoRate = 4.8;
    v.vibratoDepth = 0.025;
    Wave w;
    Mix(w, Unit(Voice(v, rng)), 0.0, 0.7);
    VoiceSpec v2 = v;
    // 0.7% sharp with a different vibrato rate, so the two voices beat at about 2 Hz around 300
    // Hz.
    v2.pitch = [&](double t) { return pitch.at(t) * 1.007; };
    v2.vibratoRate = 5.3;
    Mix(w, Unit(Voice(v2, rng)), 0.02, 0.45);
    VoiceSpec v3 = v;
    // An octave up and 0.3% sharp, with a steady 'u' vowel.
    v3.pitch = [&](double t) { return pitch.at(t) * 2.003; };
    v3.vowel = VowelPath("u", len);
    v3.breath = 0.1;
    Mix(w, Unit(Voice(v3, rng)), 0.05, 0.18);
    return Reverb(w, 0.9, 0.35, 0.9, 0.8);
}

Wave DragonBreath() {
    Wave w = Fire(131, 1.7, 0.2);
    Osc a, b, g;
    Biquad lp(Biquad::LowPass, 600, 0.9);
    Wave growl = Render(1.7, [&](double t) {
        // Saws at 48 and 51.3 Hz beat, and a 24 Hz flutter roughens them.
        double x = lp.run(a.saw(48) + b.saw(51.3)) * (0.6 + 0.4 * g.sine(24));
        return x * std::pow(Bump(t, 1.7, 0.2), 0.7);
    });
    Mix(w, Unit(growl), 0.0, 0.5);
    Drive(w, 1.8);
    return Reverb(w, 0.85, 0.45, 0.45, 0.4);
}

Wave Swish() {
    Rng rng(133);
    const double len = 0.3;
    Wave air = Whoosh(rng, len, Curve({{0, 500}, {0.15, 2800}, {len, 900}}, true), 1.8, 0.5);
    // A second swell on top of the whoosh's own narrows the air towards the middle.
    for (size_t i = 0; i < air.size(); ++i) air[i] *= static_cast<float>(Bump(i / double(kRate), len, 0.5));
    Osc o;
    Curve c({{0, 450}, {0.15, 2500}, {len, 800}}, true);
    // Squaring the swell keeps the tone faint except near its peak.
    Wave tone = Render(len, [&](double t) { return o.sine(c.at(t)) * std::pow(Bump(t, len, 0.5), 2); });
    Wave w;
    Mix(w, Unit(air), 0.0, 0.9);
    Mix(w, Unit(tone), 0.0, 0.06);
    return w;
}

Wave Swipe() {
    Rng rng(134);
    Wave w;
    Mix(w, Unit(Whoosh(rng, 0.16, Curve({{0, 1500}, {0.08, 5000}, {0.16, 2500}}, true), 1.2, 0.4)), 0.0, 0.85);
    Mix(w, Unit(Crackle(rng, 0.14, Curve{{0, 400}, {0.14, 100}}, 3000, 0.6)), 0.02, 0.3);
    return w;
}

// A rat-sized beast: three harsh, warbling screeches.
Wave LittleRoar() {
    Rng rng(135);
    Wave w;
    const double starts[] = {0.0, 0.17, 0.35};
    const double lens[] = {0.13, 0.14, 0.38};
    for (int k = 0; k < 3; ++k) {
        double len = lens[k];
        // Each screech peaks 150 Hz lower: 2600, 2450 and 2300 Hz.
        double top = 2600 - 150 * k;
        Curve pitch{{0, 1400}, {len * 0.3, top}, {len, 1700}};
        Osc c, m, war;
        Biquad hp(Biquad::HighPass, 650, 0.7);
        Wave s = Render(len, [&](double t) {
            double f = pitch.at(t) * (1 + 0.06 * war.sine(28));
            // FM with the modulator at the carrier's own frequency and index 1.5.
            double x = c.sine(f + 1.5 * f * m.sine(f));
            return hp.run(std::tanh(2.2 * x) + 0.15 * rng.bi()) * Bump(t, len, 0.25);
        });
        // The last screech is the longest and loudest.
        Mix(w, Unit(s), starts[k], k == 2 ? 0.85 : 0.7);
    }
    return Reverb(w, 0.78, 0.45, 0.45, 0.3);
}

// A brute or the walking dead: a deep rough moan.
Wave BruteMoan() {
    Rng rng(136);
    const double len = 1.7;
    Curve pitch{{0, 82}, {0.3, 112}, {1.1, 96}, {len, 68}};
    VoiceSpec v{len,
                [&](double t) { return pitch.at(t); },
                VowelPath("oau", len, 0.85),
                [&](double t) { return std::pow(Bump(t, len, 0.3), 0.7); }};
    v.breath = 0.25;
    v.bright = 0.3;
    v.growl = 0.65;
    v.growlRate = 27;
    v.strain = 2.2;
    v.jitter = 0.02;
    Wave w = Unit(Voice(v, rng));
    VoiceSpec v2 = v;
    // Just above an octave down (0.503), so it beats slightly against the first voice.
    v2.pitch = [&](double t) { return pitch.at(t) * 0.503; };
    v2.growl = 0.4;
    Mix(w, Unit(Voice(v2, rng)), 0.0, 0.45);
    Drive(w, 1.6);
    return Reverb(w, 0.86, 0.4, 0.55, 0.5);
}

// A warrior's shout: "Haaah!", with a second voice behind.
Wave ManRoar() {
    Rng rng(137);
    const double len = 1.05;
    Curve pitch{{0, 165}, {0.14, 232}, {0.7, 220}, {len, 160}};
    Curve env{{0, 0}, {0.06, 0.7}, {0.14, 1}, {0.75, 0.85}, {len, 0}};
    VoiceSpec v{len,
                [&](double t) { return pitch.at(t); },
                VowelPath("aaao", len),
                [&](double t) { return env.at(t); }};
    v.breath = 0.12;
    v.bright = 0.8;
    v.strain = 2.5;
    v.growl = 0.25;
    v.growlRate = 55;
    v.jitter = 0.015;
    Wave w;
    // The shout starts at 60 ms, after the breath. The second voice follows 30 ms later, about 11%
    // lower.
    Mix(w, Unit(Voice(v, rng)), 0.06, 0.85);
    VoiceSpec v2 = v;
    v2.pitch = [&](double t) { return pitch.at(t) * 0.89; };
    v2.vowel = VowelPath("aoo", len);
    Mix(w, Unit(Voice(v2, rng)), 0.09, 0.4);
    // The breath before the shout.
    Formants tract;
    Vowel a = VowelOf('a');
    // The breath is plain noise through the 'a' vowel for 0.1 s.
    Wave h = Render(0.1, [&](double t) { return tract.run(rng.bi(), a) * Bump(t, 0.1, 0.7); });
    Mix(w, Unit(h), 0.0, 0.35);
    return Reverb(w, 0.8, 0.45, 0.5, 0.4);
}

Wave DragonRoar() {
    Rng rng(138);
    const double len = 2.3;
    Curve pitch{{0, 55}, {0.35, 96}, {1.4, 82}, {len, 44}};
    auto env = [&](double t) { return std::pow(Bump(t, len, 0.25), 0.6); };
    Wave w;
    const double ratios[] = {1.0, 1.013, 0.497, 1.49};
    const double gains[] = {0.8, 0.6, 0.55, 0.3};
    for (int i = 0; i < 4; ++i) {
        // r is captured by value, so each voice keeps its own ratio; pitch is captured by
        // reference.
        VoiceSpec v{len,
                    [&, r = ratios[i]](double t) { return pitch.at(t) * r; },
                    VowelPath("uoaaou", len, 0.62),
                    env};
        v.breath = 0.2;
        v.bright = 0.5;
        v.growl = 0.7;
        // Each voice growls at a different rate (31, 34, 37 and 40 Hz), so the growls do not line
        // up.
        v.growlRate = 31 + 3 * i;
        v.strain = 3.0;
        v.jitter = 0.03;
        Mix(w, Unit(Voice(v, rng)), 0.0, gains[i]);
    }
    Biquad lp(Biquad::LowPass, 1400, 0.8);
    Mix(w, Unit(Render(len, [&](double t) { return lp.run(rng.bi()) * env(t); })), 0.0, 0.45);
    Drive(w, 2.2);
    return Reverb(w, 0.9, 0.4, 0.7, 0.9);
}

// ---------------------------------------------------------------- birdsong

// One syllable of song: a whistled sweep from f0 to f1.
Wave Chirp(double f0, double f1, double len, double shape = 1.0) {
    Osc o;
    return Render(len, [&](double t) {
        // shape above 1 lingers near f0 and sweeps late: with 1.6, half the time covers only 33%
        // of the glide.
        double k = std::pow(t / len, shape);
        double ph = o.sine(f0 + (f1 - f0) * k);
        // 2·ph² − 1 adds a faint second harmonic.
        return (ph + 0.08 * (2 * ph * ph - 1)) * Bump(t, len, 0.3);
    });
}

Wave Birds() {
    Rng rng(139);
    const double len = 4.6;
    // Starts as 4.6 s of silence, so w has its full length before any syllable is mixed in.
    Wave w = Render(len, [](double) { return 0.0; });
    // A warbler's phrase: quick falling notes ending in an upward flick.
    auto phrase = [&](double at, double lift, double gain) {
        double t = at;
        // Five syllables each fall 1300 Hz, 85 ms apart, with 60 ms notes.
        const double tops[] = {4200, 4600, 3900, 4400, 3600};
        for (double top : tops) {
            Mix(w, Chirp(top * lift, (top - 1300) * lift, 0.06, 0.7), t, gain);
            t += 0.085;
        }
        // The flick lands 20 ms after the fifth syllable's slot.
        Mix(w, Chirp(2900 * lift, 5200 * lift, 0.11, 1.6), t + 0.02, gain);
    };
    // A two-note whistle, high then lower: "fee-bee".
    auto whistle = [&](double at, double gain) {
        Osc o, vib;
        // Both notes share oscillator o, so the second continues the first's phase.
        Wave a = Render(0.26, [&](double t) { return o.sine(3450 * (1 + 0.006 * vib.sine(9))) * Bump(t, 0.26, 0.2); });
        Wave b = Render(0.32, [&](double t) { return o.sine(2920 - 120 * t) * Bump(t, 0.32, 0.15); });
        Mix(w, a, at, gain);
        Mix(w, b, at + 0.3, gain);
    };
    // A far-off trill.
    auto trill = [&](double at, int notes, double gain) {
        for (int i = 0; i < notes; ++i) {
            // Bump over the note index swells the trill in and out: 18 notes at 47 ms span about
            // 0.85 s.
            double g = gain * Bump(i + 0.5, notes, 0.3);
            Mix(w, Chirp(5300, 4200, 0.03), at + i * 0.047, g);
        }
    };
    phrase(0.15, 1.0, 0.7);
    whistle(0.95, 0.45);
    trill(1.75, 18, 0.35);
    phrase(2.55, 0.93, 0.6);
    whistle(3.35, 0.4);
    Mix(w, Chirp(3800, 5400, 0.05, 1.5), 4.1, 0.25);
    Mix(w, Chirp(3700, 5200, 0.05, 1.5), 4.2, 0.22);
    // Leaves stirring under it all.
    Biquad lp(Biquad::LowPass, 1200, 0.6);
    Biquad hp(Biquad::HighPass, 250, 0.6);
    OnePole gust(0.7);
    Wave leaves = Render(len, [&](double t) {
        // A very slow low-pass, scaled by 40 and clamped, gives gusts between 0.2 and 1.
        double g = 0.6 + 0.4 * std::clamp(gust.lp(rng.bi()) * 40, -1.0, 1.0);
        return hp.run(lp.run(rng.bi())) * g * Bump(t, len, 0.5);
    });
    Mix(w, Unit(leaves), 0.0, 0.04);
    return Reverb(w, 0.72, 0.5, 0.25, 0.35);
}

// ---------------------------------------------------------------- the set

struct Effect {
    const char* file;
    Wave (*make)();
};

// The table holds plain argument-free function pointers, so parameterised recipes need these
// wrappers.
Wave Squeak() { return PageSqueak(true); }
Wave Squeak2() { return PageSqueak(false); }
Wave PunchWall() { return Punch(140); }

// Output file names are fixed by this table, and the files are written in its order.
const Effect kEffects[] = {
    {"squeak.wav", Squeak},
    {"squeak2.wav", Squeak2},
    {"badmove3.wav", Refusal},
    {"Badmove.wav", LockRattle},
    {"Badmove2.wav", StoneGrind},
    {"turnsound.wav", TurnShuffle},
    {"movesound.wav", Footsteps},
    {"opendoor.wav", DoorCreak},
    {"doorslam.wav", DoorSlam},
    {"punch3.wav", PunchWall},
    {"coin.wav", Coins},
    {"cashreg.wav", CashRegister},
    {"hitsound.wav", HitOnce},
    {"hitsound2.wav", HitTwice},
    {"stabsound.wav", BladeSlash},
    {"slashsound2.wav", Stab},
    {"crushsound.wav", Crush},
    {"kicksound.wav", Kick},
    {"shootsound.wav", ShootOnce},
    {"shootsound2.wav", ShootTwice},
    {"burnsound.wav", Burn},
    {"freezesound.wav", Freeze},
    {"zapsound.wav", Zap},
    {"bombsound.wav", Explosion},
    {"shadowsound.wav", DrainTap},
    {"spellsound.wav", Chime},
    {"spellsound2.wav", Sparkle},
    {"shieldsound.wav", ShieldClang},
    {"toxin.wav", Toxin},
    {"moan.wav", GhostMoan},
    {"dragonsound.wav", DragonBreath},
    {"swish.wav", Swish},
    {"swish2.wav", Swipe},
    {"LITTLEROAR.wav", LittleRoar},
    {"MOANROAR.wav", BruteMoan},
    {"MANROAR.wav", ManRoar},
    {"DRAGONROAR.wav", DragonRoar},
    {"birds.wav", Birds},
};

}  // namespace

void WriteSounds(const std::string& dir) {
    for (const Effect& e : kEffects) {
        audio::Wave w = e.make();
        // Each wave goes through Finish before it is encoded.
        audio::Finish(w);
        // The first failed write throws, and the files already written stay in place.
        if (!tk::WriteFileAtomic(dir + "/" + e.file, audio::EncodeWav(w)))
            throw std::runtime_error(std::string("cannot write ") + e.file);
    }
}

}  // namespace assetgen
