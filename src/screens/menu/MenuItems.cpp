/*
 * Runs the three item buttons and the plane that offers a passive item. A button goes through
 * UseItem, which spends stock or, with none left, shows an advert and hands it the same action.
 * The plane picks its item when it appears and leaves by its timer or through a watched advert,
 * both by way of CloseItemFlyPlane.
 */
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/app/GameMain.h"
#include "screens/menu/GameObjContainer.h"
#include "screens/menu/MainMenu.h"
#include "sdk/adverts/AdCtrl.h"

namespace volleyn {
namespace {

enum Item { kRainbow = 1, kHammer, kBlackHole, kSpaceRainbow };
enum ItemPart { kBadge, kCountText };

/// Each mode keeps its own stock of rainbow balls.
int RainbowID() {
    return LevelCtrl::IsSpaceModel() ? kSpaceRainbow : kRainbow;
}

void ShowStock(const Button& button, int itemID) {
    const auto& parts = button.Object().Require<GameObjContainer>();
    const int uses = Rules().GetItemUseAmount(itemID);
    // An item with no uses left shows the badge in place of the number.
    parts.GetGameObj(kBadge)->SetActive(uses <= 0);
    parts.GetGameObj(kCountText)->Require<Text>().SetText(uses > 0 ? std::to_string(uses) : "");
}

bool CanUseAnItem(const LevelCtrl& level) {
    const bool busy = level.IsUseItem(kRainbow) || level.IsUseItem(kHammer) || level.IsUseItem(kBlackHole);
    return level.IsInGame() && !busy && level.IsHasThrowBox();
}

}  // namespace

void MainMenu::UpdateItems() {
    ShowStock(*item1Btn, RainbowID());
    ShowStock(*item2Btn, kHammer);
    ShowStock(*item3Btn, kBlackHole);
}

void MainMenu::SetItemBtnsTouchable(bool touchable) {
    for (const auto& button : {item1Btn, item2Btn, item3Btn}) {
        button->Object().Require<Image>().raycastTarget = touchable;
    }
}

void MainMenu::OnUseItem1() {
    UseItem(RainbowID(), [] { TheLevel().UseItem1(); });
}

void MainMenu::OnUseItem2() {
    UseItem(kHammer, [] { TheLevel().UseItem2(); });
}

void MainMenu::OnUseItem3() {
    UseItem(kBlackHole, [] { TheLevel().OpenBlackHole(); });
}

// The action is a plain function pointer, so the lambdas passed in must capture nothing. On the
// advert path the stock stays as it is.
void MainMenu::UseItem(int itemID, void (*act)()) {
    if (!CanUseAnItem(TheLevel())) return;
    if (Rules().GetItemUseAmount(itemID) <= 0) return AdCtrl::instance->ShowContinueAds(act);
    Rules().UseItemUseAmount(itemID);
    act();
    UpdateItems();
}

void MainMenu::ShowItemFlyPlane() {
    ++showItemCountA;
    itemFlyPlane->SetActive(true);
    // Read before the update and kept, so that the advert later gives the item whose picture was
    // shown.
    planeItemID = Rules().GetPassiveItemID();
    Rules().UpdatePassiveItemID();
    // IDs count from 1 and pictures from 0, so item 1 takes index 0.
    itemFlyPlaneBtn->Object().Require<Image>().sprite = itemPlaneSprs.at(planeItemID - 1);
    SetTimer("CloseItemFlyPlane", kPlaneTime, [this] { CloseItemFlyPlane(); });
}

void MainMenu::CloseItemFlyPlane() {
    // One counter holds the showings, the other the closings. After one showing they stand at 1
    // and 0; the first close makes them equal, so a timer that fires after the advert has closed
    // the plane does nothing.
    if (showItemCountB >= showItemCountA) return;
    itemFlyPlane->SetActive(false);
    ++showItemCountB;
    TheLevel().InitPassiceItem();
}

void MainMenu::OnWatchAdGetItem() {
    GameMain::Upload103("volleyn_passive_click");
    AdCtrl::instance->ShowContinueAds([this] { OnWatchAdGetItemSuccess(); });
}

void MainMenu::OnWatchAdGetItemSuccess() {
    CloseItemFlyPlane();
    TheLevel().UsePassiveItem(planeItemID);
}

}  // namespace volleyn
