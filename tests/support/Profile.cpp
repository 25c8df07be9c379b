/*
 * Times each frame and counts its allocations on the calling thread, then sorts both lists to read
 * off the medians and the 99th percentile.
 */
#include "support/Profile.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace volleyn {

Profile Profile::Of(int frames, const std::function<void()>& frame,
                    const std::function<void(std::chrono::microseconds)>& idle) {
    using Steady = std::chrono::steady_clock;
    if (frames < 1) throw std::invalid_argument("a profile needs at least one frame");

    std::vector<double> times(frames);
    std::vector<std::int64_t> counts(frames);
    for (int i = 0; i < frames; ++i) {
        const std::int64_t before = AllocationCount();
        const auto start = Steady::now();
        frame();
        times[i] = std::chrono::duration<double, std::micro>(Steady::now() - start).count();
        counts[i] = AllocationCount() - before;
        if (idle) idle(std::chrono::microseconds(static_cast<std::int64_t>(times[i])));
    }
    std::ranges::sort(times);
    std::ranges::sort(counts);
    // For 200 frames these are the sorted entries 100 and 198, for a single frame entry 0. Times
    // and counts are sorted apart, so the medians may come from different frames.
    return {times[times.size() / 2], times[times.size() * 99 / 100], counts[counts.size() / 2]};
}

}  // namespace volleyn
