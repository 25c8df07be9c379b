/*
 * Runs a card roll that follows by itself one second after the start, and again after each
 * continue ad that succeeds. The thanks button appears on a timer two seconds after a reset,
 * unless an ad has succeeded by then, and closes the parent panel.
 */
#include "screens/economy/DoubleCashGame.h"

#include "screens/economy/GetCashPanel.h"
#include "screens/settings/BindButton.h"
#include "sdk/adverts/AdCtrl.h"

namespace volleyn {
namespace {

constexpr float kFirstCardX = -415;
constexpr float kWrapX = -800;
/// From the first card to the pointer, in cards.
constexpr float kPointerOffset = 2.5f;

constexpr float kRollDelay = 1;
constexpr float kThanksDelay = 2;

}  // namespace

DoubleCashGame::DoubleCashGame() : strip(kRight, kWrapX) {
    strip.startX = kFirstCardX;
}

void DoubleCashGame::ResetGame() {
    strip.Reset(cardSprList);
    forceHideBtn = false;
    thanksBtn->Object().SetActive(false);
    SetTimer("ShowThanksBtn", kThanksDelay, [this] { ShowThanksBtn(); });
}

void DoubleCashGame::StartRoll() {
    // A roll under way is stopped first, or two routines would move the same strip.
    StopRoutine(roll);
    roll = StartRoutine(IRollUpdate());
}

float DoubleCashGame::GetResultDistace(int resultID) const {
    // With 6 circles and card 0, the strip travels 6 * kFaces - 2.5 card widths, as the pointer
    // already stands 2.5 cards past the first.
    return strip.spaceWidth * (static_cast<float>(circleCount * CardStrip::kFaces + resultID) - kPointerOffset);
}

void DoubleCashGame::ShowThanksBtn() {
    if (!forceHideBtn) thanksBtn->Object().SetActive(true);
}

void DoubleCashGame::OnWatchAd() {
    AdCtrl::instance->ShowContinueAds([this] { OnWatchAdSuccess(); });
}

void DoubleCashGame::OnWatchAdSuccess() {
    // The timer of ResetGame may still be running, and ShowThanksBtn checks this flag when it
    // fires.
    forceHideBtn = true;
    thanksBtn->Object().SetActive(false);
    StartRoll();
}

void DoubleCashGame::OnThanks() {
    parentPanel->OnClosePanel();
}

void DoubleCashGame::Start() {
    ResetGame();
    BindButton(adBtn, ButtonSound::None, [this] { OnWatchAd(); });
    BindButton(thanksBtn, ButtonSound::None, [this] { OnThanks(); });
    SetTimer("StartRoll", kRollDelay, [this] { StartRoll(); });
}

}  // namespace volleyn
