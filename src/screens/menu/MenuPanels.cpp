/*
 * Opens the menu's panels. Settings, skins and the way home answer only while a game is running;
 * the others open whenever they are called. Panels with content of their own go through Opened and
 * are then filled, while the rest are just switched on.
 */
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "screens/app/LoginPanel.h"
#include "screens/economy/GetCashPanel.h"
#include "screens/menu/MainMenu.h"
#include "screens/panels/FailedPanel.h"
#include "screens/panels/FreeStepPanel.h"
#include "screens/panels/LevelUpPanel.h"
#include "screens/settings/AudioMgr.h"
#include "screens/skins/SkinPanel.h"

namespace volleyn {
namespace {

template <class Panel>
Panel& Opened(const Ref<Panel>& panel) {
    // The panel is active before the caller fills it, and the failed and free-step panels start
    // routines and timers while being filled.
    panel->Object().SetActive(true);
    return *panel;
}

}  // namespace

void MainMenu::OnOpenSetting() {
    if (TheLevel().IsInGame()) settingPanel->SetActive(true);
}

void MainMenu::OnOpenSkinPanel() {
    if (TheLevel().IsInGame()) Opened(skinPanel).UpdateUI();
}

void MainMenu::OnBackHome() {
    if (TheLevel().IsInGame()) LoginPanel::OnOpenLoginScene();
}

void MainMenu::OnOpenCashOut() {
    // The same panel as in ShowGetCash, filled for a different view.
    Opened(getCashPanel).ShowCashOutPanel();
}

void MainMenu::ShowGetCash() {
    Opened(getCashPanel).UpdateUI();
}

void MainMenu::ShowGameWinPanel() {
    AudioMgr::PlaySoundStatic("levelUp");
    gameWinPanel->SetActive(true);
}

void MainMenu::ShowFailedPanel(int score) {
    Opened(failedPanel).UpdateUI(score);
}

void MainMenu::ShowLevelUpPanel() {
    Opened(levelUpPanel).UpdateUI();
}

void MainMenu::ShowFreeMovePanel() {
    Opened(freeStepPanel).UpdateUI();
}

}  // namespace volleyn
