/*
 * Holds the lock only while the list itself is touched: RunAll takes the whole list out first and
 * runs it unlocked, so an action may add others.
 */
#include "sdk/adverts/ActionSet.h"

#include <algorithm>

#include "platform/base/Console.h"

namespace volleyn {

void ActionSet::Add(SharedAction action) {
    const std::scoped_lock lock(mutex);
    if (std::ranges::find(actions, action) == actions.end()) actions.push_back(std::move(action));
}

void ActionSet::RunAll() {
    for (const SharedAction& action : TakeAll()) Guarded("a deferred action", *action);
}

std::vector<SharedAction> ActionSet::TakeAll() {
    const std::scoped_lock lock(mutex);
    return std::exchange(actions, {});
}

}  // namespace volleyn
