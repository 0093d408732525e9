/*
 * Synthesises a sound from a family and a name. For silence, synthesize returns zeros; otherwise
 * it seeds a Random with the name and passes it to effect or loop, which add notes and filtered
 * noise into a Buffer, and normalised scales that mix to the family's peak. The name works twice:
 * its words pick variants, and its hash sets the random choices. All draws of a sound come from
 * one sequence, so adding, dropping or moving a draw changes those after it.
 */
#include "skinart/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace skinart {

namespace {

constexpr double twoPi = 6.283185307179586476925;
using Buffer = std::vector<double>;
using Partials = std::vector<std::pair<double, double>>;  // frequency ratio, amplitude

// Whole-number ratios blend into one pitch, while the fractional ones of bell stand apart and ring
// like metal. The amplitudes need not add up to one, as the finished mix is scaled anyway.
const Partials pure{{1, 1}};
const Partials soft{{1, 1}, {2, 0.25}, {3, 0.1}};
const Partials brass{{1, 1}, {2, 0.6}, {3, 0.45}, {4, 0.3}, {5, 0.2}, {6, 0.12}};
const Partials reed{{1, 1}, {3, 0.33}, {5, 0.2}, {7, 0.14}};
const Partials hollow{{1, 1}, {3, 0.11}, {5, 0.04}};
const Partials bell{{1, 1}, {2.76, 0.4}, {5.4, 0.15}, {8.9, 0.06}};

// xorshift64*, seeded by the FNV-1a hash of a name: the same name, the same numbers anywhere.
class Random {
public:
    explicit Random(std::string_view seed) {
        for (unsigned char c : seed) state_ = (state_ ^ c) * 0x100000001b3ULL;
        // Xorshift turns zero into zero, so a zero state would repeat for ever.
        if (state_ == 0) state_ = 1;
    }
    double uniform() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        // The top 53 bits fill a double's precision, giving a value from 0 up to but not including
        // 1.
        return static_cast<double>((state_ * 0x2545F4914F6CDD1DULL) >> 11) * 0x1.0p-53;
    }
    double range(double low, double high) { return low + (high - low) * uniform(); }
    int below(int n) { return std::min(n - 1, static_cast<int>(uniform() * n)); }

private:
    std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

bool has(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

// Seconds must not be negative, as the result is unsigned.
std::size_t samplesOf(double seconds) { return static_cast<std::size_t>(std::lround(seconds * sampleRate)); }

// Rises linearly over attack, then decays exponentially, and closes over the last 5 ms.
double envelope(double t, double attack, double decay, double length) {
    // Both halves meet at level 1 when t equals attack. After each further span of decay the level
    // has dropped to about 0.37 of what it was.
    double level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    const double tail = length - t;
    // Without this fade a note cut off while still sounding would end in a click. At 2.5 ms before
    // the end the level is halved; the max covers a last sample that rounding puts past the
    // length.
    if (tail < 0.005) level *= std::max(0.0, tail / 0.005);
    return level;
}

// Callers fill this by position in braces, so a new field belongs at the end, with a default.
struct Note {
    double start;
    double length;
    double freq;
    double endFreq;  // glides exponentially to this; 0 keeps freq
    double amp;
    double attack;
    double decay;
    // A reference, so the list must outlive the note; the lists above last for the whole program.
    const Partials& partials = pure;
    double vibrato = 0;  // depth as a fraction of the frequency, at 5.5 Hz
};

void addNote(Buffer& out, const Note& note) {
    const std::size_t first = samplesOf(note.start);
    // Clips the note to the buffer. The comparison comes first because the unsigned subtraction
    // would wrap for a note that starts past the end.
    const std::size_t count = std::min(samplesOf(note.length), out.size() > first ? out.size() - first : 0);
    const double ratio = note.endFreq > 0 ? note.endFreq / note.freq : 1;
    // The factor per sample, which multiplies up to ratio over the note's length. A glide from 110
    // to 50 Hz passes about 74 Hz halfway, the geometric mean.
    const double glide = std::pow(ratio, 1.0 / (note.length * sampleRate));
    double phase = 0;
    double freq = note.freq;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double bent = note.vibrato > 0 ? freq * (1 + note.vibrato * std::sin(twoPi * 5.5 * t)) : freq;
        freq *= glide;
        // Summing the phase keeps the wave unbroken while the frequency moves; computing it as
        // frequency times t would make it jump.
        phase += twoPi * bent / sampleRate;
        double value = 0;
        for (const auto& [partial, amp] : note.partials) value += amp * std::sin(partial * phase);
        out[first + i] += note.amp * envelope(t, note.attack, note.decay, note.length) * value;
    }
}

struct Burst {
    double start;
    double length;
    double amp;
    double attack;
    double decay;
    double cutoff;     // one-pole low-pass, Hz, moving linearly to endCutoff
    double endCutoff;
    bool highPass = false;  // keeps what the low-pass removes
};

// The share of the gap to the input that the filter closes in one sample, between 0 and 1 for a
// positive cutoff. A higher cutoff follows faster.
double onePole(double cutoff) { return 1 - std::exp(-twoPi * cutoff / sampleRate); }

void addNoise(Buffer& out, const Burst& burst, Random& random) {
    const std::size_t first = samplesOf(burst.start);
    const std::size_t count = std::min(samplesOf(burst.length), out.size() > first ? out.size() - first : 0);
    double low = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double cutoff = burst.cutoff + (burst.endCutoff - burst.cutoff) * t / burst.length;
        // One draw for each sample, so changing a burst's length shifts the draws that come after
        // it.
        const double white = random.range(-1, 1);
        low += onePole(cutoff) * (white - low);
        const double value = burst.highPass ? white - low : low;
        out[first + i] += burst.amp * envelope(t, burst.attack, burst.decay, burst.length) * value;
    }
}

