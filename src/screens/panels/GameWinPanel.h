#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

class Button;

/// Offers a new game to the player who has passed the highest level.
class GameWinPanel : public Component {
public:
    void RestartGame();

    Ref<Button> restartBtn;

private:
    void Start() override;
};

}  // namespace volleyn
