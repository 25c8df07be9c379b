#pragma once

#include <vector>

#include "gameplay/level/Hud.h"
#include "platform/base/Static.h"
#include "platform/resources/Resources.h"
#include "screens/menu/CoinFlight.h"

namespace volleyn {

class Button;
class DrawLine;
class FailedPanel;
class FreeStepPanel;
class GetCashPanel;
class Image;
class LevelUpPanel;
class SkinPanel;
class Sprite;
class Text;

/// The menu bar of a play scene, through which every pop-up is opened. Each group of operations has a file of its own,
/// named above it.
class MainMenu : public Hud {
public:
    static inline Static<Ref<MainMenu>> sInstance;

    // MainMenu.cpp: the counters and the overlays.
    void UpdateUI();
    void UpdateUser() override;
    void DoUpdateUser();
    void UpdateStepText() override;
    void UpdateScore() override;
    void UpdateGameGold();
    void UpdateBtns() {}
    /// Flies coins to the counter of gold, and then refreshes it.
    void OnCollectGold() { StartRoutine(IPlayGetGoldAni()); }

    void OpenDropLine() override;
    void CloseDropLine() override;
    void DrawDropLine(Vec2 tip, int colorType, Quat rotation) override;
    void ShowHoleLight() override { holeLight->SetActive(true); }
    void CloseHoleLight() override { holeLight->SetActive(false); }
    void CloseWarningLine() override { warningLine->SetActive(false); }
    void CloseWarningLine2() override { warningLine2->SetActive(false); }
    /// At most once in half a minute.
    void PlayWarningSound();
    void ShowOpenAni() { PlayAni("MainMenu"); }
    void ShowCloseAni() { PlayAni("MainMenu2"); }

    // MenuPanels.cpp. The first three do nothing unless the level is in game.
    void OnOpenSetting();
    void OnOpenSkinPanel();
    void OnBackHome();
    void OnOpenCashOut();
    void ShowGetCash();
    void ShowGameWinPanel() override;
    void ShowFailedPanel(int score) override;
    void ShowLevelUpPanel() override;
    void ShowFreeMovePanel() override;
    void ShowRulePanel() { rulesPanel->SetActive(true); }
    void TryShowUnlockPanel() { unlockPanel->SetActive(true); }

    // MenuItems.cpp: the item buttons, and the plane that offers a passive item.
    void UpdateItems();
    void UpdateShop() { UpdateItems(); }
    void HideItemBtns() override { SetItemBtnsTouchable(false); }
    void ShowItemBtns() override { SetItemBtnsTouchable(true); }
    void OnUseItem1();
    void OnUseItem2();
    void OnUseItem3();
    void ShowItemFlyPlane() override;
    void CloseItemFlyPlane();
    void OnWatchAdGetItem();

    // MenuGauge.cpp: the fail gauge, and the marker on it that starts a sky drop when the gauge passes it.
    void UpdateFailProgress(float failProgress) override;
    /// Counts down to the next marker.
    void StartCheckDrop() override;

    // MenuFreeSteps.cpp
    /// Gives a launch back every half minute until there are a hundred.
    Routine StarFreeCoin();
    void ClearTimer();
    DateTime nextFreeCoinTime;
    RoutineHandle freeCoinTimer;

    /// How long the plane stays, in seconds.
    static constexpr float kPlaneTime = 27;

    Ref<FreeStepPanel> freeStepPanel;
    Ref<FailedPanel> failedPanel;
    Ref<LevelUpPanel> levelUpPanel;
    Ref<GetCashPanel> getCashPanel;
    Ref<SkinPanel> skinPanel;
    Ref<GameObject> settingPanel;
    Ref<GameObject> ratingPanel;
    Ref<GameObject> rulesPanel;
    Ref<GameObject> gameWinPanel;
    Ref<GameObject> unlockPanel;
    Ref<GameObject> helpPanel;

    Ref<Button> settingBtn;
    Ref<Button> cashOutBtn;
    Ref<Button> homeBtn;
    Ref<Button> skinBtn;
    // Each has an Image, and a GameObjContainer of the advert badge and the count's text.
    Ref<Button> item1Btn;
    Ref<Button> item2Btn;
    Ref<Button> item3Btn;

    Ref<Image> userLevelIcon;
    Ref<Text> userLevelText;
    Ref<Image> expProgress;
    Ref<Text> stepText;
    Ref<Text> nextStepTimeText;
    Ref<Text> gameGoldText;
    Ref<Text> curScoreText;
    Ref<Text> bestScoreText;
    Ref<Image> failProgressImage;
    Ref<GameObject> dropItemObj;
    Ref<DrawLine> dropLineImage;
    Ref<GameObject> warningLine;
    Ref<GameObject> warningLine2;
    Ref<GameObject> holeLight;

    Ref<GameObject> itemFlyPlane;
    /// Its Image shows the item on offer.
    Ref<Button> itemFlyPlaneBtn;
    /// By the passive item's id less one.
    std::vector<Asset<Sprite>> itemPlaneSprs;

    Ref<GameObject> topTrans;
    Ref<GameObject> topBG;
    Ref<GameObject> topBG2;
    CoinFlight coinFlight;

private:
    void Awake() override;
    void Start() override;
    void BindButtons();
    void Adapt3DPosition();
    void AdaptTop();
    void PlayAni(std::string_view state);
    Routine IPlayGetGoldAni();

    void SetItemBtnsTouchable(bool touchable);
    void UseItem(int itemID, void (*act)());
    void OnWatchAdGetItemSuccess();

    Routine ICheckDropBallItem();
    void CreateDropBallItem();
    void OpenDropBallEffect();

    void AddFreeSteps(std::int64_t secondsLate);

    int dropItemCDTime = 0;
    /// In thirtieths of the gauge; -1 while there is no marker.
    int dropBallPosIndex = -1;
    float lastProgress = 0;
    double lastPlayTime = -30;
    // How often the plane has been shown, and how often closed.
    int showItemCountA = 0;
    int showItemCountB = 0;
    int planeItemID = 0;
};

}  // namespace volleyn
