/*
 * Decodes the shipped Ogg clips and measures their samples. The first test walks the resource
 * folder and checks length, loudness and quiet ends; the second finds the strongest of five
 * pitches in the merge sounds. Both go through SamplesOf, whose interleaved stereo makes half the
 * sample count the number of frames.
 */
#include <cmath>
#include <numbers>

#include "platform/audio/AudioClip.h"
#include "platform/audio/DecodedSound.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

constexpr double kSampleRate = 44100;

/// Left and right by turns, as the mixer is given them.
std::vector<std::int16_t> SamplesOf(const AudioClip& clip) {
    const auto sound = DecodedSound::FromFile(clip.file);
    EXPECT_TRUE(sound && sound->rate == kSampleRate && sound->channels == 2);
    return sound ? sound->samples : std::vector<std::int16_t>{};
}

// Correlates the left channel with a sine and a cosine, so the phase of the tone does not matter.
// The sum is not divided by the length, so compare results from the same samples alone.
double StrengthAt(const std::vector<std::int16_t>& samples, double frequency) {
    double real = 0, imaginary = 0;
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
        const double angle = 2 * std::numbers::pi * frequency * static_cast<double>(i) / kSampleRate;
        real += samples[2 * i] * std::cos(angle);
        imaginary += samples[2 * i] * std::sin(angle);
    }
    return std::hypot(real, imaginary);
}

class Sounds : public AppTest {};

TEST_F(Sounds, AreAudibleAndNeitherClipNorClick) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::Folder())) {
        if (entry.path().extension() != ".ogg") continue;
        SCOPED_TRACE(entry.path());
        const auto clip = AudioClip::FromFile(entry.path());
        const auto samples = SamplesOf(*clip);
        EXPECT_NEAR(clip->seconds, static_cast<double>(samples.size()) / 2 / kSampleRate, 1e-3);
        // The negation below happens in int, so a low of -32768 becomes 32768 without overflow.
        const auto [low, high] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max<int>(-low, high), testing::AllOf(testing::Gt(5000), testing::Lt(26000)));
        // The first left and the last right sample must lie near zero, because a jump from or to
        // silence is heard as a click.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 10);
        ++count;
    }
    // Without this, a folder with no clips would pass.
    EXPECT_GT(count, 0);
}

TEST_F(Sounds, OfMergesClimbAPentatonicScale) {
    const std::vector<double> scale{523.25, 587.33, 659.26, 783.99, 880};
    for (std::size_t step = 0; step < scale.size(); ++step) {
        const auto samples = SamplesOf(*Resources::Load<AudioClip>(fmt::format("SFX/hit0{}", step + 1)));
        EXPECT_EQ(std::ranges::max(scale, {}, [&](double pitch) { return StrengthAt(samples, pitch); }), scale[step]);
    }
}

}  // namespace
}  // namespace volleyn
