/*
 * Plays the two prize games, the wheel in the free step panel and the reels of the slot machine,
 * and checks that they come to rest on what was really granted. A test first uses up the launches,
 * which opens the panel, then clicks the advert button and compares the rule state with the card
 * or amount found at the pointer's position. The fixed waits put each check just before or just
 * after a stop, so they have to change together with the lengths of the animations.
 */
#include "game/GameTest.h"
#include "scenes/ui/Panels.h"
#include "screens/menu/MainMenu.h"
#include "screens/minigames/NewColumn.h"
#include "screens/minigames/NewSlotMachine.h"
#include "screens/minigames/SpinGame.h"
#include "screens/panels/FreeStepPanel.h"
#include "sdk/remoteconfig/GameFirebaseRemoteConfig.h"
#include "support/Screenful.h"

namespace volleyn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardGames : public TableTest {
protected:
    /// Tries a launch with none left, in a level that minds.
    void RunOutOfLaunches() {
        TheLevel().isForceStep = false;
        // Adding the negated count gives exactly zero whatever it was, so the helper can be called
        // again later in the same test.
        Rules().AddStepCount(-Rules().curStepCount);
        Shoot(*this);
        RunSeconds(0.5f);
        ASSERT_THAT(OpenPanels(), ElementsAre("freeStepPanel"));
    }

    static SpinGame& Wheel() { return *MainMenu::sInstance->freeStepPanel->spinGame; }

    static int AmountUnderThePointer() {
        const auto amounts = ObjectsAt("spinGame/rewardItemObj(Clone)/amount");
        // The amounts sit round the wheel, so the one with the greatest y is the one at the top.
        GameObject& top = *std::ranges::max(amounts, {}, [](GameObject* text) { return text->Position().y; });
        // A wheel resting between two segments would still have a highest text; the comparison of
        // x rules that out.
        EXPECT_NEAR(top.Position().x, Find("topIconAni").Position().x, 0.5f);
        return std::stoi(top.Require<Text>().GetText());
    }

    static Asset<Sprite> IconOnTheLine(const NewColumn& reel) {
        for (const GameObject* card : reel.strip.cardRoot->Children()) {
            // A card within half a unit of the reel's own height is on the line. With none there
            // the result is null, which differs from the icons too.
            if (std::abs(card->Position().y - reel.Object().Position().y) < 0.5f) return card->Require<Image>().sprite;
        }
        return nullptr;
    }
};

TEST_F(RewardGames, WheelStopsOnTheLaunchesThatWereGranted) {
    for (const int offers : {50, 49}) {
        RunOutOfLaunches();
        EXPECT_EQ(TextOf("remainText"), fmt::format("remaining:{}", offers));
        Click("freeStepPanel/adBtn");
        // The count was zero before the click, so it now equals the grant itself, and it is there
        // before the wheel has stopped.
        const int granted = Rules().curStepCount;
        // Click throws for a button that cannot be pressed, so these two lines prove that the
        // panel is locked during the spin.
        EXPECT_THROW(Click("freeStepPanel/adBtn"), std::runtime_error);
        EXPECT_THROW(Click("freeStepPanel/closeBtn"), std::runtime_error);

        // After 3.4 seconds the wheel rests on its segment but still counts as spinning; the texts
        // with the result are checked at 4.1 seconds.
        RunSeconds(3.4f);
        EXPECT_EQ(AmountUnderThePointer(), granted);
        EXPECT_TRUE(Wheel().IsSpin());
        RunSeconds(0.7f);
        EXPECT_EQ(TextOf("stepText"), std::to_string(granted));
        EXPECT_EQ(TextOf("stepAmountText"), fmt::format("+{}", granted));
        EXPECT_THAT(TakeSounds(), testing::IsSupersetOf({"shuzitiaodong", "moveGet"}));

        Click("closeBtn2");
        RunSeconds(0.6f);
        EXPECT_THAT(OpenPanels(), IsEmpty());
        // The second round is on the advert-based table.
        GameFirebaseRemoteConfig::insertAdOpen = true;
        Rules().InitFreeWeight();
    }
    Shoot(*this);
    EXPECT_FALSE(TheLevel().IsHasThrowBox());
}

