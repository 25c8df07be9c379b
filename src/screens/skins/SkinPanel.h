#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/resources/Resources.h"
#include "screens/menu/CoinFlight.h"

namespace volleyn {

class Animator;
class Button;
class GameObjContainer;
class Image;
class Material;
class Sprite;
class Text;

/// The skin shop: gold buys one of the locked skins, drawn by a roulette, and an advert earns gold.
class SkinPanel : public Component {
public:
    /// Skin 0 is the plain one, and is always owned.
    static constexpr int kSkinCount = 6;
    /// The entries of an item's container.
    enum ItemPart { kLock, kHighlight, kInUseMark, kIcon };

    static bool IsUnlockSkinID(int skinID);
    static void UnlockSkinID(int skinID);
    static int GetUnlockSkinCount();
    /// The plain one when the stored id names no skin.
    static int GetUsedSkinID();
    static void SetUsedSkinID(int skinID);

    /// Called when the shop opens.
    void UpdateUI();
    /// Ignores a locked skin.
    void OnChooseSkin(int skinID);
    /// Closes the result page.
    void OnGetSkin();
    // These three are ignored from a purchase until its result shows.
    void OnBuySkin();
    void OnWatchAd();
    void OnClosePanel();

    Ref<Image> bg;
    Ref<Image> frameBg;
    // For the normal mode and for the space mode.
    std::array<Asset<Sprite>, 2> bgSpr;
    std::array<Asset<Sprite>, 2> frameSpr;
    Ref<Button> closeBtn;

    /// Has a child with a Button and a GameObjContainer for each skin.
    Ref<GameObject> itemRoot;
    std::array<Asset<Sprite>, kSkinCount> iconSprList;

    Ref<Button> buyBtn;
    Ref<GameObject> greyBuyBtn;
    /// Covers the other two once every skin is owned.
    Ref<Button> finishBtn;
    Ref<Text> priceText;
    Ref<Text> priceText2;

    Ref<Button> adBtn;
    Ref<Button> greyAdBtn;
    Ref<Text> rewardText;
    Ref<Text> rewardText2;
    Ref<Text> cdTimeText;
    /// Seconds between two adverts.
    int CDTime = 60;

    Ref<Text> gameGoldText;
    CoinFlight coinFlight;

    // The display box: its skin's material, the parts that show it, and its state "DisplayBox".
    Asset<Material> skinMat;
    std::vector<Ref<GameObject>> skinObjList;
    Ref<Animator> displayAni;

    Ref<GameObject> unlockPage;
    Ref<Button> getButton;
    Ref<Image> getIcon;

private:
    /// Seconds since 1970. The cool-down outlasts the scene, but not a restart.
    static inline Static<std::int64_t> nextADTime{[] { return std::int64_t{-1}; }};

    void Start() override;

    void InitSkinItemList();
    void UpdateSkinItems();
    void UpdateItem(const GameObjContainer& item, int skinID);
    void UpdateGold();
    void UpdateDisPlay();

    void UpdateBuy();
    Routine IUnlockAni(std::vector<Ref<GameObject>> highlights, int skinID, int resultIndex);
    void ShowResult(int skinID);

    static int CooldownLeft();
    void UpdateAd();
    void OnWatchAdSuccess();
    Routine INextReward();
    Routine IPlayGetGoldAni();

    // Both by skin id.
    std::vector<Ref<GameObjContainer>> skinItemList;
    std::vector<Ref<GameObject>> randomObjList;
    RoutineHandle countdown;
    int curSkinMat = -1;
    bool isInAni = false;
};

}  // namespace volleyn
