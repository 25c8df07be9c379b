/*
 * Runs each item on a live table and checks its effect, its timing and that the game can be played
 * afterwards. Items are started by their buttons or directly through the level, then game time is
 * advanced to just before and just after a change is due. Many tests end in ExpectPlayGoesOn,
 * since an item that leaves the table blocked is as bad as one that does nothing. The later tests
 * cover items that get in each other's way, and boxes that end up too high or too low.
 */
#include <algorithm>

#include "game/GameTest.h"
#include "gameplay/items/BombBox.h"
#include "gameplay/items/FreeCellGrid.h"
#include "gameplay/items/TopWall.h"
#include "gameplay/level/MoveConfig.h"
#include "platform/render/Camera.h"

namespace volleyn {
namespace {

using namespace testing;

class Items : public TableTest {
protected:
    /// Unlike boxes, far apart.
    static void Scatter() {
        // The levels run from 1 to 4, so that no two of these boxes can merge. The second number
        // of each place is its depth, not its height.
        for (int level = 1; const Vec2 at : {Vec2{-2.5f, 6.8f}, {2.5f, 6.5f}, {-2.4f, 0}, {2.6f, -1}}) {
            PlaceBox(level++, {at.x, 0.55f, at.y});
        }
    }

    // Gives 0 for an empty table, so an upper bound on it says nothing unless boxes are left.
    static float Spread(Vec3 center) {
        float widest = 0;
        for (const BoxObj* box : Boxes()) widest = std::max(widest, length(Flat(box->Object().Position() - center)));
        return widest;
    }

    static bool IsLidOn() { return TheLevel().ceilingObj->colliderObj->IsEnabled(); }

    bool HasVibrated(int milliseconds) const {
        return std::ranges::any_of(host->RequestsFor("vibrator"), [=](const ScriptedHost::Request& request) {
            // The argument list must match as a whole, with the duration as its sole entry.
            return request.arguments == HostArguments{milliseconds};
        });
    }

