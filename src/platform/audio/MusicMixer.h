#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "platform/audio/GainRamp.h"

namespace volleyn {

class TuneStream;

/// The music: one tune at a time, streamed from its file into the sound device's buffers. Each start, stop, change of
/// tune and change of volume is a ramp, sample by sample, and a new tune begins where the one before it has faded out,
/// so that none of them clicks and none holds up the caller. The main thread calls it; the device's thread mixes.
class MusicMixer {
public:
    /// How long a ramp takes.
    static constexpr float kFadeSeconds = 0.03f;

    /// The device's rate and channels. Its samples are 16-bit, in the machine's byte order.
    MusicMixer(int rate, int channels);
    ~MusicMixer();

    /// In place of what is playing. False when the file cannot be read.
    bool Play(const std::filesystem::path& file, float volume, bool loop);
    /// Of the tune played last, unless it has been stopped.
    void SetVolume(float volume);
    void Stop();
    /// Whether anything is left to be heard.
    bool IsPlaying() const;

    /// Writes what is heard next over `samples`.
    void Mix(std::span<std::int16_t> samples);

private:
    struct Playing {
        std::unique_ptr<TuneStream> tune;
        GainRamp gain;
        bool stopping = false;
        /// Has ended or faded out.
        bool over = false;
    };

    void FadeOut();
    std::size_t Render(Playing& playing, std::span<std::int16_t> samples) const;

    const int rate;
    const int channels;
    const int rampFrames;
    mutable std::mutex mutex;
    std::optional<Playing> current;
    /// Waits for `current` to fade out.
    std::optional<Playing> next;
};

}  // namespace volleyn
