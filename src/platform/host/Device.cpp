/*
 * Fills a Device from uname and the locale variables of the environment, and keeps a random
 * identifier in the data folder. Whatever cannot be found out keeps the default from the struct.
 */
#include "platform/host/Device.h"

#include <cstdlib>
#include <string_view>

#include <sys/utsname.h>

#include "platform/base/Console.h"
#include "platform/math/Random.h"
#include "platform/storage/Files.h"

namespace volleyn {
namespace {

/// As in "de_DE.UTF-8".
std::string_view MessageLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset, and the search goes on.
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "C";
}

}  // namespace

Device Device::Detect() {
    Device device;
    if (utsname system{}; uname(&system) == 0) {
        device.model = fmt::format("Desktop {}", system.machine);
        device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }
    // "de_DE.UTF-8" is cut to "de_DE", then split into "de" and "DE"; a plain "de" leaves the
    // country empty.
    const std::string_view locale = MessageLocale().substr(0, MessageLocale().find_first_of(".@"));
    const std::size_t separator = locale.find('_');
    // These two name no language, so the default stays.
    if (locale != "C" && locale != "POSIX") device.language = locale.substr(0, separator);
    if (separator != locale.npos) device.country = locale.substr(separator + 1);
    return device;
}

std::string Device::Version() {
    return VOLLEYN_VERSION;
}

std::string Device::UniqueId() {
    const auto file = PersistentDataFolder() / "device_id";
    // An empty file counts as missing and is replaced by a new identifier.
    if (const auto stored = ReadFile(file); stored && !stored->empty()) return *stored;
    std::string id = Rng().Guid();
    std::erase(id, '-');
    WriteFileAtomically(file, id);
    return id;
}

}  // namespace volleyn
