/*
 * Passes tunes from the thread that calls Play to the one that calls Mix, under one mutex. A tune
 * becomes `current` if nothing is sounding, and otherwise waits in `next` until Mix finds
 * `current` over. Stopping an audible tune only turns its ramp towards zero; Mix then plays out
 * the fade and drops it.
 */
#include "platform/audio/MusicMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/TuneStream.h"

namespace volleyn {

MusicMixer::MusicMixer(int rate, int channels)
    : rate(rate),
      channels(channels),
      rampFrames(std::max(1, static_cast<int>(std::lround(static_cast<float>(rate) * kFadeSeconds)))) {}

MusicMixer::~MusicMixer() = default;

bool MusicMixer::Play(const std::filesystem::path& file, float volume, bool loop) {
    // Opened before the lock is taken, so that reading the file does not hold up the device's
    // thread. A failure leaves the present tune playing.
    auto tune = TuneStream::Open(file, rate, channels, loop);
    if (!tune) return false;
    Playing playing{.tune = std::move(tune), .gain = GainRamp(rampFrames)};
    playing.gain.SetTarget(volume);

    const std::scoped_lock lock(mutex);
    FadeOut();
    // What is still fading out goes first.
    (current ? next : current) = std::move(playing);
    return true;
}

void MusicMixer::SetVolume(float volume) {
    const std::scoped_lock lock(mutex);
    if (next) {
        next->gain.SetTarget(volume);
    } else if (current && !current->stopping) {
        current->gain.SetTarget(volume);
    }
}

void MusicMixer::Stop() {
    const std::scoped_lock lock(mutex);
    FadeOut();
}

bool MusicMixer::IsPlaying() const {
    const std::scoped_lock lock(mutex);
    return current.has_value();
}

// The caller holds the mutex. A tune already stopping keeps its ramp, so a second stop does not
// lengthen the fade.
void MusicMixer::FadeOut() {
    next.reset();
    if (!current || current->stopping) return;
    if (current->gain.Gain() == 0) return current.reset();  // Muted, or not begun: it may stop at once.
    current->stopping = true;
    current->gain.SetTarget(0);
}

void MusicMixer::Mix(std::span<std::int16_t> samples) {
    const std::scoped_lock lock(mutex);
    std::ranges::fill(samples, 0);
    while (current) {
        samples = samples.subspan(Render(*current, samples));
        if (!current->over) return;
        current = std::move(next);
        // A moved-from optional still counts as filled, so without this the same tune would seem
        // to be waiting again.
        next.reset();
    }
}

std::size_t MusicMixer::Render(Playing& playing, std::span<std::int16_t> samples) const {
    // A fading tune gets no more than its ramp still needs. With 200 frames left in stereo, it
    // fills at most 400 of 1024 samples, and the next tune can begin at the following one.
    if (playing.stopping) {
        samples =
            samples.first(std::min(samples.size(), static_cast<std::size_t>(playing.gain.FramesLeft() * channels)));
    }
    const std::size_t filled = playing.tune->Read(samples);
    playing.gain.Apply(samples.first(filled), channels);
    playing.over = filled < samples.size() || (playing.stopping && playing.gain.FramesLeft() == 0);
    return filled;
}

}  // namespace volleyn
