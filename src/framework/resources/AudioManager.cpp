/*
 * Keeps one music source and a bounded list of sound channels, all on sources that are added to
 * the main object when first needed. A sound request passes the mute, interval and count checks
 * before it loads a clip, takes a channel and starts it. Start times are kept by name, apart from
 * the channels, so the interval check still holds after a channel has gone to another sound.
 */
#include "framework/resources/AudioManager.h"

#include <algorithm>

#include "framework/layers/LayerManager.h"
#include "framework/resources/ResourceManager.h"
#include "platform/scene/GameObject.h"

namespace volleyn {
namespace {

Static<AudioManager> sInstance;

/// A source goes with the main object of its scene.
AudioSource& Revive(Ref<AudioSource>& source) {
    if (!source) source = LayerManager::MainObject().Add<AudioSource>();
    return *source;
}

}  // namespace

AudioManager& AudioManager::Instance() {
    return sInstance;
}

void AudioManager::Clear() {
    sInstance = AudioManager{};
}

void AudioManager::PlayBackgroundMusic(Asset<AudioClip> clip, bool loop) {
    // The name alone does not settle it: once the source is gone, the same clip has to be set up
    // again on a new one.
    if (!clip || (mBgmSource && mBgmName == clip->name)) return;
    mBgmName = clip->name;
    AudioSource& source = Revive(mBgmSource);
    source.Stop();
    source.clip = std::move(clip);
    source.loop = loop;
    // Under mute the clip is still put in place, so that unmuting can start it.
    if (!mBgmMute) source.Play();
}

void AudioManager::PlayBackgroundMusic(std::string_view name, bool loop) {
    PlayBackgroundMusic(ResourceManager::LoadAudioClip(name), loop);
}

void AudioManager::StopBackgroundMusic() {
    if (mBgmSource) mBgmSource->Stop();
}

void AudioManager::SetBackgroundMusicMute(bool mute) {
    // The switch is stored even when there is no source yet, so music that is set later obeys it.
    if (std::exchange(mBgmMute, mute) == mute || !mBgmSource) return;
    mBgmSource->SetMuted(mute);
    if (!mute && !mBgmSource->IsPlaying()) mBgmSource->Play();
}

AudioSource* AudioManager::PlaySoundDelayed(std::string_view name, float delaySeconds, float intervalLimitSeconds,
                                            int countLimit) {
    // The refusals come before the load, so a refused sound costs neither a read nor a channel.
    if (mSoundMute || StartedWithin(name, intervalLimitSeconds)) return nullptr;
    if (countLimit > 0 && CountPlaying(name) >= countLimit) return nullptr;
    Asset<AudioClip> clip = ResourceManager::LoadAudioClip(name);

    Channel& channel = TakeChannel();
    channel.soundName = name;
    // The interval runs from the request, not from the end of the delay. With a delay of 2 and an
    // interval of 1, a second request 1.5 seconds later passes.
    mSoundPlayTime[channel.soundName] = Time().RealSinceStart();
    AudioSource& source = Revive(channel.source);
    source.clip = std::move(clip);
    source.PlayDelayed(delaySeconds);
    return &source;
}

void AudioManager::SetSoundMute(bool mute) {
    mSoundMute = mute;
    for (const Channel& channel : mSoundSources) {
        if (mute && channel.source) channel.source->Stop();
    }
}

bool AudioManager::StartedWithin(std::string_view name, float seconds) const {
    const auto start = mSoundPlayTime.find(name);
    // The comparison is strict, so an interval of 0 holds nothing back.
    return start != mSoundPlayTime.end() && Time().RealSinceStart() - start->second < seconds;
}

int AudioManager::CountPlaying(std::string_view name) const {
    const auto playsIt = [&](const Channel& channel) { return channel.soundName == name && channel.IsPlaying(); };
    return static_cast<int>(std::ranges::count_if(mSoundSources, playsIt));
}

AudioManager::Channel& AudioManager::TakeChannel() {
    // The first idle channel wins. With none idle the list grows up to its limit, and after that
    // the front one is taken over although it still plays.
    auto chosen = std::ranges::find_if_not(mSoundSources, &Channel::IsPlaying);
    if (chosen == mSoundSources.end()) {
        if (mSoundSources.size() < MaxSoundSources) return mSoundSources.emplace_back();
        chosen = mSoundSources.begin();
    }
    // Moves the chosen channel to the back and keeps the order of the others: a, b, c with b
    // chosen becomes a, c, b.
    std::rotate(chosen, chosen + 1, mSoundSources.end());
    return mSoundSources.back();
}

}  // namespace volleyn
