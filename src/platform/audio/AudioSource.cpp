/*
 * Turns requests to play into voices on the audio output and notes when each will end, so that
 * IsPlaying is answered from the clock alone. A delayed start is only a stored time, which Update
 * acts on in the first frame that finds it passed. Volume and muting reach the clip and the
 * one-shots alike.
 */
#include "platform/audio/AudioSource.h"

#include <limits>

namespace volleyn {

AudioSource::Playing AudioSource::Begin(const AudioClip& sound, bool looping) const {
    return {TheAudioOutput().Play(sound, muted ? 0 : volume, looping),
            looping ? std::numeric_limits<double>::infinity() : Time().RealSinceStart() + sound.seconds};
}

void AudioSource::PlayDelayed(float seconds) {
    StopClip();
    if (!clip) return;
    if (seconds > 0) {
        delayedUntil = Time().RealSinceStart() + seconds;
    } else {
        playing = Begin(*clip, loop);
    }
}

void AudioSource::PlayOneShot(const AudioClip& sound) {
    // Shots that have ended are dropped as a new one starts, which keeps the list from growing
    // without end.
    std::erase_if(oneShots, [](const Playing& shot) { return shot.endTime <= Time().RealSinceStart(); });
    oneShots.push_back(Begin(sound, false));
}

void AudioSource::Update() {
    // Play goes through StopClip, which clears the delay, so the clip starts only once.
    if (delayedUntil && *delayedUntil <= Time().RealSinceStart()) Play();
}

bool AudioSource::IsPlaying() const {
    return delayedUntil || (playing && Time().RealSinceStart() < playing->endTime);
}

void AudioSource::StopClip() {
    if (playing) TheAudioOutput().Stop(playing->voice);
    playing.reset();
    delayedUntil.reset();
}

void AudioSource::Stop() {
    StopClip();
    for (const Playing& shot : oneShots) TheAudioOutput().Stop(shot.voice);
    oneShots.clear();
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    ApplyVolume();
}

void AudioSource::SetVolume(float value) {
    volume = value;
    ApplyVolume();
}

void AudioSource::ApplyVolume() const {
    const float heard = muted ? 0 : volume;
    if (playing) TheAudioOutput().SetVolume(playing->voice, heard);
    for (const Playing& shot : oneShots) TheAudioOutput().SetVolume(shot.voice, heard);
}

}  // namespace volleyn
