/*
 * Drives a main object with the screens A, B and C through pushes, pops, forced closing, the back
 * key, the banner and a change of focus. Each layer writes the hooks it hears into one shared
 * journal, and the tests compare that journal, the logged stack and the state of the objects. A
 * change with animation takes game time, so a test calls Settle before it looks at the outcome, or
 * looks earlier on purpose to catch the transition halfway.
 */
#include "core/events/EventDispatcher.h"
#include "core/tasks/AsyncTaskScheduler.h"
#include "core/util/GameData.h"
#include "framework/LayerTest.h"
#include "framework/animation/UIAnimation.h"
#include "framework/resources/AudioManager.h"
#include "platform/app/Quit.h"

namespace volleyn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class LayerStack : public LayerTest {
protected:
    static Asset<TextAsset> File(const char* text) { return std::make_shared<TextAsset>(TextAsset{.text = text}); }
    static float Bottom(const char* name) { return Find(name).Rect().OffsetMin().y; }
};

TEST_F(LayerStack, AScreenEntersOverAnotherAndLeavesAgain) {
    Begin();
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("A.Show", "A.Entered"));

    main->PushLayer("B", Message::Obtain(7));
    // Show and the message arrive inside PushLayer itself. The journal is only read here, not
    // taken, so Settle returns these two again.
    EXPECT_THAT(journal, ElementsAre("B.Show", "B.Message 7"));
    // The entering layer is drawn above the one it covers, which stays shown until the entrance is
    // over, and then drops back to 0.
    EXPECT_EQ(Layer("B").sortingOrder, 100);
    EXPECT_THAT(Settle(), ElementsAre("B.Show", "B.Message 7", "A.Hide", "B.Entered"));
    EXPECT_EQ(Layer("B").sortingOrder, 0);

    // A is hidden by now, so its button can't be clicked.
    EXPECT_THROW(Click("A/ok"), std::exception);
    Click("B/ok");
    // Pushing the layer that is already on top hands back the same layer and delivers the message,
    // without another Show.
    EXPECT_EQ(main->PushLayer("B", Message::Obtain(8)).Get(), &Layer("B"));
    EXPECT_THAT(Settle(), ElementsAre("B.Message 8", "B.Click"));

    main->PopLayer();
    EXPECT_THAT(Settle(), ElementsAre("A.Show", "B.Exiting", "B.Hide"));
    EXPECT_FALSE(IsShown("B"));
    main->PushLayer("B", false);
    EXPECT_TRUE(IsShown("B/ok"));
    // The exit animation must leave no scale behind for a later push without animation.
    EXPECT_EQ(Find("B").LocalScale(), Vec3(1));
}

TEST_F(LayerStack, ALayersOwnAnimationsReplaceTheDefaults) {
    Begin();
    // "1-0" is 24 frames, one second, so after half of it the layer has come from 500 to 250. The
    // normal animation waits for the end of the entrance, which is why the button is still at
    // scale 1 then.
    Layer("B").m_EnterAnimation = File(R"({"end_time": "1-0", "translate_frames": [0, 500, 0, 24, 0, 0]})");
    Layer("B").m_NormalAnimation = File(R"({"children": [{"name": "ok", "scale_frames": [0, 2]}]})");
    main->PushLayer("B");
    RunSeconds(0.5f);
    EXPECT_NEAR(Find("B").LocalPosition().x, 250, 0.1f);
    EXPECT_EQ(Find("B/ok").LocalScale().x, 1);
    Settle();
    EXPECT_EQ(Find("B/ok").LocalScale().x, 2);
}

