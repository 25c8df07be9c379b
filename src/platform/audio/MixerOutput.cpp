#include <algorithm>
#include <array>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/EffectBank.h"
#include "platform/audio/MusicMixer.h"
#include "platform/base/Console.h"
#include "platform/base/Hush.h"

namespace volleyn {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;
constexpr int kChannels = 32;
/// A longer clip is music: it is streamed from its file, not held in memory, and one plays at a time.
constexpr float kLongestEffect = 10;
/// Long enough that stopping an effect does not click.
constexpr int kFadeMilliseconds = 30;
/// The most that the device is kept open at the end for the music to fade out.
constexpr int kMusicEndMilliseconds = 100;
/// Copies of a sound that start closer together than this, as when a whole board lands, would add up and clip.
constexpr int kRepeatMilliseconds = 40;

int MixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

struct Release {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// The device's samples are 16-bit in the machine's order, since the device was opened allowing no other.
void MixMusic(void* music, Uint8* stream, int bytes) {
    static_cast<MusicMixer*>(music)->Mix({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
}

class MixerOutput final : public AudioOutput {
public:
    explicit MixerOutput(EffectBank::Format device)
        : bank(device, kLongestEffect), music(device.rate, device.channels) {
        Mix_AllocateChannels(kChannels);
        Mix_HookMusic(MixMusic, &music);
    }

    ~MixerOutput() override {
        FadeOutMusic();
        Mix_HookMusic(nullptr, nullptr);
        effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const AudioClip& clip, float volume, bool loop) override {
        ++lastVoice;
        clip.seconds > kLongestEffect ? PlayMusic(clip, volume, loop) : PlayEffect(clip, volume, loop ? -1 : 0);
        return lastVoice;
    }

    void SetVolume(Voice voice, float volume) override {
        if (voice == musicVoice) music.SetVolume(volume);
        if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
    }

    void Stop(Voice voice) override {
        if (voice == musicVoice) music.Stop();
        if (const int channel = ChannelOf(voice); channel >= 0) Mix_FadeOutChannel(channel, kFadeMilliseconds);
    }

private:
    struct Effect {
        std::vector<std::uint8_t> samples;
        /// Plays from `samples`, so it goes first.
        std::unique_ptr<Mix_Chunk, Release> chunk;
        Uint64 quietUntil = 0;
    };

    /// Closing the device would cut the music off.
    void FadeOutMusic() {
        music.Stop();
        for (const Uint64 end = SDL_GetTicks64() + kMusicEndMilliseconds;
             music.IsPlaying() && SDL_GetTicks64() < end;) {
            SDL_Delay(1);
        }
    }

    void PlayMusic(const AudioClip& clip, float volume, bool loop) {
        if (music.Play(clip.file, volume, loop)) {
            musicVoice = lastVoice;
        } else {
            Console::Fault("cannot play {}: the file cannot be read", clip.name);
        }
    }

    void PlayEffect(const AudioClip& clip, float volume, int repeats) {
        auto& [samples, chunk, quietUntil] = effects[clip.file];
        if (repeats == 0 && SDL_GetTicks64() < quietUntil) return;
        quietUntil = SDL_GetTicks64() + kRepeatMilliseconds;
        if (!chunk && (samples = bank.Take(clip.file)).size() > 0) {
            chunk.reset(Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size())));
        }
        if (!chunk) return Console::Fault("cannot play {}: the file cannot be decoded", clip.name);
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return;  // Among this many sounds, one more would not be missed.
        channelVoices[channel] = lastVoice;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, chunk.get(), repeats);
    }

    int ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(channelVoices, voice);
        return found == channelVoices.end() ? -1 : static_cast<int>(found - channelVoices.begin());
    }

    EffectBank bank;
    std::map<std::filesystem::path, Effect> effects;
    MusicMixer music;
    std::array<Voice, kChannels> channelVoices{};
    Voice musicVoice = 0;
    Voice lastVoice = 0;
};

}  // namespace

std::shared_ptr<AudioOutput> AudioOutput::OpenDevice() {
    const Hush hush;
    EffectBank::Format device{};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0 &&
        Mix_QuerySpec(&device.rate, &device.encoding, &device.channels) != 0) {
        return std::make_shared<MixerOutput>(device);
    }
    // The driver is left running: to shut it down would hold up the start by a tenth of a second.
    return std::make_shared<AudioOutput>();
}

}  // namespace volleyn
