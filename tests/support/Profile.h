#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace volleyn {

/// The calls of operator new that this thread has made so far.
std::int64_t AllocationCount();

struct Profile {
    /// Measures that many calls of `frame`. After each, `idle` is handed the time that it took, and is not measured.
    static Profile Of(int frames, const std::function<void()>& frame,
                      const std::function<void(std::chrono::microseconds)>& idle = {});

    double medianMicroseconds = 0;
    double p99Microseconds = 0;
    std::int64_t medianAllocations = 0;
};

}  // namespace volleyn
