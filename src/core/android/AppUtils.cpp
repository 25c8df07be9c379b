/*
 * Turns plain C++ calls into calls by name on the phone's side and converts the answers. Three
 * private helpers fix who receives a call: the activity itself, a class that takes the activity as
 * its first argument, or an uploader instance fetched for that call. HasHost and the screen
 * density keep their answers between calls, while the rest ask again each time. A few functions
 * answer without a host call, from device data or a constant, so they also work where there is no
 * host.
 */
#include "core/android/AppUtils.h"

#include "platform/base/Console.h"
#include "platform/base/Static.h"

namespace volleyn::AppUtils {
namespace {

// Calls go to these classes by name and the compiler checks neither class nor method, so a
// misspelling only shows when the call is made.
const HostObject kUploader{"com.base.statistics.StatisticsUploader"};
const HostObject kTracker{"ziz.odo.DEZOrazare"};
const HostObject kAbTest{"com.base.outside.AbtestSdk"};
const HostObject kBuildConfig{"com.quintar.hazelwick.BuildConfig"};
// Not the same class as kAppUtility, despite the similar name: only GotoPlayStore goes here.
const HostObject kStore{"com.skarrow.fennick.util.AppUtil"};
const HostObject kToast{"android.widget.Toast"};
const HostObject kAppUtility{"com.work.util.AppUtils"};

constexpr float kDotsPerDensity = 240;

template <class Result = void>
Result OnActivity(std::string_view method, const HostArguments& arguments = {}) {
    return TheHost().Call<Result>(GetContext(), method, arguments);
}

/// Calls a static method that takes the context before its other arguments.
template <class Result = void>
Result WithContext(const HostObject& type, std::string_view method, HostArguments arguments = {}) {
    // The arguments are a copy, so the insertion doesn't touch the caller's list: {msg, duration}
    // goes out as {context, msg, duration}.
    arguments.insert(arguments.begin(), GetContext());
    return TheHost().Call<Result>(type, method, arguments);
}

void Upload(std::string_view method, const HostArguments& arguments) {
    // The context goes to getInstance only; the upload method itself gets just the listed
    // arguments.
    TheHost().Call(WithContext<HostObject>(kUploader, "getInstance"), method, arguments);
}

Static<float> sScreenDensity;
// What isHost answers is ignored: a call that gets through means there is a host, and a HostError
// means there is none. Exceptions of other types pass through.
Static<bool> sHasHost{[] {
    try {
        OnActivity("isHost");
        return true;
    } catch (const HostError&) {
        return false;
    }
}};

}  // namespace

bool HasHost() {
    return sHasHost.Value();
}

HostObject GetContext() {
    return Host::Activity();
}

void SendHostMessage(int what, int first, int second) {
    OnActivity("sendMessage", {what, first, second});
}

void SendHostMessage(int what, int first, int second, const std::string& extra) {
    OnActivity("sendMessage", {what, first, second, extra});
}

void PostHostMessage(int what, int first, int second, std::int64_t delay) {
    // Without a text the host's method is PostHostMessage, with one it is PostMessage. The two
    // names are not interchangeable.
    OnActivity("PostHostMessage", {what, first, second, delay});
}

void PostHostMessage(int what, int first, int second, const std::string& extra, std::int64_t delay) {
    OnActivity("PostMessage", {what, first, second, extra, delay});
}

void ReadyToHideSplashScreen(float restSeconds) {
    Console::Info("ReadyToHideSplashScreen Android");
    OnActivity("readyToHideSplashScreen", {restSeconds});
}

void HideSplashScreen() {
    Console::Info("HideSplashScreen Android");
    OnActivity("hideSplashScreen");
}

std::string GetInternalStorage() {
    return OnActivity<std::string>("getInternalStorage");
}

float GetScreenDensity() {
    // This comes before the activity is asked, since the call would throw without a host. A
    // desktop display of 480 dpi gives 480 / 240 = 2.
    if (!HasHost()) return TheHost().device.dpi / kDotsPerDensity;
    // Zero stands for "not asked yet", so the activity is asked once, unless it answers 0, which
    // leads to another call next time.
    if (sScreenDensity.Value() == 0) sScreenDensity = OnActivity<float>("getScreenDensity");
    return sScreenDensity;
}

void Vibrate(std::int64_t milliseconds) {
    // Two steps: the activity hands out its vibrator service, which then takes the duration in
    // milliseconds.
    TheHost().Call(OnActivity<HostObject>("getSystemService", {"vibrator"}), "vibrate", {milliseconds});
}

void ShowToast(const std::string& msg) {
    // The duration is read from the platform's own constant; makeText only builds the toast, and
    // nothing appears until show is called on it.
    const int duration = TheHost().Field<int>(kToast, "LENGTH_SHORT");
    TheHost().Call(WithContext<HostObject>(kToast, "makeText", {msg, duration}), "show");
}

void Upload101(const std::string& operationCode, const std::string& statisticsObject, const std::string& entrance,
               const std::string& tabId, bool success) {
    Upload("upload101Statistics", {operationCode, statisticsObject, entrance, tabId, success});
}

void Upload103(const std::string& operationCode, const std::string& statisticsObject, const std::string& entrance,
               int tabId) {
    // The host takes tabId before entrance, the reverse of this function's parameters and of
    // upload101Statistics. Keep the swap when editing either side.
    Upload("upload103Statistics", {operationCode, statisticsObject, tabId, entrance});
}

void Upload103WithTab(const std::string& operationCode, const std::string& statisticsObject, int tabId) {
    // The same host method as in Upload103, called without the entrance.
    Upload("upload103Statistics", {operationCode, statisticsObject, tabId});
}

void UACTrackEvent(const std::string& eventName) {
    WithContext(kTracker, "trackEvent", {eventName});
}

void UACTrackEvent(const std::string& eventName, int count) {
    WithContext(kTracker, "trackEvent", {eventName, count});
}

void UACTrackPurchaseEvent(const std::string& eventName, int count, const std::string& value) {
    WithContext(kTracker, "trackPurchaseEvent", {eventName, count, value});
}

void UACTrackEventTotalCount(const std::string& eventName, int count) {
    WithContext(kTracker, "trackEventTotalCount", {eventName, count});
}

bool IsInterstitialWild() {
    return WithContext<bool>(kAbTest, "isInterstitialWild");
}

int GetSubscriptionAbtest() {
    // A fixed answer with no call to the host, so unlike its neighbours it can't throw HostError.
    return 0;
}

int GetSubscriptionPatternAbtest() {
    return WithContext<int>(kAbTest, "GetSubscriptionPatternAbtest");
}

std::vector<std::int64_t> GetSubscriptionFakeCountAbtest() {
    return WithContext<std::vector<std::int64_t>>(kAbTest, "GetSubscriptionFakeCountAbtest");
}

bool GetInfoFlowAbtestResult() {
    return WithContext<bool>(kAbTest, "GetInfoFlowAbtestResult");
}

int VERSION_CODE() {
    // Reads a static field of the class instead of calling a method, so no context is passed.
    return TheHost().Field<int>(kBuildConfig, "VERSION_CODE");
}

std::string VERSION_NAME() {
    return TheHost().Field<std::string>(kBuildConfig, "VERSION_NAME");
}

void GotoPlayStore() {
    WithContext(kStore, "goToGooglePlayStore");
}

bool IsMarketExist() {
    return WithContext<bool>(kAppUtility, "isMarketExist");
}

std::string GetRequestPhead() {
    return WithContext<std::string>(kAppUtility, "getPhead");
}

std::string GetBuyChannel() {
    // Called without the context, as is getUseFrom below. Both host names are spelled differently
    // from the C++ ones and must stay as they are.
    return TheHost().Call<std::string>(kAppUtility, "getBuychannel");
}

int GetUserFrom() {
    return TheHost().Call<int>(kAppUtility, "getUseFrom");
}

DeviceType GetDeviceType() {
    // The same on a desktop, so it can't be used to tell whether there is a host; HasHost does
    // that.
    return DeviceType::ANDROID;
}

bool IsNetworkConnected() {
    // Read from the device data the host object holds, with no call to the phone's classes.
    return TheHost().device.isOnline;
}

std::string GetDeviceID() {
    return WithContext<std::string>(kAppUtility, "getAndroidId");
}

std::string GetDeviceInfo4RedeemCode() {
    return WithContext<std::string>(kAppUtility, "getDeviceInfo");
}

std::string GetLang() {
    return WithContext<std::string>(kAppUtility, "getLang");
}

std::string GetCountry() {
    return WithContext<std::string>(kAppUtility, "getCountry");
}

std::string GetDefaultCountry() {
    return WithContext<std::string>(kAppUtility, "getDefaultCountry");
}

void SetLocalizationLanguage(const std::string& language) {
    WithContext(kAppUtility, "setLocalizationLanguage", {language});
}

void SetChestNotificationTime(int type, std::int64_t time) {
    WithContext(kAppUtility, "setChestNotificationTime", {type, time});
}

bool SaveImageToGallery(const std::string& path, int width, int height, bool hasAlpha, const std::string& operation,
                        const std::string& receiver, const std::string& callback) {
    // The order of this list is the order of the host method's parameters after the context;
    // receiver and callback are both strings, so swapping them would still compile.
    return WithContext<bool>(kAppUtility, "saveImageToGallery",
                             {path, width, height, hasAlpha, operation, receiver, callback});
}

void ShareImage(const std::string& path, int width, int height, bool hasAlpha,
                const std::string& targetPackageOrChooserTitle) {
    WithContext(kAppUtility, "shareImage", {path, width, height, hasAlpha, targetPackageOrChooserTitle});
}

void CopyToClipboard(const std::string& text, const std::string& toastText) {
    // The host's method starts with a capital letter here, unlike most of this class's methods.
    WithContext(kAppUtility, "CopyToClipboard", {text, toastText});
}

}  // namespace volleyn::AppUtils