TEST_F(LayerStack, AnEndlessAnimationEndsWithItsLayersStay) {
    struct Counter : UIAnimationListener {
        void OnAnimation(UIAnimation&) override { ++steps; }
        int steps = 0;
    };
    Overlay("Animation/pulse.json",
            R"({"name": "ok", "scale_frames": [0, 2, 9, 3, 0, 0], "translate_frames": [0, 7, 7]})");
    Begin();
    Layer("B").m_NormalAnimation = File(R"({"end_time": 2, "next_anim": "pulse"})");
    PushAtOnce({"B", "C"});
    Counter& counter = Find("B/ok").Add<Counter>();
    // Counts the steps made after a change has settled. A 1 shows that coming back to the top
    // leaves one animation running and not a second beside the first.
    const auto animationsAfter = [&](auto change) {
        change();
        Settle();
        counter.steps = 0;
        RunFrames();
        return counter.steps;
    };
    EXPECT_EQ(animationsAfter([&] { main->PushLayer("B"); }), 1);
    PushAtOnce({"C"});
    EXPECT_EQ(animationsAfter([&] { main->PushLayer("B"); }), 1);
    EXPECT_EQ(animationsAfter([&] { main->PopLayer(); }), 0);
    // Ending the animation also takes back what it did to the button, the scale of 2 to 3 and the
    // shift by 7.
    EXPECT_EQ(counter.Object().LocalScale(), Vec3(1));
    EXPECT_EQ(counter.Object().LocalPosition(), Vec3(0));
}

TEST_F(LayerStack, DuringATransitionPushesQueueAndAllElseIsRefused) {
    Begin();
    PushAtOnce({});
    main->PushLayer("B");
    // The first push of C is queued and answers null; the second is dropped, as only message 1
    // turns up below. The operands after || run just because those before them are null.
    EXPECT_FALSE(main->PushLayer("C", Message::Obtain(1)) || main->PushLayer("C", Message::Obtain(2)));
    // An unknown name is not refused at once here. It becomes a fault when its turn comes, and the
    // queue still goes on to A.
    EXPECT_FALSE(main->PushLayer("nowhere") || main->PushLayer("A"));
    EXPECT_FALSE(main->PopLayer() || main->PopToLayer("A"));
    RunFrames();
    Click("B/ok");
    // The click made during the entrance is missing. After each entrance the other layers on the
    // stack hear Hide, even those hidden before, and pushing A again moves it from the bottom to
    // the top.
    EXPECT_THAT(Settle(), ElementsAre("B.Show", "A.Hide", "B.Entered", "C.Show", "C.Message 1", "A.Hide", "B.Hide",
                                      "C.Entered", "A.Show", "B.Hide", "C.Hide", "A.Entered"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Can not find layer nowhere")));
    EXPECT_EQ(Stack(), "B, C, A, ");
}

TEST_F(LayerStack, PopToALayerDropsThoseOverItOrElseTheTop) {
    Begin();
    PushAtOnce({"B", "C"});
    const Ref<Dialog> dialog = Dialog::Show(&DialogTemplate("D"), {}, false);
    main->PopToLayer("B");
    Settle();
    EXPECT_EQ(Stack(), "A, B, ");
    EXPECT_FALSE(dialog || IsShown("C"));

    // C is no longer on the stack, so it takes the place of the top layer, B. On an empty stack,
    // as at the end, the named layer is simply pushed.
    main->PopToLayer("C");
    Settle();
    EXPECT_EQ(Stack(), "A, C, ");

    EXPECT_TRUE(main->PopLayer(false) && main->PopLayer(false));
    EXPECT_FALSE(main->PopLayer() || main->GetCurrentLayer());
    main->PopToLayer("B");
    EXPECT_EQ(Stack(), "B, ");
}

TEST_F(LayerStack, AFailureLeavesItUsable) {
    Begin();
    EXPECT_THROW(main->PushLayer("nowhere"), std::invalid_argument);
    EXPECT_THROW(main->PopToLayer("nowhere"), std::invalid_argument);
    Layer("B").m_EnterAnimation = File(R"({"end_time": "soon"})");
    EXPECT_THROW(main->PushLayer("B"), std::invalid_argument);
    EXPECT_FALSE(IsShown("B"));

    // Entered is heard while frames run, so its exception ends up among the faults. Exiting is
    // heard inside PopLayer, so the caller gets the exception, and C must stay on top and keep
    // answering clicks.
    Layer("C").failsAt = "Entered";
    main->PushLayer("C");
    Settle();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("mishap")));
    Layer("C").failsAt = "Exiting";
    EXPECT_THROW(main->PopLayer(), std::runtime_error);
    Click("C/ok");
    EXPECT_THAT(Settle(), Contains("C.Click"));
    EXPECT_EQ(Stack(), "A, C, ");
}

