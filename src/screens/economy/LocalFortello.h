#pragma once

#include <functional>
#include <memory>

#include "platform/base/Clock.h"
#include "platform/base/Static.h"
#include "screens/economy/FortelloHelper.h"
#include "screens/economy/FortelloSDK.h"

namespace volleyn {

struct CRewardPool;

/// The wallet: cash and coins that are play money and never leave the device.
class LocalFortello {
public:
    static inline Static<std::unique_ptr<LocalFortello>> Instance;

    static void Init();

    LocalFortello();

    static float GetCash();
    static int GetCoin();
    // Neither balance goes below 0. Offline, these change nothing and open the no-network pop-up.
    void AddCash(float money);
    void AddCoin(int coin);

    /// Replaces the one listener that hears of a changed balance.
    void SetUpdateUserStaticAction(std::function<void(bool success)> action);
    void UpdateUserStaticAction() const;

    /// Of type 1, grants the reward at once. Any type succeeds unless the device is offline.
    void LaunchEvent(int rewardID, const FortelloSDK::FinishAction& onFinish, int type);

    // Each asks for the first usable reward of its kind, at most once in 20 seconds. The answer comes through
    // FortelloHelper::GetMoneyReward and is counted, but changes no balance.
    void AskForCash();
    void AskForCoin();
    void OnAskCashCallBack(FortelloHelper::FortelloGetResult result, int type, float value, float originCash) const;
    void OnAskCoinCallBack(FortelloHelper::FortelloGetResult result, int type, float value, float originCash) const;

    // The rewards last asked for.
    int cashRewardID = 0;
    int coinRewardID = 0;

private:
    void Grant(const CRewardPool& reward);

    DateTime lastAskCashTime;
    DateTime lastAskCoinTime;
    std::function<void(bool success)> OnUpdateUserStaticAction;
};

}  // namespace volleyn
