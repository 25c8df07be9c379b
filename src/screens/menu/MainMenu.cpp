/*
 * Shows the figures of the rules in the menu bar and controls its overlays. Awake publishes the
 * instance and makes it the HUD, and Start binds the buttons, sets the overlays to their opening
 * state and fills the counters. The update methods read their values afresh from Rules(), so a
 * caller changes the rules first and then asks for the update.
 */
#include "screens/menu/MainMenu.h"

#include <algorithm>

#include "gameplay/box/DrawLine.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/app/CameraAdapt.h"
#include "screens/app/HelpPanel.h"
#include "screens/localisation/LanguageText.h"
#include "screens/settings/AudioMgr.h"
#include "screens/settings/BindButton.h"

namespace volleyn {
namespace {

constexpr Vec2 kTopSize{1098, 220};
constexpr float kNotchHeight = 60;
constexpr double kWarningInterval = 30;

}  // namespace

void MainMenu::Awake() {
    sInstance = this;
    BecomeTheHud();
}

void MainMenu::Start() {
    BindButtons();
    // Exactly one of these two buttons is shown: item 3 in the space mode, item 2 otherwise.
    item2Btn->Object().SetActive(!LevelCtrl::IsSpaceModel());
    item3Btn->Object().SetActive(LevelCtrl::IsSpaceModel());
    dropItemObj->SetActive(false);
    StartCheckDrop();
    CloseWarningLine();
    UpdateUI();
    Adapt3DPosition();
    AdaptTop();
    if (!HelpPanel::IsConfirmed()) helpPanel->SetActive(true);
}

void MainMenu::BindButtons() {
    BindButton(settingBtn, ButtonSound::Click, [this] { OnOpenSetting(); });
    BindButton(cashOutBtn, ButtonSound::Click, [this] { OnOpenCashOut(); });
    BindButton(item1Btn, ButtonSound::Click, [this] { OnUseItem1(); });
    BindButton(item2Btn, ButtonSound::Click, [this] { OnUseItem2(); });
    BindButton(item3Btn, ButtonSound::Click, [this] { OnUseItem3(); });
    BindButton(homeBtn, ButtonSound::Click, [this] { OnBackHome(); });
    BindButton(skinBtn, ButtonSound::Click, [this] { OnOpenSkinPanel(); });
    BindButton(itemFlyPlaneBtn, ButtonSound::None, [this] { OnWatchAdGetItem(); });
}

void MainMenu::Adapt3DPosition() {
    // The bar shrinks on a parent narrower than the design, to 0.75 at three quarters of the
    // width, but is never enlarged.
    topTrans->SetLocalScale(std::min(1.0f, Object().Parent()->Rect().Size().x / Canvas::kDesignSize.x));
}

void MainMenu::AdaptTop() {
    // With a notch the background grows from 220 to 280, and the second one moves down by 30, half
    // of the difference.
    const float notch = CameraAdapt::IsLiuHai() ? kNotchHeight : 0;
    topBG->Rect().SetSize(kTopSize + Vec2(0, notch));
    topBG2->SetLocalPosition({0, -notch / 2, 0});
}

void MainMenu::UpdateUI() {
    UpdateUser();
    UpdateStepText();
    UpdateScore();
    UpdateItems();
    UpdateShop();
    UpdateGameGold();
}

void MainMenu::UpdateUser() {
    const LogicCtrl& rules = Rules();
    userLevelText->SetText(std::to_string(rules.userLevel));
    userLevelIcon->sprite = Looks().levelIconList.at(rules.GetLevelIconIndex());
    // The casts keep the fraction: 30 of 120 points fill a quarter of the bar.
    expProgress->fillAmount = static_cast<float>(rules.curExp) / static_cast<float>(rules.GetNeedExp());
}

void MainMenu::DoUpdateUser() {
    UpdateUser();
    ShowLevelUpPanel();
}

void MainMenu::UpdateStepText() {
    stepText->SetText(std::to_string(Rules().curStepCount));
}

void MainMenu::UpdateScore() {
    curScoreText->SetText(std::to_string(Rules().curScore));
    // Goes through LanguageText, with the score as filler, so that a change of language redoes the
    // label without losing the number.
    LanguageText::Show(bestScoreText->Object(), Word::Best, std::to_string(Rules().GetBestScore()));
}

void MainMenu::UpdateGameGold() {
    gameGoldText->SetText(std::to_string(Rules().GetGameGold()));
}

Routine MainMenu::IPlayGetGoldAni() {
    // The counter keeps its old value until the last coin has landed. If the routine is stopped
    // earlier, the new amount waits for the next UpdateGameGold.
    co_await coinFlight.Play();
    UpdateGameGold();
}

void MainMenu::OpenDropLine() {
    dropLineImage->Object().SetActive(true);
}

void MainMenu::CloseDropLine() {
    dropLineImage->Object().SetActive(false);
}

void MainMenu::DrawDropLine(Vec2 tip, int colorType, Quat rotation) {
    GameObject& line = dropLineImage->Object();
    // A hidden line is left as it is, so OpenDropLine has to come before the first drawing.
    if (!line.IsActiveSelf()) return;
    // The tip is given in screen coordinates, while the line is placed relative to its parent.
    line.SetLocalPosition({Canvas::ScreenToLocal(*line.Parent(), tip), 0});
    line.SetLocalRotation(rotation);
    dropLineImage->SetColor(Looks().powerColorList2.at(colorType));
}

void MainMenu::PlayWarningSound() {
    // As lastPlayTime begins at -30, a warning can sound even at time 0. A call that comes too
    // early is dropped, not put off, and does not restart the wait.
    if (Time().SinceStart() - lastPlayTime < kWarningInterval) return;
    AudioMgr::PlayOtherSoundStatic("warning");
    lastPlayTime = Time().SinceStart();
}

void MainMenu::PlayAni(std::string_view state) {
    auto& animator = Object().Require<Animator>();
    animator.SetEnabled(true);
    animator.Play(state);
}

}  // namespace volleyn
