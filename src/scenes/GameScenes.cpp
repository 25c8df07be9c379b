#include "scenes/GameScenes.h"

#include "platform/scene/GameObject.h"
#include "scenes/ui/StartScreen.h"
#include "screens/app/GameMain.h"
#include "screens/app/LoginPanel.h"

namespace volleyn {
namespace {

void BuildLoginScene() {
    // First, so that the start-up chain has run before anything else wakes.
    GameObject::Create("GameMain").Add<GameMain>();
    BuildStartScreen();
}

}  // namespace

SceneList GameScenes() {
    return {
        {std::string(kLoginScene), BuildLoginScene},
        {"MyScene", [] {}},
        {"SpaceScene", [] {}},
    };
}

}  // namespace volleyn
