/*
 * Starts the application and ties its layers together. Awake lets one instance through, connects
 * the lower layers to the screens, and then sets up language, rules, data, props and cash in turn
 * before the adverts. After that, two routines can run on it: one asks whether the player is a
 * money user, the other checks for a new day. Focus changes keep the time stamp in dLastExitTime
 * up to date.
 */
#include "screens/app/GameMain.h"

#include "gameplay/rules/GameServices.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/economy/CRewardPool.h"
#include "screens/economy/LocalFortello.h"
#include "screens/economy/MoneyPanel.h"
#include "screens/economy/PropCtrl.h"
#include "screens/localisation/LanguageCtrl.h"
#include "screens/menu/MainMenu.h"
#include "screens/settings/AudioMgr.h"
#include "screens/settings/SettingPanel.h"
#include "screens/skins/SkinPanel.h"
#include "sdk/SdkHooks.h"
#include "sdk/adverts/AdCtrl.h"
#include "sdk/core/GameSdkManager.h"

namespace volleyn {
namespace {

constexpr int kPlanB = 2;
constexpr float kSecondDayDelay = 5;
// The first ask comes at once and the last after 100 waits of 0.5 s, so about 50 seconds in.
constexpr int kChannelAsks = 101;
constexpr float kChannelPeriod = 0.5f;
constexpr float kDayCheckPeriod = 60;

// Lets the game rules reach sound, settings, skin and cash through an interface, without knowing
// the screens.
class ScreenServices : public GameServices {
    void PlaySound(std::string_view name) override { AudioMgr::PlaySoundStatic(name); }
    bool IsVibrateOpen() const override { return SettingPanel::IsVibrateOpen(); }
    int GetUsedSkinID() const override { return SkinPanel::GetUsedSkinID(); }
    float GetCash() const override { return LocalFortello::Instance->GetCash(); }

    void Upload103(std::string_view operationCode, std::string_view statisticsObject) override {
        GameMain::Upload103(operationCode, statisticsObject);
    }
};

void ConnectLowerLayers() {
    GameServices::Install(std::make_unique<ScreenServices>());
    SdkHooks::onAdPlayed = PropCtrl::AddPlayAdCounts;
    SdkHooks::onRemoteValuesChanged = [] {
        // Remote values may change while there is no LogicCtrl, and then there are no weights to
        // renew.
        if (LogicCtrl::sInstance) Rules().InitFreeWeight();
    };
}

}  // namespace

bool GameMain::IsABPlanB() {
    // With nothing stored the plan reads as 1, so plan B needs a stored 2.
    return Store().GetInt("ABplan", 1) == kPlanB;
}

void GameMain::LogSecondDay() {
    SetTimer("LogSecondDayDelay", kSecondDayDelay, LogSecondDayDelay);
}

Routine GameMain::IUpdateChannel() {
    for (int ask = 0; ask < kChannelAsks; ++ask) {
        // Each ask overwrites the flag. InitSDK sets it to true, so a first answer of organic
        // turns it off until a later ask says otherwise.
        IsMoneyUser = !GameSdk::GameSdkManager::Instance().IsOrganicUser(true);
        if (IsMoneyUser) {
            if (MainMenu::sInstance) MainMenu::sInstance->UpdateBtns();
            if (MoneyPanel::s_Instance) MoneyPanel::s_Instance->UpdateUserType();
            co_return;
        }
        co_await Seconds{kChannelPeriod};
    }
}

Routine GameMain::CheckRefreshDay() {
    while (true) {
        co_await Seconds{kDayCheckPeriod};
        PropCtrl::CheckRefreshDay();
    }
}

void GameMain::Awake() {
    // Returns before the start-up chain, so a second instance leaves the running state as it is.
    if (s_Instance) return Destroy(Object());
    s_Instance = this;
    Console::SetEnabled(false);
    Object().KeepAcrossLoads();
    // Comes before the Init calls, so that the services and hooks are in place for them.
    ConnectLowerLayers();

    LanguageCtrl::Init();
    LogicCtrl::Init();
    DataMgr::Init();
    PropCtrl::InitData();
    LocalFortello::Init();
    InitSDK();
}

void GameMain::OnApplicationFocus(bool hasFocus) {
    hasFocus ? ResetGameSecond() : GetGameSecond();
}

void GameMain::InitSDK() {
    IsMoneyUser = true;
    AddADCtrl();
    LogicLog();
}

void GameMain::AddADCtrl() {
    GameObject::Create("adctrl").Add<AdCtrl>();
}

void GameMain::ResetGameSecond() {
    dLastExitTime = std::to_string(ToTicks(Time().LocalNow()));
}

void GameMain::GetGameSecond() {
    // Without a stamp nothing happens, so losing focus before it was first gained leaves
    // dLastExitTime empty.
    if (!dLastExitTime->empty()) ResetGameSecond();
}

}  // namespace volleyn
