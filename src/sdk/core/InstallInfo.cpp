/*
 * Keeps the install's history in the key-value store: version codes, install date, day count and
 * the number of opens. CheckInstallInfo writes the version and day entries. IsUpgradeUser compares
 * the stored first version with a given one, and runs CheckInstallInfo itself when no first
 * version is stored, so it does not depend on start-up having come before it. Nothing is cached in
 * memory.
 */
#include <algorithm>

#include <fmt/chrono.h>

#include "core/util/StringUtils.h"
#include "platform/host/Host.h"
#include "platform/storage/KeyValueStore.h"
#include "sdk/core/GameSdkManagerBase.h"

namespace volleyn::GameSdk {
namespace {

namespace chrono = std::chrono;

// Gives each part three decimal digits, so codes sort like versions while parts stay below 1000
// and names have equally many parts: 1.10.0 gives 1010000, above 1009009 for 1.9.9, but 1.10 gives
// only 1010.
constexpr std::uint32_t kVersionPartRange = 1000;

/// Reads "2026-03-10".
std::optional<chrono::sys_days> ParseDate(std::string_view text) {
    const auto parts = StringUtils::Split(text, "-");
    if (parts.size() != 3) return std::nullopt;
    const auto year = StringUtils::Parse<std::int16_t>(parts[0]);
    const auto month = StringUtils::Parse<std::uint8_t>(parts[1]);
    const auto day = StringUtils::Parse<std::uint8_t>(parts[2]);
    if (!year || !month || !day) return std::nullopt;
    // Three readable numbers need not be a day: 2026-02-30 gets this far and is turned away by
    // ok().
    const auto date = chrono::year{*year} / *month / *day;
    return date.ok() ? std::optional(chrono::sys_days{date}) : std::nullopt;
}

void RecordVersion(int code) {
    if (!Store().HasKey(Key::PrefFirstAppVersionCode)) Store().SetInt(Key::PrefFirstAppVersionCode, code);
    // The last code moves only when the version changes, so restarting the same version does not
    // overwrite it.
    if (const int previous = Store().GetInt(Key::PrefCurrentAppVersionCode); previous != code) {
        Store().SetInt(Key::PrefLastAppVersionCode, previous);
        Store().SetInt(Key::PrefCurrentAppVersionCode, code);
    }
}

void RecordInstallDays() {
    const auto today = chrono::floor<chrono::days>(Time().LocalNow());
    const auto installDate = ParseDate(Store().GetString(Key::PrefInstallDate));
    if (!installDate) Store().SetString(Key::PrefInstallDate, fmt::format("{:%F}", ToCalendar(today)));
    // The install day is day 1, so a date two days back gives 3. Without a readable date, today
    // stands in and gives 1.
    const int days = static_cast<int>((today - installDate.value_or(today)).count()) + 1;
    // The larger count wins, so a clock set back cannot lower it.
    Store().SetInt(Key::PrefInstallDays, std::max(days, Store().GetInt(Key::PrefInstallDays)));
}

}  // namespace

void GameSdkManagerBase::AddUserOpenCount(int count) {
    Store().SetInt(Key::PrefUserOpenCount, GetUserOpenCount() + count);
}

int GameSdkManagerBase::GetUserOpenCount() {
    return Store().GetInt(Key::PrefUserOpenCount);
}

void GameSdkManagerBase::ResetUserOpenCount() {
    Store().SetInt(Key::PrefUserOpenCount, 0);
}

int GameSdkManagerBase::GetAppVersionCode(std::string_view versionName) {
    std::uint32_t code = 0;  // Unsigned, so that a name of too many parts wraps around.
    for (const std::string_view part : StringUtils::Split(versionName, ".")) {
        code = code * kVersionPartRange + StringUtils::Parse<int>(part).value_or(0);
    }
    return static_cast<int>(code);
}

void GameSdkManagerBase::CheckInstallInfo() {
    RecordVersion(GetAppVersionCode(TheHost().device.applicationVersion));
    RecordInstallDays();
}

bool GameSdkManagerBase::IsUpgradeUser(std::string_view key, std::string_view baseVersionName, bool hasGameHistory) {
    const std::string answerKey = fmt::format("upgrade_{}_{}", key, baseVersionName);
    if (Store().HasKey(answerKey)) return Store().GetInt(answerKey) != 0;
    // This answer is not stored, so a later call without history is still decided by the version
    // codes.
    if (hasGameHistory) return true;
    if (!Store().HasKey(Key::PrefFirstAppVersionCode)) CheckInstallInfo();
    // A first version equal to the base version is not an upgrade.
    const bool isUpgrade = Store().GetInt(Key::PrefFirstAppVersionCode) < GetAppVersionCode(baseVersionName);
    Store().SetInt(answerKey, isUpgrade);
    return isUpgrade;
}

}  // namespace volleyn::GameSdk