    void ExpectPlayGoesOn() {
        Rules().curExp = -100;  // So that no level-up gets in the way.
        // The second round is the real proof: the first box has left the waiting place, so another
        // must have come for RunUntilBoxWaits to succeed.
        for (int launch = 0; launch < 2; ++launch) {
            ASSERT_TRUE(RunUntilBoxWaits(10));
            Shoot(*this);
            ASSERT_FALSE(TheLevel().IsHasThrowBox());
        }
        for (const BoxObj* box : Boxes()) EXPECT_TRUE(IsOnTable(*box));
    }
};

class ItemsInEachMode : public Items, public WithParamInterface<std::string_view> {
protected:
    void SetUp() override {
        // Calls GameTest's SetUp and not that of TableTest, as the table to open depends on the
        // parameter.
        GameTest::SetUp();
        EnterEmptyTable(GetParam());
    }
};

// The scene's name becomes part of the test's name, where GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, ItemsInEachMode, Values(kNormalScene, kSpaceScene),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(ItemsInEachMode, TheRainbowBallReplacesTheWaitingBoxAndMergesWithAnything) {
    PlaceBox(5, {0, 0.55f, 2});
    // The reference turns false once its box is destroyed, which is how the swap is seen below.
    const Ref<BoxObj> replaced = TheLevel().GetThrowObj();
    Click("item1Btn");
    RunSeconds(0.3f);
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(TheLevel().IsUseItem(1));
    Shoot(*this);
    RunSeconds(1);
    // The ball took on the 5 and made a 6, and nothing else is left.
    EXPECT_THAT(Levels(), ElementsAre(6));
    ExpectPlayGoesOn();
}

// The times count from the click: the camera and the desk have moved by about 1.2 seconds, the
// boxes are in the air at 1.6, and the item must be over by about 4.9. The lid may take up to 4
// seconds more.
TEST_F(Items, TheHammerMakesEveryBoxJumpAndHoldsTheNextBoxMeanwhile) {
    Scatter();
    const Vec3 camera = Camera::Main()->Object().Position();
    Click("item2Btn");
    Shoot(*this);  // Still before the strike.
    EXPECT_FALSE(TheLevel().IsHasThrowBox());
    EXPECT_FALSE(IsLidOn());

    RunSeconds(1.2f);
    EXPECT_NE(Camera::Main()->Object().Position(), camera);
    EXPECT_LT(TheLevel().deskObj->LocalEuler().x, 89);
    RunSeconds(0.4f);
    // They were placed at 0.55, so each has been thrown up by more than a unit.
    for (const BoxObj* box : Boxes()) EXPECT_GT(box->Object().Position().y, 1.8f);
    EXPECT_THAT(TakeSounds(), Contains("hammer"));
    EXPECT_TRUE(HasVibrated(300));
    EXPECT_FALSE(TheLevel().IsHasThrowBox());

    ASSERT_TRUE(RunUntil([] { return !TheLevel().IsUseItem(2); }, 3.3f));
    // Compared exactly, so that a shake cannot leave the camera a little further off after each
    // use.
    EXPECT_EQ(Camera::Main()->Object().Position(), camera);
    EXPECT_TRUE(RunUntil(IsLidOn, 4));
    ExpectPlayGoesOn();
}

// Two of the scattered boxes start about 9.3 apart, so whatever the centre, one of them is at
// least 4.6 away from it. A spread below 2 therefore takes a real pull.
TEST_F(Items, TheBlackHoleDrawsTheBoxesTogether) {
    EnterEmptyTable(kSpaceScene);
    Scatter();
    Click("item3Btn");
    ASSERT_TRUE(RunUntil([] { return !TheLevel().IsUseItem(3); }, 6));
    EXPECT_LT(Spread(TheLevel().holeObj->Position()), 2);
    EXPECT_THAT(TakeSounds(), IsSupersetOf({"laser", "vortex"}));
    ExpectPlayGoesOn();
}

// With no box to draw in, the hole must still close by itself, between 5.3 and 5.5 seconds.
TEST_F(Items, TheBlackHoleEndsOnAnEmptyTable) {
    TheLevel().OpenBlackHole();
    RunSeconds(5.3f);
    EXPECT_TRUE(TheLevel().holeObj->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(TheLevel().holeObj->IsActive() || TheLevel().IsUseItem(3));
}

TEST_P(ItemsInEachMode, TheRodPushesTheFarBoxesTowardsThePlayer) {
    FillTable(10);
    TheLevel().UsePassiveItem(1);
    RunSeconds(1.2f);
    for (const BoxObj* box : Boxes()) EXPECT_LT(box->Object().Position().z, 4);
    RunSeconds(0.9f);
    EXPECT_FALSE(TheLevel().tuiziObj->IsActive());
    ExpectPlayGoesOn();
}

TEST_P(ItemsInEachMode, TheZonesSpeedALaunchUpOnce) {
    // The table is cleared after a box has come to wait, so that the first box in the list is the
    // one launched here. Its speed is read once it has passed depth 1.
    const auto speedPastTheZones = [this] {
        EXPECT_TRUE(RunUntilBoxWaits());
        ClearTable();
        Shoot(*this, {0.4f, -2});
        EXPECT_TRUE(RunUntil([] { return Boxes().at(0)->Object().Position().z > 1; }));
        return Boxes().at(0)->rigidbody->velocity.z;
    };
    const float plain = speedPastTheZones();
    TheLevel().UsePassiveItem(2);
    // speedUpK is a percentage on top of the plain speed: 50 would ask for a ratio of 1.5. The
    // margin allows for launches that are not quite alike.
    EXPECT_NEAR(speedPastTheZones() / plain, 1 + Tuning().speedUpK / 100.0f, 0.25f);
    RunSeconds(Tuning().speedTime);
    // Another launch after speedTime is back at the plain speed.
    EXPECT_NEAR(speedPastTheZones(), plain, 0.5f);
    ExpectPlayGoesOn();
}

TEST_P(ItemsInEachMode, TheBombLandsWaitsForABoxAndScattersThem) {
    TheLevel().UsePassiveItem(3);
    const Ref<BombBox> bomb = TheLevel().boxRoot->GetInChildren<BombBox>();
    RunSeconds(5);
    // One sound in five seconds: the bomb has landed but not gone off, as no box is near.
    EXPECT_THAT(TakeSounds(), ElementsAre("bombDown"));
    EXPECT_NEAR(bomb->Object().Position().y, 0.5f, 0.1f);

    const Vec3 center{0, 0.5f, 2};
    bomb->Object().SetPosition(center);
    // Three different levels, so that they cannot merge, set 0.91 from the bomb to trigger it.
    for (int level = 1; const Vec3 side : {kRight, -kRight, kForward}) PlaceBox(level++, center + side * 0.91f);
    ASSERT_TRUE(RunUntil([] { return !TheLevel().IsHasPassiveItem(); }, 1.2f));
    EXPECT_TRUE(HasVibrated(200));
    RunSeconds(0.2f);
    // From 0.91 to beyond 2 within 0.2 seconds of the blast.
    for (const BoxObj* box : Boxes()) EXPECT_GT(distance(box->Object().Position(), center), 2);
    RunSeconds(2);
    EXPECT_FALSE(bomb);
    ExpectPlayGoesOn();
}

TEST_F(Items, TheBombAimsAtAFreeCellWhenThereIsOne) {
    FreeCellGrid grid;
    // Fills the first 270 of 285 cells, a little off their centres, as a box seldom lies exactly
    // on one. The 15 left over all lie at depth 7.2, so every draw must land there.
    for (int cell = 0; cell < 270; ++cell) grid.UpdateGridValue(grid.CellCenter(cell) - kForward * 0.1f);
    for (int draw = 0; draw < 100; ++draw) EXPECT_NEAR(grid.CellCenter(grid.GetRandomGridIndex()).z, 7.2f, 1e-4f);

    for (int cell = 270; cell < 285; ++cell) grid.UpdateGridValue(grid.CellCenter(cell));
    // A full grid must still give a valid index, or the bomb would have nowhere to fall.
    EXPECT_THAT(grid.GetRandomGridIndex(), AllOf(Ge(0), Lt(285)));
}

// Item 2 is asked for while the hammer is at work. What comes after 4.5 to 5.5 seconds is the rod,
// item 1, and the cycle then stands at 2.
TEST_F(Items, ABlockedItemFiresLaterAsTheCyclesCurrentOne) {
    TheLevel().UseItem2();
    TheLevel().UsePassiveItem(2);
    EXPECT_FALSE(RunUntil([] { return TheLevel().tuiziObj->IsActive(); }, 4.5f));
    EXPECT_TRUE(RunUntil([] { return TheLevel().tuiziObj->IsActive(); }, 1));
    EXPECT_FALSE(TheLevel().speedUpObjs->IsActive());
    EXPECT_EQ(Rules().GetPassiveItemID(), 2);

    // An id of 0 asks for the item that the cycle stands at, here the zones, and the id still
    // reads 2 right afterwards.
    TheLevel().UsePassiveItem(0);
    EXPECT_TRUE(TheLevel().speedUpObjs->IsActive());
    EXPECT_EQ(Rules().GetPassiveItemID(), 2);
}

TEST_F(Items, ThePlaneComesAgainAfterAnItemWasBlocked) {
    TheLevel().UseItem2();
    TheLevel().UsePassiveItem(2);
    EXPECT_TRUE(RunUntil([] { return Find("itemFlyPlane").IsActive(); }, 41));
}

// The 36 seconds outlast the usual wait while item 5 is open. The offer is held back, not lost: it
// comes between 3.7 and 3.9 seconds after the item closes.
TEST_F(Items, TheOfferComesAfter35SecondsButNotWhileABombWaits) {
    const GameObject& plane = Find("itemFlyPlane");
    TheLevel().OpenItem5();
    RunSeconds(36);
    TheLevel().CloseItem5();
    RunSeconds(3.7f);
    EXPECT_FALSE(plane.IsActive());
    RunSeconds(0.2f);
    EXPECT_TRUE(plane.IsActive());
}

TEST_P(ItemsInEachMode, TheSkyDropRainsBoxesThatAllEndOnTheTable) {
    Rules().gameLevel = 5;  // Its target is out of a shower's reach.
    TheLevel().OpenDropBallFromSky(21);
    RunSeconds(0.5f);
    // The space mode keeps its lid on during the shower; the other mode opens it.
    EXPECT_EQ(IsLidOn(), GetParam() == kSpaceScene);
    RunSeconds(14);
    // A merge turns two boxes into one and adds one to curExp, so the sum stays constant: 6 merges
    // would leave 15 boxes and 21 in all.
    EXPECT_EQ(std::ssize(Boxes()) + Rules().curExp, 21) << "each merge takes one box away";
    EXPECT_TRUE(IsLidOn());
    for (const BoxObj* box : Boxes()) EXPECT_LT(box->Object().Position().y, 2);
    ExpectPlayGoesOn();
}

// The ball is held back for the hammer's whole run and appears between 4.9 and 5.1 seconds.
TEST_F(Items, TheSkyDropWaitsForTheHammer) {
    TheLevel().UseItem2();
    TheLevel().OpenDropBallFromSky(1);
    RunSeconds(4.9f);
    EXPECT_THAT(Boxes(), IsEmpty());
    RunSeconds(0.2f);
    EXPECT_THAT(Boxes(), SizeIs(1));
}

TEST_F(Items, ABallThatStaysUpHoldsTheLidOpenButNotTheGame) {
    TheLevel().OpenDropBallFromSky(1);
    Rigidbody& body = *Boxes().at(0)->rigidbody;
    // A kinematic body is not moved by gravity, so the ball hangs in the air. It still counts as
    // work after 3 seconds but no longer after 8, while the lid stays open above it.
    body.isKinematic = true;
    RunSeconds(3);
    EXPECT_TRUE(TheLevel().IsHasBoxWork());
    body.useGravity = false;
    RunSeconds(5);
    EXPECT_FALSE(TheLevel().IsHasBoxWork());
    EXPECT_FALSE(IsLidOn());
}

TEST_F(Items, AJumpingBoxIsBackWhenItIsLowOrAfterFiveSeconds) {
    BoxObj &low = PlaceBox(1, {0, 0.5f, 0}), &high = PlaceBox(2, {0, 11, 0});
    // Without gravity this one never gets low, which leaves the time limit as its way back: not
    // yet at 4.9 seconds, but by 5.1.
    high.rigidbody->useGravity = false;
    for (BoxObj* box : Boxes()) box->DoJumpAction();
    EXPECT_FALSE(low.IsCanMerger());
    RunSeconds(1.1f);
    EXPECT_TRUE(low.IsCanMerger());
    EXPECT_FALSE(RunUntil([&] { return high.IsCanMerger(); }, 3.8f));
    EXPECT_TRUE(RunUntil([&] { return high.IsCanMerger(); }, 0.2f));
}

TEST_F(Items, TheLidThrowsABoxBackDown) {
    const BoxObj& box = PlaceBox(1, {0, 3, 0}, kUp * 6.0f);
    ASSERT_TRUE(RunUntil([&] { return !box.IsCanSpeedUp2(); }, 0.3f));
    // Gravity of 9.8 would take only about 3 off the upward speed of 6 in 0.3 seconds, so a
    // downward speed must come from the lid.
    EXPECT_LT(box.rigidbody->velocity.y, -1.5f);
}

TEST_F(Items, ABoxThatGetsUnderTheTableLeavesTheGame) {
    const Ref<BoxObj> box = PlaceBox(1, {0, -8, 0});
    RunSeconds(2);
    EXPECT_FALSE(box);
    // The level's own list must let go of the box as well, or it would go on counting one that no
    // longer exists.
    EXPECT_THAT(TheLevel().levelBoxList, IsEmpty());
}

}  // namespace

}  // namespace volleyn
