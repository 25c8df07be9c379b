/*
 * Works by demand: Read takes converted samples from the SDL stream, and each time that is empty
 * has Decode put in another piece of the file. The SDL stream changes the file's rate and channels
 * to the device's, so pieces going in and samples coming out need not match in size.
 */
#include "platform/audio/TuneStream.h"

#include <array>
#include <bit>

namespace volleyn {

void TuneStream::Close::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

std::unique_ptr<TuneStream> TuneStream::Open(const std::filesystem::path& file, int rate, int channels, bool loop) {
    auto opening = std::make_unique<OggVorbis_File>();
    if (ov_fopen(file.c_str(), opening.get()) != 0) return nullptr;
    // The closing deleter takes over only now, since a file that failed to open has nothing for
    // `ov_clear` to close.
    std::unique_ptr<OggVorbis_File, Close> opened(opening.release());
    const vorbis_info& info = *ov_info(opened.get(), -1);
    SDL_AudioStream* conversion =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info.channels), static_cast<int>(info.rate), AUDIO_S16SYS,
                           static_cast<Uint8>(channels), rate);
    if (!conversion) return nullptr;
    return std::unique_ptr<TuneStream>(new TuneStream(std::move(opened), conversion, loop));
}

TuneStream::TuneStream(std::unique_ptr<OggVorbis_File, Close> file, SDL_AudioStream* conversion, bool loop)
    : file(std::move(file)), conversion(conversion), loop(loop) {}

std::size_t TuneStream::Read(std::span<std::int16_t> samples) {
    const auto wanted = static_cast<int>(samples.size_bytes());
    int filled = 0;
    while (filled < wanted) {
        const int got = SDL_AudioStreamGet(conversion.get(), reinterpret_cast<std::uint8_t*>(samples.data()) + filled,
                                           wanted - filled);
        if (got < 0) break;
        filled += got;
        if (got > 0) continue;
        // Tested only once the conversion has run dry, because the flush at the end may have
        // released a last few samples.
        if (ended) break;
        Decode();
    }
    return static_cast<std::size_t>(filled) / sizeof(std::int16_t);
}

void TuneStream::Decode() {
    std::array<char, 4096> piece;
    const long bytes = ov_read(file.get(), piece.data(), piece.size(), std::endian::native == std::endian::big,
                               sizeof(std::int16_t), /*signed=*/1, nullptr);
    if (bytes == OV_HOLE) return;  // A gap in the data, after which decoding goes on.
    // Going back to the start without a flush lets the conversion run on across the join. Nothing
    // was put in this time, so Read simply calls again.
    if (bytes == 0 && loop && ov_pcm_seek(file.get(), 0) == 0) return;
    if (bytes > 0 && SDL_AudioStreamPut(conversion.get(), piece.data(), static_cast<int>(bytes)) == 0) return;
    ended = true;
    // The conversion may hold samples back while it waits for more input; the flush lets them out.
    SDL_AudioStreamFlush(conversion.get());
}

}  // namespace volleyn
