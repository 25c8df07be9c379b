/*
 * Steps the current state by whole frames, posing it by elapsed time and sending its events as
 * their frames come up. Play selects a state and poses it at once; LateUpdate then advances it.
 * Enabling goes through Rebind, which plays the default state if one is named.
 */
#include "platform/scene/Animator.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace volleyn {

Animator& Animator::AddState(std::string name, State state) {
    if (states.empty()) defaultState = name;
    states.push_back({std::move(state), std::move(name)});
    return *this;
}

void Animator::Play(std::string_view name) {
    const auto state = std::ranges::find(states, name, &NamedState::name);
    if (state == states.end()) throw std::invalid_argument(fmt::format("{} has no state {}", Object().Path(), name));
    current = static_cast<int>(state - states.begin());
    frame = 0;
    playing = true;
    if (state->pose) state->pose(0);
}

void Animator::Rebind() {
    current = -1;
    playing = false;
    if (!defaultState.empty()) Play(defaultState);
}

std::string_view Animator::CurrentState() const {
    return current < 0 ? std::string_view{} : states[current].name;
}

void Animator::LateUpdate() {
    if (!playing) return;
    const NamedState& state = states[current];
    const int reached = ++frame;
    const bool ended = reached >= FramesIn(state.duration);
    if (state.pose) state.pose(ended ? state.duration : static_cast<float>(reached) * kFrameTime);

    if (ended) {
        // A loop lasting three frames poses frame one, frame two and its full duration, then frame
        // one again, not zero. The events below compare reached, which this reset leaves alone.
        frame = 0;
        playing = state.loop;
        if (!state.loop && !state.next.empty()) Play(state.next);
    }
    // Last, so that what a handler plays is not undone.
    for (const Event& event : state.events) {
        if (FramesIn(event.time) == reached) Object().SendMessage(event.message);
    }
}

}  // namespace volleyn
