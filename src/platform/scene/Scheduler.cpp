/*
 * Keeps the timers and routines of components in two lists and, once per RunFrame, runs those that
 * are due, timers before routines. Stopping or cancelling only marks an entry, so the lists never
 * shrink while they are being walked. Sweep removes the marked entries later.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace volleyn {

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    // The RoutineRun lives on the heap, so this reference holds even when the first step, run
    // right here, starts more routines and makes the vector grow.
    RoutineRun& run = *runs.emplace_back(Run{owner, std::make_unique<RoutineRun>(std::move(routine))}).routine;
    owner.Guard([&] { run.Resume(); });
    return run;
}

void Scheduler::StopRoutinesOf(const Component& owner) {
    for (const Run& run : runs) {
        if (run.owner.Get() == &owner) run.routine->Stop();
    }
}

bool Scheduler::Timer::Is(const Component& ofOwner, std::string_view ofName) const {
    return owner.Get() == &ofOwner && name == ofName;
}

void Scheduler::SetTimer(Component& owner, std::string_view name, int delay, int period, std::function<void()> action) {
    // A delay of 3 set in frame 10 is due in frame 13.
    timers.push_back(
        std::make_unique<Timer>(Timer{owner, std::string(name), Time().Frame() + delay, period, std::move(action)}));
}

void Scheduler::CancelTimers(const Component& owner, std::string_view name) {
    for (const auto& timer : timers) {
        // Without an owner the timer neither fires nor matches a name any more, so HasTimer denies
        // it at once.
        if (timer->Is(owner, name)) timer->owner = nullptr;
    }
}

bool Scheduler::HasTimer(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(timers, [&](const auto& timer) { return timer->Is(owner, name); });
}

void Scheduler::Fire(Timer& timer) {
    Component& owner = *timer.owner;
    // Counted from the due frame, not the present one: a period of 5 due at 20 goes on to 25, even
    // if served late.
    timer.dueFrame += timer.period;
    // Cleared before the action runs, so that the action can set a timer of the same name and
    // HasTimer sees only the new one.
    if (timer.period == 0) timer.owner = nullptr;
    owner.Guard(timer.action);
}

// By index, since what runs may start more.
void Scheduler::RunFrame() {
    const std::int64_t frame = Time().Frame();
    for (std::size_t i = 0; i < timers.size(); ++i) {
        if (timers[i]->owner && timers[i]->dueFrame <= frame) Fire(*timers[i]);
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        RoutineRun& run = *runs[i].routine;
        if (run.IsDue(frame)) runs[i].owner->Guard([&] { run.Resume(); });
    }
}

void Scheduler::Sweep() {
    std::erase_if(timers, [](const auto& timer) { return !timer->owner; });

    // Freeing a routine destroys its variables, and their destructors may come back here.
    std::vector<std::unique_ptr<RoutineRun>> ended;
    // The routines are moved out first and die when this function returns, by which time the list
    // is whole again.
    for (Run& run : runs) {
        if (!run.routine->IsAlive()) ended.push_back(std::move(run.routine));
    }
    std::erase_if(runs, [](const Run& run) { return !run.routine; });
}

}  // namespace volleyn
