/*
 * Drives a component's hooks from a few flags, and passes its routines and timers to the World's
 * scheduler. SetEnabled and Retire change a flag and call Reconcile, which compares what should
 * run with what does and calls the hooks that are due. Hooks and message handlers go through
 * Guard, so an ordinary exception from one does not stop the steps after it.
 */
#include "platform/scene/Component.h"

#include "platform/base/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace volleyn {

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before Awake this only records the switch; Awake itself does not depend on it.
    if (awake) Reconcile();
}

void Component::Reconcile() {
    if (!awake && !retiring && object->IsLive()) {
        awake = true;
        Guard([this] { Awake(); });
    }
    // Asked afresh, since Awake may have switched something off.
    const bool shouldRun = awake && enabled && !retiring && object->IsLive();
    if (running == shouldRun) return;
    // Set before the hook, so that a hook which calls SetEnabled starts from the new state and is
    // not entered twice.
    running = shouldRun;
    if (running) {
        TheWorld().Enlist(*this);
        Guard([this] { OnEnable(); });
    } else {
        TheWorld().Discharge(*this);
        Guard([this] { OnDisable(); });
    }
}

void Component::Retire() {
    // A second call does nothing. With the flag set, Reconcile can only switch off, so OnDisable
    // comes before OnDestroy, and a component that never woke gets neither.
    if (std::exchange(retiring, true)) return;
    Reconcile();
    if (awake) Guard([this] { OnDestroy(); });
    StopAllRoutines();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (enabled && !retiring && object->IsLive()) return TheWorld().scheduler.Start(*this, std::move(routine));
    Console::Warning("{}: a routine cannot start on an object that is switched off", object->Path());
    return {};
}

void Component::StopRoutine(RoutineHandle& routine) {
    if (routine) routine->Stop();
    routine = nullptr;
}

void Component::StopAllRoutines() {
    TheWorld().scheduler.StopRoutinesOf(*this);
}

void Component::SetTimer(std::string_view name, float delay, std::function<void()> action) {
    TheWorld().scheduler.SetTimer(*this, name, FramesIn(delay), 0, std::move(action));
}

void Component::SetRepeatingTimer(std::string_view name, float delay, float period, std::function<void()> action) {
    TheWorld().scheduler.SetTimer(*this, name, FramesIn(delay), FramesIn(period), std::move(action));
}

void Component::CancelTimer(std::string_view name) {
    TheWorld().scheduler.CancelTimers(*this, name);
}

bool Component::HasTimer(std::string_view name) const {
    return TheWorld().scheduler.HasTimer(*this, name);
}

void Component::OnMessage(std::string name, std::function<void(const Payload&)> handler) {
    handlers.push_back({std::move(name), std::move(handler)});
}

bool Component::Receive(std::string_view name, const Payload& payload) {
    const auto found = std::ranges::find(handlers, name, &MessageHandler::name);
    if (found == handlers.end()) return false;
    // The handler is copied, since it may call OnMessage and so move the vector it came from.
    Guard([&, handle = found->handle] { handle(payload); });
    return true;
}

void Component::ReportFault(const std::exception& error) const {
    Console::Fault("{} on {}: {}", TypeName(typeid(*this)), object->Path(), error.what());
}

void Destroy(Ref<Component> component) {
    TheWorld().DestroyLater(component);
}

}  // namespace volleyn
