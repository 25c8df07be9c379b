#pragma once

#include <string>
#include <vector>

#include "platform/base/Static.h"

namespace volleyn {

/// A reward with its limits: one row of the table "Cobbleton_Fortello". PropCtrl counts its uses.
struct CRewardPool {
    bool IsMoney() const { return m_RewardType == 1; }
    std::string GetLocalValue() const;
    void Print() const;

    bool IsActivePool() const;
    /// Whether it is under both limits, active or not.
    bool IsCanUse() const;
    /// The uses left today, which may be less than none.
    int GetTodayUseAmount() const;
    int GetCanUseAmount() const { return GetTodayUseAmount(); }

    int m_ID;
    int m_TypeID;
    int m_DayLimit;
    int m_LifeLimit;
    int m_RewardType;
    /// Dollars or coins.
    float m_Value;
    /// The login day on which it becomes active.
    int m_ActiveDay;

private:
    int UsesUnderLimits() const;
};

/// The reward pools' share of the data tables.
namespace DataMgr {

/// The wallet reads the rows up to this one, which stands in for the last of its coin range.
inline constexpr int kLastCoinRow = 60;

inline Static<std::vector<CRewardPool>> s_RewardPoolList;

void Init();
/// Reads the table, which holds at least kLastCoinRow rows and at most one for each reward id, the row at position n
/// having the id n. Throws FatalError for one that does not.
void InitRewardPool();

/// The row at this position, counted from 1.
const CRewardPool& RewardPool(int position);

}  // namespace DataMgr
}  // namespace volleyn
