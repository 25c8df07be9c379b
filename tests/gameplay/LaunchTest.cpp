/*
 * Launches boxes with a scripted finger drag and checks their velocity, the aiming display and the
 * arrival of the next box. Most tests clear the table, wait for a box at the launch spot, shoot it
 * and read its rigidbody straight after the shot. Angles lie in the table's x-z plane and count
 * from +x, so 90 degrees is straight up the lane.
 */
#include "game/GameTest.h"
#include "gameplay/box/DrawLine.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/box/ShootFire.h"
#include "gameplay/level/MoveConfig.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace volleyn {
namespace {

using namespace testing;

class Launching : public TableTest {
protected:
    // Clearing the table first makes the launched box the first in the list, so at(0) is the one
    // just shot.
    Vec3 VelocityAfter(Vec2 drag) {
        ClearTable();
        EXPECT_TRUE(RunUntilBoxWaits());
        Shoot(*this, drag);
        return Boxes().at(0)->rigidbody->velocity;
    }

    static float DegreesFromRight(Vec3 v) { return glm::degrees(std::atan2(v.z, v.x)); }
};

TEST_F(Launching, TheBoxFliesAgainstTheDragWithinTheCone) {
    // The box flies opposite to the drag: {1, -1} points it to (-1, 1), which is 135 degrees. {1,
    // 0} would give 180 and is held at 160, {-1, 2} is held at 20, and a drag straight up the lane
    // still launches at 90.
    const std::pair<Vec2, float> cases[] = {{{0, -1}, 90}, {{1, -1}, 135}, {{-1, -1}, 45},
                                            {{1, 0}, 160}, {{-1, 2}, 20},  {{0, 1}, 90}};
    for (const auto& [drag, degrees] : cases)
        EXPECT_NEAR(DegreesFromRight(VelocityAfter(drag)), degrees, 0.5f) << drag.x << drag.y;
}

TEST_F(Launching, TheSpeedGrowsWithTheDragUpToTwoUnits) {
    // The pairs are drag length and the length that counts: 2.5 counts as 2, so the expected speed
    // is shootForce + 2 * shootK.
    for (const auto& [drag, counted] : {std::pair{0.0f, 0.0f}, {1, 1}, {2.5f, 2}}) {
        EXPECT_NEAR(length(VelocityAfter({0, -drag})), Tuning().shootForce + counted * Tuning().shootK, 0.3f);
    }
}

TEST_F(Launching, ADragThatBeganBeforeTheBoxCameAimsFromItsOwnStart) {
    Shoot(*this);
    const auto point = [](float x, float z) { return Vec2(Camera::Main()->WorldToScreen({x, 0, z})); };
    // The press comes while no box waits. From (2, 2) to (3, 1) the drag is (1, -1), hence 135
    // degrees; counted from (2, 1), where the finger is when the box arrives, it would be (1, 0)
    // and give 160.
    Press(point(2, 2));
    Move(point(2, 1));
    ASSERT_TRUE(RunUntilBoxWaits());
    Move(point(3, 1));
    Release();
    EXPECT_NEAR(DegreesFromRight(Boxes().back()->rigidbody->velocity), 135, 0.5f);
}

TEST_F(Launching, AimingShowsTheMarkerAndTheLineAndTheReleaseTakesThemAway) {
    const BoxObj& box = *TheLevel().GetThrowObj();
    const float halfSize = box.GetBoxWidth() * box.Object().LocalScale().x;
    const GameObject& marker = TheLevel().shootFire->Object();
    EXPECT_TRUE(TheLevel().fingerTips->IsActive());

    Aim(*this, {1.5f, -1.5f});
    EXPECT_FALSE(TheLevel().fingerTips->IsActive());
    EXPECT_TRUE(marker.IsActive());
    // The marker sits at the corner of the box on the side the finger pulls to, here +x and -z.
    EXPECT_LT(distance(marker.Position(), box.Object().Position() + Vec3(halfSize, 0, -halfSize)), 0.01f);
    EXPECT_NEAR(DegreesFromRight(marker.Right()), 135, 0.5f);
    const GameObject& dot = Find("dropLineImage").Require<DrawLine>().root->Child(3);
    const Vec3 way = dot.Position() - Find("dropLineImage").Position();
    // The dots lie in the upright plane of the UI, so their y stands for the table's z.
    EXPECT_NEAR(DegreesFromRight({way.x, 0, way.y}), 135, 0.5f);
    EXPECT_EQ(dot.Require<Image>().color, Looks().powerColorList2[3]);

    Release();
    EXPECT_FALSE(marker.IsActive());
    EXPECT_FALSE(dot.IsActive());
    EXPECT_THAT(TakeSounds(), Contains("shoot"));
}

TEST_F(Launching, TheDotsMarchDimAtTheEndAndStartOver) {
    Aim(*this, {0, -1});
    const DrawLine& line = Find("dropLineImage").Require<DrawLine>();
    const Image& dot = line.root->Child(0).Require<Image>();
    const float start = dot.Object().LocalPosition().y;
    RunFrames(10);
    EXPECT_EQ(dot.Object().LocalPosition().y, start - 10 * line.speed);
    // The order of the two waits matters: the dot has to dim to half first, and its return to full
    // opacity then marks the jump back to startPos.
    ASSERT_TRUE(RunUntil([&] { return dot.color.a == 0.5f; }));
    ASSERT_TRUE(RunUntil([&] { return dot.color.a == 1; }));
    EXPECT_EQ(dot.Object().LocalPosition().y, line.startPos);
}

TEST_F(Launching, EveryKindOfBoxKnowsItsOutline) {
    TheLevel().UseItem1();
    RunSeconds(0.3f);
    EXPECT_NEAR(TheLevel().GetThrowObj()->GetHeight(), 0.4f, 1e-4f);
    // The direction {1, 0, 1} is about 1.41 long, yet the result is 0.4 long: the direction's
    // length must not stretch it.
    EXPECT_NEAR(length(TheLevel().GetThrowObj()->GetShootPos(0.4f, {1, 0, 1})), 0.4f, 1e-4f);
    EXPECT_GT(TheLevel().CreateCashBox().GetHeight(), 0.4f);

    for (const int gameLevel : {5, 6}) {  // The second makes a colour box.
        Rules().gameLevel = gameLevel;
        TheLevel().ThrowMaxBox();
        const BoxObj& box = *TheLevel().GetThrowObj();
        EXPECT_NEAR(box.GetHeight(), box.Object().Position().y - 0.05f, 1e-4f);
    }
}

TEST_F(Launching, StepAimingStopsShortOfSideways) {
    TheLevel().GetThrowObj()->ChangeShootDirect(2, 1);
    TheLevel().DropNewBox();
    // Step aiming reaches 170 degrees, wider than the 160 at which a drag is held.
    EXPECT_NEAR(DegreesFromRight(Boxes().at(0)->rigidbody->velocity), 170, 0.01f);
}

TEST_F(Launching, TheNextBoxComesASecondLaterAndLaunchesNeverRunOut) {
    // Leaves a single step: the first launch spends it and the second starts from 0, where the
    // count has to stay.
    Rules().AddStepCount(1 - Rules().curStepCount);
    for (int launch = 0; launch < 2; ++launch) {
        ClearTable();
        Shoot(*this);
        // Together the two waits place the next box between 1 and 1.4 seconds after the shot.
        EXPECT_FALSE(RunUntilBoxWaits(1));
        EXPECT_TRUE(RunUntilBoxWaits(0.4f));
        EXPECT_EQ(Rules().curStepCount, 0);
    }
}

TEST_F(Launching, EvenTheWeakestAndWidestLaunchesLeaveTheLane) {
    for (const std::string_view scene : {kNormalScene, kSpaceScene}) {
        EnterEmptyTable(scene);
        // No drag gives the least force, and the sideways drags give the widest angle on either
        // side, one of them with hardly any extra force.
        for (const Vec2 drag : {Vec2{0, 0}, {0.01f, 0}, {-3, 0}}) {
            VelocityAfter(drag);
            RunSeconds(6);
            EXPECT_GT(Boxes().at(0)->Object().Position().z, -2) << scene;
            EXPECT_LT(length(Boxes().at(0)->rigidbody->velocity), 0.2f) << scene;
        }
    }
}

}  // namespace

}  // namespace volleyn
