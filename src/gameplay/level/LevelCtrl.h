#pragma once

#include <array>
#include <memory>
#include <vector>

#include "gameplay/box/BoxObj.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

class BoxClickArea;
class BoxTarget;
class CheckFail;
class ShootArea;
class ShootFire;
class TopWall;

/// Boxes are dealt and merge only InGame.
enum class LevelState { InGame, GameOver, GameWin, GameAni };

/// The angles at which the desk lies flat.
inline constexpr Vec3 kDeskAtRest{90, 0, 0};

/// The live level: the boxes on the table and all that happens to them. Each group of operations has a file of its
/// own, named above it. Positions are in the space of boxRoot.
class LevelCtrl : public Component {
public:
    // LevelCtrl.cpp: the state and the list of boxes.
    static bool IsSpaceModel();
    void BeginGame();
    /// Goes on with the next level after a win.
    void ResetGame();
    LevelState GetLevelState() const { return levelState; }
    void SetLevelState(LevelState state) { levelState = state; }
    bool IsInGame() const { return levelState == LevelState::InGame; }

    /// A box of that level and size class, not yet dressed nor on the table's list.
    BoxObj& CloneNewBoxObj(int level, int size);
    void AddNewBox(BoxObj& box);
    /// Takes the box off the list and out of the save. It is not destroyed.
    void RemoveBox(BoxObj& box);
    void AddLastBox(const LevelCtrl& lastLevel);
    /// Reports how full the table is, counting a waiting box.
    void CheckGameFail();
    int GetGameFailCount() const;
    int GetCashBoxAmount() const;
    void UpdateTarget();
    void UpdateSkin();

    /// Visits the boxes on the table. `visit` must not add or remove any.
    template <class Visit>
    void ForEachBox(Visit&& visit) const {
        for (const Ref<BoxObj>& box : levelBoxList) {
            if (box) visit(*box);
        }
    }
    /// The same for those that have a body, which a merging box has not.
    template <class Visit>
    void ForEachBody(Visit&& visit) const {
        ForEachBox([&](BoxObj& box) {
            if (box.rigidbody) visit(box, *box.rigidbody);
        });
    }

    // LevelSpawning.cpp: the waiting box.
    bool IsHasThrowBox() const { return static_cast<bool>(curThrowObj); }
    BoxObj* GetThrowObj() const { return curThrowObj.Get(); }
    /// Whether anything is going on that the next waiting box has to wait for.
    bool IsHasBoxWork() const;
    void LoopThrowBall();
    void ThrowNewBox();
    /// Swaps the waiting box for one that is a level short of the target.
    void ThrowMaxBox();
    BoxObj& CreateCashBox();
    /// Where a box of that half-size rests against the launch spot.
    Vec3 LaunchPosition(float halfSize) const;
    /// Launches the waiting box.
    void DropNewBox();
    /// Forgets the aim of the waiting box.
    void ResetThrowBall();
    void CloseThrowBox();
    void UpdateBox();
    void UpdateShootFire(Vec3 position, float power, Quat direct);
    void CloseFinger();
    void CloseLightEffect() { lightEffect->SetActive(false); }
    void ShowBottomWall() { bottomWall->SetActive(true); }

    // LevelMerges.cpp: combos and blasts.
    /// Counts a merge and answers the combo that it makes.
    int PlayMergeNewBoxEffect(const BoxObj& newBallObj, int size, int colorType);
    int GetComboCount() const { return comboCount; }
    /// Pushes the boxes away from a merge, all but `createObj`.
    void AddBoomForce(Vec3 boomPos, int combo, const BoxObj* createObj = nullptr);
    /// Pushes the boxes away from a bomb.
    void AddItemBoomForce(Vec3 boomPos);

    // LevelWin.cpp: from the winning box to the next level.
    /// While an earlier win is still being played, the box just joins the table.
    void StartAni(BoxObj& moveObj);
    void StartNextLevelAni();
    void StartPushBar();
    void PlayLockOpen() { lockAni->Play("M_Lock_Open"); }
    void PlayLockRecovery() { lockAni->Play("M_Lock_Recovery"); }
    void PlayLockNormal() { lockAni->Play("M_Lock_Nor"); }
    /// Puts the boxes that are above `startCheck` back on the table.
    Routine CheckStartGame();
    void OpenBottomObstacle();

    // LevelRevive.cpp
    void ReviveGame();

    // save/LevelRestore.cpp
    void LoadSaveBox(const std::shared_ptr<BoxData>& data);
    BoxObj& LoadSaveBox(Vec3 position, Vec3 angles, int level);
    /// Lets the restored boxes loose in a moment.
    void LoadSaveBoxData();

    // items/PlayerItems.cpp: the rainbow ball (1), the hammer (2) and the black hole (3).
    bool IsUseItem(int itemID) const;
    void UseItem1();
    void UseItem2();
    void OpenShakeEffect();
    void OpenBlackHole();
    void StopBlackHole();
    void ShakeCamera(float delay);

