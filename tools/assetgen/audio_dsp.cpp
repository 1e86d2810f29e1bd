/*
 * Builds audio in memory as float sample buffers (Wave) and turns them into 16-bit mono WAV bytes.
 * Raw material comes from the phase-stepping oscillators, decaying resonant modes, a plucked delay
 * line and a formant filter bank, shaped by Curve, AttackDecay and Bump envelopes. Biquad and
 * OnePole filters carry sample state between run calls, so each sound needs its own instance. Mix
 * places parts on a timeline and Reverb adds a tail. Finish is the last step before EncodeWav: it
 * trims, fades, sets loudness and calls Limit.
 */
#include "audio_dsp.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {

// Grows dst with silence so src fits at the offset, then adds src scaled by gain. Overlapping
// sounds sum rather than replace each other.
void Mix(Wave& dst, const Wave& src, double at, double gain) {
    size_t off = static_cast<size_t>(Samples(at));
    if (dst.size() < off + src.size()) dst.resize(off + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[off + i] += static_cast<float>(src[i] * gain);
}

// Rises linearly from 0 to 1 over attack, then decays exponentially; at t = attack + tau the value
// is e^-1, about 0.368.
double AttackDecay(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// A raised-cosine hump that is 0 at both ends and 1 at x = peak. u maps [0, p] to [0, 0.5] and [p,
// 1] to [0.5, 1]; with p = 0.25 and t = length / 4, u = 0.5 and the value is 1. The clamp keeps p
// and 1 - p away from zero.
double Bump(double t, double length, double peak) {
    if (t <= 0 || t >= length) return 0;
    double x = t / length;
    double p = std::clamp(peak, 0.01, 0.99);
    double u = x < p ? 0.5 * x / p : 0.5 + 0.5 * (x - p) / (1 - p);
    return 0.5 - 0.5 * std::cos(kTwoPi * u);
}

// Holds the first value before the first point and the last value after the last point. Between
// points it interpolates; in exponential mode it does so geometrically when both ends are
// positive, so 100 to 400 gives 200 halfway.
double Curve::at(double t) const {
    if (pts_.empty()) return 0;
    if (t <= pts_.front().first) return pts_.front().second;
    for (size_t i = 1; i < pts_.size(); ++i) {
        if (t <= pts_[i].first) {
            auto [t0, v0] = pts_[i - 1];
            auto [t1, v1] = pts_[i];
            // Two points at the same time give k = 1, so the later value wins instead of dividing
            // by zero.
            double k = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0;
            if (exp_ && v0 > 0 && v1 > 0) return v0 * std::pow(v1 / v0, k);
            return v0 + (v1 - v0) * k;
        }
    }
    return pts_.back().second;
}

namespace {
// A polynomial correction for a unit jump, nonzero only within one sample step dt either side of
// the wrap at phase 0/1. It softens the aliasing of the hard edge.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
// Returns the phase before the step and keeps phase in [0, 1); floor also wraps the phase when
// freq is negative.
double Advance(double& phase, double freq) {
    double p = phase;
    phase += freq / kRate;
    phase -= std::floor(phase);
    return p;
}
}  // namespace

double Osc::sine(double freq) { return std::sin(kTwoPi * Advance(phase, freq)); }

double Osc::saw(double freq) {
    // dt is capped at 0.5 so the two correction windows of PolyBlep never overlap.
    double dt = std::min(0.5, std::abs(freq) / kRate);
    double p = Advance(phase, freq);
    return 2.0 * p - 1.0 - PolyBlep(p, dt);
}

// A square wave has two jumps: up at phase 0 and down at phase duty. q is the phase measured from
// the falling edge and wrapped, so the second correction lands there.
double Osc::square(double freq, double duty) {
    double dt = std::min(0.5, std::abs(freq) / kRate);
    double p = Advance(phase, freq);
    double v = p < duty ? 1.0 : -1.0;
    v += PolyBlep(p, dt);
    double q = p - duty;
    q -= std::floor(q);
    v -= PolyBlep(q, dt);
    return v;
}

// Derives normalized biquad coefficients for the chosen shape. Frequency is clamped to 10 Hz ..
// 0.45 × kRate and Q to at least 0.05. Only Peak and HighShelf use gainDb, through A =
// 10^(gain/40). All coefficients are divided by a0, which run relies on.
void Biquad::set(Type t, double freq, double q, double gainDb) {
    type_ = t;
    f_ = std::clamp(freq, 10.0, kRate * 0.45);
    q_ = std::max(q, 0.05);
    g_ = gainDb;
    double w0 = kTwoPi * f_ / kRate;
    double cw = std::cos(w0), sw = std::sin(w0);
    double alpha = sw / (2 * q_);
    double A = std::pow(10.0, g_ / 40.0);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (t) {
        case LowPass:
            b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case HighPass:
            b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case BandPass:  // 0 dB at the centre
            b0 = alpha, b1 = 0, b2 = -alpha;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Peak:
            b0 = 1 + alpha * A, b1 = -2 * cw, b2 = 1 - alpha * A;
            a0 = 1 + alpha / A, a1 = -2 * cw, a2 = 1 - alpha / A;
            break;
        case HighShelf: {
            double sa = 2 * std::sqrt(A) * alpha;
            b0 = A * ((A + 1) + (A - 1) * cw + sa);
            b1 = -2 * A * ((A - 1) + (A + 1) * cw);
            b2 = A * ((A + 1) + (A - 1) * cw - sa);
            a0 = (A + 1) - (A - 1) * cw + sa;
            a1 = 2 * ((A - 1) - (A + 1) * cw);
            a2 = (A + 1) - (A - 1) * cw - sa;
            break;
        }
    }
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

// Recomputes only when the frequency moves more than 0.2 %; at 1000 Hz that means more than 2 Hz.
// Sample history is kept, so a sweeping filter carries on without a reset.
void Biquad::tune(double freq) {
    if (std::abs(freq - f_) > f_ * 0.002) set(type_, freq, q_, g_);
}

// Direct form I: keeps the last two inputs and the last two outputs.
double Biquad::run(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x;
    y2_ = y1_, y1_ = y;
    return y;
}

// Sets the smoothing coefficient from exp(-2π f / rate), with f clamped to 1 Hz .. 0.49 × kRate.
void OnePole::tune(double freq) {
    a = 1.0 - std::exp(-kTwoPi * std::clamp(freq, 1.0, kRate * 0.49) / kRate);
}

// Sums one decaying sinusoid per mode. Modes at or above 0.48 × kRate are skipped. The per-sample
// decay makes each amplitude fall to 1/e after tau seconds. na is at least 1 so a zero attack
// never divides by zero.
Wave Modes(const std::vector<Mode>& modes, double seconds, double attack) {
    Wave w(Samples(seconds));
    for (const Mode& m : modes) {
        if (m.freq >= kRate * 0.48) continue;
        double step = kTwoPi * m.freq / kRate;
        double c = std::cos(step), s = std::sin(step);
        // Each sample the phasor is rotated by one step angle, and im is the sine output; starting
        // at (1, 0) makes every mode start at zero.
        double re = 1, im = 0;  // rotating phasor: cheap and exact enough
        double decay = std::exp(-1.0 / (m.tau * kRate));
        double amp = m.amp;
        int na = std::max(1, Samples(attack));
        for (size_t i = 0; i < w.size(); ++i) {
            double a = i < static_cast<size_t>(na) ? static_cast<double>(i) / na : 1.0;
            w[i] += static_cast<float>(amp * a * im);
            double nre = re * c - im * s;
            im = re * s + im * c;
            re = nre;
            amp *= decay;
        }
    }
    // Whatever still rings at the end dies away rather than stopping dead.
    size_t fade = w.size() / 4;
    // Fades the last quarter with a half cosine, from 1 down to near 0 at the end.
    for (size_t i = 0; i < fade; ++i)
        w[w.size() - fade + i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * static_cast<double>(i) / fade));
    return w;
}

// Fills a delay line one period long, about kRate / freq samples and at least 2, with low-passed
// noise. The cutoff runs from 800 Hz at brightness 0 to 9800 Hz at brightness 1. Each pass writes
// back decay times the mean of two neighbouring samples, so the tone darkens and fades.
Wave Pluck(double freq, double seconds, double decay, double brightness, Rng& rng) {
    int period = std::max(2, static_cast<int>(kRate / freq));
    std::vector<double> line(period);
    OnePole shape(800 + 9000 * brightness);
    for (double& v : line) v = shape.lp(rng.bi());
    Wave w(Samples(seconds));
    size_t pos = 0;
    double prev = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        double cur = line[pos];
        double next = decay * 0.5 * (cur + prev);
        prev = cur;
        line[pos] = next;
        pos = (pos + 1) % line.size();
        w[i] = static_cast<float>(cur);
    }
    return w;
}

// Sends the input, scaled by 0.015, into eight parallel damped feedback combs. Their sum runs
// through four allpass stages with 0.5 feedback. The dry input passes at unity, and the output is
// tail seconds longer than the input.
Wave Reverb(const Wave& in, double room, double damp, double wet, double tail) {
    static const int kComb[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int kAll[4] = {556, 441, 341, 225};
    struct Comb {
        std::vector<double> buf;
        size_t pos = 0;
        double store = 0;
    };
    std::vector<Comb> combs(8);
    for (int i = 0; i < 8; ++i) combs[i].buf.assign(kComb[i], 0.0);
    std::vector<std::vector<double>> alls(4);
    std::vector<size_t> apos(4, 0);
    for (int i = 0; i < 4; ++i) alls[i].assign(kAll[i], 0.0);

    Wave out(in.size() + Samples(tail), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        double x = i < in.size() ? in[i] * 0.015 : 0.0;
        double acc = 0;
        for (Comb& c : combs) {
            double y = c.buf[c.pos];
            // store is a one-pole low-pass inside the feedback loop; damp = 0 leaves the loop
            // undamped, and room sets how much comes back.
            c.store = y * (1 - damp) + c.store * damp;
            c.buf[c.pos] = x + c.store * room;
            c.pos = (c.pos + 1) % c.buf.size();
            acc += y;
        }
        for (int k = 0; k < 4; ++k) {
            double b = alls[k][apos[k]];
            double y = -acc + b;
            alls[k][apos[k]] = acc + b * 0.5;
            apos[k] = (apos[k] + 1) % alls[k].size();
            acc = y;
        }
        double dry = i < in.size() ? in[i] : 0.0;
        out[i] = static_cast<float>(dry + wet * acc);
    }
    return out;
}

// Each entry gives four centre frequencies, their bandwidths and relative gains for the formant
// bank; any letter not listed falls to the default.
Vowel VowelOf(char v) {
    switch (v) {
        case 'a': return {{730, 1090, 2440, 3400}, {90, 110, 160, 250}, {1.0, 0.50, 0.25, 0.10}};
        case 'e': return {{530, 1840, 2480, 3400}, {70, 110, 160, 250}, {1.0, 0.45, 0.30, 0.10}};
        case 'i': return {{300, 2290, 3010, 3700}, {60, 120, 170, 250}, {1.0, 0.30, 0.25, 0.10}};
        case 'o': return {{570, 840, 2410, 3400}, {80, 90, 160, 250}, {1.0, 0.60, 0.15, 0.08}};
        default:  return {{320, 870, 2240, 3300}, {60, 90, 150, 250}, {1.0, 0.35, 0.10, 0.05}};
    }
}

// Linear blend of every field: k = 0 gives a, k = 1 gives b.
Vowel Blend(const Vowel& a, const Vowel& b, double k) {
    Vowel r{};
    for (int i = 0; i < 4; ++i) {
        r.f[i] = a.f[i] + (b.f[i] - a.f[i]) * k;
        r.bw[i] = a.bw[i] + (b.bw[i] - a.bw[i]) * k;
        r.gain[i] = a.gain[i] + (b.gain[i] - a.gain[i]) * k;
    }
    return r;
}

// The first call sets each band-pass with Q = f / bw. Later calls only retune the centre
// frequency, so the Q from the first vowel stays and the filter history runs on.
double Formants::run(double x, const Vowel& v) {
    double y = 0;
    for (int i = 0; i < 4; ++i) {
        if (!init_) bp_[i].set(Biquad::BandPass, v.f[i], v.f[i] / v.bw[i]);
        else bp_[i].tune(v.f[i]);
        y += v.gain[i] * bp_[i].run(x);
    }
    init_ = true;
    return y;
}

// Returns the RMS of the loudest 100 ms window, stepped every 10 ms, after weighting filters. When
// the sound is no longer than one window, the whole sum is divided by the full window length, as
// if padded with silence.
double ShortTermLoudness(const Wave& w) {
    // Weighted like a listener on small speakers: little rumble, a lift in the presence range.
    Biquad hp(Biquad::HighPass, 60, 0.5);
    Biquad shelf(Biquad::HighShelf, 1500, 0.707, 4.0);
    std::vector<double> sq(w.size());
    for (size_t i = 0; i < w.size(); ++i) {
        double y = shelf.run(hp.run(w[i]));
        sq[i] = y * y;
    }
    const size_t win = Samples(0.1), hop = Samples(0.01);
    double best = 0;
    if (sq.size() <= win) {
        double s = 0;
        for (double v : sq) s += v;
        return std::sqrt(s / static_cast<double>(win));
    }
    double s = 0;
    for (size_t i = 0; i < win; ++i) s += sq[i];
    for (size_t start = 0;; start += hop) {
        best = std::max(best, s);
        // Stops before the next window would run past the end.
        if (start + hop + win > sq.size()) break;
        // Slides the running sum by one hop: adds the samples entering the window and subtracts
        // those leaving it.
        for (size_t i = 0; i < hop; ++i) s += sq[start + win + i] - sq[start + i];
    }
    return std::sqrt(std::max(best, 0.0) / static_cast<double>(win));
}

void Finish(Wave& w) {
    // Order matters: DC removal first, so the trim and the loudness are measured on the filtered
    // signal.
    if (w.empty()) return;
    // No DC or sub-audio drift.
    Biquad dc(Biquad::HighPass, 22, 0.707);
    for (float& v : w) v = static_cast<float>(dc.run(v));

    // Cut the inaudible tail.
    float peak = 0;
    for (float v : w) peak = std::max(peak, std::abs(v));
    // A silent wave is left after the DC filter, without trimming or gain.
    if (peak <= 0) return;
    // Trims back to the last sample above 0.001 of the peak and keeps 10 ms after it.
    size_t last = w.size();
    while (last > 0 && std::abs(w[last - 1]) < peak * 0.001f) --last;
    w.resize(std::min(w.size(), last + Samples(0.01)));

    // Soft edges so nothing clicks.
    size_t in = std::min(w.size(), static_cast<size_t>(Samples(0.0005)));
    for (size_t i = 0; i < in; ++i) w[i] *= static_cast<float>(i) / in;
    size_t out = std::min(w.size(), static_cast<size_t>(Samples(0.012)));
    for (size_t i = 0; i < out; ++i) w[w.size() - 1 - i] *= static_cast<float>(i) / out;

    // One loudness for every effect. Peaks above -1 dBFS are caught by a look-ahead
    // limiter; a sound so spiky that it would need more than 6 dB of that is
    // turned down instead.
    constexpr double kTarget = 0.2, kCeiling = 0.891, kMaxSquash = 2.0;
    peak = 0;
    for (float v : w) peak = std::max(peak, std::abs(v));
    // The gain aims at the target loudness but is capped so the peak reaches at most twice the
    // ceiling. Example: loudness 0.1 and peak 0.5 give min(2, 3.564) = 2; the peak becomes 1.0 and
    // Limit brings it to 0.891.
    double gain = std::min(kTarget / std::max(ShortTermLoudness(w), 1e-9), kCeiling * kMaxSquash / peak);
    for (float& v : w) v = static_cast<float>(v * gain);
    Limit(w, kCeiling);
}

// Works out the gain each sample needs to stay under the ceiling. A backward pass lets the gain
// dip at most 1/Samples(0.002) per sample ahead of a peak; a forward pass limits recovery to
// 1/Samples(0.08) per sample. Both passes only lower the gain, so no output sample exceeds the
// ceiling.
void Limit(Wave& w, double ceiling) {
    const double fall = 1.0 / Samples(0.002), rise = 1.0 / Samples(0.08);
    std::vector<double> g(w.size());
    for (size_t i = 0; i < w.size(); ++i) g[i] = std::min(1.0, ceiling / std::max(1e-9, std::abs(double(w[i]))));
    for (size_t i = w.size(); i-- > 1;) g[i - 1] = std::min(g[i - 1], g[i] + fall);  // dip before a peak
    for (size_t i = 1; i < w.size(); ++i) g[i] = std::min(g[i], g[i - 1] + rise);     // recover slowly
    for (size_t i = 0; i < w.size(); ++i) w[i] = static_cast<float>(w[i] * g[i]);
}

// Writes a 44-byte little-endian RIFF/WAVE header, then the samples: PCM, mono, kRate Hz, 16 bits.
// The byte rate is kRate × 2 and the block size 2.
std::string EncodeWav(const Wave& w) {
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    uint32_t dataBytes = static_cast<uint32_t>(w.size() * 2);
    out += "RIFF";
    // RIFF size counts everything after this field: the 36 remaining header bytes plus the data.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    for (float v : w) {
        // Clamped to [-1, 1] and scaled by 32767, so full scale never overflows int16.
        double s = std::round(std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767.0);
        u16(static_cast<uint16_t>(static_cast<int16_t>(s)));
    }
    return out;
}

}  // namespace assetgen::audio
