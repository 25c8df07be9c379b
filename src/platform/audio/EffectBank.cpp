/*
 * Decodes sound effects into the device's format, on a background thread that walks the content
 * folder and on the caller's thread for those it has not reached. The two meet in `ready` and
 * `taken`, which the mutex guards; it is not held during decoding, so a caller never waits for
 * another file to finish. Samples are moved out to whoever takes them, so asking for the same file
 * again decodes it anew.
 */
#include "platform/audio/EffectBank.h"

#include <cstring>

#include <SDL_audio.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/DecodedSound.h"

namespace volleyn {

// The folder is looked up on the constructing thread, and the new thread works from its own copy.
EffectBank::EffectBank(Format device, float longestEffect)
    : device(device), thread([this, folder = Resources::Folder(), longestEffect](const std::stop_token& stop) {
          DecodeAhead(stop, folder, longestEffect);
      }) {}

std::vector<std::uint8_t> EffectBank::Take(const std::filesystem::path& file) {
    {
        const std::scoped_lock lock(mutex);
        taken.insert(file);
        if (auto decoded = ready.extract(file)) return std::move(decoded.mapped());
    }
    return Decode(file);
}

bool EffectBank::IsTaken(const std::filesystem::path& file) {
    const std::scoped_lock lock(mutex);
    return taken.contains(file);
}

// What cannot be listed is decoded when it is first played.
void EffectBank::DecodeAhead(const std::stop_token& stop, const std::filesystem::path& folder, float longestEffect) {
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        if (stop.stop_requested()) return;
        const std::filesystem::path& file = entry->path();
        if (file.extension() != AudioClip::kExtensions[0]) continue;
        const auto clip = AudioClip::FromFile(file);
        if (!clip || clip->seconds > longestEffect || IsTaken(file)) continue;

        std::vector<std::uint8_t> samples = Decode(file);
        const std::scoped_lock lock(mutex);
        // Asked again, because Take may have come for the file while it was being decoded here.
        // The caller then has samples of its own, and storing these would only hold a second copy.
        if (!taken.contains(file)) ready.emplace(file, std::move(samples));
    }
}

std::vector<std::uint8_t> EffectBank::Decode(const std::filesystem::path& file) const {
    const auto sound = DecodedSound::FromFile(file);
    if (!sound) return {};
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, static_cast<Uint8>(sound->channels), sound->rate, device.encoding,
                          static_cast<Uint8>(device.channels), device.rate) < 0) {
        return {};
    }
    const auto size = sound->samples.size() * sizeof(std::int16_t);
    // SDL converts in place and the data may grow on the way, so the buffer has to be `len_mult`
    // times the size of the source.
    std::vector<std::uint8_t> samples(size * static_cast<std::size_t>(conversion.len_mult));
    std::memcpy(samples.data(), sound->samples.data(), size);
    if (!conversion.needed) return samples;

    conversion.buf = samples.data();
    conversion.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&conversion) < 0) return {};
    // Only `len_cvt` bytes hold sound after the conversion; the rest was working room.
    samples.resize(static_cast<std::size_t>(conversion.len_cvt));
    return samples;
}

}  // namespace volleyn
