#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/Host.h"

/// The bridge to the host activity and to our own classes on the phone's side. A failure there throws HostError, and
/// so does nearly every call on a desktop: ask HasHost first.
namespace volleyn::AppUtils {

enum class DeviceType { ANDROID, IPHONE, IPAD, IPHONEX, EDITOR, IOS };

/// Asked once a run.
bool HasHost();
HostObject GetContext();

// The host activity.
void SendHostMessage(int what, int first, int second);
void SendHostMessage(int what, int first, int second, const std::string& extra);
void PostHostMessage(int what, int first, int second, std::int64_t delay);
void PostHostMessage(int what, int first, int second, const std::string& extra, std::int64_t delay);
void ReadyToHideSplashScreen(float restSeconds);
void HideSplashScreen();
std::string GetInternalStorage();
float GetScreenDensity();
void Vibrate(std::int64_t milliseconds);
void ShowToast(const std::string& msg);

// Statistics and install tracking.
void Upload101(const std::string& operationCode, const std::string& statisticsObject, const std::string& entrance,
               const std::string& tabId, bool success);
void Upload103(const std::string& operationCode, const std::string& statisticsObject, const std::string& entrance,
               int tabId);
void Upload103WithTab(const std::string& operationCode, const std::string& statisticsObject, int tabId);
void UACTrackEvent(const std::string& eventName);
void UACTrackEvent(const std::string& eventName, int count);
void UACTrackPurchaseEvent(const std::string& eventName, int count, const std::string& value);
void UACTrackEventTotalCount(const std::string& eventName, int count);

// A/B tests.
bool IsInterstitialWild();
int GetSubscriptionAbtest();
int GetSubscriptionPatternAbtest();
std::vector<std::int64_t> GetSubscriptionFakeCountAbtest();
bool GetInfoFlowAbtestResult();

// The installed application and its store.
int VERSION_CODE();
std::string VERSION_NAME();
void GotoPlayStore();
bool IsMarketExist();
std::string GetRequestPhead();
std::string GetBuyChannel();
int GetUserFrom();

// The device.
DeviceType GetDeviceType();
bool IsNetworkConnected();
std::string GetDeviceID();
std::string GetDeviceInfo4RedeemCode();
std::string GetLang();
std::string GetCountry();
std::string GetDefaultCountry();
void SetLocalizationLanguage(const std::string& language);
void SetChestNotificationTime(int type, std::int64_t time);

// Sharing. The phone answers a saved image with the message `callback` to the object named `receiver`.
bool SaveImageToGallery(const std::string& path, int width, int height, bool hasAlpha, const std::string& operation,
                        const std::string& receiver, const std::string& callback);
void ShareImage(const std::string& path, int width, int height, bool hasAlpha,
                const std::string& targetPackageOrChooserTitle);
void CopyToClipboard(const std::string& text, const std::string& toastText);

}  // namespace volleyn::AppUtils
