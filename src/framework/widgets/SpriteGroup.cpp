/*
 * Shows the sprite that belongs to a state, and does so only when the state changes.
 */
#include "framework/widgets/SpriteGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace volleyn {

void SpriteGroup::SetState(int value) {
    // Setting the present state again leaves the image alone, so the sprite it was built with
    // stays until the first real change.
    if (std::exchange(_state, value) == value) return;
    const bool hasSprite = _state >= 0 && _state < std::ssize(m_Sprites);
    if (auto* image = Object().Get<Image>()) image->sprite = hasSprite ? m_Sprites[_state] : nullptr;
}

}  // namespace volleyn
