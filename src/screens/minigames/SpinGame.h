#pragma once

#include <vector>

#include "platform/math/Curve.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"

namespace volleyn {

class Animator;
class FreeStepPanel;
class Sprite;

/// The prize wheel. It turns to a result that has already been drawn.
class SpinGame : public Component {
public:
    static constexpr int itemMaxAmount = 6;

    /// Brings that segment, counted from 1, under the pointer, and then tells the pop-up.
    void Spin(int rID);
    bool IsSpin() const { return spinning; }
    Asset<Sprite> GetRewardSpr(int index) const;
    void ResetGame() { OnInitGame(); }
    void StartGame() { OnInitGame(); }
    void PopGetReward() const;

    Ref<FreeStepPanel> freeStepPanel;
    /// Each spin takes one at random.
    std::vector<Curve> animationCurves;
    Ref<GameObject> spinningWheelTransform;
    // The segments' icons, and those of the advert-based variant.
    std::vector<Asset<Sprite>> rewardSpr1;
    std::vector<Asset<Sprite>> rewardSpr2;
    /// The template of a segment's prize, with an Image and a Text below it.
    Ref<GameObject> rewardItemObj;
    Ref<GameObject> spinEffect;
    /// Has the states "topIcon" and "topIconDefault".
    Ref<Animator> topIconAni;
    float spinTime = 3;
    /// Whole turns before the last one.
    int circleCount = 4;

private:
    void Start() override { OnInitGame(); }
    // Being switched off ends the spin's routine.
    void OnDisable() override { spinning = false; }

    void OnInitGame();
    void LayOutItem(int index);
    void DoSpin();
    Routine SpinTheWheel(float time, float maxAngle);

    std::vector<Ref<GameObject>> rewardItemList;
    int rewardID = 0;
    bool spinning = false;
};

}  // namespace volleyn