std::vector<float> normalised(const Buffer& samples, double peak) {
    double loudest = 0;
    for (double s : samples) loudest = std::max(loudest, std::abs(s));
    // A mix of zeros gets scale 0 instead of a division by zero. With a loudest sample of 2 and a
    // peak of 0.7 the scale is 0.35.
    const double scale = loudest > 0 ? peak / loudest : 0;
    std::vector<float> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [scale](double s) { return static_cast<float>(s * scale); });
    return out;
}

// --- effects ---

Buffer effect(SoundFamily family, std::string_view name, Random& r) {
    Buffer out;
    // Each case calls this before it adds anything, as notes and bursts are clipped to the buffer
    // and an empty one would swallow them. The lengths chosen below lie within the family's range
    // in shapeOf, which nothing here checks.
    const auto sized = [&out](double seconds) { out.assign(samplesOf(seconds), 0); };
    switch (family) {
        case SoundFamily::click: {
            sized(0.09);
            // A draw of 1500 with "down" in the name starts at 1200 Hz and glides to 840.
            const double f = r.range(1300, 2100) * (has(name, "down") ? 0.8 : has(name, "up") ? 1.25 : 1);
            addNote(out, {0, 0.08, f, f * 0.7, 0.8, 0.001, 0.014, soft});
            addNoise(out, {0, 0.012, 0.3, 0.0005, 0.003, 7000, 7000}, r);
            break;
        }
        case SoundFamily::card: {
            sized(0.32);
            const bool away = has(name, "remove") || has(name, "close");
            // Sounds of leaving darken as the cutoff falls, the others brighten as it rises.
            addNoise(out, {0, 0.26, 0.9, 0.06, 0.06, away ? 5000.0 : 1200.0, away ? 1200.0 : 5000.0}, r);
            if (has(name, "place") || has(name, "assemble")) addNote(out, {0.14, 0.17, r.range(170, 210), 80, 0.7, 0.002, 0.04, soft});
            break;
        }
        case SoundFamily::hit: {
            const bool fall = has(name, "fall");
            sized(fall ? 0.8 : 0.5);
            addNote(out, {0, fall ? 0.78 : 0.48, r.range(140, 190), 45, 1, 0.002, fall ? 0.18 : 0.09, brass});
            addNoise(out, {0, 0.25, 0.7, 0.001, 0.05, 3500, 400}, r);
            break;
        }
        case SoundFamily::explosion: {
            const bool lightning = has(name, "lightning");
            const bool longer = has(name, "long");
            sized(lightning ? (longer ? 1.8 : 1.4) : 1.1);
            if (lightning) {
                const int crackles = longer ? 40 : 18;
                for (int i = 0; i < crackles; ++i) {
                    // Values in braces are evaluated from left to right, so the start is drawn
                    // before the loudness whichever compiler builds this.
                    addNoise(out, {r.range(0, longer ? 0.7 : 0.3), 0.03, r.range(1.5, 3.0), 0.0005, 0.006, 9000, 9000, true}, r);
                }
            }
            // Holds the rumble back so that the crackles are heard first.
            const double rumble = lightning ? (longer ? 0.2 : 0.08) : 0;
            addNoise(out, {rumble, 1.05, 1, 0.004, lightning ? 0.35 : 0.22, 2500, 180}, r);
            addNote(out, {rumble, 1.0, r.range(70, 95), 32, 0.9, 0.004, 0.25, soft});
            break;
        }
        case SoundFamily::heal: {
            sized(1.3);
            const double root = r.range(440, 560);
            const double steps[] = {1, 1.25, 1.5, 2, 2.5};
            for (int i = 0; i < 5; ++i) {
                // Each note starts 0.09 s after the last and is shorter by as much, so all five
                // end together at 1.29 s, just inside the buffer.
                addNote(out, {0.09 * i, 1.29 - 0.09 * i, root * steps[i], 0, 0.5, 0.01, 0.35, soft, 0.004});
            }
            break;
        }
        case SoundFamily::coin: {
            const bool big = has(name, "big") || has(name, "collect");
            const double glass = has(name, "gem") ? 1.5 : 1;
            sized(0.7);
            const double notes[] = {988, 1319, 1976};
            for (int i = 0; i < (big ? 3 : 2); ++i) {
                // Later notes are higher and ring longer, with decays of 0.16, 0.26 and 0.36.
                // "gem" lifts the first from 988 to 1482 Hz and gives it the bell's partials.
                addNote(out, {0.075 * i, 0.69 - 0.075 * i, notes[i] * glass, 0, 0.6, 0.001, 0.16 + 0.1 * i, glass > 1 ? bell : soft});
            }
            break;
        }
        case SoundFamily::fanfare: {
            const bool quick = has(name, "levelup");
            const double length = has(name, "victory") ? 2.6 : has(name, "unlock") ? 1.4 : 2.0;
            sized(length);
            const double root = r.range(220, 300);
            const double steps[] = {1, 1.25, 1.5, 2};
            const double spacing = quick ? 0.1 : 0.15;
            // Each short note lasts 1.6 spacings, so it overlaps the next one.
            for (int i = 0; i < 3; ++i) addNote(out, {spacing * i, spacing * 1.6, root * steps[i], 0, 0.45, 0.015, 0.12, brass});
            // The closing chord starts after the three short notes, at 0.45 s or 0.3 s for a quick
            // one, and fills the rest but for 10 ms.
            const double held = spacing * 3;
            addNote(out, {held, length - held - 0.01, root * steps[3], 0, 0.45, 0.015, 0.7, brass, 0.006});
            addNote(out, {held, length - held - 0.01, root * steps[1], 0, 0.2, 0.03, 0.6, brass});
            addNote(out, {held, length - held - 0.01, root * 0.5, 0, 0.25, 0.03, 0.6, soft});
            break;
        }
        case SoundFamily::sting: {
            sized(2.2);
            const double root = r.range(330, 400);
            // Steps of one, three and five semitones below the root.
            const double steps[] = {1, 0.944, 0.841, 0.749};
            for (int i = 0; i < 3; ++i) addNote(out, {0.3 * i, 0.45, root * steps[i], 0, 0.5, 0.02, 0.25, hollow});
            addNote(out, {0.9, 1.29, root * steps[3], 0, 0.55, 0.03, 0.5, hollow, 0.012});
            addNote(out, {0.9, 1.29, root * steps[3] / 2, 0, 0.3, 0.05, 0.6, soft});
            break;
        }
        case SoundFamily::error:
            // No draw and no word of the name is used here, so every error sound is the same.
            sized(0.34);
            addNote(out, {0, 0.14, 220, 0, 0.5, 0.005, 0.2, reed});
            addNote(out, {0.16, 0.17, 185, 0, 0.5, 0.005, 0.2, reed});
            break;
        case SoundFamily::whoosh:
            sized(0.75);
            addNoise(out, {0, 0.74, 1, 0.32, 0.12, 500, 4500}, r);
            if (has(name, "metallic") || has(name, "nextround") || has(name, "slidein")) {
                addNote(out, {0.3, 0.44, r.range(500, 700), 0, 0.35, 0.003, 0.35, bell});
            }
            break;
        case SoundFamily::shimmer: {
            sized(1.1);
            // A five-note scale with its octave, so notes picked at random and ringing together do
            // not clash.
            const double scale[] = {1, 9.0 / 8, 5.0 / 4, 3.0 / 2, 5.0 / 3, 2};
            const double base = r.range(880, 1100);
            for (int i = 0; i < 7; ++i) {
                // The jitter is at most 0.02, so the last note starts by 0.44 s; each length is
                // cut to end at 1.09 s.
                const double start = 0.07 * i + r.range(0, 0.02);
                const double octave = r.below(3) == 0 ? 2 : 1;
                addNote(out, {start, 1.09 - start, base * scale[r.below(6)] * octave, 0, 0.35, 0.002, 0.25, bell});
            }
            addNoise(out, {0, 0.6, 0.15, 0.1, 0.2, 4000, 4000, true}, r);
            break;
        }
        case SoundFamily::loop:
        case SoundFamily::silence:
            break;
    }
    return out;
}

