/*
 * Checks the life of objects and components: the order of hooks, delayed destruction, stale
 * handles, routines, timers, scene loads, messages, poses and animation. Witness writes its hooks
 * into the fixture's journal, which Take reads and empties between steps, while Actor is a bare
 * owner for routines, timers and message handlers. Tests step whole frames of 1/60 s, so waits and
 * counts can be compared exactly.
 */
#include "platform/scene/Animator.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes down every hook that it hears.
struct Witness : Component {
    // The journal is kept by reference and must outlive the component.
    explicit Witness(Journal& journal) : journal(journal) {}

    void Note(std::string_view what) { journal.push_back(fmt::format("{}.{}", Object().name, what)); }
    // Adds the field to the note, which shows whether it was already set when Awake ran.
    void Awake() override { Note("Awake" + field); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    Journal& journal;
    std::string field;
};

struct Actor : Component {};

class Scene : public AppTest {
protected:
    // The scenes have to be in the options before SetUp. The second one creates an object, so a
    // test can tell that it was really built.
    Scene() {
        options.scenes = {{"First", [] {}}, {"Second", [] { GameObject::Create("newcomer"); }}};
    }

    Journal Take() { return std::exchange(journal, {}); }
    static Actor& NewActor() { return GameObject::Create("actor").Add<Actor>(); }

    // Counts once as soon as it is started and then once a frame, so after n frames the count is n
    // + 1. The counter must outlive the routine.
    Routine Count(int* ticks) {
        for (;; co_await NextFrame{}) ++*ticks;
    }

    Journal journal;
};

TEST_F(Scene, HooksComeInOrderAndOnlyAfterTheBuilderHasSetTheFields) {
    GameObject& a = GameObject::Create("a", [this](GameObject& object) {
        auto& witness = object.Add<Witness>(journal);
        object.AddChild("b").Add<Witness>(journal);
        GameObject& hidden = object.AddChild("c");
        hidden.Add<Witness>(journal);
        hidden.SetActive(false);
        // Set as the builder's last act, after the children were added, and still seen by Awake:
        // the hooks wait until the builder returns.
        witness.field = "!";
    });
    EXPECT_THAT(Take(), ElementsAre("a.Awake!", "a.OnEnable", "b.Awake", "b.OnEnable"));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));

    a.SetActive(false);
    RunFrames();
    a.SetActive(true);
    // No update came while it was off. Going on again repeats OnEnable but not Start, as the next
    // frame's notes confirm.
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "b.OnDisable", "a.OnEnable", "b.OnEnable"));

    Destroy(a);
    EXPECT_THAT(Take(), IsEmpty());
    RunFrames();
    // Destroy waits for the end of the frame, so both objects get one more update. The hidden
    // child was never awake and leaves no note, even here.
    EXPECT_THAT(Take(),
                ElementsAre("a.Update", "b.Update", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"));
}

TEST_F(Scene, ATemplateSleepsAndItsCopiesWake) {
    GameObject& source = GameObject::CreateTemplate("t", [this](GameObject& object) { object.Add<Witness>(journal); });
    source.SetLocalScale(2);
    RunFrames();
    EXPECT_THAT(Take(), IsEmpty());

    GameObject& copy = Instantiate(source);
    // The copy wakes within the call, before a frame has run, while the template stayed silent
    // through a whole one.
    EXPECT_THAT(Take(), ElementsAre("t(Clone).Awake", "t(Clone).OnEnable"));
    EXPECT_EQ(copy.LocalScale(), Vec3(2));
    EXPECT_TRUE(source.IsTemplate() && !copy.IsTemplate());
    DestroyImmediate(copy);
}

TEST_F(Scene, AHandleGoesStaleAndStaysSoWhenItsSlotIsReused) {
    const Ref<Actor> actor = NewActor();
    const Ref<GameObject> object = actor->Object();
    Destroy(object, 0.5f);
    // Half a second is 30 frames: both handles still hold after 29 and are gone after the next.
    RunFrames(29);
    EXPECT_TRUE(actor && object);
    RunFrames();
    // New actors are likely to take the freed slots; the old handles must not come to point at
    // them.
    for (int i = 0; i < 10; ++i) NewActor();
    EXPECT_FALSE(actor || object);
    EXPECT_THROW(object->SetActive(true), std::logic_error);
}

TEST_F(Scene, ARoutineRunsAtOnceAndWaitsWholeFrames) {
    std::vector<std::int64_t> frames;
    // The lambda captures nothing and takes what it needs as parameters, because a coroutine keeps
    // copies of its parameters but not of its lambda's captures.
    const auto sequence = [](std::vector<std::int64_t>* seen, std::int64_t start) -> Routine {
        const auto note = [=] { seen->push_back(Time().Frame() - start); };
        note();
        co_await Seconds{0.1f};
        note();
        co_await Over(2 * kFrameTime, [&](float) { note(); });
    };
    const RoutineHandle handle = NewActor().StartRoutine(sequence(&frames, Time().Frame()));
    RunFrames(7);
    EXPECT_TRUE(handle);
    RunFrames(5);
    EXPECT_FALSE(handle);
    // 0.1 s is 6 frames. Over calls back at once, again in frame 6, and then in the two frames
    // that it lasts.
    EXPECT_THAT(frames, ElementsAre(0, 6, 6, 7, 8));
}

TEST_F(Scene, SwitchingOffEndsRoutinesButNotTimers) {
    int ticks = 0, fired = 0;
    Actor& actor = NewActor();
    actor.StartRoutine(Count(&ticks));
    actor.SetRepeatingTimer("beat", 1, 2, [&] { ++fired; });
    // Adds 100, so that a cancelled timer that fired anyway would stand out from the beats.
    actor.SetTimer("cancelled", 1, [&] { fired += 100; });
    actor.CancelTimer("cancelled");
    actor.Object().SetActive(false);
    RunSeconds(3);
    actor.Object().SetActive(true);
    DestroyImmediate(actor.Object());
    RunSeconds(3);
    EXPECT_EQ(ticks, 1);
    // Two beats fall in the first three seconds, though the object is off. Destroying it ends
    // them, so the next three seconds add none.
    EXPECT_EQ(fired, 2);
}

TEST_F(Scene, ARoutineMayDestroyItsOwnerOrLoadAScene) {
    const auto leave = [](Actor* owner, void (*how)(GameObject&), Journal* notes) -> Routine {
        co_await NextFrame{};
        how(owner->Object());
        // The owner must stay readable until the routine yields, even after DestroyImmediate. The
        // routine is not resumed after that, so "ghost" is not written.
        notes->push_back(owner->Object().name);
        co_await NextFrame{};
        notes->push_back("ghost");
    };
    // The plus signs turn the lambdas into plain function pointers, which gives the list a single
    // type.
    for (auto* how : {+[](GameObject& o) { Destroy(o); }, +[](GameObject& o) { DestroyImmediate(o); },
                      +[](GameObject&) { LoadScene("Second"); }}) {
        const Ref<Actor> actor = NewActor();
        actor->StartRoutine(leave(actor.Get(), how, &journal));
        RunFrames(3);
        EXPECT_FALSE(actor);
        EXPECT_THAT(Take(), ElementsAre("actor"));
    }
    EXPECT_NE(GameObject::Find("/newcomer"), nullptr);
}

TEST_F(Scene, AKeptObjectGoesOnThroughALoad) {
    int ticks = 0;
    Actor& actor = NewActor();
    actor.Object().KeepAcrossLoads();
    actor.StartRoutine(Count(&ticks));
    Open("Second");
    RunFrames(2);
    // One at the start, one in the frame that opening the scene takes, and two more.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(ActiveSceneName(), "Second");
    EXPECT_THROW(LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(Scene, AnExceptionEndsThatCallAlone) {
    const auto fail = []() -> Routine {
        co_await Until([]() -> bool { throw std::runtime_error("mishap"); });
        ADD_FAILURE() << "went on after the exception";
    };
    int ticks = 0;
    Actor& actor = NewActor();
    actor.StartRoutine(Count(&ticks));
    actor.StartRoutine(fail());
    RunFrames(2);
    // The other routine on the same actor goes on: one at the start and two frames.
    EXPECT_EQ(ticks, 3);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Actor on /actor: mishap")));
}

TEST_F(Scene, TheHostsMessagesReachTheirHandlersNextFrame) {
    NewActor().OnMessage("Hello", [this](const Payload& text) { journal.push_back(std::get<std::string>(text)); });
    host->Post("actor", "Hello", "world");
    // A message to an object that does not exist is dropped without harm to the one before it.
    host->Post("nobody", "Hello", "lost");
    EXPECT_THAT(journal, IsEmpty());
    RunFrames();
    EXPECT_THAT(journal, ElementsAre("world"));
}

TEST_F(Scene, WorldPosesFollowTheParentAndSurviveAMove) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = parent.AddChild("child");
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale(2);
    // The turn takes the child's z = 1 to x and the scale doubles it. Its position was read before
    // the parent changed, so an outdated result would show here.
    EXPECT_LT(glm::distance(child.Position(), Vec3(2, 0, 0)), 1e-5f);
    child.SetParent(nullptr, GameObject::Keep::World);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 1e-5f);

    // Looking straight up or down at 90 degrees is where yaw and roll run together; the other
    // cases make sure that angles come back between 0 and 360.
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(90, 40, 0), Vec3(300, 0, 359)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f);
    }
}

