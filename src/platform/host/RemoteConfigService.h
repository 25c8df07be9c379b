#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/base/Clock.h"

namespace volleyn {

/// Values that the makers can change after the game has shipped. It calls back on the main thread.
class RemoteConfigService {
public:
    using Value = std::variant<bool, std::int64_t>;
    using Values = std::map<std::string, Value>;

    enum class Availability { Available, Disabled, Missing, UnavailableOther };
    enum class TaskEnd { Completed, Cancelled, Faulted };
    enum class FetchStatus { Pending, Success, Throttled, Error };

    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        DateTime fetchTime{};
        DateTime throttledUntil{};
    };

    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(Values values) = 0;
    virtual void CheckDependencies(std::function<void(Availability)> done) = 0;
    virtual void Fetch(std::function<void(TaskEnd)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void ActivateFetched() = 0;

    /// The activated value, else the default, else zero.
    virtual Value Get(const std::string& key) const = 0;

    template <class T>
    T GetAs(const std::string& key) const {
        return std::visit([](auto value) { return static_cast<T>(value); }, Get(key));
    }
};

}  // namespace volleyn
