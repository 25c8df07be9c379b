/*
 * Shows the wallet's balances as text and flies effects from a start point to the counters.
 * ResetMoneyPanel registers the bar with the wallet, whose reports then redraw both texts through
 * UpdateValue. A flight borrows an idle object from the pool of its type, or clones the template,
 * and MoveToPosition hands it back by making it inactive. The wallet must exist before Start runs,
 * since Start registers with it.
 */
#include "screens/economy/MoneyPanel.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/logging/Log.h"
#include "core/util/StringUtils.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/app/GameMain.h"
#include "screens/economy/LocalFortello.h"
#include "screens/settings/AudioMgr.h"

namespace volleyn {
namespace {

constexpr float kLargestInFull = 10000;

constexpr int MaxCatchPoolAmount = 20;
constexpr int effectObjMaxCount = 20;
/// The share of the way left that an effect covers in a frame.
constexpr float kFlightStep = 0.08f;
constexpr float kLandingDistance = 0.05f;

std::string WithCents(float amount) {
    return fmt::format("{:.2f}", StringUtils::ToCents(amount) / 100);
}

}  // namespace

std::string MoneyPanel::GetMoneyStr(float gold) {
    // 10000 itself still shows in full, while 12500 becomes 12.50k.
    if (gold > kLargestInFull) return WithCents(gold / 1000) + "k";
    // A whole amount goes without decimals, so 25 stays 25 and 2.5 becomes 2.50.
    return gold == std::trunc(gold) ? StringUtils::FormatFloat(gold) : WithCents(gold);
}

std::string MoneyPanel::GetCashStr(float dollars) {
    return FortelloHelper::GetMoneyFlag() + GetMoneyStr(FortelloHelper::GetLocalMoney(dollars));
}

void MoneyPanel::ResetMoneyPanel() {
    // The wallet keeps its listener when this scene has gone.
    LocalFortello::Instance->SetUpdateUserStaticAction([self = Ref(this)](bool success) {
        // The listener does not keep the panel alive, so the reference is tested before use.
        if (self) self->UpdateValue(success);
    });
    UpdateGoldInfo();
    UpdateUserType();
}

void MoneyPanel::UpdateGoldInfo() {
    cashText->SetText(GetCashStr(LocalFortello::GetCash()));
    coinText->SetText(StringUtils::Grouped(LocalFortello::GetCoin()));
}

void MoneyPanel::UpdateUserType() {
    cashBtn->Object().SetActive(GameMain::IsMoneyUser.Value());
}

void MoneyPanel::UpdateValue(bool success) {
    if (success) {
        UpdateGoldInfo();
    } else {
        Log::printc("the balance was not updated");
    }
}

void MoneyPanel::HideSelf() {
    coinBtn->Object().SetActive(false);
    cashBtn->Object().SetActive(false);
}

void MoneyPanel::FlyEffect(int type, float delay) {
    FlyEffect(startTrans->Position(), type, delay);
}

void MoneyPanel::FlyEffect(Vec3 start, int type, float delay) {
    // The limit counts the flights of both types together, and a panel without the coin template
    // flies neither type.
    if (!flyCloneEffect || effectObjCount >= effectObjMaxCount) return;
    GameObject* effect = GetEffect(type);
    if (!effect) return;
    const Vec3 target = (type == kCoinEffect ? coinBtnPos : cashBtnPos)->Position();
    // A pooled effect may come back in another state, so its scale and rotation are set anew.
    effect->SetLocalScale(1);
    effect->SetLocalRotation(kNoRotation);
    // The start gives x and y, but the depth is the target's, so the effect flies within the
    // target's plane.
    effect->SetPosition({start.x, start.y, target.z});
    // Active marks the effect as taken, even while the flight waits out its delay, so GetEffect
    // does not hand it out twice.
    effect->SetActive(true);
    StartRoutine(MoveToPosition(target, delay, effect));
}

void MoneyPanel::Start() {
    s_Instance = this;
    if (flyCloneEffect) flyCloneEffect->SetActive(false);
    if (flyCloneEffect2) flyCloneEffect2->SetActive(false);
    // The count is static and outlasts a panel, so a new panel starts it again from 0.
    effectObjCount = 0;
    ResetMoneyPanel();
}

GameObject* MoneyPanel::GetEffect(int type) {
    auto& pool = type == kCoinEffect ? cachePool1 : cachePool2;
    for (const Ref<GameObject>& effect : pool) {
        if (!effect->IsActiveSelf()) return effect.Get();
    }
    const Ref<GameObject> source = type == kCoinEffect ? flyCloneEffect : flyCloneEffect2;
    if (!source || std::ssize(pool) > MaxCatchPoolAmount) return nullptr;
    return pool.emplace_back(Instantiate(*source, source->Parent())).Get();
}

Routine MoneyPanel::MoveToPosition(Vec3 target, float delay, Ref<GameObject> effect) {
    ++effectObjCount.Value();
    if (delay > 0) co_await Seconds{delay};
    AudioMgr::PlaySoundStatic("add");
    // Each step covers 8% of the rest, so the effect slows down and would never quite arrive: from
    // a distance of 1 it goes to 0.92, then 0.8464, and is within 0.05 after 36 frames. The target
    // is then set exactly.
    while (glm::distance(effect->Position(), target) > kLandingDistance) {
        effect->SetPosition(mix(effect->Position(), target, kFlightStep));
        co_await NextFrame{};
    }
    effect->SetPosition(target);
    effect->SetActive(false);
    // Pairs with the increment at the top; a flight that ended without it would hold one of the
    // twenty places.
    --effectObjCount.Value();
}

}  // namespace volleyn