    // items/PassiveItems.cpp: the push rod (1), the speed-up area (2) and the bomb (3).
    /// Starts the countdown to the next offer, unless one runs.
    void InitPassiceItem();
    /// Fires that item. For 0 it fires the cycle's current one, and for less it also moves the cycle on.
    void UsePassiveItem(int forceID);
    void CheckPassiveItem(int forceID) { UsePassiveItem(forceID); }
    bool IsCanUsePassiveItem() const { return IsInGame() && !isUseItem2; }
    bool IsHasPassiveItem() const { return isUseItem5; }
    void OpenTuizi();
    void CloseTuizi() { tuiziObj->SetActive(false); }
    void OpenSpeedUpArea();
    void CloseSpeedUpArea() { speedUpObjs->SetActive(false); }
    void OpenItem5();
    void CloseItem5() { isUseItem5 = false; }
    /// A point of the table with no box near it, if there is one.
    Vec3 GetEmptyPos() const;

    // items/SkyDrop.cpp
    void OpenDropBallFromSky(int amount);
    bool IsCanUseDropBallItem() const { return IsCanUsePassiveItem() && !isUseItemHole; }
    BoxObj& CreateDropBall();
    void CloseCeilingObj();

    /// The boxes in play, without the waiting one. An entry may have been destroyed.
    std::vector<Ref<BoxObj>> levelBoxList;
    int maxBoxCount = 30;
    /// Whether a box may be launched with no launches left.
    bool isForceStep = true;

    Ref<GameObject> boxRoot;
    Ref<GameObject> deskObj;
    Ref<TopWall> ceilingObj;
    Ref<TopWall> ceilingObj2;
    Ref<GameObject> bottomWall;
    Ref<CheckFail> checkFailCtrl;

    Ref<GameObject> startPos;
    Ref<BoxClickArea> clickArea;
    Ref<ShootFire> shootFire;
    Ref<GameObject> lightEffect;
    Ref<GameObject> fingerTips;

    Ref<BoxTarget> targetBoxObj;
    Ref<Animator> lockAni;
    Ref<GameObject> boxWinEffect;
    Ref<GameObject> fireEffect;
    Ref<GameObject> pushBar;
    /// The durations and the ends of the three legs that the winning box flies.
    std::array<float, 3> aniTimeList{};
    Ref<GameObject> aniMovePos1;
    Ref<GameObject> aniMovePos2;
    Ref<GameObject> aniMovePos3;
    Ref<GameObject> startCheck;
    std::array<Ref<GameObject>, 4> startPosArray;
    Ref<Animator> obstacleAni;
    Ref<GameObject> bottomColider;

    Ref<GameObject> item1Pos;
    Ref<GameObject> holeObj;
    Ref<GameObject> tuiziObj;
    Ref<GameObject> speedUpObjs;
    Ref<ShootArea> shootArea;

private:
    void Start() override;
    void DelayBeginGame();
    /// Dressed, upright and of the size that its level has now.
    BoxObj& MakeBox(int level);
    /// A copy of the list, to walk while the list changes.
    std::vector<Ref<BoxObj>> NewestFirst() const { return {levelBoxList.rbegin(), levelBoxList.rend()}; }
    void BombAway(BoxObj& box, float destroyDelay = 0);

    Routine ICheckWorking();
    BoxObj& DealBox(int level);
    void SetThrowBox(BoxObj& box);
    void DiscardThrowBox();

    void OverComboTime();
    void PushBoxes(Vec3 center, float force, float radius, const BoxObj* except);

    void SetGameWin(BoxObj& moveObj);
    Routine INextLevelAni(Ref<BoxObj> newBoxObj);
    float GetTargetScale() const;
    void SmallBoxBomb();
    Routine INextLevelRotation();
    Routine IStartPushBar();
    void NextLevelEnd();
    Routine IResetGame();

    Routine IReviveGame();
    Routine ReviveAndBoxBomb();
    Routine IReviveAndBombRow();

    BoxObj& RestoreBox(int level, Vec3 position, Quat rotation);
    void ActiveSaveBox();

    Routine IItem1Move2Target();
    void ShowThrowBox(bool shown);
    Routine IShakeDesk(float delay);
    void StrikeDesk();
    Routine IBlackHole();

    Routine IUpdateNextPassiveItem();
    Routine ILoopPassiveItem();

    Routine IDropBallFromSky(int amount);

    LevelState levelState = LevelState::InGame;
    Ref<BoxObj> curThrowObj;
    bool dropBallIng = false;
    bool isCanThrowBall = true;

    int comboCount = 0;
    double lastMergeTime = 0;

    /// Runs from the win until the next level begins.
    RoutineHandle winSequence;

    bool isUseItem1 = false;
    bool isUseItem2 = false;
    bool isUseItemHole = false;
    bool isUseItem5 = false;
    /// The rainbow ball while it flies to the launch spot.
    Ref<BoxObj> arrivingBox;
    RoutineHandle corBlackHole;
    /// The countdown to the next offer, or the retry of an item that could not fire.
    RoutineHandle loopPassiveItem;
};

}  // namespace volleyn
