#include "gameplay/level/GameCtrl.h"

#include "gameplay/level/Hud.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/rules/LogicCtrl.h"
#include "gameplay/save/SaveManager.h"
#include "platform/scene/Scenes.h"

namespace volleyn {
namespace {

void SetOut(const LevelCtrl& level) {
    level.Object().SetLocalPosition({});
    level.Object().SetLocalScale(1);
    level.Object().SetActive(true);
}

}  // namespace

void GameCtrl::Awake() {
    cloneLevelObj->Object().SetActive(false);
    sInstance = this;
}

// The level has its own Start after this one, so the first box and the board follow the game level that the rules
// held before this scene.
void GameCtrl::Start() {
    curLevelObj = cloneLevelObj;
    SetOut(*curLevelObj);
    curLevelObj->BeginGame();
    LoadSaveData();
}

void GameCtrl::LoadSaveData() {
    saveManager->LoadSavedBoxData();
    curLevelObj->LoadSaveBoxData();
}

LevelCtrl& GameCtrl::CreateNextLevelObj() const {
    LevelCtrl& level = Instantiate(*cloneLevelObj, cloneLevelObj->Object().Parent());
    SetOut(level);
    return level;
}

void GameCtrl::ResetGame() {
    ForgetGame();
    LoadScene(LevelCtrl::IsSpaceModel() ? kSpaceScene : kNormalScene);
}

void GameCtrl::RestartGame() {
    ForgetGame();
    // Behind the panel, any merge would now be above the first target and win a level of the new game.
    curLevelObj->SetLevelState(LevelState::GameWin);
    TheHud().ShowGameWinPanel();
}

void GameCtrl::ForgetGame() {
    Rules().SaveCurScore(0);
    LevelCtrl::IsSpaceModel() ? Rules().ClearSpaceGameLevel() : Rules().ClearGameLevel();
    saveManager->ClearAll();
    // A later write would leave the new game an empty board, or boxes of this one, in place of a layout.
    saveManager->SetEnabled(false);
}

void GameCtrl::TryOverGame() {
    TheHud().ShowFailedPanel(Rules().GetCurScore());
    curLevelObj->SetLevelState(LevelState::GameOver);
}

void GameCtrl::ReviveGame() {
    curLevelObj->ReviveGame();
}

void GameCtrl::ShowChuiziObj() {
    chuiziObj->SetActive(true);
    chuiziObj->Require<Animator>().Play("H_Chuizi1");
}

void GameCtrl::ShowChuiziObj2() {
    chuiziObj->Require<Animator>().Play("H_Chuizi2");
}

void GameCtrl::HideChuizi() {
    chuiziObj->SetActive(false);
}

}  // namespace volleyn
