/*
 * Hides the win panel on a tap of its button, resets the game and reports the restart.
 */
#include "screens/panels/GameWinPanel.h"

#include "gameplay/level/GameCtrl.h"
#include "screens/app/GameMain.h"
#include "screens/settings/BindButton.h"

namespace volleyn {

void GameWinPanel::Start() {
    BindButton(restartBtn, ButtonSound::Click, [this] { RestartGame(); });
}

void GameWinPanel::RestartGame() {
    Object().SetActive(false);
    GameCtrl::sInstance->ResetGame();
    GameMain::Upload103("volleyn_restart");
}

}  // namespace volleyn
