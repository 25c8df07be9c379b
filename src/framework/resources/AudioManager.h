#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"

namespace volleyn {

/// The framework's music and sounds, from the clips under "Audio/". Its sources sit on the main object.
class AudioManager {
public:
    static constexpr int MaxSoundSources = 10;

    static AudioManager& Instance();
    /// Forgets the sources and the switches. What is playing plays on.
    static void Clear();

    /// Does nothing for the clip that was set last, even when that has been stopped.
    void PlayBackgroundMusic(Asset<AudioClip> clip, bool loop);
    void PlayBackgroundMusic(std::string_view name, bool loop);
    void StopBackgroundMusic();
    /// Unmuting also starts music that was stopped.
    void SetBackgroundMusicMute(bool mute);

    /// The source that plays the sound. Null when sound is muted, when this sound last started less than the interval
    /// ago, or when countLimit copies of it are playing. A limit of 0 is none.
    AudioSource* PlaySoundDelayed(std::string_view name, float delaySeconds, float intervalLimitSeconds = 0,
                                  int countLimit = 0);
    AudioSource* PlaySound(std::string_view name, float intervalLimitSeconds = 0, int countLimit = 0) {
        return PlaySoundDelayed(name, 0, intervalLimitSeconds, countLimit);
    }
    void SetSoundMute(bool mute);

private:
    struct Channel {
        Ref<AudioSource> source;
        std::string soundName;

        bool IsPlaying() const { return source && source->IsPlaying(); }
    };

    bool StartedWithin(std::string_view name, float seconds) const;
    int CountPlaying(std::string_view name) const;
    Channel& TakeChannel();

    Ref<AudioSource> mBgmSource;
    std::string mBgmName;
    bool mBgmMute = false;

    /// The least recently used comes first.
    std::vector<Channel> mSoundSources;
    std::map<std::string, double, std::less<>> mSoundPlayTime;
    bool mSoundMute = false;
};

}  // namespace volleyn
