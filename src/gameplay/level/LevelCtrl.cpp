/*
 * Holds the list of boxes in play and the level state, and sets play going. BeginGame starts the
 * deal loop and the first box, with the fail check opening a moment later; ResetGame goes on after
 * a win and relies on that same loop still running. Boxes are made and dressed here but count as
 * in play only after AddNewBox, and RemoveBox takes them out again.
 */
#include "gameplay/level/LevelCtrl.h"

#include <algorithm>

#include "gameplay/box/BoxTarget.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/level/CheckFail.h"
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/Hud.h"
#include "gameplay/rules/GameServices.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"

namespace volleyn {
namespace {

constexpr Vec3 kGravity{0, -9.8f, 0};
constexpr float kBeginDelay = 1;

}  // namespace

bool LevelCtrl::IsSpaceModel() {
    return ActiveSceneName() == kSpaceScene;
}

void LevelCtrl::Start() {
    Rules().ResetLevel();
    UpdateTarget();
    InitPassiceItem();
    Physics::SetGravity(IsSpaceModel() ? Vec3{} : kGravity);
}

void LevelCtrl::BeginGame() {
    LoopThrowBall();
    TheHud().ShowWarningLine2();
    fingerTips->SetActive(true);
    ThrowNewBox();
    SetTimer("DelayBeginGame", kBeginDelay, [this] { DelayBeginGame(); });
}

// The level is in game from the start, and one that has been won or lost since must stay so.
void LevelCtrl::DelayBeginGame() {
    if (IsInGame()) checkFailCtrl->OpenCheck();
}

void LevelCtrl::ResetGame() {
    checkFailCtrl->OpenCheck();
    // ThrowNewBox deals nothing outside InGame, so the state has to change before it is called.
    levelState = LevelState::InGame;
    ThrowNewBox();
    TheHud().ShowWarningLine2();
    UpdateTarget();
    fingerTips->SetActive(true);
}

BoxObj& LevelCtrl::CloneNewBoxObj(int level, int size) {
    const auto& templates = LogicCtrl::IsColorBox(level) ? Looks().blockColor3DList : Looks().block3DList;
    // Sizes count from 1: size 1 takes the first template, and at() throws for a size that has
    // none.
    BoxObj& box = Instantiate(*templates.at(size - 1), boxRoot.Get());
    box.SetLevel(level);
    return box;
}

BoxObj& LevelCtrl::MakeBox(int level) {
    BoxObj& box = CloneNewBoxObj(level, Rules().GetSizeLevel(level));
    box.Object().SetLocalEuler(BoxObj::UprightAngles(level));
    Looks().ChangeBox(box, level);
    return box;
}

void LevelCtrl::AddNewBox(BoxObj& box) {
    levelBoxList.emplace_back(box);
}

void LevelCtrl::RemoveBox(BoxObj& box) {
    std::erase(levelBoxList, Ref(box));
    box.RemoveSaveData();
}

void LevelCtrl::BombAway(BoxObj& box, float destroyDelay) {
    box.PlaySelfBombEffect();
    // Off the list first, so a box that lingers for destroyDelay seconds no longer helps to fill
    // the table.
    RemoveBox(box);
    Destroy(box.Object(), destroyDelay);
}

// `lastLevel` keeps its own entries for the boxes. It must not be this level, because AddNewBox
// would grow the list during the walk.
void LevelCtrl::AddLastBox(const LevelCtrl& lastLevel) {
    lastLevel.ForEachBox([this](BoxObj& box) {
        box.Object().SetParent(boxRoot.Get(), GameObject::Keep::World);
        AddNewBox(box);
    });
}

void LevelCtrl::CheckGameFail() {
    // The 1 stands for the waiting box and is added even when none waits. With a maximum of 30, 29
    // boxes on the table give 30 / 30 = 1.
    TheHud().UpdateFailProgress(static_cast<float>(1 + GetGameFailCount()) / static_cast<float>(maxBoxCount));
}

int LevelCtrl::GetGameFailCount() const {
    return static_cast<int>(std::ranges::count_if(levelBoxList, [](const auto& box) { return box.Get() != nullptr; }));
}

int LevelCtrl::GetCashBoxAmount() const {
    return static_cast<int>(
        std::ranges::count_if(levelBoxList, [](const auto& box) { return box && box->IsCashBox(); }));
}

void LevelCtrl::UpdateTarget() {
    targetBoxObj->Object().SetActive(true);
    targetBoxObj->UpdateTarget(Rules().GetTargetLevel());
}

void LevelCtrl::UpdateSkin() {
    const auto dress = [isSkinned = Services().GetUsedSkinID() > 0](const BoxObj& box) {
        if (box.skinObj) box.skinObj->SetActive(isSkinned && !LogicCtrl::IsColorBox(box.GetCurLevel()));
    };
    ForEachBox(dress);
    // The waiting box is not on the list, so ForEachBox does not reach it.
    if (curThrowObj) dress(*curThrowObj);
    targetBoxObj->UpdateTarget(Rules().GetTargetLevel());
}

}  // namespace volleyn
