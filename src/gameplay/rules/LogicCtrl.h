#pragma once

#include <memory>
#include <vector>

#include "gameplay/rules/TableRows.h"
#include "platform/base/Static.h"

namespace volleyn {

/// A merged box above this level ends the game and starts it over.
inline constexpr int kHighestLevel = 108;
/// The level of a box that merges with any other.
inline constexpr int kWildLevel = 999;
/// Every level that is a multiple of this is a colour box.
inline constexpr int kColorBoxPeriod = 11;
inline constexpr int kSizeClasses = 10;

/// The rules of the game and the player's progress. Every change goes to the store at once.
class LogicCtrl {
public:
    static inline Static<std::unique_ptr<LogicCtrl>> sInstance;

    static void Init();
    void InitData();
    /// Loads the prize wheel's table, which the remote configuration chooses.
    void InitFreeWeight();

    /// Takes up the game level of the mode whose scene is open.
    void ResetLevel();
    void NextLevel();
    void NextSpaceLevel();
    void ClearGameLevel();
    void ClearSpaceGameLevel();
    /// The box level that wins the game level.
    int GetTargetLevel() const;

    int CreateNewBoxLevel() const;
    /// From 1 to kSizeClasses; the smallest box that is still dealt is of class 1.
    int GetSizeLevel(int boxLevel) const;
    /// The lowest level that stays on the table once `lv` is won.
    static int GetMinBoxLevel(int lv);
    /// The highest level that a revive clears while `lv` is the target.
    static int GetReviveBoxLevel(int lv);
    static bool IsColorBox(int degree);
    /// Levels beyond the table go round it again.
    int GetColorType(int lv) const;

    void AddExp();
    /// Raises the user level by one if the experience is there, and tells whether it was.
    bool TryUpdateUser();
    int GetNeedExp() const { return UserLevelRow().exp; }
    int GetNeedCashStep() const { return UserLevelRow().cashStep; }
    int GetLevelIconIndex() const;

    void AddStepCount(int addAmount);
    void UseStepCount();

    int GetCurScore() const;
    void AddCurScore(int add);
    /// Raises the best score along with it.
    void SaveCurScore(int score);
    int GetBestScore() const;
    void SaveBestScore(int score);

    int GetGameGold() const;
    void AddGameGold(int x);
    void UseGameGold(int x);
    /// The gold of today's next level-up reward.
    int GetUpgradeGameGold() const;
    void AddUpgradeGameGoldCount();
    void ClearUpgradeGameGoldCount();
    int GetWatchAdRewardGoldCount() const;
    void AddWatchAdRewardGoldCount();
    void ClearWatchAdRewardGoldCount();

    void RefreshDay();
    int GetFreeAdStepAmount() const;
    void UseFreeAdStepAmount();
    /// Draws a row of freeWeightList, counted from 1.
    int GetStepRewardID() const;

    int GetItemUseAmount(int itemID) const;
    void UseItemUseAmount(int itemID) { AddItemUseAmount(itemID, -1); }
    void AddItemUseAmount(int itemID, int add);
    int GetPassiveItemID() const;
    void UpdatePassiveItemID();
    static bool IsUnlockSpaceModel();
    static void UnlockSpaceModel();

    void AddCashStep();
    void ClearCashStep();
    int GetCashStep() const;
    /// The amounts are cents.
    bool IsHasCashBox(int amount) const;
    bool IsHasCashReward(int amount) const;
    float GetRewardCash() const;
    bool IsHasDoubleRate() const { return false; }

    /// Of the mode that is being played.
    int gameLevel = 1;
    int userLevel = 1;
    /// Launches left.
    int curStepCount = 0;
    int curExp = 0;
    int curScore = 0;

    // Rows are addressed by their position, never by their id.
    std::vector<CCashHelp> cashHelpList;
    std::vector<CFreeStepWeight> freeWeightList;
    std::vector<CDoubleHelp> doubleHelpList;
    std::vector<CDegreeData> degreeDataList;
    std::vector<CLevelData> levelDataList;
    std::vector<int> adGoldRewardList;
    std::vector<int> upgradeGoldRewardList;
    std::vector<int> skinPriceList;

private:
    void InitJsonData();
    void InitCashHelp();
    void InitDoubleHelp();
    void InitDegreeData();
    void InitLevelData();
    void InitSkinData();

    const CLevelData& UserLevelRow() const;
};

/// LogicCtrl::sInstance. Throws before LogicCtrl::Init.
LogicCtrl& Rules();

}  // namespace volleyn
