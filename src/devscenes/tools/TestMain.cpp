/*
 * Rewrites a text once a second with the host's trusted time, converted to local time and laid out
 * by the device's locale.
 */
#include "devscenes/tools/TestMain.h"

#include <iomanip>
#include <locale>
#include <sstream>

#include "platform/host/Host.h"
#include "platform/ui/Text.h"

namespace volleyn {
namespace {

std::locale DeviceLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {  // The environment names one that is not installed.
        return std::locale::classic();
    }
}

std::string DateAndTime(DateTime utc) {
    const std::tm calendar = ToCalendar(ToLocal(utc));
    std::ostringstream text;
    text.imbue(DeviceLocale());
    // These are the locale's own date and time forms; without the imbue they would follow the
    // global locale.
    text << std::put_time(&calendar, "%x\n%X");
    return text.str();
}

}  // namespace

Routine TestMain::IShowTime() {
    while (true) {
        timeText->SetText(DateAndTime(TheHost().TrustedNow()));
        co_await Seconds{1};
    }
}

}  // namespace volleyn
