/*
 * Keeps the player's progress and applies the rules for levels, experience, launches, gold, score
 * and cash. The Stored constants tie each value to its key and its first value. The game level,
 * user level, launches, experience and score are also held in members, and the methods that change
 * them write both sides. Init creates the single instance once, then loads the tables and after
 * them the stored values; a further Init refreshes the same object, so references from Rules()
 * stay valid.
 */
#include "gameplay/rules/LogicCtrl.h"

#include <algorithm>
#include <limits>

#include "gameplay/level/Hud.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/rules/GameServices.h"
#include "gameplay/rules/ToolUnit.h"
#include "platform/storage/KeyValueStore.h"

namespace volleyn {
namespace {

constexpr int kTargetLead = 6;
constexpr int kDealtLevels = 4;
constexpr int kLevelsPerIcon = 10;
constexpr int kLevelIcons = 36;
constexpr int kPassiveItems = 3;
constexpr float kCashLimit = 99.8f;
// Turns the cent amounts of the cash checks into the dollars of GetCash.
constexpr float kCent = 0.01f;

/// Stops at the largest int instead of wrapping round.
int Sum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, where two ints cannot overflow, and only then cut to the int
    // range.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

/// A number in the store. Each change answers the new value.
template <class Key = std::string_view>
struct Stored {
    Key key;
    int initial = 0;

