/*
 * Drops unit cubes onto box scenery and steps the app to pin down contacts, triggers, force modes,
 * sleep, layers, fast bodies, rays and repeatability. The helpers build objects that carry a
 * Feeler, whose hooks record what touched them; a test runs frames and then reads those records
 * and the positions. A frame lasts 1/60 s, and many expected numbers follow from that and from the
 * floor's top at y = 0.
 */
#include "platform/physics/Physics.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

using testing::ElementsAre;

// A contact is noted by the name of the other object, a trigger by that of the collider's own
// object, so a cube reads "cube" in the one and "trigger shape" in the other. Both kinds of stay
// add to the same counter.
struct Feeler : Component {
    void OnContactEnter(const Contact& contact) override {
        entered.push_back(contact.other.name);
        normal = contact.normal;
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnTriggerEnter(Collider& other) override { entered.push_back("trigger " + other.Object().name); }
    void OnTriggerStay(Collider&) override { ++stays; }

    std::vector<std::string> entered;
    int stays = 0;
    Vec3 normal{};
};

class Bodies : public AppTest {
protected:
    static BoxCollider& Scenery(std::string name, Vec3 position, Vec3 size) {
        auto& collider = GameObject::Create(std::move(name)).Add<BoxCollider>();
        collider.Object().SetLocalPosition(position);
        collider.Object().Add<Feeler>();
        collider.size = size;
        return collider;
    }

    // The centre at -1 and a height of 2 put the top at y = 0, so a unit cube rests with its
    // centre at 0.5.
    static BoxCollider& Floor() { return Scenery("floor", {0, -1, 0}, {40, 2, 40}); }

    /// A unit cube whose collider is on its child "shape".
    static Rigidbody& Cube(Vec3 position) {
        GameObject& cube = GameObject::Create("cube");
        cube.SetLocalPosition(position);
        cube.AddChild("shape").Add<BoxCollider>();
        cube.Add<Feeler>();
        return cube.Add<Rigidbody>();
    }

    static Feeler& FeelerOf(const Component& component) { return component.Object().Require<Feeler>(); }
    static Vec3 PositionOf(const Component& component) { return component.Object().Position(); }

    // A frame runs before the first look, so that a body still asleep from earlier can wake to a
    // change; otherwise the wait could end at once.
    void Settle(const Rigidbody& body) {
        RunFrames();
        ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }));
    }
};

TEST_F(Bodies, AContactEntersOnceAndStaysEvenAtRest) {
    const auto& floor = Floor();
    const auto& cube = Cube({0, 1, 0});
    Settle(cube);
    EXPECT_NEAR(PositionOf(cube).y, 0.5f, 0.01f);
    EXPECT_THAT(FeelerOf(cube).entered, ElementsAre("floor"));
    EXPECT_THAT(FeelerOf(floor).entered, ElementsAre("cube"));
    // The normal points towards the one that hears of it: up for the cube, down for the floor.
    EXPECT_GT(FeelerOf(cube).normal.y, 0.99f);
    EXPECT_LT(FeelerOf(floor).normal.y, -0.99f);

    FeelerOf(cube).stays = 0;
    RunFrames(10);
    EXPECT_EQ(FeelerOf(cube).stays, 10);
}

TEST_F(Bodies, ATriggerReportsWithoutPushingAndSeesSleepersAndKinematicBodies) {
    Floor();
    const auto& sleeper = Cube({0, 0.5f, 0});
    Cube({0, 3, 0}).isKinematic = true;
    Settle(sleeper);

    auto& zone = Scenery("zone", {}, Vec3(10));
    zone.isTrigger = true;
    RunFrames(4);
    EXPECT_THAT(FeelerOf(zone).entered, ElementsAre("trigger shape", "trigger shape"));
    // The frame of entry is no stay, so four frames leave three for either cube: 3 * 2 = 6.
    EXPECT_EQ(FeelerOf(zone).stays, 6);
    EXPECT_THAT(FeelerOf(sleeper).entered, ElementsAre("floor", "trigger zone"));
    EXPECT_NEAR(PositionOf(sleeper).y, 0.5f, 0.01f);
}

TEST_F(Bodies, ForceModesDifferByMassAndTime) {
    Physics::SetGravity({});
    float x = 0;
    // A push of 60 on a mass of 2: Force acts for one frame, 60 / 2 / 60 = 0.5; Impulse gives 60 /
    // 2 = 30; VelocityChange leaves the mass out. Without gravity, the distance after one second
    // equals the speed.
    for (const auto& [mode, speed] :
         {std::pair{ForceMode::Force, 0.5f}, {ForceMode::Impulse, 30.0f}, {ForceMode::VelocityChange, 60.0f}}) {
        auto& cube = Cube({x += 3, 0, 0});
        cube.mass = 2;
        cube.AddForce({0, 0, 60}, mode);
        RunSeconds(1);
        EXPECT_NEAR(PositionOf(cube).z, speed, 0.01f);
    }
}

