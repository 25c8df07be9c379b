#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Static.h"

/// The wallet as the screens see it, and the slot through which an ask for a reward is answered.
namespace volleyn::FortelloHelper {

enum class FortelloGetResult { Success, Failed, Retry };

using RewardCallback = std::function<void(FortelloGetResult result, int type, float value, float originCash)>;

/// Waits for the answer to the latest ask.
inline Static<RewardCallback> OnRewardGet;
/// The reward activity last asked for.
inline Static<std::string> activityName;

/// Dollars in the currency that is shown.
float GetLocalMoney(float dollars);
float GetMoneyK();
std::string GetMoneyFlag();

float GetCash();
float GetMyMoneyUS();
/// The coins held by the outside service, not the wallet's: none.
int GetCoin();

/// Takes a random element out of a list that is not empty.
int GetRandomInList(std::vector<int>& list);
bool IsRewardIDCanUse(int idx);
/// Whether the first five rewards are used up for today.
bool IsShowWarning();

void GetFortelloLevelRewardDollar(std::string name);
void SetCallBack(RewardCallback callback);
/// Answers the latest ask, once.
void GetMoneyReward(FortelloGetResult result, int type, float value, float originCash);

}  // namespace volleyn::FortelloHelper
