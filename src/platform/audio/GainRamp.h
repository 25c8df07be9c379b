#pragma once

#include <cstdint>
#include <span>

namespace volleyn {

/// A gain that goes to each new target in a straight line over a fixed number of frames, so that a change of level is
/// heard as a ramp and not as a click.
class GainRamp {
public:
    /// Starts silent.
    explicit GainRamp(int frames) : frames(frames) {}

    /// Starts a ramp from the present gain.
    void SetTarget(float value);
    float Gain() const { return gain; }
    /// Frames until the target is reached.
    int FramesLeft() const { return left; }
    /// Scales `samples`, the `channels` of each frame side by side, moving on a step with each frame.
    void Apply(std::span<std::int16_t> samples, int channels);

private:
    int frames;
    int left = 0;
    float gain = 0;
    float target = 0;
    float step = 0;
};

}  // namespace volleyn
