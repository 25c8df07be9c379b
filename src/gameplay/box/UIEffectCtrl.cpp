/*
 * Shows a random cheering word for a combo, or an overlay for a shake or a speed-up, and sets a
 * named timer that hides it again after two seconds. Awake publishes the instance and hides the
 * words, so they must be in the list by then.
 */
#include "gameplay/box/UIEffectCtrl.h"

#include "gameplay/rules/GameServices.h"
#include "platform/math/Random.h"
#include "platform/scene/Animator.h"

namespace volleyn {
namespace {

constexpr int kGoodCombo = 3;
constexpr int kGreatCombo = 5;
constexpr int kGoodWords = 3;
constexpr int kGreatWords = 2;
constexpr float kShowTime = 2;

}  // namespace

void UIEffectCtrl::Awake() {
    sInstance = this;
    HideCombEffect();
    shakeEffect->SetActive(false);
}

void UIEffectCtrl::PlayComboEffect(int count) {
    SetTimer("HideCombEffect", kShowTime, [this] { HideCombEffect(); });
    if (count < kGoodCombo) return;

    // A count of 4 picks index 0 to 2 and a count of 5 picks 3 or 4, so the order of the list
    // matters.
    const int index = count < kGreatCombo ? Rng().Below(kGoodWords) : kGoodWords + Rng().Below(kGreatWords);
    GameObject& word = *comboTextEffectList.at(index);
    Services().PlaySound("urgeWord");
    word.SetActive(true);
    word.Require<Animator>().Play("Word");
}

void UIEffectCtrl::HideCombEffect() {
    for (const auto& word : comboTextEffectList) word->SetActive(false);
}

void UIEffectCtrl::PlayShakeEffect() {
    Flash(shakeEffect, "HideShakeEffect");
}

void UIEffectCtrl::PlaySpeedUpEffect() {
    Flash(speedUpEffect, "HideSpeedUpEffect");
}

void UIEffectCtrl::Flash(Ref<GameObject> overlay, std::string_view timer) {
    overlay->SetActive(true);
    // The overlay is captured by value, since the parameter is gone when the timer fires.
    SetTimer(timer, kShowTime, [overlay] { overlay->SetActive(false); });
}

}  // namespace volleyn
