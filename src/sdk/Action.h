#pragma once

#include <functional>
#include <utility>

namespace volleyn {

/// Something to be done later. It may be empty.
using Action = std::function<void()>;

inline void RunIfSet(const Action& action) {
    if (action) action();
}

/// Empties the slot first, so that the action may fill it again.
inline void RunOnce(Action& slot) {
    RunIfSet(std::exchange(slot, {}));
}

}  // namespace volleyn
