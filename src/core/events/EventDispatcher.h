#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/EventListener.h"
#include "core/events/EventRemover.h"
#include "core/tasks/AsyncTaskScheduler.h"
#include "platform/base/Static.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

namespace EventDef {
inline constexpr std::string_view APP_PAUSE = "app_pause";
/// Carries the seconds of the pause, as a float.
inline constexpr std::string_view APP_RESUME = "app_resume";
}  // namespace EventDef

/// The bus for events, by name. Each list of argument types is a bus of its own, and EventDispatcher<> is the one
/// without arguments. For the main thread only.
template <class... Args>
class EventDispatcher {
    static constexpr bool kIsUntyped = sizeof...(Args) == 0;

public:
    using Func = EventListener<Args...>;

    static constexpr std::string_view EVENT_DISPATCHER_CLEAR = "event_dispatcher_clear";

    /// The listener leaves together with `go`, when there is one.
    static void Add(std::string_view eventName, Ref<GameObject> go, Func func) {
        if constexpr (!kIsUntyped) InitDict();
        const std::string name(eventName);
        sEventDict.Value()[name].push_back(func);
        EventRemover::Add(go, name, [name, func] { Remove(name, func); });
    }

    /// Removes the last listener that equals this one.
    static void Remove(std::string_view eventName, const Func& func) {
        const auto entry = sEventDict->find(eventName);
        if (entry == sEventDict->end()) return;
        std::vector<Func>& list = entry->second;
        const auto last = std::find(list.rbegin(), list.rend(), func);
        if (last != list.rend()) list.erase(std::prev(last.base()));
    }

    // Both call the listeners of this moment, whatever is added or removed meanwhile.
    static void Trigger(std::string_view eventName, const Args&... args) { Call(Listeners(eventName), args...); }
    static void TriggerDelayed(std::string_view eventName, const Args&... args, float delay) {
        const std::vector<Func> list = Listeners(eventName);
        if (!list.empty()) AsyncTaskScheduler::PostDelayed([list, args...] { Call(list, args...); }, delay);
    }

    static void AddOnClear(Ref<GameObject> go, Func func) requires kIsUntyped {
        Add(EVENT_DISPATCHER_CLEAR, go, std::move(func));
    }
    static void RemoveOnClear(const Func& func) requires kIsUntyped { Remove(EVENT_DISPATCHER_CLEAR, func); }

    /// Warns the listeners of AddOnClear, and empties every bus.
    static void Clear() requires kIsUntyped {
        Trigger(EVENT_DISPATCHER_CLEAR);
        Empty();
    }

private:
    template <class...>
    friend class EventDispatcher;

    static void InitDict() {
        const auto onClear = EventDispatcher<>::Listeners(EVENT_DISPATCHER_CLEAR);
        const EventListener<> emptier(&Empty);
        if (std::ranges::find(onClear, emptier) == onClear.end()) EventDispatcher<>::AddOnClear(nullptr, emptier);
    }

    static void Empty() { sEventDict->clear(); }

    static std::vector<Func> Listeners(std::string_view eventName) {
        const auto entry = sEventDict->find(eventName);
        return entry == sEventDict->end() ? std::vector<Func>() : entry->second;
    }

    static void Call(const std::vector<Func>& list, const Args&... args) {
        for (const Func& func : list) func.Notify(args...);
    }

    static inline Static<std::map<std::string, std::vector<Func>, std::less<>>> sEventDict;
};

}  // namespace volleyn
