/*
 * Loads the reward table into a list and works out how often each reward may still be used. The
 * limits come from the rows, while the counts of uses and the list of active ids live in PropCtrl,
 * so Init must have run and the counts must be in place before a row is asked. Positions and ids
 * run from 1, and both the list and the counts are read at one less.
 */
#include "screens/economy/CRewardPool.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "core/util/StringUtils.h"
#include "gameplay/rules/DataMgr.h"
#include "screens/economy/PropCtrl.h"

namespace volleyn {

std::string CRewardPool::GetLocalValue() const {
    return StringUtils::FormatFloat(m_Value);
}

void CRewardPool::Print() const {
    Log::printc(m_ID, m_Value);
}

bool CRewardPool::IsActivePool() const {
    return std::ranges::count(PropCtrl::s_ActiveRewardPool.Value(), m_ID) > 0;
}

bool CRewardPool::IsCanUse() const {
    return UsesUnderLimits() > 0;
}

int CRewardPool::GetTodayUseAmount() const {
    return IsActivePool() ? UsesUnderLimits() : 0;
}

// The tighter limit wins: with 1 of 3 daily uses and 9 of 10 lifetime uses spent, min(2, 1) leaves
// 1.
int CRewardPool::UsesUnderLimits() const {
    return std::min(m_DayLimit - PropCtrl::s_TodayRewardPoolCount->at(m_ID - 1),
                    m_LifeLimit - PropCtrl::s_LifeRewardPoolCount->at(m_ID - 1));
}

namespace {

// Rows are activated by their position and counted by their id, which must therefore be the same.
int RequireID(const TableValue& value, int position) {
    const int id = DataMgr::GetInt(value);
    if (id != position) DataMgr::Reject(value, fmt::format("{} is not the row's position, {}", id, position));
    // A larger id would have no slot in PropCtrl's counts, which are read at id - 1.
    if (id > PropCtrl::REWARD_MAX_AMOUNT) {
        DataMgr::Reject(value, fmt::format("{} is past the last reward id, {}", id, PropCtrl::REWARD_MAX_AMOUNT));
    }
    return id;
}

}  // namespace

void DataMgr::Init() {
    InitRewardPool();
}

void DataMgr::InitRewardPool() {
    // Cleared first, as each position is derived from the list's size, so a second load starts
    // again at 1.
    s_RewardPoolList->clear();
    for (const TableRow& row : LoadTableJsonData("Cobbleton_Fortello", kLastCoinRow)) {
        const int position = static_cast<int>(s_RewardPoolList->size()) + 1;
        s_RewardPoolList->push_back({
            .m_ID = RequireID(row["id"], position),
            .m_TypeID = GetInt(row["pool_id"]),
            .m_DayLimit = GetInt(row["day_limit"]),
            .m_LifeLimit = GetInt(row["life_limit"]),
            .m_RewardType = GetInt(row["reward_type"]),
            .m_Value = GetFloat(row["value"]),
            .m_ActiveDay = GetInt(row["active_day"]),
        });
    }
}

const CRewardPool& DataMgr::RewardPool(int position) {
    return s_RewardPoolList->at(position - 1);
}

}  // namespace volleyn
