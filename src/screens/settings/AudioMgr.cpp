/*
 * Routes requests for sounds to the sources of the current scene. The static calls forward to the
 * instance that Awake registers, which finds the clip through a cache and hands it to the effects,
 * second-channel or music source. The stored sound switch is read when an effect or a tune is
 * about to start, while SetAudioState mutes sources that are already playing.
 */
#include "screens/settings/AudioMgr.h"

#include "platform/scene/GameObject.h"
#include "screens/settings/SettingPanel.h"

namespace volleyn {

void AudioMgr::PlaySoundStatic(std::string_view name) {
    if (instance) instance->PlaySound(name);
}

void AudioMgr::PlaySoundStatic(const AudioClip& clip) {
    if (instance) instance->PlaySound(clip);
}

void AudioMgr::PlayOtherSoundStatic(std::string_view name) {
    if (instance) instance->PlayOtherSound(name);
}

void AudioMgr::PlayBGMSoundStatic(std::string_view name) {
    if (instance) instance->PlayBGMSound(name);
}

void AudioMgr::SetAudio(bool on) {
    if (instance) instance->SetAudioState(on);
}

Asset<AudioClip> AudioMgr::LoadAudioClip(std::string_view name) {
    const std::string path = fmt::format("SFX/{}", name);
    Asset<AudioClip> clip = Resources::Find<AudioClip>(path);
    if (!clip) Console::Error("There is no sound {}", path);
    return clip;
}

void AudioMgr::Awake() {
    instance = this;
    otherSoundAudioSources = Object().Add<AudioSource>();
    audioSources.push_back(otherSoundAudioSources);
    // Comes last, so that the source just added to the list starts out muted too when the sound is
    // off.
    SetAudioState(SettingPanel::IsSoundOpen());
}

void AudioMgr::PlaySound(std::string_view name) {
    if (const Asset<AudioClip> clip = FindClip(name)) PlaySound(*clip);
}

void AudioMgr::PlaySound(const AudioClip& clip) {
    // One-shot clips overlap, so a quick run of effects does not cut itself short.
    if (soundAudioSources && SettingPanel::IsSoundOpen()) soundAudioSources->PlayOneShot(clip);
}

void AudioMgr::PlayOtherSound(std::string_view name) {
    const Asset<AudioClip> clip = FindClip(name);
    if (!clip || !otherSoundState) return;
    otherSoundAudioSources->clip = clip;
    otherSoundAudioSources->Play();
}

void AudioMgr::PlayBGMSound(std::string_view name) {
    const Asset<AudioClip> clip = FindClip(name);
    if (!clip || !bgmSources || !SettingPanel::IsSoundOpen()) return;
    bgmSources->clip = clip;
    bgmSources->Play();
}

void AudioMgr::SetAudioState(bool on) {
    for (const Ref<AudioSource>& source : audioSources) source->SetMuted(!on);
    if (bgmSources) bgmSources->SetMuted(!on);
}

Asset<AudioClip> AudioMgr::FindClip(std::string_view name) {
    if (const auto known = soundAudioClipDict.find(name); known != soundAudioClipDict.end()) return known->second;
    Asset<AudioClip> clip = LoadAudioClip(name);
    // A missing clip is not remembered, so each request for it searches again and logs the error
    // again.
    if (clip) soundAudioClipDict.emplace(name, clip);
    return clip;
}

}  // namespace volleyn