TEST_F(LayerStack, ALayerCanBeForcedOutAtAnyTime) {
    Begin();
    main->PushLayer("B");
    main->PushLayer("C");
    // B is closed in the middle of its entrance, while C waits in the queue. C must still get its
    // turn.
    main->OnForceClose(Layer("B"));
    Settle();
    EXPECT_EQ(Stack(), "A, C, ");
    EXPECT_THAT(ObjectsAt("B"), IsEmpty());

    main->PopLayer();
    main->OnForceClose(Layer("A"));
    Settle();
    EXPECT_EQ(Stack(), "");
    // Being off the stack does not protect a layer from this call: C is gone for good, and its
    // name is unknown afterwards.
    main->OnForceClose(Layer("C"));
    EXPECT_THROW(main->PushLayer("C"), std::invalid_argument);
}

TEST_F(LayerStack, ATemplateIsCopiedAtItsFirstPushAndHearsNothingBefore) {
    // The list gets the template and not a layer of the scene. Until the push makes a copy,
    // neither the message nor the pause may reach it, while the hidden B and C do hear the pause.
    Begin([this](GameMainBase& manager) { manager.m_Layers.push_back(DialogTemplate("D").Get<LayerMain>()); });
    journal.clear();
    main->DispatchMessage("D", Message::Obtain(1));
    App().SetFocus(false);
    EXPECT_THAT(Settle(), ElementsAre("A.Pause", "B.Pause", "C.Pause"));

    EXPECT_EQ(main->PushLayer("D")->Object().Path(), "/Main/Canvas/Container/D");
    Settle();
    Click("D/ok");
    Settle();
    EXPECT_EQ(Stack(), "A, ");
}

TEST_F(LayerStack, TheBackKeyPopsAndAtTheBottomLeavesTheApplication) {
    Begin();
    PushAtOnce({"B"});
    Back();
    EXPECT_THAT(Settle(), IsEmpty());

    Layer("A").canEscape = Layer("B").canEscape = true;
    Back();
    // The second press falls into the exit of B and is lost; otherwise it would have reached A at
    // the bottom.
    Back();
    Settle();
    EXPECT_EQ(Stack(), "A, ");

    host->device.platform = PlatformKind::Android;
    Back();
    EXPECT_THAT(host->RequestsFor("moveTaskToBack"), SizeIs(1));
    EXPECT_FALSE(App().IsQuitting());
    host->device.platform = PlatformKind::Desktop;
    Back();
    EXPECT_TRUE(App().IsQuitting());
}

TEST_F(LayerStack, TheCurrentLayerMakesRoomForTheBanner) {
    Begin([](GameMainBase& manager) {
        for (const auto& layer : manager.m_Layers) layer->m_BannerLayoutEnable = true;
    });
    main->OnBannerShow(78);  // 156 units, which take 0.546 s.
    // 16 frames are 0.267 s, and 156 * 0.267 / 0.546 is about 76. After 33 frames, 0.55 s, the
    // growth is complete.
    RunFrames(16);
    EXPECT_NEAR(Bottom("A"), 75, 3);
    RunFrames(17);
    EXPECT_EQ(Bottom("A"), 156);

    main->PushLayer("B");
    // An entering layer has the room from the start, without growing into it.
    EXPECT_EQ(Bottom("B"), 156);
    Settle();
    main->OnBannerHide();
    // Only the current layer follows the banner. A keeps its old 156 while hidden and is corrected
    // when it comes back.
    EXPECT_EQ(Vec2(Bottom("A"), Bottom("B")), Vec2(156, 0));
    EXPECT_EQ(Find("B").Rect().OffsetMax(), Vec2(0));

    main->OnBannerShow(78);
    main->OnBannerHide();
    main->PopLayer();
    Settle();
    EXPECT_EQ(Vec2(Bottom("A"), Bottom("B")), Vec2(0));

    Layer("C").m_OffsetYOnBanner = 40;
    main->OnBannerShow(78);
    main->PushLayer("C");
    Settle();
    // With an offset of its own the layer moves up by 40 and keeps its full size instead of giving
    // up its lower edge.
    EXPECT_EQ(Find("C").LocalPosition().y, 40);
    EXPECT_EQ(Find("C").Rect().Size(), Vec2(1080, 1920));
}

