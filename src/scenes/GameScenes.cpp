#include "scenes/GameScenes.h"

#include "gameplay/level/GameCtrl.h"
#include "platform/scene/GameObject.h"
#include "scenes/look/StartLook.h"
#include "scenes/table/PlayScene.h"
#include "scenes/ui/StartScreen.h"
#include "screens/app/GameMain.h"
#include "screens/app/LoginPanel.h"

namespace volleyn {
namespace {

void BuildLoginScene() {
    // First, so that the start-up chain has run before anything else wakes.
    GameObject::Create("GameMain").Add<GameMain>();
    BuildStartBackground();
    BuildStartScreen();
}

}  // namespace

SceneList GameScenes() {
    return {
        {std::string(kLoginScene), BuildLoginScene},
        {std::string(kNormalScene), [] { BuildPlayScene(GameMode::Normal); }},
        {std::string(kSpaceScene), [] { BuildPlayScene(GameMode::Space); }},
    };
}

}  // namespace volleyn
