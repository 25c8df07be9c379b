#pragma once

#include <string>
#include <string_view>

#include "platform/base/Static.h"
#include "platform/scene/Component.h"

namespace volleyn {

/// The application's root. The first one runs the start-up chain and outlives every scene; any other destroys itself.
class GameMain : public Component {
public:
    static inline Static<Ref<GameMain>> s_Instance;
    /// Whether the cash features are shown.
    static inline Static<bool> IsMoneyUser;
    /// The local time of the last change of focus, in ticks. Empty until focus is first gained.
    static inline Static<std::string> dLastExitTime;

    static bool IsMoneyModel() { return IsMoneyUser.Value(); }
    static bool IsABPlanB();

    /// Every analytics event of the game ends here.
    static void Upload103(std::string_view /*operationCode*/, std::string_view /*statisticsObject*/ = {},
                          std::string_view /*entrance*/ = {}, std::string_view /*tabId*/ = {}) {}
    void LogSecondDay();

    /// Waits a while for word that the install came from a campaign, which is what makes a money user.
    Routine IUpdateChannel();
    /// Runs the day check once a minute.
    Routine CheckRefreshDay();

private:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

    static void InitSDK();
    static void AddADCtrl();
    static void ResetGameSecond();
    static void GetGameSecond();

    // Hooks for diagnostics, which report nothing.
    static void LogicLog() {}
    static void LogSecondDayDelay() {}
};

}  // namespace volleyn
