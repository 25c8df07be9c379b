#include "platform/audio/AudioClip.h"

#include <array>
#include <memory>

#include <SDL_rwops.h>

namespace volleyn {
namespace {

/// Walks the chunks of a WAVE file for the byte rate and the size of the samples, without reading those.
std::optional<float> Duration(SDL_RWops* file) {
    constexpr int kRiffHeaderSize = 12, kByteRateOffset = 8;
    Uint32 bytesPerSecond = 0;
    std::array<char, 4> id;
    for (Sint64 next = kRiffHeaderSize; SDL_RWseek(file, next, RW_SEEK_SET) == next;) {
        if (SDL_RWread(file, id.data(), id.size(), 1) != 1) break;
        const std::string_view chunk(id.data(), id.size());
        const Uint32 size = SDL_ReadLE32(file);
        next = SDL_RWtell(file) + size + size % 2;
        if (chunk == "data" && bytesPerSecond > 0) return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
        if (chunk != "fmt ") continue;
        SDL_RWseek(file, kByteRateOffset, RW_SEEK_CUR);
        bytesPerSecond = SDL_ReadLE32(file);
    }
    return std::nullopt;
}

}  // namespace

Asset<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(file.c_str(), "rb"), &SDL_RWclose);
    const auto seconds = stream ? Duration(stream.get()) : std::nullopt;
    return seconds ? std::make_shared<AudioClip>(AudioClip{file.stem(), file, *seconds}) : nullptr;
}

}  // namespace volleyn
