#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace volleyn {

/// Passes an animator's events "OnAnimatorStart", "OnAnimatorEnd" and "OnAnimatorEvent" on to another object, as
/// messages that carry the animated one.
class AnimatorEventHolder : public Component {
public:
    AnimatorEventHolder();

    void OnAnimatorStart() const { Forward(m_OnAnimatorStart); }
    void OnAnimatorEnd() const { Forward(m_OnAnimatorEnd); }
    void OnAnimatorEvent() const { Forward(m_OnAnimatorEvent); }

    Ref<GameObject> m_Callback;
    // The names of the messages; an empty one is not sent.
    std::string m_OnAnimatorStart;
    std::string m_OnAnimatorEnd;
    std::string m_OnAnimatorEvent;

private:
    void Forward(const std::string& message) const;
};

}  // namespace volleyn
