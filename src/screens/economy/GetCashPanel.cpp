/*
 * Fills one pop-up with either of two views and pays out the gift on the way out. UpdateUI takes
 * the gift's amount from the rules and keeps it in rewardCash, and OnClosePanel credits it,
 * whether the player pressed close or receive. The balance view sets that amount to 0, so closing
 * it credits nothing.
 */
#include "screens/economy/GetCashPanel.h"

#include "gameplay/rules/LogicCtrl.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/economy/LocalFortello.h"
#include "screens/economy/MoneyPanel.h"
#include "screens/localisation/LanguageText.h"
#include "screens/menu/MainMenu.h"
#include "screens/settings/BindButton.h"

namespace volleyn {
namespace {

constexpr float kCashOutAmount = 100;

struct Layout {
    Vec2 background;
    Vec3 content;
};

constexpr Layout kPlainLayout{{1028, 810}, {0, 127, 0}};
constexpr Layout kRollLayout{{1028, 700}, {0, 304.5f, 0}};

}  // namespace

void GetCashPanel::UpdateUI() {
    LanguageText::Show(titleText->Object(), Word::YouGotGift);
    LanguageText::Show(descText->Object(), Word::CashOutAt, MoneyPanel::GetCashStr(kCashOutAmount));
    // With the roll shown the receive button is hidden, which leaves the roll's own buttons and
    // the close button as ways out.
    ShowRoll(Rules().IsHasDoubleRate());
    cashOutBtn->Object().SetActive(false);

    rewardCash = Rules().GetRewardCash();
    cashText2->SetText(MoneyPanel::GetCashStr(rewardCash));
    // The gift is not in the wallet yet, so it is added here for display: a gift of 5 on a balance
    // of 20 shows 25.
    cashText1->SetText(MoneyPanel::GetCashStr(rewardCash + FortelloHelper::GetCash()));
    cashText1->Object().SetActive(true);
}

void GetCashPanel::ShowCashOutPanel() {
    LanguageText::Show(titleText->Object(), Word::Balance);
    ShowRoll(false);
    // Must come after ShowRoll(false), which switches the receive button on.
    receiveBtn->Object().SetActive(false);
    cashOutBtn->Object().SetActive(true);
    cashOutBtn->interactable = false;

    rewardCash = 0;
    cashText2->SetText(MoneyPanel::GetCashStr(FortelloHelper::GetCash()));
    cashText1->SetText(cashText2->GetText());
    cashText1->Object().SetActive(false);
}

void GetCashPanel::ShowRoll(bool shown) {
    const Layout& layout = shown ? kRollLayout : kPlainLayout;
    mainBG->Rect().SetSize(layout.background);
    mainPart->SetLocalPosition(layout.content);
    rollPart->SetActive(shown);
    receiveBtn->Object().SetActive(!shown);
}

void GetCashPanel::OnClosePanel() {
    // The amount is set to 0 as it is taken, so a second close cannot credit the same gift again.
    if (rewardCash > 0) LocalFortello::Instance->AddCash(std::exchange(rewardCash, 0));
    Object().SetActive(false);
}

void GetCashPanel::OnClickHelp() {
    MainMenu::sInstance->ShowRulePanel();
}

void GetCashPanel::Awake() {
    BindButton(closeBtn, ButtonSound::Close, [this] { OnClosePanel(); });
    BindButton(receiveBtn, ButtonSound::Close, [this] { OnClickReceive(); });
    BindButton(helpBtn, ButtonSound::Close, [this] { OnClickHelp(); });
}

}  // namespace volleyn
