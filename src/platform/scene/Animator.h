#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace volleyn {

/// Plays named states, each a function of time that poses whatever it likes. Whenever the animator is switched on it
/// begins with its default state.
class Animator : public Component {
public:
    /// A message to the animator's own object.
    struct Event {
        float time;
        std::string message;
    };

    struct State {
        float duration = 0;
        bool loop = false;
        /// Called once a frame with the seconds into the state; one that does not loop ends on exactly its duration.
        std::function<void(float time)> pose;
        std::vector<Event> events;
        /// The state that follows one that does not loop, if any.
        std::string next;
    };

    /// The first state added becomes the default.
    Animator& AddState(std::string name, State state);

    /// Starts the state from its beginning and poses it at once. Throws for an unknown name.
    void Play(std::string_view name);
    /// Goes back to the beginning of the default state.
    void Rebind();

    std::string_view CurrentState() const;
    bool IsPlaying() const { return playing; }

    /// Empty for an animator that rests until it is told to play.
    std::string defaultState;

private:
    struct NamedState : State {
        std::string name;
    };

    void OnEnable() override { Rebind(); }
    void LateUpdate() override;

    std::vector<NamedState> states;
    int current = -1;
    int frame = 0;
    bool playing = false;
};

}  // namespace volleyn
