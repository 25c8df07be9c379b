/*
 * Lays six prizes around a wheel and turns it to a result chosen by the caller. Spin stores the
 * result, DoSpin turns it into a final angle, and SpinTheWheel plays the motion and then tells the
 * free-steps panel. The spinning flag holds off a second spin until the first has ended or the
 * object is switched off.
 */
#include "screens/minigames/SpinGame.h"

#include "gameplay/rules/LogicCtrl.h"
#include "platform/math/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/panels/FreeStepPanel.h"
#include "screens/settings/AudioMgr.h"
#include "sdk/remoteconfig/GameFirebaseRemoteConfig.h"

namespace volleyn {
namespace {

constexpr float kFullTurn = 360;
constexpr float anglePerItem = kFullTurn / SpinGame::itemMaxAmount;
constexpr float kItemRadius = 150;
constexpr float kWindUpTime = 0.1f;
constexpr float kRestTime = 0.4f;

}  // namespace

void SpinGame::Spin(int rID) {
    rewardID = rID;
    if (rID >= 0 && !spinning) DoSpin();
}

Asset<Sprite> SpinGame::GetRewardSpr(int index) const {
    return (GameFirebaseRemoteConfig::insertAdOpen ? rewardSpr2 : rewardSpr1).at(index);
}

void SpinGame::PopGetReward() const {
    freeStepPanel->ShowResult();
}

void SpinGame::OnInitGame() {
    spinEffect->SetActive(false);
    rewardItemObj->SetActive(false);
    // Clones are made once, and later resets only lay them out again.
    while (std::ssize(rewardItemList) < itemMaxAmount) {
        rewardItemList.push_back(Instantiate(*rewardItemObj, rewardItemObj->Parent()));
    }
    for (int i = 0; i < itemMaxAmount; ++i) LayOutItem(i);
    topIconAni->Play("topIconDefault");
}

void SpinGame::LayOutItem(int index) {
    GameObject& item = *rewardItemList[index];
    // Item 2 sits at 120 degrees on a circle of radius 150, turned by the same angle so that its
    // top points outward.
    const Quat turn = AngleAxis(anglePerItem * static_cast<float>(index), kForward);
    item.SetActive(true);
    item.SetLocalPosition(turn * kUp * kItemRadius);
    item.SetLocalRotation(turn);
    item.GetInChildren<Image>()->sprite = GetRewardSpr(index);
    item.GetInChildren<Text>()->SetText(std::to_string(Rules().freeWeightList.at(index).stepAmount));
}

void SpinGame::DoSpin() {
    const auto turns = static_cast<float>(circleCount + 1);
    // For reward 3 and circleCount 4 this is 5 * 360 - 60 * 2 = 1680 degrees. The wheel rests at
    // 240, which carries the item laid at 120 to the top.
    StartRoutine(SpinTheWheel(spinTime, turns * kFullTurn - anglePerItem * static_cast<float>(rewardID - 1)));
}

Routine SpinGame::SpinTheWheel(float time, float maxAngle) {
    spinning = true;
    // The wheel starts from where the last spin left it. The final angle is absolute, so this
    // changes only how far it travels.
    const float start = spinningWheelTransform->LocalEuler().z;
    const Curve& curve = animationCurves.at(Rng().Below(static_cast<int>(animationCurves.size())));
    co_await Seconds{kWindUpTime};

    topIconAni->Play("topIcon");
    AudioMgr::PlaySoundStatic("shuzitiaodong");
    co_await Over(time, [&](float t) {
        // The last step sets the angle itself, so the wheel lands exactly whatever value the curve
        // ends on.
        spinningWheelTransform->SetLocalEuler({0, 0, t < 1 ? mix(start, maxAngle, curve(t)) : maxAngle});
    });

    topIconAni->Play("topIconDefault");
    spinEffect->SetActive(true);
    co_await Seconds{kRestTime};
    // Cleared before the panel is told, so IsSpin is already false when the result shows.
    spinning = false;
    PopGetReward();
}

}  // namespace volleyn