    int Get() const { return Store().GetInt(key, initial); }
    int Set(int value) const {
        Store().SetInt(key, value);
        return value;
    }
    int Add(int amount) const { return Set(Sum(Get(), amount)); }
    // Stops at zero: spending 5 of 3 leaves 0 and reports no shortage, so a caller who cares must
    // compare first.
    int Spend(int amount) const { return Set(std::max(0, Sum(Get(), -amount))); }
    int Reset() const { return Set(initial); }
};

constexpr Stored<> kGameLevel{"game_level", 1};
constexpr Stored<> kSpaceLevel{"game_space_level", 1};
constexpr Stored<> kUserLevel{"user_level", 1};
constexpr Stored<> kExp{"user_cur_exp"};
constexpr Stored<> kSteps{"cur_step_count", 100};
constexpr Stored<> kGold{"user_game_gold"};
constexpr Stored<> kScore{"cur_score"};
constexpr Stored<> kBestScore{"best_score"};
constexpr Stored<> kCashSteps{"cur_cash_step_count"};
constexpr Stored<> kStepOffers{"watch_ad_add_step", 50};
constexpr Stored<> kAdGoldRewards{"watch_ad_reward_gold"};
constexpr Stored<> kUpgradeGoldRewards{"upgrade_get_gold_count"};
constexpr Stored<> kSpaceUnlocked{"is_unlock_spacemodel"};
constexpr Stored<> kPassiveItem{"passive_item_id", 1};

Stored<std::string> ItemUses(int itemID) {
    return {fmt::format("item_can_use_amount_{}", itemID), 3};
}

Stored<std::string> DoubleRateUses(int doubleID) {
    return {fmt::format("double_rate_use_count_{}", doubleID)};
}

/// The last row serves every index beyond it.
template <class Row>
const Row& RowAt(const std::vector<Row>& rows, int index) {
    // Needs at least one row. The loaders of the level and skin tables demand that through
    // minRows.
    return rows.at(std::clamp(index, 0, static_cast<int>(rows.size()) - 1));
}

int LowestDealtLevel(int gameLevel) {
    return std::max(1, gameLevel - kDealtLevels);
}

}  // namespace

int CDoubleHelp::GetCanUseAmount() const {
    // The store counts uses made, not uses left, so a changed amount in the table takes effect at
    // once. The floor covers an amount lowered below the uses already made.
    return std::max(0, amount - DoubleRateUses(id).Get());
}

void CDoubleHelp::UseCount(int doubleID) {
    DoubleRateUses(doubleID).Add(1);
}

LogicCtrl& Rules() {
    if (!LogicCtrl::sInstance) throw std::logic_error("the rules are used before LogicCtrl::Init");
    return *LogicCtrl::sInstance.Value();
}

void LogicCtrl::Init() {
    if (!sInstance) sInstance = std::make_unique<LogicCtrl>();
    sInstance->InitData();
}

void LogicCtrl::InitData() {
    InitJsonData();
    // This is the level of the normal mode; ResetLevel must follow when the space scene is open.
    gameLevel = kGameLevel.Get();
    userLevel = kUserLevel.Get();
    curStepCount = kSteps.Get();
    curExp = kExp.Get();
    curScore = kScore.Get();
}

void LogicCtrl::ResetLevel() {
    gameLevel = (LevelCtrl::IsSpaceModel() ? kSpaceLevel : kGameLevel).Get();
}

void LogicCtrl::NextLevel() {
    // gameLevel serves both modes, so the method has to match the mode in play. Calling this one
    // in the space mode would write the space level over the normal one.
    kGameLevel.Set(++gameLevel);
}

void LogicCtrl::NextSpaceLevel() {
    kSpaceLevel.Set(++gameLevel);
}

void LogicCtrl::ClearGameLevel() {
    gameLevel = kGameLevel.Reset();
}

void LogicCtrl::ClearSpaceGameLevel() {
    gameLevel = kSpaceLevel.Reset();
}

int LogicCtrl::GetTargetLevel() const {
    return gameLevel + kTargetLead;
}

int LogicCtrl::CreateNewBoxLevel() const {
    // At game level 10 this deals levels 6 to 9. Up to game level 5 the range stays at 1 to 4.
    return LowestDealtLevel(gameLevel) + Rng().Below(kDealtLevels);
}

int LogicCtrl::GetSizeLevel(int boxLevel) const {
    // At game level 10 the lowest dealt level is 6, so level 6 is class 1 and level 9 is class 4.
    // Level 15 and everything above it, kWildLevel included, is class 10.
    return std::clamp(boxLevel - LowestDealtLevel(gameLevel) + 1, 1, kSizeClasses);
}

int LogicCtrl::GetMinBoxLevel(int lv) {
    // Winning level 16 at game level 10 gives 7, which is also the lowest level dealt at game
    // level 11.
    return std::max(1, lv - (kSizeClasses - 1));
}

int LogicCtrl::GetReviveBoxLevel(int lv) {
    // For target 16 this is 9, the highest level dealt at game level 10. The floor of 3 keeps a
    // revive useful at the first levels, where the subtraction would give 0 or less.
    return std::max(3, lv - kTargetLead - 1);
}

bool LogicCtrl::IsColorBox(int degree) {
    return degree % kColorBoxPeriod == 0;
}

int LogicCtrl::GetColorType(int lv) const {
    // Levels count from 1 and rows from 0: with 20 rows, level 21 uses the first row again. A
    // level of 0 makes the index negative, and at() throws.
    return degreeDataList.at((lv - 1) % static_cast<int>(degreeDataList.size())).colorType;
}

void LogicCtrl::AddExp() {
    kExp.Set(++curExp);
    TheHud().UpdateUser();
}

bool LogicCtrl::TryUpdateUser() {
    if (curExp < GetNeedExp()) return false;
    // Experience beyond the need is dropped, not carried over: 12 points against a need of 10
    // leave 0. Both values are stored before the Hud is told.
    curExp = kExp.Reset();
    kUserLevel.Set(++userLevel);
    TheHud().UpdateUser();
    TheHud().ShowLevelUpPanel();
    return true;
}

const CLevelData& LogicCtrl::UserLevelRow() const {
    return RowAt(levelDataList, userLevel - 1);
}

int LogicCtrl::GetLevelIconIndex() const {
    // Levels 1 to 10 give 0 and 11 to 20 give 1; level 361 starts again at 0.
    return (userLevel - 1) / kLevelsPerIcon % kLevelIcons;
}

void LogicCtrl::AddStepCount(int addAmount) {
    curStepCount = kSteps.Set(Sum(curStepCount, addAmount));
}

void LogicCtrl::UseStepCount() {
    curStepCount = kSteps.Set(std::max(0, curStepCount - 1));
}

int LogicCtrl::GetCurScore() const {
    return kScore.Get();
}

void LogicCtrl::AddCurScore(int add) {
    SaveCurScore(Sum(curScore, add));
}

void LogicCtrl::SaveCurScore(int score) {
    curScore = kScore.Set(score);
    // SaveBestScore itself compares nothing, so this test is what keeps a lower score from
    // replacing the best.
    if (GetBestScore() < score) SaveBestScore(score);
}

int LogicCtrl::GetBestScore() const {
    return kBestScore.Get();
}

void LogicCtrl::SaveBestScore(int score) {
    kBestScore.Set(score);
}

int LogicCtrl::GetGameGold() const {
    return kGold.Get();
}

void LogicCtrl::AddGameGold(int x) {
    kGold.Add(x);
}

void LogicCtrl::UseGameGold(int x) {
    kGold.Spend(x);
}

int LogicCtrl::GetUpgradeGameGold() const {
    // The number of rewards already counted is the row index, so the first one of the day pays the
    // first row's gold.
    return RowAt(upgradeGoldRewardList, kUpgradeGoldRewards.Get());
}

void LogicCtrl::AddUpgradeGameGoldCount() {
    kUpgradeGoldRewards.Add(1);
}

void LogicCtrl::ClearUpgradeGameGoldCount() {
    kUpgradeGoldRewards.Reset();
}

int LogicCtrl::GetWatchAdRewardGoldCount() const {
    return kAdGoldRewards.Get();
}

void LogicCtrl::AddWatchAdRewardGoldCount() {
    kAdGoldRewards.Add(1);
}

void LogicCtrl::ClearWatchAdRewardGoldCount() {
    kAdGoldRewards.Reset();
}

void LogicCtrl::RefreshDay() {
    // Puts the offers back to their initial 50. The two counters below return to 0, so the gold
    // rewards start from the first row again.
    kStepOffers.Reset();
    ClearWatchAdRewardGoldCount();
    ClearUpgradeGameGoldCount();
}

int LogicCtrl::GetFreeAdStepAmount() const {
    return kStepOffers.Get();
}

void LogicCtrl::UseFreeAdStepAmount() {
    kStepOffers.Spend(1);
}

int LogicCtrl::GetStepRewardID() const {
    std::vector<int> weights;
    for (const CFreeStepWeight& row : freeWeightList) weights.push_back(row.weight);
    // The weights are in row order, so the drawn index plus one is the row's number, whatever its
    // id says.
    return ToolUnit::GetRandomIndex(weights) + 1;
}

int LogicCtrl::GetItemUseAmount(int itemID) const {
    return ItemUses(itemID).Get();
}

void LogicCtrl::AddItemUseAmount(int itemID, int add) {
    ItemUses(itemID).Add(add);
}

int LogicCtrl::GetPassiveItemID() const {
    const int id = kPassiveItem.Get();
    // A stored number outside 1 to 3 reads as 1.
    return id >= 1 && id <= kPassiveItems ? id : 1;
}

void LogicCtrl::UpdatePassiveItemID() {
    const int id = kPassiveItem.Get();
    kPassiveItem.Set(id < kPassiveItems ? id + 1 : 1);
}

bool LogicCtrl::IsUnlockSpaceModel() {
    return kSpaceUnlocked.Get() == 1;
}

void LogicCtrl::UnlockSpaceModel() {
    kSpaceUnlocked.Set(1);
}

void LogicCtrl::AddCashStep() {
    kCashSteps.Add(1);
}

void LogicCtrl::ClearCashStep() {
    kCashSteps.Reset();
}

int LogicCtrl::GetCashStep() const {
    return kCashSteps.Get();
}

bool LogicCtrl::IsHasCashBox(int amount) const {
    return GetCashStep() >= GetNeedCashStep() && IsHasCashReward(amount);
}

bool LogicCtrl::IsHasCashReward(int amount) const {
    const float cash = Services().GetCash();
    // At 99.5 dollars a gift of 20 cents passes with 99.7, while 50 cents would reach 100 and is
    // refused.
    return cash < kCashLimit && cash + static_cast<float>(amount) * kCent < kCashLimit;
}

float LogicCtrl::GetRewardCash() const {
    const float cash = Services().GetCash();
    // Takes the first row whose limit reaches the balance, so the table must be sorted by rising
    // curCash. With limits 10 and 50, a balance of 12 picks the second row; above 50 no row fits
    // and the gift is 0.
    const auto row = std::ranges::find_if(cashHelpList, [&](const CCashHelp& help) { return help.curCash >= cash; });
    return row == cashHelpList.end() ? 0 : Rng().Float(row->minValue, row->maxValue);
}

}  // namespace volleyn
