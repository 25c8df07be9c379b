/*
 * Places mono sounds in two channels, gives them echoes, levels the result and encodes it in
 * memory. The channels are the only state that the steps share, and each step leaves them equally
 * long, which the encoder relies on when it takes the length from the first. Echoes belong before
 * mastering, which trims their tail and sets the final level.
 */
#include "Mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace volleyn::Synth {
namespace {

using Samples = std::vector<float>;

/// Adds a train of ever duller echoes.
void AddComb(const Samples& input, std::size_t delay, Samples& output) {
    // The feedback is below 1, so the echoes die out. A single 1 comes back as 1 after `delay`
    // samples, then as 0.65 * 0.8 = 0.52 after as many again, with a short smear behind it.
    constexpr float kFeedback = 0.8f, kDamping = 0.35f;
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        float& echo = line[i % delay];
        output[i] += echo;
        dulled = std::lerp(echo, dulled, kDamping);
        echo = input[i] + dulled * kFeedback;
    }
}

/// Smears echoes in time without colouring them.
void Diffuse(Samples& samples, std::size_t delay) {
    constexpr float kGain = 0.5f;
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& held = line[i % delay];
        // Needs the old `held`, whose new value in turn needs this output. A single 1 becomes
        // -0.5, then 0.75, 0.375 and so on at steps of `delay`, with the same energy in total.
        const float output = held - kGain * samples[i];
        held = samples[i] + kGain * output;
        samples[i] = output;
    }
}

/// libvorbisenc's state for one stereo stream, and the pages that it has made so far.
class Encoder {
public:
    explicit Encoder(float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 2, kSampleRate, quality) != 0) throw std::runtime_error("cannot encode");
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, 1);
        std::array<ogg_packet, 3> headers;
        vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        // A decoder wants the sound to start on a page of its own.
        TakePages(ogg_stream_flush);
    }

    ~Encoder() {
        // Undoes the setup in reverse: the encoder state still refers to `info`, which therefore
        // goes last.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    /// Encodes the whole sound and ends the stream.
    std::string Encode(const std::array<Samples, 2>& channels) {
        const auto length = static_cast<int>(channels[0].size());
        float** buffer = vorbis_analysis_buffer(&dsp, length);
        for (const int side : {0, 1}) std::ranges::copy(channels[side], buffer[side]);
        vorbis_analysis_wrote(&dsp, length);
        // A length of zero tells the library that the sound is over, so that the loop gets the
        // last blocks and the stream its end mark.
        vorbis_analysis_wrote(&dsp, 0);
        for (ogg_packet packet; vorbis_analysis_blockout(&dsp, &block) == 1;) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                TakePages(ogg_stream_pageout);
            }
        }
        TakePages(ogg_stream_flush);
        return std::move(bytes);
    }

private:
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        // A page points into the stream's own memory, so its bytes are copied before the next
        // call.
        for (ogg_page page; next(&stream, &page) != 0;) {
            bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
            bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    std::string bytes;
};

}  // namespace

void Mix::Add(const Samples& sound, double startTime, float gain, float pan) {
    const auto start = static_cast<std::size_t>(startTime * kSampleRate);
    // Keeps the power equal across the range: pan 0 gives both sides 0.707, and -1 gives them 1
    // and 0.
    const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    const std::array gains{gain * std::cos(angle), gain * std::sin(angle)};
    for (const int side : {0, 1}) {
        Samples& channel = channels[side];
        channel.resize(std::max(channel.size(), start + sound.size()));
        for (std::size_t i = 0; i < sound.size(); ++i) channel[start + i] += sound[i] * gains[side];
    }
}

void Mix::AddRoom(float amount) {
    constexpr std::array<std::size_t, 6> kCombs{1117, 1187, 1277, 1361, 1499, 1619};
    constexpr std::array<std::size_t, 3> kDiffusers{557, 443, 227};
    constexpr std::size_t kStereoSpread = 23, kTail = 2 * kSampleRate;
    for (const int side : {0, 1}) {
        Samples& dry = channels[side];
        dry.resize(dry.size() + kTail);
        Samples wet(dry.size());
        // The combs all read the dry sound and add up, while the diffusers run one after another
        // on their sum. The right side's delays are 23 samples longer, so that the two sides
        // differ.
        for (const std::size_t delay : kCombs) AddComb(dry, delay + side * kStereoSpread, wet);
        for (const std::size_t delay : kDiffusers) Diffuse(wet, delay + side * kStereoSpread);
        // Six unrelated echoes sum to about sqrt(6) = 2.45 times the level of one.
        for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += wet[i] * amount / std::sqrt(float{kCombs.size()});
    }
}

void Mix::Master(float peak) {
    constexpr float kInaudible = 0.003f;
    constexpr std::size_t kFade = kSampleRate / 50;
    const auto level = [this](std::size_t i) { return std::max(std::abs(channels[0][i]), std::abs(channels[1][i])); };

    std::size_t length = channels[0].size();
    float loudest = 0;
    // Silence leaves `loudest` at 0, and the trim then cuts everything, so the division by it
    // never runs.
    for (std::size_t i = 0; i < length; ++i) loudest = std::max(loudest, level(i));
    while (length > 0 && level(length - 1) <= loudest * kInaudible) --length;

    for (Samples& channel : channels) {
        channel.resize(length);
        for (std::size_t i = 0; i < length; ++i) {
            // One factor for both sides keeps the panning. The last 882 samples, 20 ms, fade to
            // exactly 0.
            channel[i] *= peak / loudest * std::min(1.0f, static_cast<float>(length - 1 - i) / kFade);
        }
    }
}

std::string Mix::ToVorbis() const {
    // Keeps the decoded sounds within a tenth of a decibel of their peak and loudness, at a sixth of the size.
    constexpr float kQuality = 0.6f;
    return Encoder(kQuality).Encode(channels);
}

}  // namespace volleyn::Synth
