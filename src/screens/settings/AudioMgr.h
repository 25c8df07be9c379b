#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/base/Static.h"

namespace volleyn {

/// Plays the clips under "SFX/" by name. Each scene brings its own; the static calls do nothing while there is none.
class AudioMgr : public Component {
public:
    static inline Static<Ref<AudioMgr>> instance;

    static void PlaySoundStatic(std::string_view name);
    static void PlaySoundStatic(const AudioClip& clip);
    /// On the second channel, in place of what that was playing.
    static void PlayOtherSoundStatic(std::string_view name);
    static void PlayBGMSoundStatic(std::string_view name);

    /// Mutes or unmutes every source.
    static void SetAudio(bool on);
    static void SetOtherSoundState(bool on) { otherSoundState = on; }

    static void NormalButtonClick() { PlaySoundStatic("click"); }
    static void CloseButtonClick() { PlaySoundStatic("shutdown"); }

    /// What the sound switch mutes, besides the music.
    std::vector<Ref<AudioSource>> audioSources;
    Ref<AudioSource> soundAudioSources;
    Ref<AudioSource> bgmSources;

private:
    static inline Static<bool> otherSoundState{[] { return true; }};

    static Asset<AudioClip> LoadAudioClip(std::string_view name);

    void Awake() override;

    void PlaySound(std::string_view name);
    void PlaySound(const AudioClip& clip);
    void PlayOtherSound(std::string_view name);
    void PlayBGMSound(std::string_view name);
    void SetAudioState(bool on);
    Asset<AudioClip> FindClip(std::string_view name);

    Ref<AudioSource> otherSoundAudioSources;
    std::map<std::string, Asset<AudioClip>, std::less<>> soundAudioClipDict;
};

}  // namespace volleyn
