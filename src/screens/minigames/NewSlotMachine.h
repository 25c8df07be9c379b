#pragma once

#include <array>
#include <vector>

#include "platform/base/Static.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"

namespace volleyn {

class NewColumn;
class Sprite;

/// The wheel's older form: three reels that stop on the same icon, and then tell the free-steps pop-up.
class NewSlotMachine : public Component {
public:
    static constexpr int kReelCount = 3;
    static inline Static<Ref<NewSlotMachine>> instance;

    static std::array<int, kReelCount> GetRewardIconList(int rewardID);

    /// Counted from 1. The machine spins once for each ResetGame.
    void Spin(int rewardID);
    void DoSpin();
    bool IsSpin() const { return !canSpin; }
    void ResetGame();
    void ResetReward(int rid);
    void HideEffect();
    /// The last reel has stopped.
    void CheckResult();

    void ClearNextTimer() { StopRoutine(nextTimeTimer); }
    void StartNextTimer() { ClearNextTimer(); }

    std::array<Ref<NewColumn>, kReelCount> columns;
    std::vector<Asset<Sprite>> itemSprs;
    std::vector<Ref<GameObject>> rewardItemEffect;

    enum AdState { kNoAd = -1, kAdShowing, kSpinAfterAd };
    AdState adState = kNoAd;
    RoutineHandle nextTimeTimer;

private:
    void Awake() override { instance = this; }
    void Start() override { ResetReels(); }

    void ResetReels();
    Routine DelayShowGetReward();

    bool canSpin = true;
};

}  // namespace volleyn
