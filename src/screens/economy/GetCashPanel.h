#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

class Button;
class Text;

/// The cash pop-up, which shows either a gift or the balance. Switch it on before choosing the view.
class GetCashPanel : public Component {
public:
    /// The gift view. The gift is credited when the pop-up closes.
    void UpdateUI();
    /// The balance view.
    void ShowCashOutPanel();
    /// Makes room for the card roll, in place of the receive button, or takes it away.
    void ShowRoll(bool shown);

    void OnClickReceive() { OnClosePanel(); }
    void OnClosePanel();
    void OnClickHelp();

    Ref<Button> closeBtn;
    Ref<GameObject> mainPart;
    Ref<GameObject> rollPart;
    Ref<GameObject> mainBG;
    Ref<Button> receiveBtn;
    Ref<Button> cashOutBtn;
    Ref<Button> helpBtn;
    /// The balance with the gift.
    Ref<Text> cashText1;
    /// The gift, or the balance.
    Ref<Text> cashText2;
    Ref<Text> titleText;
    Ref<Text> descText;

private:
    void Awake() override;

    float rewardCash = 0;
};

}  // namespace volleyn
