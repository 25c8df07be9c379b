/*
 * Fills a panel at start with copies of one template button and wires each copy to an advert, the
 * mediation debugger, closing the panel, or a reward number. A click on a reward button just
 * stores an activity name in FortelloHelper.
 */
#include "devscenes/tools/TestFortello.h"

#include <fmt/core.h>

#include "core/logging/Log.h"
#include "platform/host/Host.h"
#include "platform/host/MediationService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/economy/FortelloHelper.h"
#include "sdk/adverts/AdCtrl.h"

namespace volleyn {
namespace {

constexpr int kRewardButtons = 100;
constexpr float kWaitStep = 0.1f;
constexpr int kAskedRewards = 9;
constexpr int kAsksPerReward = 10;

}  // namespace

void TestFortello::Start() {
    cloneBtn->SetActive(false);
    CreateBtn("fortello").onClick.AddListener(OnOpenLD);
    CreateBtn("插屏").onClick.AddListener([] { OnButtonAddAds(kInterstitial); });
    CreateBtn("视屏").onClick.AddListener([] { OnButtonAddAds(kRewarded); });
    CreateBtn("测试模块").onClick.AddListener([] { TheHost().Mediation().ShowDebugger(); });
    CreateBtn("关闭 ").onClick.AddListener([this] { Object().SetActive(false); });
    for (int id = 1; id <= kRewardButtons; ++id) {
        // The id is captured by value, so each button keeps its own number.
        CreateBtn(fmt::format("Reward {}", id)).onClick.AddListener([id] { OnButtonClock(id); });
    }
}

Button& TestFortello::CreateBtn(std::string_view content) {
    GameObject& copy = Instantiate(*cloneBtn, cloneBtn->Parent());
    copy.SetLocalScale(1);
    copy.SetLocalPosition({Vec2(copy.LocalPosition()), 0});
    // The template was hidden before the copying, so each copy is switched on here.
    copy.SetActive(true);
    copy.GetInChildren<Text>()->SetText(content);
    return *copy.GetInChildren<Button>();
}

void TestFortello::OnButtonAddAds(int idx) {
    // Any index other than kRewarded ends up at the dynamic ad.
    idx == kRewarded ? AdCtrl::instance->ShowContinueAds({}) : AdCtrl::instance->ShowDynamicAd();
}

void TestFortello::OnButtonClock(int idx) {
    FortelloHelper::activityName = fmt::format("ID_{}", idx);
}

void TestFortello::OnAddeTime() {
    waitTime += kWaitStep;
}

Routine TestFortello::IGetAll() {
    for (int id = 1; id <= kAskedRewards; ++id) {
        for (int ask = 0; ask < kAsksPerReward; ++ask) {
            Log::printc("fortello want get reward", id);
            // The wait is read anew for each pause, so OnAddeTime slows a routine that is already
            // running.
            co_await Seconds{waitTime};
        }
    }
}

}  // namespace volleyn
