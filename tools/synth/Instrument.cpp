/*
 * Turns a note into mono samples: a name picks a preset from a table, and its numbers drive one
 * loop over time. Each sample takes the pitch of the moment, sums decaying sine waves or filters
 * random noise at that pitch, then shapes the loudness. An instrument without partials takes the
 * noise path.
 */
#include "Instrument.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

#include "Mix.h"

namespace volleyn::Synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// Overtones above this would only be shrill.
constexpr double kHighestPartial = 12000;

// Whatever an entry leaves out keeps the default from the struct. Ratios close together beat
// slowly: at 440 Hz the first two of "pad" lie at 439.12 and 440.88, so they swell 1.76 times a
// second.
const std::map<std::string_view, Instrument> kInstruments = {
    {"sine", {.partials = {{1, 1, 1}}, .release = 0.05}},
    {"wood", {.partials = {{1, 1, 1}, {2.57, 0.45, 0.5}, {4.2, 0.2, 0.3}}, .attack = 0.001, .decay = 0.025}},
    {"marimba",
     {.partials = {{1, 1, 1}, {2, 0.1, 0.6}, {4, 0.3, 0.2}, {9.9, 0.06, 0.06}}, .decay = 0.22, .release = 0.5}},
    {"bell",
     {.partials = {{1, 1, 1}, {2, 0.35, 0.6}, {3.01, 0.14, 0.35}, {5.4, 0.06, 0.15}}, .decay = 0.45, .release = 1}},
    {"keys",
     {.partials = {{1, 1, 1}, {2, 0.3, 0.5}, {3, 0.1, 0.3}, {7, 0.025, 0.08}},
      .attack = 0.006,
      .decay = 0.9,
      .release = 0.35}},
    {"pluck",
     {.partials = {{1, 1, 1}, {2, 0.5, 0.5}, {3, 0.28, 0.3}, {4, 0.15, 0.2}, {5, 0.08, 0.15}},
      .decay = 0.35,
      .release = 0.3}},
    {"flute",
     {.partials = {{1, 1, 1}, {2, 0.16, 1}, {3, 0.06, 1}},
      .attack = 0.045,
      .decay = 2.5,
      .release = 0.16,
      .vibrato = {5, 0.09}}},
    {"horn",
     {.partials = {{1, 1, 1}, {2, 0.55, 1}, {3, 0.33, 0.8}, {4, 0.16, 0.6}, {5, 0.08, 0.5}},
      .attack = 0.02,
      .decay = 1.2}},
    {"pad",
     {.partials = {{0.998, 1, 1}, {1.002, 0.6, 1}, {1.997, 0.25, 1}, {2.004, 0.2, 1}, {3, 0.06, 1}},
      .attack = 0.7,
      .decay = 8,
      .release = 1}},
    {"bass", {.partials = {{1, 1, 1}, {2, 0.45, 0.6}, {3, 0.16, 0.4}}, .attack = 0.012, .decay = 0.8, .release = 0.12}},
    {"noise", {.decay = 0.1, .release = 0.05}},
};

/// A state-variable filter, which stays calm while its centre sweeps.
class BandPass {
public:
    double Next(double input, double frequency, double resonance) {
        // The tangent shoots up towards half the sample rate, 22050 Hz, and turns negative past
        // it; the cap keeps it finite and positive.
        const double g = std::tan(kTurn / 2 * std::min(frequency, kHighestPartial) / kSampleRate);
        const double band = (first + g * (input - second)) / (1 + g * (g + 1 / resonance));
        first = 2 * band - first;
        second += 2 * g * band;
        return band / std::sqrt(g * resonance);  // About as loud as a sine wave, wherever the band is.
    }

private:
    double first = 0;
    double second = 0;
};

// Flat at both ends, so that fades start and stop gently; 0.25 gives 0.15625.
double SmoothRamp(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

Instrument Instrument::Named(std::string_view name) {
    const auto found = kInstruments.find(name);
    if (found == kInstruments.end()) throw std::runtime_error("there is no instrument \"" + std::string(name) + '"');
    return found->second;
}

std::vector<float> Instrument::Play(double frequency, double length, std::minstd_rand& noise) const {
    std::vector<float> samples(static_cast<std::size_t>((length + release) * kSampleRate));
    BandPass filter;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double semitones = glide * std::min(1.0, t / length) + vibrato.depth * std::sin(kTurn * vibrato.rate * t);
        const double pitch = frequency * std::exp2(semitones / 12);
        // Adds up the phase rather than multiplying pitch by time, which would make the wave jump
        // whenever glide or vibrato moves the pitch.
        phase += kTurn * pitch / kSampleRate;

        double value = 0;
        for (const auto& [ratio, gain, life] : partials) {
            // Judged by the note's own frequency, so a glide can't switch a partial on or off
            // halfway: at 1500 Hz marimba's 9.9 would be 14850 and is left out.
            if (frequency * ratio < kHighestPartial)
                value += gain * std::exp(-t / (decay * life)) * std::sin(phase * ratio);
        }
        if (partials.empty()) {
            const double white = 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
            value = std::exp(-t / decay) * filter.Next(white, pitch, resonance);
        }
        const double shake = 1 - tremolo.depth * (1 - std::cos(kTurn * tremolo.rate * t)) / 2;
        // The second ramp stays at 1 until `length` and reaches 0 at `length + release`: with 0.5
        // and 0.1, t = 0.55 gives half.
        samples[i] =
            static_cast<float>(value * shake * SmoothRamp(t / attack) * SmoothRamp(1 - (t - length) / release));
    }
    return samples;
}

}  // namespace volleyn::Synth
