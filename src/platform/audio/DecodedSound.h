#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace volleyn {

/// A whole sound file, decoded: 16-bit samples in the machine's byte order, the channels of each frame side by side.
struct DecodedSound {
    /// Null when the file is missing or is not Ogg Vorbis.
    static std::optional<DecodedSound> FromFile(const std::filesystem::path& file);

    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

}  // namespace volleyn
