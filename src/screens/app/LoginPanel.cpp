/*
 * Runs the start screen and loads the scenes that its buttons stand for. Awake binds the buttons,
 * shows the right space button, and on a first launch sets a timer that opens the normal game
 * without a tap.
 */
#include "screens/app/LoginPanel.h"

#include "gameplay/level/GameCtrl.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/app/GameMain.h"
#include "screens/settings/BindButton.h"

namespace volleyn {
namespace {

constexpr std::string_view kLaunchedKey = "first_show_Panel";

}  // namespace

void LoginPanel::OnOpenNormalGame() {
    GameMain::Upload103("volleyn_start");
    LoadScene(kNormalScene);
}

void LoginPanel::OnOpenSpaceGame() {
    GameMain::Upload103("volleyn_space");
    LoadScene(kSpaceScene);
}

void LoginPanel::OnOpenLoginScene() {
    LoadScene(kLoginScene);
}

// Exactly one of the two buttons is active afterwards. Call it again when the unlock state
// changes.
void LoginPanel::UpdateUI() {
    const bool unlocked = LogicCtrl::IsUnlockSpaceModel();
    spaceModeBtn->Object().SetActive(unlocked);
    greyBtn->SetActive(!unlocked);
}

void LoginPanel::Awake() {
    sInstance = this;
    BindButton(startBtn, ButtonSound::Click, OnOpenNormalGame);
    BindButton(spaceModeBtn, ButtonSound::Click, OnOpenSpaceGame);
    UpdateUI();
    GreetFirstLaunch();
}

void LoginPanel::GreetFirstLaunch() {
    const bool isFirst = Store().GetInt(kLaunchedKey) == 0;
    firstLoading->SetActive(isFirst);
    if (!isFirst) return;
    // Stored before the timer runs out, so a player who quits during the wait isn't greeted again.
    Store().SetInt(kLaunchedKey, 1);
    SetTimer("OnOpenNormalGame2", kFirstLaunchDelay, OnOpenNormalGame2);
}

}  // namespace volleyn
