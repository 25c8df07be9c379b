#pragma once

#include <optional>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/scene/Component.h"

namespace volleyn {

/// Plays one clip at a time, and any number of one-shots beside it. It keeps time by the clock, so it behaves the same
/// with or without a sound device. Switching it off stops its clip; one-shots ring out.
class AudioSource : public Component {
public:
    /// Starts `clip` from its beginning, in place of what was playing.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void PlayOneShot(const AudioClip& sound);
    /// Stops the clip and the one-shots.
    void Stop();
    /// Whether the clip is playing, or waiting out its delay.
    bool IsPlaying() const;

    bool IsMuted() const { return muted; }
    void SetMuted(bool value);
    float Volume() const { return volume; }
    void SetVolume(float value);

    Asset<AudioClip> clip;
    bool loop = false;

private:
    struct Playing {
        AudioOutput::Voice voice;
        double endTime;
    };

    void Update() override;
    void OnDisable() override { StopClip(); }

    Playing Begin(const AudioClip& sound, bool looping) const;
    void StopClip();
    void ApplyVolume() const;

    std::optional<Playing> playing;
    std::optional<double> delayedUntil;
    std::vector<Playing> oneShots;
    float volume = 1;
    bool muted = false;
};

}  // namespace volleyn
