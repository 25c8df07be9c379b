#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "sdk/Action.h"

namespace volleyn {

/// An action with an identity: its copies count as the same action.
using SharedAction = std::shared_ptr<const Action>;

inline SharedAction Share(Action action) {
    return std::make_shared<const Action>(std::move(action));
}

/// Actions that wait their turn, each once, in the order of their arrival. Any thread may add one.
class ActionSet {
public:
    void Add(SharedAction action);
    /// Runs and forgets those that are waiting; what they add waits for the next call. An exception is reported, and
    /// ends its action alone.
    void RunAll();

private:
    std::vector<SharedAction> TakeAll();

    std::mutex mutex;
    std::vector<SharedAction> actions;
};

}  // namespace volleyn
