#include "platform/audio/AudioClip.h"

#include <optional>

#include <vorbis/vorbisfile.h>

namespace volleyn {
namespace {

/// Reads the length of the sound from the granule position of its last page, without decoding it.
std::optional<float> Duration(const std::filesystem::path& file) {
    OggVorbis_File stream;
    if (ov_fopen(file.c_str(), &stream) != 0) return std::nullopt;
    const double seconds = ov_time_total(&stream, -1);
    ov_clear(&stream);
    return seconds >= 0 ? std::optional(static_cast<float>(seconds)) : std::nullopt;
}

}  // namespace

Asset<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    const auto seconds = Duration(file);
    return seconds ? std::make_shared<AudioClip>(AudioClip{file.stem(), file, *seconds}) : nullptr;
}

}  // namespace volleyn
