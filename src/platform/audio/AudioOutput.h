#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace volleyn {

/// Where the audio sources send their sounds. This base is silent.
class AudioOutput {
public:
    /// Names one playing of a clip. Once that has ended, calls about it are ignored.
    using Voice = int;

    virtual ~AudioOutput() = default;

    /// The default sound device, or silence when there is none.
    static std::shared_ptr<AudioOutput> OpenDevice();

    virtual Voice Play(const AudioClip&, float /*volume*/, bool /*loop*/) { return 0; }
    virtual void SetVolume(Voice, float /*volume*/) {}
    virtual void Stop(Voice) {}
};

/// The running Application's output.
AudioOutput& TheAudioOutput();

}  // namespace volleyn
