#pragma once

#include <array>
#include <string>
#include <vector>

namespace volleyn::Synth {

inline constexpr int kSampleRate = 44100;

/// A stereo recording that grows as sounds are added to it.
class Mix {
public:
    /// Pan runs from -1 (left) to 1 (right).
    void Add(const std::vector<float>& sound, double startTime, float gain, float pan);
    /// Adds the echoes of a soft room, at this share of the direct sound.
    void AddRoom(float amount);
    /// Scales the loudest sample to `peak`, cuts off the silence at the end and fades what is left of it.
    void Master(float peak);

    /// An Ogg Vorbis file.
    std::string ToVorbis() const;

private:
    std::array<std::vector<float>, 2> channels;
};

}  // namespace volleyn::Synth