// --- loops ---

// Whole-period sines on a loop of n samples: sine(k, i) is sin(2*pi*k*i/n) exactly, so a sum of
// them ends where it began, at zero.
class Periodic {
public:
    explicit Periodic(std::size_t n) : table_(n) {
        for (std::size_t i = 0; i < n; ++i) table_[i] = std::sin(twoPi * static_cast<double>(i) / static_cast<double>(n));
    }
    std::size_t size() const { return table_.size(); }
    // The whole number of periods nearest to freq.
    std::size_t periods(double freq) const {
        // Rounding to whole periods is what closes the loop: over 8 s, 110.3 Hz would take 882.4
        // periods, gets 882 and sounds at 110.25 Hz. At least one period is kept, as zero would be
        // silent.
        return std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(freq * static_cast<double>(size()) / sampleRate)));
    }
    double sine(std::size_t k, std::size_t i) const { return table_[(k * i) % size()]; }
    // Adds amp(i) * (sin of k periods + overtone * sin of 2k periods) at every sample i.
    template <typename Amp>
    void addTone(std::vector<double>& out, std::size_t k, double overtone, Amp amp) const {
        const std::size_t n = size();
        // With k below n, one subtraction is enough to wrap the first index. Twice k can still
        // pass n by more, hence the remainder for the second.
        k %= n;
        for (std::size_t i = 0, at = 0, at2 = 0; i < n; ++i) {
            out[i] += amp(i) * (table_[at] + overtone * table_[at2]);
            at = at + k >= n ? at + k - n : at + k;
            at2 = at2 + 2 * k >= n ? (at2 + 2 * k) % n : at2 + 2 * k;
        }
    }

