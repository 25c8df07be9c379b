/*
 * Checks the way from the first loading view to the table, the root objects that live through
 * scene changes, and the components that fit the view to the screen. The first launch of a fresh
 * store enters the game on a timer, while later ones wait for the start button, so a test clicks
 * that button only after Restart. The notice covers the table until it is confirmed, and the
 * confirmation is stored. Routines of GameMain that do not run by themselves are started by hand.
 */
#include "game/GameTest.h"
#include "platform/render/Camera.h"
#include "scenes/ui/Kit.h"
#include "screens/app/CameraAdapt.h"
#include "screens/app/GameMain.h"
#include "screens/app/LoginPanel.h"
#include "screens/app/UIAdapt.h"
#include "screens/economy/PropCtrl.h"
#include "screens/localisation/LanguageCtrl.h"
#include "sdk/SdkHooks.h"
#include "sdk/core/Key.h"
#include "sdk/remoteconfig/GameFirebaseRemoteConfig.h"

namespace volleyn {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using StartUp = GameTest;

TEST_F(StartUp, OnlyTheFirstLaunchEntersTheGameByItself) {
    EXPECT_TRUE(IsShown("firstLoading"));
    // The two waits enclose the switch of scenes, which has to happen between 1.9 and 2.1 seconds.
    RunSeconds(1.9f);
    EXPECT_EQ(ActiveSceneName(), kLoginScene);
    RunSeconds(0.2f);
    EXPECT_EQ(ActiveSceneName(), kNormalScene);

    Restart();
    // Five seconds is more than twice the wait of the first launch, so still being in the login
    // scene means that no timer is running.
    RunSeconds(5);
    ASSERT_EQ(ActiveSceneName(), kLoginScene);
    EXPECT_FALSE(IsShown("firstLoading"));
    Click("startBtn");
    EXPECT_EQ(ActiveSceneName(), kNormalScene);
    EXPECT_THAT(TakeSounds(), Contains("click"));
}

TEST_F(StartUp, NoticeKeepsTheTableCoveredUntilItIsConfirmed) {
    RunSeconds(3);
    ASSERT_THAT(OpenPanels(), ElementsAre("helpPanel"));
    // Holds the box that is ready to be thrown; finding the same one after the shot proves that
    // the shot was ignored.
    const Ref<BoxObj> waiting = TheLevel().GetThrowObj();
    Shoot(*this);
    EXPECT_EQ(TheLevel().GetThrowObj(), waiting.Get());

    Click("link1Btn");
    Click("link2Btn");
    EXPECT_THAT(host->openedUrls, ElementsAre(EndsWith("/pellmora/service.html"), EndsWith("/pellmora/privacy.html")));
    Click("exitBtn");
    EXPECT_TRUE(App().IsQuitting());

    // The notice was left by its exit button, not confirmed, so it has to come back on this start.
    Restart();
    Click("startBtn");
    RunSeconds(1);
    Click("helpPanel/okBtn");
    EXPECT_THAT(OpenPanels(), IsEmpty());
    Shoot(*this);
    EXPECT_FALSE(TheLevel().IsHasThrowBox());

    Restart();
    Click("startBtn");
    RunSeconds(1);
    // The third start shows no notice, because the second one stored the confirmation.
    EXPECT_THAT(OpenPanels(), IsEmpty());
}

TEST_F(StartUp, NoticesLinksShareOneSizeAtWhichBothFit) {
    RunSeconds(3);
    ASSERT_THAT(OpenPanels(), ElementsAre("helpPanel"));
    const auto sizeOf = [](std::string_view link) {
        Text& text = Kit::LabelOf(Find(link).Require<Button>());
        // Two equal sizes would prove little if both labels were cut off, so each one is checked
        // for room first.
        EXPECT_FALSE(text.Overflows()) << link;
        return text.Layout().fontSize;
    };
    // English comes last so that the labels have been shrunk for other languages before their full
    // size is checked.
    for (const GameLanguage language : {GameLanguage::French, GameLanguage::German, GameLanguage::English}) {
        LanguageCtrl::sInstance->ChangeLanguage(language);
        // The labels are fitted in a frame, so the sizes are stale until one has run.
        RunFrames();
        EXPECT_EQ(sizeOf("link1Btn"), sizeOf("link2Btn")) << static_cast<int>(language);
    }
    // Both grow back to the size that the notice gives them.
    EXPECT_EQ(sizeOf("link1Btn"), 40);
}

TEST_F(StartUp, ComingHomeKeepsTheFirstRootAndRunsNoSecondChain) {
    // Remembers the root object of the start, to be compared by identity after the way home.
    const Ref<GameMain> first = GameMain::s_Instance.Value();
    EnterEmptyTable();
    Click("homeBtn");
    RunFrames(2);

    EXPECT_EQ(ActiveSceneName(), kLoginScene);
    EXPECT_EQ(GameMain::s_Instance.Value(), first);
    for (const std::string name : {"GameMain", "adctrl"}) {
        // Entering the login scene again must not leave a second copy beside the root that
        // survived.
        EXPECT_EQ(std::ranges::count(TheWorld().Roots(), name, &GameObject::name), 1) << name;
    }
}

TEST_F(StartUp, NewRemoteValuesReachTheWheelsTable) {
    const int before = Rules().freeWeightList.front().stepAmount;
    GameFirebaseRemoteConfig::insertAdOpen = true;
    // The first pair of brackets fetches the stored callback and the second calls it, as the
    // arrival of remote values would.
    SdkHooks::onRemoteValuesChanged.Value()();
    EXPECT_NE(Rules().freeWeightList.front().stepAmount, before);
}

TEST_F(StartUp, ChannelPollHidesTheCashUntilACampaignIsKnown) {
    EnterEmptyTable();
    ASSERT_TRUE(GameMain::IsMoneyModel());
    const RoutineHandle poll = GameMain::s_Instance->StartRoutine(GameMain::s_Instance->IUpdateChannel());
    // No frame has run since StartRoutine, so the routine must take its first step, which hides
    // the cash, at once.
    EXPECT_FALSE(GameMain::IsMoneyModel());
    EnterEmptyTable();
    EXPECT_FALSE(IsShown("cashBtn"));

    // The poll finds these data within half a second, shows the button in the open scene and ends,
    // which makes its handle false.
    Store().SetString(GameSdk::Key::PrefAppsFlyerData, R"({"af_status": "Non-organic", "media_source": "poster"})");
    RunSeconds(0.5f);
    EXPECT_FALSE(poll);
    EXPECT_TRUE(IsShown("cashBtn"));
}

TEST_F(StartUp, DayIsCheckedWhileRunningOnlyWhenAskedFor) {
    Restart();
    // 23 hours is longer than a game day of 22, so a new day is due. The count still stays at 1
    // until the routine below is started.
    Time().Shift(23h);
    RunSeconds(61);
    EXPECT_EQ(PropCtrl::s_LoginDays.Value(), 1);
    GameMain::s_Instance->StartRoutine(GameMain::s_Instance->CheckRefreshDay());
    RunSeconds(61);
    EXPECT_EQ(PropCtrl::s_LoginDays.Value(), 2);
}

using ScreenFitting = AppTest;

TEST_F(ScreenFitting, OnlyTallScreensWidenTheView) {
    // At a width of 1000, heights up to 1920 keep the view at 48. A height of 2000 gives 50, which
    // is 48 * 2000 / 1920.
    for (const auto& [height, view] : {std::pair{1778, 48.0f}, {1920, 48.0f}, {2000, 50.0f}}) {
        Screen::SetSize({1000, height});
        const GameObject& camera = GameObject::Create("camera", [](GameObject& object) {
            // The field of view is set before CameraAdapt is added, and the screen size before
            // both, so the component starts from the values under test.
            object.Add<Camera>().fieldOfView = 48;
            object.Add<CameraAdapt>();
        });
        EXPECT_FLOAT_EQ(camera.Require<Camera>().fieldOfView, view) << height;
    }
}

TEST_F(ScreenFitting, ElementShrinksToFitOrGrowsToCover) {
    struct Case {
        int type;
        Vec2 room;
        float scale;
        Vec2 size;
    };
    // Type 1 scales by the smaller of width / 1080 and height / 1920, but not above 1: 960 / 1920
    // gives 0.5. Type 2 leaves the scale and enlarges the size by the larger ratio: 800 / 400 is 2
    // and 600 / 200 is 3, so 400 by 200 becomes 1200 by 600. A room of 100 by 100 would need less
    // than the full size, so nothing changes.
    for (const Case& test : {Case{1, {720, 1920}, 720 / 1080.0f, {400, 200}},
                             {1, {1080, 960}, 0.5f, {400, 200}},
                             {1, {1440, 1920}, 1, {400, 200}},
                             {2, {800, 600}, 1, {1200, 600}},
                             {2, {100, 100}, 1, {400, 200}}}) {
        GameObject& room = Kit::Put(GameObject::Create("room"), {.size = test.room});
        GameObject& element = Kit::Node(Kit::Node(room, "parent"), "element", {.size = {400, 200}});
        element.Add<UIAdapt>().adaptType = test.type;
        RunFrames();
        EXPECT_FLOAT_EQ(element.LocalScale().x, test.scale);
        EXPECT_EQ(element.Rect().Size(), test.size);
    }
}

}  // namespace
}  // namespace volleyn
