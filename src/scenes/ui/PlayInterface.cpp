/*
 * Puts together the whole interface of a play scene on one canvas. Children added later lie over
 * earlier ones, so the order of the calls is the order of the layers: the menu with its overlays,
 * the screen effects, the pop-ups and last the notices. MainMenu keeps references to most of the
 * pop-ups, and the hint for aiming goes back to the caller.
 */
#include "scenes/ui/PlayInterface.h"

#include "platform/ui/Canvas.h"
#include "scenes/ui/EconomyUi.h"
#include "scenes/ui/Kit.h"
#include "scenes/ui/MenuBar.h"
#include "scenes/ui/Overlays.h"
#include "scenes/ui/Panels.h"
#include "scenes/ui/SceneAudio.h"
#include "screens/economy/GetCashPanel.h"
#include "screens/menu/MainMenu.h"
#include "screens/panels/FailedPanel.h"
#include "screens/panels/FreeStepPanel.h"
#include "screens/panels/LevelUpPanel.h"
#include "screens/skins/SkinPanel.h"

namespace volleyn {
namespace {

/// Each lies over those before it.
void AddPanels(GameObject& canvas, MainMenu& menu) {
    menu.settingPanel = canvas.AddChild("settingPanel", BuildSettingPanel);
    // Require works here because AddChild has already run the builder, which adds the component.
    menu.skinPanel = canvas.AddChild("skinPanel", BuildSkinPanel).Require<SkinPanel>();
    menu.getCashPanel = canvas.AddChild("getCashPanel", BuildGetCashPanel).Require<GetCashPanel>();
    canvas.AddChild("languagePanel", BuildLanguagePanel);
    // This must come after getCashPanel, because the rules open from the cash pop-up and have to
    // cover it.
    menu.rulesPanel = canvas.AddChild("rulesPanel", BuildRulesPanel);
    menu.ratingPanel = canvas.AddChild("ratingPanel", BuildRatingPanel);
    menu.freeStepPanel = canvas.AddChild("freeStepPanel", BuildFreeStepPanel).Require<FreeStepPanel>();
    menu.failedPanel = canvas.AddChild("failedPanel", BuildFailedPanel).Require<FailedPanel>();
    menu.gameWinPanel = canvas.AddChild("gameWinPanel", BuildGameWinPanel);
    menu.levelUpPanel = canvas.AddChild("levelUpPanel", BuildLevelUpPanel).Require<LevelUpPanel>();
    menu.unlockPanel = canvas.AddChild("unlockPanel", BuildUnlockPanel);
    menu.helpPanel = canvas.AddChild("helpPanel", BuildHelpPanel);
    // The two notices come last so that they can cover any other pop-up. The menu keeps no
    // reference to them.
    canvas.AddChild("netErrorPanel", BuildNetErrorPanel);
    canvas.AddChild("messageBox", BuildMessageBox);
}

}  // namespace

GameObject& BuildPlayInterface(bool spaceMode) {
    BuildSceneAudio(spaceMode);

    GameObject& canvas = GameObject::Create("Canvas");
    canvas.Add<Canvas>();
    // The menu has to exist before the functions below, which fill in its fields and hang their
    // nodes on its object.
    auto& menu = Kit::Sheet(canvas, "MainMenu").Add<MainMenu>();
    AddAimLine(menu);
    AddLights(menu);
    // Made before the menu bar, the hint lies under the bar's buttons and counters.
    GameObject& fingerTips = AddFingerTips(menu.Object());
    AddMenuBar(menu, spaceMode ? Palette::kPurple : Palette::kBlue);
    AddPlane(menu);
    canvas.AddChild("UIEffectCtrl", BuildScreenEffects);
    AddPanels(canvas, menu);
    return fingerTips;
}

}  // namespace volleyn
