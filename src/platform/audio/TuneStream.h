#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include <SDL_audio.h>
#include <vorbis/vorbisfile.h>

namespace volleyn {

/// A tune read from its Ogg Vorbis file as it is heard, at the sound device's rate and on its channels.
class TuneStream {
public:
    /// Null when the file is missing or is not Ogg Vorbis.
    static std::unique_ptr<TuneStream> Open(const std::filesystem::path& file, int rate, int channels, bool loop);

    /// Fills the start of `samples` with what comes next, and answers how many it filled: all of them, until the end.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    struct Close {
        void operator()(OggVorbis_File* file) const;
        void operator()(SDL_AudioStream* conversion) const { SDL_FreeAudioStream(conversion); }
    };

    TuneStream(std::unique_ptr<OggVorbis_File, Close> file, SDL_AudioStream* conversion, bool loop);
    /// Hands the next piece of the file to the conversion, or from its end the tune's start when it loops.
    void Decode();

    std::unique_ptr<OggVorbis_File, Close> file;
    std::unique_ptr<SDL_AudioStream, Close> conversion;
    bool loop;
    bool ended = false;
};

}  // namespace volleyn
