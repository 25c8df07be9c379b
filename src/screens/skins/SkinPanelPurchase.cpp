/*
 * Sells a random locked skin. OnBuySkin takes the gold, draws the skin and unlocks it at once; the
 * roulette that follows only plays out a result already settled. IUnlockAni then refreshes the
 * gold and the price, puts the new skin on and opens the result page. isInAni is set from the
 * purchase until that page shows, which keeps other actions of the panel out.
 */
#include <algorithm>

#include "gameplay/rules/LogicCtrl.h"
#include "gameplay/rules/ToolUnit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/skins/SkinPanel.h"

namespace volleyn {
namespace {

// The roulette's highlight runs for aniTime seconds and one step more, then walks on to the result.
constexpr float aniTime = 3;
constexpr float kFastStepTime = 0.1f;
// 3 / 0.1 gives 30 steps, and one more makes 31. The added half rounds to the nearest whole, since
// the float division may fall just short of 30.
constexpr int kFastSteps = static_cast<int>(aniTime / kFastStepTime + 0.5f) + 1;
constexpr float kSlowStepTime = 0.2f;
constexpr float kResultDelay = 0.5f;

int NextPrice() {
    // The plain skin counts as owned, so the first purchase reads entry 0. UpdateBuy asks for a
    // price even when all six are owned, so the list needs an entry 5 too.
    return Rules().skinPriceList.at(SkinPanel::GetUnlockSkinCount() - 1);
}

std::vector<int> LockedSkins() {
    std::vector<int> locked;
    for (int id = 0; id < SkinPanel::kSkinCount; ++id) {
        if (!SkinPanel::IsUnlockSkinID(id)) locked.push_back(id);
    }
    return locked;
}

Routine RunRoulette(std::vector<Ref<GameObject>> highlights, int resultIndex) {
    const int count = static_cast<int>(highlights.size());
    // With 3 highlights and result 0, steps 0 to 30 are fast, 31 and 32 are slow at places 1 and
    // 2, and step 33 ends the loop at place 0. That place is left dark for the caller to light.
    // The list must not be empty, because of the division by its size.
    for (int step = 0; step < kFastSteps || step % count != resultIndex; ++step) {
        highlights[step % count]->SetActive(true);
        co_await Seconds{step < kFastSteps ? kFastStepTime : kSlowStepTime};
        highlights[step % count]->SetActive(false);
    }
}

}  // namespace

void SkinPanel::UpdateBuy() {
    const int price = NextPrice();
    priceText->SetText(std::to_string(price));
    priceText2->SetText(std::to_string(price));
    const bool canAfford = Rules().GetGameGold() >= price;
    buyBtn->Object().SetActive(canAfford);
    buyBtn->interactable = true;
    greyBuyBtn->SetActive(!canAfford);
    finishBtn->Object().SetActive(GetUnlockSkinCount() == kSkinCount);
}

void SkinPanel::OnBuySkin() {
    const std::vector<int> candidates = LockedSkins();
    if (isInAni || candidates.empty() || Rules().GetGameGold() < NextPrice()) return;
    // The price depends on the number of owned skins, so it has to be taken before the unlock
    // below raises that number.
    Rules().UseGameGold(NextPrice());
    const int skinID = ToolUnit::GetRandomInList(candidates);
    // Before the roulette, so that leaving the game during it loses nothing.
    UnlockSkinID(skinID);

    std::vector<Ref<GameObject>> highlights;
    for (const int id : candidates) highlights.push_back(randomObjList.at(id));
    // The roulette counts places among the locked skins, not ids: with 2, 4 and 5 locked, skin 4
    // is place 1.
    const auto resultIndex = static_cast<int>(std::ranges::find(candidates, skinID) - candidates.begin());
    isInAni = true;
    StartRoutine(IUnlockAni(std::move(highlights), skinID, resultIndex));
}

// Takes the highlights by value, because the routine goes on after OnBuySkin and its local list
// are gone.
Routine SkinPanel::IUnlockAni(std::vector<Ref<GameObject>> highlights, int skinID, int resultIndex) {
    // A single locked skin leaves nothing to draw, so its highlight lights up without a run.
    if (highlights.size() > 1) co_await RunRoulette(highlights, resultIndex);
    highlights[resultIndex]->SetActive(true);
    UpdateGold();
    UpdateBuy();
    // Works because the skin was unlocked at the purchase; a locked one would be ignored.
    OnChooseSkin(skinID);
    co_await Seconds{kResultDelay};
    ShowResult(skinID);
    isInAni = false;
}

void SkinPanel::ShowResult(int skinID) {
    getIcon->sprite = iconSprList.at(skinID);
    unlockPage->SetActive(true);
}

void SkinPanel::OnGetSkin() {
    unlockPage->SetActive(false);
}

}  // namespace volleyn
