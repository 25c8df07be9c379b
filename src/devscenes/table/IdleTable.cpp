/*
 * Builds a normal play scene, then silences it as it wakes. The component hides the menu, disables
 * the game and its saving, and puts the level in GameOver before showing it. The caller's
 * `furnish` gets that level last.
 */
#include "devscenes/table/IdleTable.h"

#include "gameplay/box/BoxClickArea.h"
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/save/SaveManager.h"
#include "scenes/table/PlayScene.h"
#include "screens/menu/MainMenu.h"

namespace volleyn {
namespace {

class IdleTable : public Component {
public:
    std::function<void(LevelCtrl&)> furnish;

private:
    // After the game's Awake hooks, and before any of its Start hooks.
    void Awake() override {
        MainMenu::sInstance->Object().Parent()->SetActive(false);

        GameCtrl& game = *GameCtrl::sInstance.Value();
        game.SetEnabled(false);
        game.saveManager->SetEnabled(false);
        game.SetLevelObj(game.cloneLevelObj);

        LevelCtrl& level = TheLevel();
        level.SetEnabled(false);
        level.SetLevelState(LevelState::GameOver);
        for (const Ref<GameObject>& part : {level.bottomWall, level.lightEffect}) part->SetActive(false);
        level.clickArea->Object().SetActive(false);
        // The object goes active only after the level is disabled and in GameOver, so whatever
        // wakes with it finds that state already set.
        level.Object().SetActive(true);
        Object().AddChild("furniture", [this, &level](GameObject&) { furnish(level); });
    }
};

}  // namespace

void BuildIdleTable(std::function<void(LevelCtrl&)> furnish) {
    BuildPlayScene(GameMode::Normal);
    // `furnish` is set after Add returns, so this relies on Awake coming later: calling an empty
    // function would throw.
    GameObject::Create("IdleTable").Add<IdleTable>().furnish = std::move(furnish);
}

}  // namespace volleyn
