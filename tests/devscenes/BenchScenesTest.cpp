/*
 * Plays the developers' bench scenes through their buttons: launching, dropping, flipping and the
 * rounded cube. Most checks read the physics bodies directly after a click or after a set time, so
 * the order of clicking, waiting and reading matters. Clicks that settle wait for a state of rest,
 * and plain ones are used where the moment right after counts.
 */
#include "devscenes/DevSceneTest.h"
#include "devscenes/table/CubeTestObj.h"
#include "devscenes/table/Test3D.h"
#include "devscenes/table/TestBox.h"
#include "devscenes/table/TestRotiaion.h"
#include "devscenes/table/TestScene.h"
#include "gameplay/level/MoveConfig.h"
#include "platform/physics/Physics.h"
#include "platform/storage/KeyValueStore.h"

namespace volleyn {
namespace {

using Bench = DevSceneTest;

TEST_F(Bench, EachModePreparesAndThenLaunchesAtFullPower) {
    Enter("LaunchScene");
    for (const int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        ClickAndSettle(fmt::format("mode{}Btn", mode));
        // The first press prepares the box and leaves it kinematic, so that it hangs still. The
        // second press launches it.
        ClickAndSettle("shootBtn");
        const GameObject& thrown = mode == 1 ? TestScene::instance->box1->Object() : *TestScene::instance->throwObj;
        const auto& body = thrown.Require<Rigidbody>();
        EXPECT_TRUE(body.isKinematic);

        Click("shootBtn");
        // Read straight after the click, before flight and collisions change the speed.
        EXPECT_NEAR(body.velocity.z, Tuning().shootForce + 2 * Tuning().shootK, 1);
        RunSeconds(2);
        EXPECT_GT(thrown.Position().y, 0);
        EXPECT_EQ(std::ranges::count(TakeLog(), "dddd") > 0, mode == 1);
    }
}

TEST_F(Bench, LeavesThePlayersBoardAlone) {
    Store().SetString("save_all_box_data", "the player's");
    Enter("LaunchScene");
    for (int press = 0; press < 2; ++press) Click("shootBtn");
    RunSeconds(60);
    // The restart gives the game its chance to save on closing as well as while playing.
    Restart();
    EXPECT_EQ(Store().GetString("save_all_box_data"), "the player's");
}

TEST_F(Bench, DroppedBoxFallsWhereItWasMovedAndAnotherFollows) {
    Enter("DropScene");
    const auto& test = Find("Test3D").Require<Test3D>();
    const Ref<GameObject> first = test.curObj;
    for (const char* button : {"rightBtn", "rightBtn", "rightBtn", "leftBtn"}) Click(button);
    // Three steps right and one left make two steps of 0.1.
    EXPECT_NEAR(first->Position().x, 0.2f, 1e-4f);

    ClickAndSettle("dropBtn");
    EXPECT_LT(first->Position().y, 1);
    // The first press lets the box go but keeps it current. Only the second press brings a new
    // one.
    EXPECT_EQ(test.curObj, first);

    ClickAndSettle("dropBtn");
    const Ref<GameObject> second = test.curObj;
    EXPECT_NE(second, first);
    RunSeconds(2);
    EXPECT_EQ(test.curObj, second);
    // The new box still hangs at the start after two seconds, so it does not fall by itself.
    EXPECT_EQ(second->LocalPosition(), test.startPos->LocalPosition());
}

TEST_F(Bench, FlipTurnsAboutTheSquareAxisAndRestsBetweenTurns) {
    Open("FlipScene");
    // Just a few frames, to catch the launch speed and the turn while they are fresh.
    RunFrames(4);
    const auto& test = Find("TestRotiaion").Require<TestRotiaion>();
    EXPECT_GT(test.Object().Require<Rigidbody>().velocity.z, 9);
    EXPECT_LT(glm::axis(test.modelObj->LocalRotation()).x, -0.99f);

    // The comparison is exact, so a turn has to end on the upright rotation itself and not merely
    // near it.
    const auto isUpright = [&] { return test.modelObj->LocalRotation() == kNoRotation; };
    EXPECT_TRUE(RunUntil(isUpright, Tuning().rotationT));
    // The box rests for two seconds, and the next turn follows within a tenth of a second.
    EXPECT_FALSE(RunUntil(std::not_fn(isUpright), 2));
    EXPECT_TRUE(RunUntil(std::not_fn(isUpright), 0.1f));
}

TEST_F(Bench, RoundedCubeHasFlatFacesAndRoundEdges) {
    constexpr float kRadius = 0.2f;
    constexpr Vec3 kSpot{100, 0, 0};
    auto& cube = GameObject::Create("cube").Add<CubeTestObj>();
    cube.Object().SetPosition(kSpot);
    cube.radius = kRadius;
    cube.ResetCube();
    RunFrames();
    EXPECT_EQ(cube.Object().ChildCount(), 15);
    // The inner cube reaches 0.5 - 0.2 = 0.3 from the centre, and the pieces for the edges sit
    // there.
    EXPECT_NEAR(distance(cube.Object().FindChild("YObj1")->LocalPosition(), {0.3f, 0, -0.3f}), 0, 1e-6f);

    // Towards each face, edge and corner, the surface lies one radius beyond the inner cube.
    for (int index = 0; index < 27; ++index) {
        // Reads the index as three digits in base 3, each giving -1, 0 or 1. Index 13 is the
        // centre and is skipped, and index 26 is the corner (1, 1, 1).
        const Vec3 way(index % 3 - 1, index / 3 % 3 - 1, index / 9 - 1);
        if (way == Vec3{}) continue;
        const auto hit = Physics::Raycast({kSpot + Normalized(way) * 2.0f, -Normalized(way)}, 2);
        ASSERT_TRUE(hit) << index;
        // The ray starts 2 from the centre, so 2 minus its length is the surface's distance. A
        // face gives 0.5, an edge about 0.62 and a corner about 0.72, where a sharp corner would
        // give 0.87.
        EXPECT_NEAR(2 - hit->distance, length(way) * (0.5f - kRadius) + kRadius, 0.02f) << index;
    }
}

}  // namespace

}  // namespace volleyn
