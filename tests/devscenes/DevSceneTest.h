#pragma once

#include "devscenes/AllScenes.h"
#include "game/GameTest.h"
#include "support/Screenful.h"

namespace volleyn {

/// A test inside the whole game, with the developers' scenes.
class DevSceneTest : public GameTest {
protected:
    DevSceneTest() { options.scenes = AllScenes(); }

    void Enter(std::string_view scene) {
        EnterScene(*this, scene);
        TakeLog();
    }

    /// Clicks, and waits for the button's animation and the transition that follows.
    void ClickAndSettle(std::string_view path) {
        Click(path);
        RunSeconds(1);
    }
};

}  // namespace volleyn
