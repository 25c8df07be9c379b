#pragma once

#include "platform/scene/Component.h"

namespace volleyn {

class Animator;
class Button;
class Image;
class SpinGame;
class Text;

/// Offers more launches for an advert, once each time that it opens. The wheel only shows what has been drawn.
class FreeStepPanel : public Component {
public:
    void UpdateUI();
    void OnWatchAd();
    /// The wheel has stopped.
    void ShowResult() { GetReward(); }
    void OnClosePanel();
    /// Leaves from the reward's view.
    void OnClosePanel2();

    Ref<SpinGame> spinGame;
    Ref<Button> closeBtn;
    Ref<Button> closeBtn2;
    Ref<Button> adBtn;
    Ref<Text> remainText;
    /// Has the state "PanelClose".
    Ref<Animator> panelAni;
    Ref<GameObject> getRewardObj;
    Ref<Image> stepImage;
    Ref<Text> stepAmountText;
    Ref<GameObject> loadingObj;
    Ref<GameObject> finishObj;

private:
    static constexpr int kNoReward = -1;

    void Start() override;
    void OnWatchAdSuccess();
    void GetReward();

    bool bClose = false;
    bool bClick = false;
    /// The row of the weight table that the advert has won, counted from 1.
    int rewardID = kNoReward;
};

}  // namespace volleyn
