#include "platform/audio/DecodedSound.h"

#include <algorithm>
#include <array>
#include <bit>

#include <vorbis/vorbisfile.h>

namespace volleyn {
namespace {

constexpr int kBigEndian = std::endian::native == std::endian::big, kSampleBytes = 2, kSigned = 1;

/// The coding noise of a sound that starts at full strength may leave its first or last sample off zero, which would
/// click; a millisecond's ramp at either end removes the step and nothing that can be heard.
void FadeEnds(DecodedSound& sound) {
    const auto frames = static_cast<int>(sound.samples.size()) / sound.channels;
    const int ramp = std::min(sound.rate / 1000, frames / 2);
    for (int frame = 0; frame < ramp; ++frame) {
        const float gain = static_cast<float>(frame) / static_cast<float>(ramp);
        for (int channel = 0; channel < sound.channels; ++channel) {
            for (const int at : {frame, frames - 1 - frame}) {
                std::int16_t& sample = sound.samples[at * sound.channels + channel];
                sample = static_cast<std::int16_t>(static_cast<float>(sample) * gain);
            }
        }
    }
}

}  // namespace

std::optional<DecodedSound> DecodedSound::FromFile(const std::filesystem::path& file) {
    OggVorbis_File stream;
    if (ov_fopen(file.c_str(), &stream) != 0) return std::nullopt;
    const vorbis_info& info = *ov_info(&stream, -1);
    DecodedSound sound{.rate = static_cast<int>(info.rate), .channels = info.channels};
    sound.samples.reserve(static_cast<std::size_t>(std::max<ogg_int64_t>(0, ov_pcm_total(&stream, -1))) *
                          static_cast<std::size_t>(info.channels));

    std::array<std::int16_t, 4096> piece;
    long bytes = 0;
    while ((bytes = ov_read(&stream, reinterpret_cast<char*>(piece.data()), sizeof(piece), kBigEndian, kSampleBytes,
                            kSigned, nullptr)) != 0) {
        if (bytes == OV_HOLE) continue;  // A gap in the data, after which decoding goes on.
        if (bytes < 0) break;
        sound.samples.insert(sound.samples.end(), piece.begin(), piece.begin() + bytes / kSampleBytes);
    }
    ov_clear(&stream);
    if (bytes < 0 || sound.channels <= 0) return std::nullopt;
    FadeEnds(sound);
    return sound;
}

}  // namespace volleyn
