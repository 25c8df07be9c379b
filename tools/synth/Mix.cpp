#include "Mix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace volleyn::Synth {
namespace {

using Samples = std::vector<float>;

/// Adds a train of ever duller echoes.
void AddComb(const Samples& input, std::size_t delay, Samples& output) {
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
        const float output = held - kGain * samples[i];
        held = samples[i] + kGain * output;
        samples[i] = output;
    }
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

void Mix::Add(const Samples& sound, double startTime, float gain, float pan) {
    const auto start = static_cast<std::size_t>(startTime * kSampleRate);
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
        for (const std::size_t delay : kCombs) AddComb(dry, delay + side * kStereoSpread, wet);
        for (const std::size_t delay : kDiffusers) Diffuse(wet, delay + side * kStereoSpread);
        for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += wet[i] * amount / std::sqrt(float{kCombs.size()});
    }
}

void Mix::Master(float peak) {
    constexpr float kInaudible = 0.003f;
    constexpr std::size_t kFade = kSampleRate / 50;
    const auto level = [this](std::size_t i) { return std::max(std::abs(channels[0][i]), std::abs(channels[1][i])); };

    std::size_t length = channels[0].size();
    float loudest = 0;
    for (std::size_t i = 0; i < length; ++i) loudest = std::max(loudest, level(i));
    while (length > 0 && level(length - 1) <= loudest * kInaudible) --length;

    for (Samples& channel : channels) {
        channel.resize(length);
        for (std::size_t i = 0; i < length; ++i) {
            channel[i] *= peak / loudest * std::min(1.0f, static_cast<float>(length - 1 - i) / kFade);
        }
    }
}

std::string Mix::ToWave() const {
    constexpr std::uint32_t kFormatSize = 16, kPcm = 1, kBits = 16, kBytesPerFrame = 4, kHeaderAfterRiff = 36;
    const auto dataSize = static_cast<std::uint32_t>(channels[0].size() * kBytesPerFrame);

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderAfterRiff + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatSize, 4);
    AppendLittleEndian(bytes, kPcm, 2);
    AppendLittleEndian(bytes, 2, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kBytesPerFrame, 4);
    AppendLittleEndian(bytes, kBytesPerFrame, 2);
    AppendLittleEndian(bytes, kBits, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        for (const Samples& channel : channels) AppendLittleEndian(bytes, std::lround(channel[i] * INT16_MAX), 2);
    }
    return bytes;
}

}  // namespace volleyn::Synth