TEST_F(Bodies, ASleeperNoticesCollidersThatGrowGoOrMove) {
    auto& floor = Floor();
    const auto& cube = Cube({0, 0.5f, 0});
    Settle(cube);
    cube.Object().Child(0).SetLocalScale(2);
    Settle(cube);
    EXPECT_NEAR(PositionOf(cube).y, 1, 0.05f);

    GameObject& rod = Scenery("rod", {-3, 1, 0}, {2, 2, 8}).Object();
    // Sixty steps of 0.05 bring the rod's centre from -3 to 0 and its right face to 1. The cube,
    // now two units wide, is pushed until its centre is near 2.
    for (int frame = 0; frame < 60; ++frame, RunFrames()) rod.Translate({0.05f, 0, 0});
    EXPECT_GT(PositionOf(cube).x, 1.9f);

    Settle(cube);
    floor.SetEnabled(false);
    RunSeconds(1);
    EXPECT_LT(PositionOf(cube).y, -3);
}

TEST_F(Bodies, AKinematicBodyHangsUntilItIsLetGo) {
    auto& cube = Cube({0, 5, 0});
    cube.isKinematic = true;
    RunSeconds(3);
    EXPECT_EQ(PositionOf(cube).y, 5);
    cube.isKinematic = false;
    RunSeconds(1);
    // Free fall for one second covers about 4.9, and there is no floor here to stop it.
    EXPECT_NEAR(PositionOf(cube).y, 0.1f, 0.1f);
}

TEST_F(Bodies, OnlyContinuousDetectionStopsABulletAtAThinWall) {
    Physics::SetGravity({});
    Scenery("wall", {0, 0, 7.5f}, {20, 20, 0.1f});
    auto &swept = Cube({-2, 0, 0}), &plain = Cube({2, 0, 0});
    swept.continuousDetection = true;
    // At 600 a second a cube moves 10 in a frame, from z = 0 to z = 10, and so steps over the thin
    // wall at 7.5 unless its path is swept.
    swept.velocity = plain.velocity = {0, 0, 600};
    RunFrames(5);
    EXPECT_LT(PositionOf(swept).z, 7.5f);
    EXPECT_GT(PositionOf(plain).z, 7.5f);
}

TEST_F(Bodies, LayersThatIgnoreEachOtherPassThrough) {
    Floor().Object().layer = 3;
    const auto &ghost = Cube({0, 0.5f, 0}), &solid = Cube({3, 0.5f, 0});
    // The layer is set on the child that has the collider, not on the body. The ghost is at rest
    // when the rule changes, so the change must wake it too.
    ghost.Object().Child(0).layer = 4;
    Settle(ghost);
    Physics::SetLayersCollide(4, 3, false);
    RunSeconds(1);
    EXPECT_LT(PositionOf(ghost).y, -3);
    EXPECT_GT(PositionOf(solid).y, 0.4f);
}

TEST_F(Bodies, ARayFindsTheNearestShapeOfItsLayers) {
    Floor();
    GameObject& ball = GameObject::Create("ball");
    ball.Add<SphereCollider>().center = {0, 2, 0};
    ball.layer = 1;
    auto& capsule = GameObject::Create("capsule").Add<CapsuleCollider>();
    capsule.center = {0, 4, 0};
    capsule.direction = CapsuleCollider::X;
    capsule.height = 6;
    capsule.Object().layer = 2;

    const Ray down{{0, 10, 0}, -kUp};
    // Narrowing the mask takes away the topmost shape: first the capsule's top at 4 + 0.5, then
    // the ball's at 2 + 0.5, which leaves the floor at 0.
    for (const auto& [layers, height] :
         {std::pair{kAllLayers, 4.5f}, {MaskOf(0) | MaskOf(1), 2.5f}, {MaskOf(0), 0.0f}}) {
        const auto hit = Physics::Raycast(down, 100, layers);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, height, 0.02f);
        EXPECT_GT(hit->normal.y, 0.99f);
    }
    EXPECT_FALSE(Physics::Raycast(down, 5));
}

TEST_F(Bodies, TheSameSeedGivesTheSameHeapTwice) {
    const auto heap = [this](std::uint64_t seed) {
        Restart();
        Rng().Seed(seed);
        Floor();
        std::vector<Rigidbody*> cubes;
        // The random offset is flattened to x and z, so the cubes start 1.2 apart in height and do
        // not overlap.
        for (float y = 1; y < 24; y += 1.2f) cubes.push_back(&Cube(Rng().InsideUnitSphere() * Vec3(1, 0, 1) + kUp * y));
        RunSeconds(4);
        std::vector<Vec3> positions;
        for (const Rigidbody* cube : cubes) positions.push_back(PositionOf(*cube));
        return positions;
    };
    const auto first = heap(7);
    EXPECT_NE(heap(8), first);
    EXPECT_EQ(heap(7), first);
}

}  // namespace
}  // namespace volleyn