TEST_F(Scene, ARectangleKeepsToItsAnchorsWhenItsParentGrows) {
    GameObject& panel = GameObject::Create("panel");
    GameObject& sheet = panel.AddChild("sheet");
    GameObject& corner = sheet.AddChild("corner");
    sheet.Rect().Stretch({10, 10});
    corner.Rect().SetAnchor({1, 1}).SetAnchoredPosition({-5, -5});

    panel.Rect().SetSizeDelta({400, 200});
    EXPECT_EQ(sheet.Rect().Size(), Vec2(380, 180));
    // The sheet's top right corner is at (190, 90), half of 380 by 180, and the offset takes 5
    // from both. No frame runs before these checks.
    EXPECT_EQ(corner.Position(), Vec3(185, 85, 0));
    corner.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(corner.Rect().AnchoredPosition(), Vec2(-190, -90));
}

TEST_F(Scene, AnAnimatorEndsOnItsLastPoseAndSendsItsEvents) {
    float time = -1;
    GameObject& object = NewActor().Object();
    object.Require<Actor>().OnMessage("Done", [this](const Payload&) { journal.push_back("done"); });
    auto& animator = object.Add<Animator>();
    // 0.26 s is about 15.6 frames, so no frame ends on it. The last pose must be cut to exactly
    // 0.26, and the event at that very moment must still be sent once.
    animator.AddState("Open", {.duration = 0.26f, .pose = [&](float t) { time = t; }, .events = {{0.26f, "Done"}}});
    animator.Play("Open");
    EXPECT_EQ(time, 0);
    RunSeconds(1);
    EXPECT_EQ(time, 0.26f);
    EXPECT_THAT(journal, ElementsAre("done"));
}

}  // namespace
}  // namespace volleyn
