#pragma once

#include <filesystem>
#include <string>

#include "platform/resources/Resources.h"

namespace volleyn {

/// A sound file. Its samples are read only when a sound device plays it.
struct AudioClip {
    static constexpr std::string_view kExtensions[] = {".ogg"};
    static Asset<AudioClip> FromFile(const std::filesystem::path& file);

    std::string name;
    std::filesystem::path file;
    float seconds = 0;
};

}  // namespace volleyn