TEST_F(LayerStack, ABannerThatFirstShrinksStillGrowsAtItsPace) {
    Begin([](GameMainBase& manager) { manager.m_Layers[1]->m_BannerLayoutEnable = true; });
    main->OnBannerShow(78);
    // B gets the banner's room through its push, not by growing. The later growth must still take
    // its time and not jump.
    PushAtOnce({"B"});
    main->OnBannerHide();
    EXPECT_EQ(Bottom("B"), 0);
    main->OnBannerShow(78);
    RunFrames(16);
    EXPECT_NEAR(Bottom("B"), 75, 3);
}

TEST_F(LayerStack, TheMainObjectStartsAndStopsTheFramework) {
    host->device.platform = PlatformKind::Android;
    host->Answer("isHost", true);
    GameData::Instance().SetBool("sound_mute", true);
    Begin([](GameMainBase& manager) {
        manager.m_BGM = ResourceManager::LoadAudioClip("dialog_show");
        manager.m_TestBannerLayout = manager.m_EntranceLayer->m_BannerLayoutEnable = true;
    });
    EXPECT_EQ(GameMainBase::Instance(), main.Get());
    EXPECT_EQ(Bottom("A"), 312);
    EXPECT_TRUE(IsShown("banner_ad_for_test"));
    EXPECT_THAT(host->RequestsFor("hideSplashScreen"), IsEmpty());
    Click("A/ok");
    Settle();
    EXPECT_THAT(host->RequestsFor("hideSplashScreen"), SizeIs(1));
    // The muted sounds leave out the click, but the background music still plays.
    EXPECT_THAT(TakeSounds(), ElementsAre("dialog_show"));

    EventDispatcher<>::Add("app_pause", nullptr, [this] { journal.push_back("app_pause"); });
    EventDispatcher<float>::Add("app_resume", nullptr, [this](float s) { journal.push_back(fmt::format("{} s", s)); });
    App().SetFocus(false);
    EXPECT_TRUE(Layer("A").IsAppPausing());
    // The layers hear of the pause before the listeners of the event do. Settle then lets 2 s
    // pass, which is the time that resuming reports.
    EXPECT_THAT(Settle(), ElementsAre("A.Pause", "B.Pause", "C.Pause", "app_pause"));
    App().SetFocus(true);
    EXPECT_THAT(Settle(), ElementsAre("A.Resume 2", "B.Resume 2", "C.Resume 2", "2 s"));

    EventDispatcher<>::AddOnClear(nullptr, [this] { journal.push_back("cleared"); });
    Destroy(main->Object());
    EXPECT_THAT(Settle(), ElementsAre("cleared"));
    EXPECT_THROW(LayerManager::Instance(), std::logic_error);
    EXPECT_NE(AudioManager::Instance().PlaySound("btnClick"), nullptr);
}

TEST_F(LayerStack, TheTasksOfLaterScenesRunUntilTheApplicationEnds) {
    const auto taskRuns = [this] {
        // Posted after the main object is gone, so it tells whether the scheduler outlives it. It
        // should, except when the application is quitting.
        AsyncTaskScheduler::PostDelayed([this] { journal.push_back("task"); }, 0.1f);
        return Settle() == Journal{"task"};
    };
    for (const bool quitting : {false, true}) {
        Begin();
        journal.clear();
        if (quitting) Quit();
        Destroy(main->Object());
        RunFrames();
        EXPECT_EQ(taskRuns(), !quitting);
    }
}

}  // namespace
}  // namespace volleyn
