#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Routine.h"

namespace volleyn {

class Component;

/// Runs the components' timers and routines, each in the order in which they were started.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopRoutinesOf(const Component& owner);

    /// A period of 0 frames makes a timer that fires once.
    void SetTimer(Component& owner, std::string_view name, int delay, int period, std::function<void()> action);
    void CancelTimers(const Component& owner, std::string_view name);
    bool HasTimer(const Component& owner, std::string_view name) const;

    void RunFrame();
    /// Frees what has ended. No routine or timer may be executing.
    void Sweep();

private:
    struct Run {
        Ref<Component> owner;
        std::unique_ptr<RoutineRun> routine;
    };

    struct Timer {
        Ref<Component> owner;
        std::string name;
        std::int64_t dueFrame;
        int period;
        std::function<void()> action;

        bool Is(const Component& ofOwner, std::string_view ofName) const;
    };

    static void Fire(Timer& timer);

    std::vector<Run> runs;
    std::vector<std::unique_ptr<Timer>> timers;
};

}  // namespace volleyn
