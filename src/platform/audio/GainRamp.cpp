/*
 * Moves a gain towards its latest target by an equal step each frame, and scales 16-bit samples by
 * it.
 */
#include "platform/audio/GainRamp.h"

namespace volleyn {

void GainRamp::SetTarget(float value) {
    target = value;
    left = frames;
    step = (target - gain) / static_cast<float>(frames);
}

void GainRamp::Apply(std::span<std::int16_t> samples, int channels) {
    for (std::size_t frame = 0; frame < samples.size(); frame += static_cast<std::size_t>(channels)) {
        // The last step takes the target itself, since the added steps may miss it by rounding.
        if (left > 0) gain = --left == 0 ? target : gain + step;
        for (std::int16_t& sample : samples.subspan(frame, static_cast<std::size_t>(channels))) {
            sample = static_cast<std::int16_t>(static_cast<float>(sample) * gain);
        }
    }
}

}  // namespace volleyn
