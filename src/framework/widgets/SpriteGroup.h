#pragma once

#include <vector>

#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"

namespace volleyn {

class Sprite;

/// Gives its object's image one sprite for each state.
class SpriteGroup : public Component {
public:
    static constexpr int StateNormal = 0;
    static constexpr int StateDisabled = 1;

    int State() const { return _state; }
    /// A state that has no sprite shows none.
    void SetState(int value);
    bool StateEnabled() const { return _state == StateNormal; }
    void SetStateEnabled(bool enabled) { SetState(enabled ? StateNormal : StateDisabled); }

    std::vector<Asset<Sprite>> m_Sprites;

private:
    int _state = StateNormal;
};

}  // namespace volleyn
