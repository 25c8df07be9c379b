#pragma once

#include "platform/scene/GameObject.h"

namespace volleyn {

class Button;

/// A panel of buttons for the adverts and the cash rewards.
class TestFortello : public Component {
public:
    enum Advert { kInterstitial = 1, kRewarded };

    /// A copy of `cloneBtn`, beside it.
    Button& CreateBtn(std::string_view content);

    static void OnButtonAddAds(int idx);
    /// Names the reward activity.
    static void OnButtonClock(int idx);
    static void OnOpenLD() {}
    void OnAddeTime();
    /// Logs ten asks for each of the first nine rewards, `waitTime` apart.
    Routine IGetAll();

    /// Has a Button and a Text, on it or below it.
    Ref<GameObject> cloneBtn;
    float waitTime = 0.1f;

private:
    void Start() override;
};

}  // namespace volleyn
