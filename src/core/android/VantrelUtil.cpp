/*
 * Passes vibration, screen size and e-mail requests to static methods of one utility class on the
 * phone's side. It keeps no state between calls, and a HostError goes straight to the caller.
 */
#include "core/android/VantrelUtil.h"

#include "platform/host/Host.h"

namespace volleyn::VantrelUtil {
namespace {

const HostObject utilAndroidClass{AndroidClassName};

// Every entry ends with a line break, the last one too: {"a", "b"} becomes "a\nb\n", and an empty
// list an empty string.
std::string AsLines(const std::vector<std::string>& entries) {
    std::string lines;
    for (const std::string& entry : entries) lines += entry + '\n';
    return lines;
}

}  // namespace

void Vibrator(int milliseconds) {
    TheHost().Call(utilAndroidClass, "vibrator", {milliseconds});
}

IVec2 GetScreenSize() {
    // Width and height come from two separate host calls, made in this order.
    return {TheHost().Call<int>(utilAndroidClass, "getScreenWidth"),
            TheHost().Call<int>(utilAndroidClass, "getScreenHeight")};
}

IVec2 GetScreenSizeForAdmob() {
    return GetScreenSize();
}

void sendEmailWithCommonInfo(const std::string& address, const std::string& subject,
                             const std::vector<std::string>& additionalInfos) {
    TheHost().Call(utilAndroidClass, "sendEmailWithCommonInfo", {address, subject, AsLines(additionalInfos)});
}

void sendEmailWithCustomCommonInfo(const std::string& address, const std::string& subject,
                                   const std::vector<std::string>& additionalInfos, const std::string& suggestionText,
                                   const std::string& infoText) {
    // The texts go out in the order of the parameters, with the extra infos joined into one
    // string.
    TheHost().Call(utilAndroidClass, "sendEmailWithCustomCommonInfo",
                   {address, subject, AsLines(additionalInfos), suggestionText, infoText});
}

}  // namespace volleyn::VantrelUtil