private:
    std::vector<double> table_;
};

// A low-pass run around the loop: the first pass settles the filter on the loop's end, so the
// output carries on across the seam.
Buffer circularLowPass(const Buffer& in, double cutoff) {
    Buffer out(in.size());
    const double a = onePole(cutoff);
    double low = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < in.size(); ++i) {
            low += a * (in[i] - low);
            if (pass == 1) out[i] = low;
        }
    }
    return out;
}

double semitones(double n) { return std::pow(2.0, n / 12); }

Buffer loop(std::string_view name, Random& r) {
    // The first word found decides the length, so the order of these tests matters.
    const double seconds = has(name, "buybooster") ? 24 : has(name, "atmo_") ? 12 : has(name, "pt2d") ? 8 : 16;
    const Periodic wave(samplesOf(seconds));
    const std::size_t n = wave.size();
    Buffer out(n, 0);
    const bool minor = has(name, "fight");
    // With "cue" in the name an "atmo_" file keeps its 12 s but gets plucked notes instead of
    // wind.
    const bool ambience = has(name, "atmo_") && !has(name, "cue");
    const double roots[] = {98, 110, 123.5, 130.8, 146.8};
    const double root = roots[r.below(5)];

    // Four chords in turn, each faded into the next with windows that add up to one.
    const int majorSteps[] = {0, 7, 9, 5};
    const int minorSteps[] = {0, 8, 3, 10};
    // In a major loop only the third chord is minor, in a minor loop only the first.
    const bool majorChord[] = {!minor, true, minor, true};
    constexpr int chords = 4;
    const double segment = static_cast<double>(n) / chords;
    const double padLevel = ambience ? 0.5 : 1;
    std::vector<std::vector<double>> chordTones;
    for (int c = 0; c < chords; ++c) {
        const double base = root * semitones(minor ? minorSteps[c] : majorSteps[c]);
        const double third = majorChord[c] ? 4 : 3;
        // Bass, its octave, and the third and fifth above that octave. A major chord on 98 Hz
        // gives 98, 196, about 247 and about 294.
        chordTones.push_back({base, base * 2, base * 2 * semitones(third), base * 2 * semitones(7)});
        const double centre = (c + 0.5) * segment;
        Buffer window(n);
        for (std::size_t i = 0; i < n; ++i) {
            double distance = std::abs(static_cast<double>(i) - centre);
            // Measures the shorter way round the loop. In 16 s the last chord is centred at 14 s,
            // so at 0 s it is 2 s away and not 14, and fades across the seam.
            distance = std::min(distance, static_cast<double>(n) - distance);
            // Squared below, the cosines of two neighbouring chords add up to one: midway between
            // centres each gives 0.5.
            const double fade = distance < segment ? std::cos(twoPi / 4 * distance / segment) : 0;
            // The slow swell runs eight whole periods over the loop, so it also closes at the
            // seam.
            window[i] = padLevel * 0.12 * fade * fade * (1 + 0.15 * wave.sine(2 * chords, i));
        }
        for (double tone : chordTones.back()) wave.addTone(out, wave.periods(tone), 0.3, [&window](std::size_t i) { return window[i]; });
    }

    const double beat = seconds / 32;
    // Uses the same four segments as the windows: 5 s into a 16 s loop gives 1.25, hence chord 1.
    // The remainder keeps the index in range.
    const auto chordAt = [&](double t) -> const std::vector<double>& { return chordTones[static_cast<std::size_t>(t / seconds * chords) % chords]; };
    if (!ambience) {
        // Plucked notes of the chord, none ringing across the seam.
        for (int b = 0; b < 32; ++b) {
            const double t = b * beat;
            // The draw stands first so that each beat takes one, even near the seam. Roughly 45 in
            // 100 beats stay, and the last pluck, 1.8 s long, ends at least 0.4 s before the loop
            // does.
            if (r.uniform() > 0.45 || t < 0.4 || t > seconds - 2.2) continue;
            const auto& tones = chordAt(t);
            // Skips the bass tone at index 0 and plays one of the others an octave higher.
            addNote(out, {t, 1.8, tones[static_cast<std::size_t>(r.below(3)) + 1] * 2, 0, 0.22, 0.005, 0.45, soft});
        }
    }
    if (minor) {
        for (int b = 0; b < 32; b += 2) {
            const double t = b * beat;
            if (t < 0.3 || t > seconds - 0.8) continue;
            // A low thump on every second beat, falling from 110 to 50 Hz and leaving the random
            // sequence untouched.
            addNote(out, {t, 0.4, 110, 50, ambience ? 0.25 : 0.35, 0.002, 0.08, soft});
        }
    }
    if (ambience) {
        // Wind in gusts, calm at the seam.
        Buffer white(n);
        for (double& s : white) s = r.range(-1, 1);
        const Buffer wind = circularLowPass(circularLowPass(white, has(name, "menu") ? 500 : 900), 1200);
        const double level = has(name, "menu") ? 0.6 : 1.5;
        for (std::size_t i = 0; i < n; ++i) {
            const double calm = wave.sine(1, i);  // zero at the seam and halfway
            // Squaring makes both halves of the sine gusts: full wind at one and three quarters of
            // the loop, and a twentieth of it at the seam and halfway.
            out[i] += level * wind[i] * (0.05 + 0.95 * calm * calm);
        }
        if (has(name, "map")) {
            for (int i = 0; i < 5; ++i) {
                // Leaves room for both chirps, the second of which ends 0.27 s after t, well
                // before the seam.
                const double t = r.range(1, seconds - 1.5);
                const double f = r.range(2500, 3800);
                for (int chirp = 0; chirp < 2; ++chirp) addNote(out, {t + 0.15 * chirp, 0.12, f, f * 1.25, 0.1, 0.005, 0.05, pure});
            }
        }
    }
    return out;
}

}  // namespace

std::vector<float> synthesize(SoundFamily family, std::string_view name) {
    Random random(name);
    const double peak = shapeOf(family).peak;
    switch (family) {
        // Returned directly, with one second of zeros whatever the name.
        case SoundFamily::silence: return std::vector<float>(samplesOf(1.0), 0.0f);
        case SoundFamily::loop: return normalised(loop(name, random), peak);
        default: return normalised(effect(family, name, random), peak);
    }
}

}  // namespace skinart