TEST_F(RewardGames, WheelReachesEverySegmentOneSpinAtATime) {
    RunOutOfLaunches();
    Wheel().Spin(-1);
    EXPECT_FALSE(Wheel().IsSpin());
    for (const int id : {4, 1, 6, 2, 5, 3}) {
        Wheel().Spin(id);
        // Asks for another segment during the spin, 5 after 4 or 1 after 6. The amount checked
        // below belongs to the first request, so this one must be ignored.
        Wheel().Spin(id % 6 + 1);
        ASSERT_TRUE(RunUntil([] { return !Wheel().IsSpin(); }, 3.6f));
        // Segment ids count from 1 and the list from 0.
        EXPECT_EQ(AmountUnderThePointer(), Rules().freeWeightList[id - 1].stepAmount);
    }
}

TEST_F(RewardGames, ClosingUnderASpinKeepsTheLaunchesAndFreesTheWheel) {
    RunOutOfLaunches();
    Click("freeStepPanel/adBtn");
    // Calls the panel directly because its close button refuses clicks during a spin.
    MainMenu::sInstance->freeStepPanel->OnClosePanel();
    RunSeconds(1);
    EXPECT_GT(Rules().curStepCount, 0);

    RunOutOfLaunches();
    Click("freeStepPanel/adBtn");
    // A wheel still marked as spinning from the closed round would refuse this spin, and the
    // reward view would not appear.
    EXPECT_TRUE(RunUntil([] { return IsShown("getRewardObj"); }, 5));
}

TEST_F(RewardGames, WithNoOffersLeftThePanelCanOnlyBeClosed) {
    Store().SetInt("watch_ad_add_step", 0);
    RunOutOfLaunches();
    EXPECT_EQ(TextOf("remainText"), "remaining:0");
    EXPECT_THROW(Click("freeStepPanel/adBtn"), std::runtime_error);
    Click("freeStepPanel/closeBtn");
    RunSeconds(0.6f);
    EXPECT_THAT(OpenPanels(), IsEmpty());
}

TEST_F(RewardGames, ReelsStopInTurnOnTheSameIconAndThenTellThePanel) {
    RunOutOfLaunches();
    auto& machine = Find("Canvas").AddChild("slotMachine", BuildSlotMachine).Require<NewSlotMachine>();
    // A prize that the panel has drawn, and that the wheel will never report.
    Click("freeStepPanel/adBtn");
    Wheel().Object().SetActive(false);

    for (const int id : {5, 2}) {
        // A machine that has stopped still counts as spinning, so the second round needs this
        // reset before it can start.
        machine.ResetGame();
        machine.Spin(id);
        machine.Spin(1);
        // The reels stop 0.3 seconds apart: the first between 3.4 and 3.7 seconds, the next
        // between 3.7 and 4.0. Looking before and after each gap proves the order as well as the
        // icon.
        RunSeconds(3.4f);
        for (const auto& reel : machine.columns) {
            EXPECT_NE(IconOnTheLine(*reel), machine.itemSprs[id - 1]);
            RunSeconds(0.3f);
            EXPECT_EQ(IconOnTheLine(*reel), machine.itemSprs[id - 1]);
        }
        EXPECT_THAT(TakeSounds(), testing::AllOf(Contains("numberGun").Times(1), Contains("moveGet").Times(0)));
        RunSeconds(1);
        // One prize was drawn for two rounds. The first round, with id 5, hands it over, and the
        // second finds nothing left to announce.
        EXPECT_THAT(TakeSounds(), Contains("moveGet").Times(id == 5 ? 1 : 0));
        EXPECT_TRUE(machine.IsSpin()) << "until it is reset";
    }
}

}  // namespace
}  // namespace volleyn
