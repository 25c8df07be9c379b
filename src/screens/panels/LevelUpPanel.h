#pragma once

#include <vector>

#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"

namespace volleyn {

class Button;
class Image;
class Sprite;
class Text;

/// Cheers a new user level and hands over its reward: a passive item, gold or nothing.
class LevelUpPanel : public Component {
public:
    /// The user level that unlocks the space mode.
    static constexpr int kSpaceModeLevel = 10;
    /// Seconds during which the close button is deaf, so that a drag for the next box does not sweep the panel away.
    static constexpr float kArmingTime = 2.5f;

    void UpdateUI();
    void OnClosePanel();
    void OnCollect();
    void OnWatchAd();

    /// Lies inside tapClick, so it is out of reach while gold is on offer.
    Ref<Button> closeBtn;
    Ref<Button> collectBtn;
    Ref<Button> collectADBtn;
    Ref<Text> lvText;
    Ref<Text> lvText2;
    Ref<Image> rewardImage;
    /// By the passive item's id less one.
    std::vector<Asset<Sprite>> rewardSpr;
    Ref<Text> rewardGoldText;
    // The view without a reward, and the one with.
    Ref<GameObject> adPart;
    Ref<GameObject> rewardPart;
    Ref<GameObject> tapClick;

private:
    static constexpr int kNoReward = -1;
    static constexpr int kGoldReward = 999;

    void Start() override;

    void DrawReward(int level);
    void ShowReward();
    void UsePassiveItem();
    void OnWatchAdSuccess();
    void OnCloseGold();
    void CollectGold();
    void Close(void (LevelUpPanel::*payOut)());

    bool bClick = false;
    /// Whether an interstitial comes between the panel and its reward.
    bool isHasAd = false;
    bool isShowUnlockSpace = false;
    int rewardItemID = kNoReward;
    int rewardGameGold = 0;
};

}  // namespace volleyn
