#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/DecodedSound.h"
#include "platform/audio/MusicMixer.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

constexpr int kRate = 44100, kChannels = 2;
/// As much as a sound device asks for at a time.
constexpr int kBufferFrames = 512;
constexpr float kVolume = 0.5f;
constexpr double kFade = MusicMixer::kFadeSeconds;
/// A click is heard in the few milliseconds at an edge, against what is beside it.
constexpr double kEdge = 0.005, kBeside = 0.05, kRampDecibels = 12, kAudibleDecibels = -50;

std::filesystem::path Tune(std::string_view name) {
    return Resources::Load<AudioClip>(fmt::format("Music/{}", name))->file;
}

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

class MusicFades : public AppTest {
protected:
    /// Goes on playing for that long, as a sound device would ask for it.
    void Listen(double seconds) {
        for (std::size_t frames = Frames(seconds); frames > 0;) {
            const std::size_t piece = std::min<std::size_t>(frames, kBufferFrames);
            heard.resize(heard.size() + piece * kChannels);
            mixer.Mix(std::span(heard).last(piece * kChannels));
            frames -= piece;
        }
    }

    std::span<const std::int16_t> Heard(double start, double seconds) const {
        return std::span(heard).subspan(Frames(start) * kChannels, Frames(seconds) * kChannels);
    }

    /// Of full scale.
    double Decibels(double start, double seconds) const {
        double power = 0;
        for (const double sample : Heard(start, seconds)) power += sample * sample;
        return 10 * std::log10(power / static_cast<double>(Frames(seconds) * kChannels)) - 20 * std::log10(32768.0);
    }

    MusicMixer mixer{kRate, kChannels};
    std::vector<std::int16_t> heard;
};

TEST_F(MusicFades, AtEveryStartStopAndChangeOfTune) {
    ASSERT_TRUE(mixer.Play(Tune("morning"), kVolume, false));
    Listen(1);
    mixer.SetVolume(0);
    Listen(1);
    mixer.SetVolume(kVolume);
    Listen(1);
    ASSERT_TRUE(mixer.Play(Tune("meadow"), kVolume, false));
    Listen(1);
    mixer.Stop();
    Listen(1);

    // Where the music leaves silence, or comes to it: a new tune begins where the old one has faded out.
    struct Edge {
        double at;
        bool rises;
    };
    for (const auto [at, rises] :
         {Edge{0, true}, {1 + kFade, false}, {2, true}, {3 + kFade, false}, {3 + kFade, true}, {4 + kFade, false}}) {
        SCOPED_TRACE(testing::Message() << (rises ? "rises at " : "falls at ") << at);
        const double edge = Decibels(rises ? at : at - kEdge, kEdge);
        const double beside = Decibels(rises ? at + kEdge : at - kEdge - kBeside, kBeside);
        EXPECT_GT(beside, kAudibleDecibels);
        EXPECT_LT(edge, beside - kRampDecibels);
    }
    EXPECT_THAT(Heard(1 + kFade, 1 - kFade), testing::Each(0));
    EXPECT_THAT(Heard(4 + kFade, 1 - kFade), testing::Each(0));
    EXPECT_FALSE(mixer.IsPlaying());
}

TEST_F(MusicFades, LeaveTheTuneAsItIsBetweenThem) {
    ASSERT_TRUE(mixer.Play(Tune("morning"), kVolume, false));
    Listen(0.5);
    ASSERT_TRUE(mixer.Play(Tune("meadow"), kVolume, false));
    Listen(1);

    const std::vector<std::int16_t> tune = DecodedSound::FromFile(Tune("meadow"))->samples;
    const std::size_t begun = Frames(0.5 + kFade) * kChannels;
    std::size_t at = begun + Frames(kFade) * kChannels;
    while (at < heard.size() &&
           heard[at] == static_cast<std::int16_t>(static_cast<float>(tune[at - begun]) * kVolume)) {
        ++at;
    }
    EXPECT_EQ(at, heard.size()) << "it differs from " << static_cast<double>(at) / kChannels / kRate << " s";
}

}  // namespace
}  // namespace volleyn
