#pragma once

#include <random>
#include <string_view>
#include <vector>

namespace volleyn::Synth {

/// A way of sounding a note: a sum of sine waves, or a band of noise around its pitch. Times are seconds.
struct Instrument {
    struct Partial {
        /// Times the note's frequency.
        double ratio;
        double gain;
        /// Times the instrument's decay: the overtones of a struck thing die first.
        double life;
    };

    struct Wobble {
        double rate = 0;
        double depth = 0;
    };

    /// Throws for an unknown name.
    static Instrument Named(std::string_view name);

    std::vector<float> Play(double frequency, double length, std::minstd_rand& noise) const;

    /// None for noise.
    std::vector<Partial> partials;
    /// The sharpness of the band of noise.
    double resonance = 1;
    double attack = 0.003;
    /// The time in which the sound falls to about a third.
    double decay = 0.3;
    /// The fade after the note's length.
    double release = 0.1;
    /// The semitones by which the pitch slides over the note's length.
    double glide = 0;
    /// Of the pitch, in semitones.
    Wobble vibrato;
    /// Of the loudness, from 0 to 1.
    Wobble tremolo;
};

}  // namespace volleyn::Synth
