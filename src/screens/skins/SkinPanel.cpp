/*
 * Runs the part of the skin shop that shows the skins and lets the player wear an owned one.
 * Ownership and the skin in use live in the key-value store, and the item list and display box are
 * redrawn from there after each choice. A skin's id is also its index in the item and highlight
 * lists, which Start fills from the children of itemRoot. The rest of the game takes over the new
 * look only when the panel closes.
 */
#include "screens/skins/SkinPanel.h"

#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/render/Material.h"
#include "platform/scene/Animator.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/menu/GameObjContainer.h"
#include "screens/menu/MainMenu.h"
#include "screens/settings/BindButton.h"

namespace volleyn {
namespace {

constexpr std::string_view kUsedSkinKey = "box_skin_id";

std::string UnlockKey(int skinID) {
    return fmt::format("unlock_skinID_{}", skinID);
}

}  // namespace

bool SkinPanel::IsUnlockSkinID(int skinID) {
    return skinID == 0 || Store().GetInt(UnlockKey(skinID)) == 1;
}

void SkinPanel::UnlockSkinID(int skinID) {
    Store().SetInt(UnlockKey(skinID), 1);
}

int SkinPanel::GetUnlockSkinCount() {
    int count = 0;
    // The plain skin is counted as well, so a player who has bought nothing has a count of 1;
    // NextPrice builds on that.
    for (int id = 0; id < kSkinCount; ++id) count += IsUnlockSkinID(id);
    return count;
}

int SkinPanel::GetUsedSkinID() {
    const int id = Store().GetInt(kUsedSkinKey);
    // Callers use the result as an index into the texture list, so a stored number outside 0 to 5
    // must not get through.
    return id >= 0 && id < kSkinCount ? id : 0;
}

void SkinPanel::SetUsedSkinID(int skinID) {
    Store().SetInt(kUsedSkinKey, skinID);
}

void SkinPanel::UpdateUI() {
    UpdateBuy();
    UpdateAd();
    UpdateGold();
    UpdateDisPlay();
    // Closing the shop may have caught coins in the air.
    coinFlight.Hide();
    // A roulette that did not finish would leave this set, and buying, adverts and closing would
    // then all be refused.
    isInAni = false;
    closeBtn->interactable = true;
    displayAni->Play("DisplayBox");
}

void SkinPanel::OnChooseSkin(int skinID) {
    if (!IsUnlockSkinID(skinID)) return;
    SetUsedSkinID(skinID);
    UpdateSkinItems();
    UpdateDisPlay();
}

void SkinPanel::OnClosePanel() {
    if (isInAni) return;
    // The choice was only previewed in the display box so far; now the box looks, the running
    // level and the gold on the main menu catch up.
    Looks().UpdateSkinMat();
    TheLevel().UpdateSkin();
    MainMenu::sInstance->UpdateGameGold();
    Object().SetActive(false);
}

void SkinPanel::Start() {
    BindButton(buyBtn, ButtonSound::None, [this] { OnBuySkin(); });
    BindButton(adBtn, ButtonSound::None, [this] { OnWatchAd(); });
    BindButton(closeBtn, ButtonSound::None, [this] { OnClosePanel(); });
    BindButton(getButton, ButtonSound::None, [this] { OnGetSkin(); });
    unlockPage->SetActive(false);
    // The items must be listed before UpdateSkinItems, which walks that list and would otherwise
    // leave the locks and marks as they were.
    InitSkinItemList();
    UpdateSkinItems();
}

void SkinPanel::InitSkinItemList() {
    // The position of a child decides its skin id, so reordering the children changes which skin
    // each one sells. A child beyond the sixth would make the icon lookup throw.
    for (int id = 0; id < itemRoot->ChildCount(); ++id) {
        auto& item = itemRoot->Child(id).Require<GameObjContainer>();
        item.GetGameObj(kIcon)->Require<Image>().sprite = iconSprList.at(id);
        item.GetGameObj(kHighlight)->SetActive(false);
        BindButton(item.Object().Require<Button>(), ButtonSound::None, [this, id] { OnChooseSkin(id); });
        skinItemList.push_back(item);
        randomObjList.push_back(item.GetGameObj(kHighlight));
    }
}

void SkinPanel::UpdateSkinItems() {
    // The flag serves as the index: entry 0 is for the normal mode, entry 1 for the space mode.
    bg->sprite = bgSpr[LevelCtrl::IsSpaceModel()];
    frameBg->sprite = frameSpr[LevelCtrl::IsSpaceModel()];
    for (int id = 0; id < std::ssize(skinItemList); ++id) UpdateItem(*skinItemList[id], id);
}

void SkinPanel::UpdateItem(const GameObjContainer& item, int skinID) {
    item.GetGameObj(kLock)->SetActive(!IsUnlockSkinID(skinID));
    item.GetGameObj(kIcon)->SetActive(IsUnlockSkinID(skinID));
    item.GetGameObj(kInUseMark)->SetActive(skinID == GetUsedSkinID());
}

void SkinPanel::UpdateGold() {
    gameGoldText->SetText(std::to_string(Rules().GetGameGold()));
}

void SkinPanel::UpdateDisPlay() {
    const int skinID = GetUsedSkinID();
    // The plain skin has no texture, so skin 3 uses entry 2. For skin 0 the skinned parts are
    // hidden instead, and the material keeps its last texture.
    if (skinID > 0 && skinID != curSkinMat) skinMat->SetMainTexture(Looks().skinTextureList.at(skinID - 1));
    for (const Ref<GameObject>& part : skinObjList) part->SetActive(skinID > 0);
    curSkinMat = skinID;
}

}  // namespace volleyn
