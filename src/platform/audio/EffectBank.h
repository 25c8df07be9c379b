#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace volleyn {

/// The samples of the built-in sound effects, decoded ahead on a thread of its own and in the sound device's format,
/// so that playing one for the first time holds up no frame.
class EffectBank {
public:
    /// The device's format, in SDL's terms.
    struct Format {
        int rate;
        std::uint16_t encoding;
        int channels;
    };

    /// Decodes the clips of the built-in content that are no longer than `longestEffect` seconds.
    EffectBank(Format device, float longestEffect);

    /// The clip's samples, decoded now if the thread has not come to it yet. Empty when the file cannot be read.
    std::vector<std::uint8_t> Take(const std::filesystem::path& file);

private:
    bool IsTaken(const std::filesystem::path& file);
    void DecodeAhead(const std::stop_token& stop, const std::filesystem::path& folder, float longestEffect);
    std::vector<std::uint8_t> Decode(const std::filesystem::path& file) const;

    const Format device;
    std::mutex mutex;
    std::map<std::filesystem::path, std::vector<std::uint8_t>> ready;
    /// Asked for already, so decoded by the caller or handed over.
    std::set<std::filesystem::path> taken;
    /// Last, so that it ends before what it fills goes.
    std::jthread thread;
};

}  // namespace volleyn
