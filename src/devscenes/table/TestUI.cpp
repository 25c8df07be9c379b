/*
 * Wires a panel of buttons to the level, the rules and the main menu. Whoever builds the panel has
 * to fill the button fields before Start, which dereferences each of them. The switch needs this
 * object for its `btnRoot`; the other handlers are static and look up their target at each press,
 * so they keep no state here.
 */
#include "devscenes/table/TestUI.h"

#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Button.h"
#include "screens/menu/MainMenu.h"

namespace volleyn {
namespace {

constexpr int kExpPerPress = 1000;
constexpr int kSkyDropBalls = 10;
constexpr float kRayLength = 1111;

}  // namespace

void TestUI::Start() {
    switchBtn->onClick.AddListener([this] { OnSwitch(); });
    okBtn->onClick.AddListener(OnClickOk);
    testBtn1->onClick.AddListener(OnUpdateBox);
    addexp->onClick.AddListener(OnAddExp);
    addCash->onClick.AddListener(OnAddCash);
    boomTestBtn->onClick.AddListener(OnBoom);
    speedBtn->onClick.AddListener(OnSpeedUp);
    shakeBtn->onClick.AddListener(OnShake);
    tuiziBtn->onClick.AddListener(OnTuizi);
    skyDropBtn->onClick.AddListener(OnUseSkyDrop);
    blackBtn->onClick.AddListener(OnUseBlack);
}

void TestUI::OnClickOk() {
    MainMenu::sInstance->ShowFreeMovePanel();
}

void TestUI::OnUpdateBox() {
    TheLevel().ThrowMaxBox();
}

void TestUI::OnAddExp() {
    // AddExp is called without an amount, so one press makes 1000 calls.
    for (int point = 0; point < kExpPerPress; ++point) Rules().AddExp();
}

void TestUI::OnAddCash() {
    TheLevel().ThrowNewBox();
    // There may be no waiting box to retag. Once renamed, the box no longer matches a check
    // against BoxObj::BOX_TAG, such as the one in TestBox.
    if (const BoxObj* box = TheLevel().GetThrowObj()) box->Object().tag = "Untagged";
}

void TestUI::OnBoom() {
    TheLevel().OpenItem5();
}

void TestUI::OnSpeedUp() {
    TheLevel().StartPushBar();
}

void TestUI::OnShake() {
    TheLevel().OpenShakeEffect();
}

void TestUI::OnTuizi() {
    TheLevel().OpenTuizi();
}

void TestUI::OnUseSkyDrop() {
    TheLevel().OpenDropBallFromSky(kSkyDropBalls);
}

void TestUI::OnUseBlack() {
    TheLevel().OpenBlackHole();
}

void TestUI::Ray() const {
    Physics::Raycast({cube->Position(), -kUp}, kRayLength);
}

}  // namespace volleyn
