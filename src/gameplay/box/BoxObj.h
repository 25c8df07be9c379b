#pragma once

#include <memory>
#include <vector>

#include "gameplay/save/BoxData.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

class Animator;
class MeshRenderer;
class TrailRenderer;

enum class BoxState {
    /// Held still while it appears or waits.
    create,
    /// A free body, and the only state in which a box merges.
    normal,
    merger,
    /// Spinning after the merge that made it.
    rotation,
    finishRotation,
    /// In the air.
    move,
};

/// One numbered box. Its aim and launch are in BoxAim.cpp, its merging in BoxMerge.cpp.
class BoxObj : public Component {
public:
    static constexpr std::string_view BOX_TAG = "Box";
    static constexpr float kWildBallRadius = 0.4f;
    static constexpr float maxShootDistance = 2;

    /// The box of an object that is tagged as one, or null.
    static BoxObj* Of(const GameObject& object);
    /// The half-size at scale 1.
    static float WidthOf(int level);
    /// The angles at which the number reads upright.
    static Vec3 UprightAngles(int level);

    /// Holds the box still and plays its entrance.
    void CreateBox();
    void SetState(BoxState state);
    /// Makes it a free body.
    void Release();
    BoxState GetCurState() const { return curState; }
    BoxState GetBoxState() const { return curState; }
    bool IsFinishRotation() const { return curState == BoxState::finishRotation; }
    bool IsCanMerger() const;

    void SetLevel(int lv) { curLevel = lv; }
    int GetCurLevel() const { return curLevel; }
    /// Makes it a wild box, which merges with any box but another wild one.
    void SetAllLevel() { isAllLevel = true; }
    bool IsAllLevel() const { return isAllLevel; }
    void SetCashBox() { isCashBox = true; }
    bool IsCashBox() const { return isCashBox; }
    float GetBoxWidth() const { return WidthOf(curLevel); }

    /// Aims against a drag of that length across and along the table.
    void ChangeShootDirect2(float posX, float posZ);
    /// Turns the aim by eighths of a circle and changes its distance.
    void ChangeShootDirect(float directChange, float forceChange);
    /// Aims at the launch spot.
    void ChangeShootDirect();
    void ResetShootDirect();
    /// The half-size, as measured at the waiting angles.
    float GetHeight() const;
    /// Where a ray from the centre leaves the box's outline of half-size r.
    Vec3 GetShootPos(float r, Vec3 direct) const;
    float GetWidthX() const;
    float GetLeftX() const;
    float GetRightX() const;
    void UpdateDrawLine();
    /// A box that is ready to be aimed shows no line yet.
    void OpenDrawLine() { CloseDrawLine(); }
    void CloseDrawLine();

    /// The launch.
    void OnDropBall();
    bool IsDropBall() const { return isDropBall; }
    void CloseDropBall() { isDropBall = false; }
    /// Of two boxes that merge, a new one slides onto the other.
    bool IsNewObj() const { return isNewObj; }
    void SetNewObj() { isNewObj = true; }
    void CloseNewObj() { isNewObj = false; }
    void UpdateTrail();
    void ShowTrailObj();
    void HideTrailObj();

    void WakeUpBoxRigid();
    /// Swells the collider for a moment, to shoulder the neighbours aside.
    void ExpandBoxRigid();
    void NormalBoxRigid();
    void ClearPhysics();
    void HideCollider() { colliderObj->SetActive(false); }
    void OpenCollider() { colliderObj->SetActive(true); }
    void DoJumpAction();

    // Each kind of push leaves a box alone for a while afterwards.
    bool IsCanSpeedUp() const;
    void SpeedUp();
    void EndSpeedUp() { speedAction = false; }
    bool IsCanSpeedUp2() const { return !speedAction2; }
    void SpeedUp2();
    void EndSpeedUp2() { speedAction2 = false; }

    void OnBeginMerger(BoxObj& otherBox);
    /// The horizontal direction that is square to `vec`.
    static Vec3 GetFaVector(Vec3 vec);
    static int GetNewLevel(const BoxObj& moveBox, const BoxObj& staticBox);
    static int GetScore(int lv, int comboCount);
    void StartRotation(Vec3 faVec, Vec3 initSpeed);

    void PlaySelfBombEffect() const;
    void PlayBombEffect() const;

    void AddSaveData();
    void UpdateSaveData();
    void RemoveSaveData();
    void SetSaveData(std::shared_ptr<BoxData> data) { saveData = std::move(data); }

    /// Empty once the physics is cleared.
    Ref<Rigidbody> rigidbody;
    Ref<GameObject> colliderObj;
    Ref<GameObject> centerOfMassTrans;
    /// The child "widthPoint", on the box's outline.
    Ref<GameObject> leftPointTran;

    /// Has a MeshRenderer.
    Ref<GameObject> modelObj;
    Vec3 baseModelScale{1};
    Vec3 baseModelRotation{};
    std::vector<Ref<MeshRenderer>> numMeshList;
    Ref<GameObject> skinObj;
    Ref<TrailRenderer> trailObj;
    /// Off until CreateBox.
    Ref<Animator> appearAni;

private:
    void Start() override;
    void Update() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;

    void UpdateState();
    Routine IJumpCheck();
    Quat AimRotation() const;

    static void PlayMergerSound();
    static Routine IMergerAni(Ref<BoxObj> moveBox, Ref<BoxObj> staticBox);
    void MergerNewBox(Vec3 faVec, Vec3 initPos, int lv) const;
    Routine IRotation(Vec3 directV, Vec3 initSpeed);
    void PoseModel(Vec3 axis, float angle, float swelling);

    BoxState curState = BoxState::create;
    int curLevel = 1;
    bool isAllLevel = false;
    bool isCashBox = false;
    bool isDropBall = false;
    bool isNewObj = false;
    bool bPlaySound = false;
    bool speedAction = false;
    bool speedAction2 = false;

    float shootDistance = 0;
    Vec3 shootDirect = kForward;
    float shootSita = 90;
    /// What the box made by this one's merge inherits.
    Vec3 newVelocity{};

    std::shared_ptr<BoxData> saveData = std::make_shared<BoxData>();
};

}  // namespace volleyn
