/*
 * Feeds presses, moves, releases and wheel turns to small canvases and to a collider in the world,
 * and checks who answers and in what order. Button clicks gather in one list in the fixture, while
 * Listener logs the raw hooks of a world object. Scrolling builds on the same fixture with a view
 * that competes with its buttons for a press. Events pushed straight into the input take effect
 * when a frame runs.
 */
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interface.h"
#include "platform/ui/ScrollRect.h"
#include "support/CanvasTest.h"

namespace volleyn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Entries are counted apart from the ordered log, so hovering does not disturb the expected
// sequence. The two points hold where the drag began and where it was last told to be.
struct Listener : Component, PressHandler, ClickHandler, DragHandler, EnterHandler {
    void OnPointerEnter(const PointerEvent&) override { ++entries; }
    void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
    void OnBeginDrag(const PointerEvent& event) override {
        heard.push_back("begin");
        from = event.worldPosition;
    }
    void OnDrag(const PointerEvent& event) override {
        heard.push_back("drag");
        to = event.worldPosition;
    }
    void OnEndDrag(const PointerEvent&) override { heard.push_back("end"); }

    std::vector<std::string> heard;
    int entries = 0;
    Vec3 from{};
    Vec3 to{};
};

class Pointer : public CanvasTest {
protected:
    Button& PutButton(GameObject& parent, const std::string& name, Vec2 position = {}) {
        Button& button = Put<Image>(parent, name, position, {200, 100}).Object().Add<Button>();
        // The name is captured by copy because the listener outlives this call.
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    static std::string HitAt(float x, float y) {
        const Graphic* hit = Interface::GraphicAt(At(x, y));
        return hit ? hit->Object().name : "";
    }

    std::vector<std::string> clicks;
};

TEST_F(Pointer, HitsTheTopmostOfOverlappingCanvases) {
    Canvas& other = GameObject::Create("Other").Add<Canvas>();
    PutButton(other.Object(), "other");
    GameObject& early = PutButton(*canvas, "early").Object();
    GameObject& late = PutButton(*canvas, "late").Object();
    EXPECT_EQ(HitAt(0, 0), "other");

    // At equal order the canvas made later was on top; -1 now puts it behind, and between siblings
    // the later one wins.
    other.sortingOrder = -1;
    EXPECT_EQ(HitAt(0, 0), "late");

    Canvas& nested = early.Add<Canvas>();
    nested.sortingOrder = -5;
    late.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitAt(0, 0), "early") << "an order counts only when it overrides";
    nested.overrideSorting = true;
    // With its order of -5 in force, the nested canvas drops below the other one at -1. Its button
    // is still there but covered, and the late button lets rays through.
    EXPECT_EQ(HitAt(0, 0), "other");

    late.Require<CanvasGroup>().blocksRaycasts = true;
    nested.sortingOrder = 5;
    Tap(At(0, 0));
    EXPECT_THAT(clicks, ElementsAre("early"));
}

TEST_F(Pointer, FollowsMasksTurnsAndScale) {
    GameObject& mask = Put<Mask>(*canvas, "mask", {}, {100, 400}).Object();
    GameObject& button = PutButton(mask, "button").Object();
    // The button reaches 100 to either side but the mask only 50, so 40 hits and 60 is cut off.
    EXPECT_EQ(HitAt(40, 0), "button");
    EXPECT_EQ(HitAt(60, 0), "");

    mask.Require<Mask>().SetEnabled(false);
    button.SetLocalEuler({0, 0, 45});
    // Both points lie about 85 from the centre. After the turn one is on the long axis, which
    // reaches 100, and the other on the short axis, which reaches 50.
    EXPECT_EQ(HitAt(60, 60), "button");
    EXPECT_EQ(HitAt(60, -60), "");

    button.SetLocalScale(0);
    EXPECT_EQ(HitAt(0, 0), "");
}

TEST_F(Pointer, AClickNeedsPressAndReleaseOnAnInteractableButton) {
    Button& button = PutButton(*canvas, "button");
    // The icon lies over the middle of the button, so the press lands on a child and has to find
    // its way up to the button.
    Put<Image>(button.Object(), "icon", {}, {50, 50});

    Press(At(0, 0));
    EXPECT_TRUE(button.IsPressed());
    Move(At(0, 300));
    Release();
    EXPECT_FALSE(button.IsPressed());
    // The press begins outside and the release falls on the button, which makes no click either.
    Drag(At(0, 300), At(0, 0));
    canvas->Add<CanvasGroup>().interactable = false;
    Tap(At(0, 0));
    EXPECT_THAT(clicks, IsEmpty());

    canvas->Require<CanvasGroup>().interactable = true;
    // The button reaches to x = 100, so a release at 80 is still on it and counts as a click.
    Drag(At(0, 0), At(80, 0));
    EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(Pointer, AListenerMayDestroyItsButtonOrThrow) {
    Button& button = PutButton(*canvas, "button");
    // The list is cleared and its button destroyed while the listeners are being called, yet the
    // next one must still run and its exception be collected as a fault. Clearing comes first
    // because the button is gone after the second call.
    button.onClick.AddListener([&] {
        button.onClick.RemoveAllListeners();
        DestroyImmediate(button.Object());
    });
    button.onClick.AddListener([] { throw std::runtime_error("oops"); });
    Click("button");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("oops")));
    EXPECT_FALSE(IsShown("button"));
}

TEST_F(Pointer, TheHarnessRefusesAClickThatAPlayerCouldNotMake) {
    GameObject& panel = canvas->AddChild("panel");
    Button& button = PutButton(panel.AddChild("frame"), "ok");
    const auto click = [&] { Click("panel/ok"); };

    button.interactable = false;
    EXPECT_THAT(click, ThrowsMessage<std::exception>(HasSubstr("not interactable")));
    button.interactable = true;
    Put<Image>(*canvas, "dim", {}, {1080, 1920});
    EXPECT_THAT(click, ThrowsMessage<std::exception>(HasSubstr("covered by /Canvas/dim")));
    // The dim image still covers the button here, but being hidden is what gets reported.
    panel.SetActive(false);
    EXPECT_THAT(click, ThrowsMessage<std::exception>(HasSubstr("hidden")));
}

TEST_F(Pointer, ADragOnAColliderStaysInItsPlaneEvenWithinOneFrame) {
    Camera& camera = GameObject::Create("Camera").Add<Camera>();
    camera.Object().SetPosition({0, 18, -10});
    camera.Object().LookAt({0, 0, 0});
    camera.pointerMask = MaskOf(0);
    GameObject& area = GameObject::Create("Area", [](GameObject& object) {
        object.Add<BoxCollider>().size = {4, 2, 4};
    });
    Listener& listener = area.Add<Listener>();
    RunFrames();

    // Both points have y = 1, the height of the box's top. The second lies outside the box, so the
    // drag must carry on in that plane where no collider is hit.
    const Vec3 from{1, 1, 1}, to{-4, 1, -5};
    TheInput().Push({PointerInput::Kind::Press, camera.WorldToScreen(from)});
    TheInput().Push({PointerInput::Kind::Move, Vec2(camera.WorldToScreen(from)) + 1.0f});
    TheInput().Push({PointerInput::Kind::Release, camera.WorldToScreen(to)});
    RunFrames();
    // There is one drag in the log and it holds the end point, so the release's position was told
    // as a drag before the button went up.
    EXPECT_THAT(listener.heard, ElementsAre("down", "begin", "drag", "up", "end"));
    EXPECT_EQ(listener.entries, 1);
    EXPECT_LT(glm::distance(listener.from, from), 0.02f);
    EXPECT_LT(glm::distance(listener.to, to), 0.02f);

    listener.heard.clear();
    Put<Image>(*canvas, "dim", {}, {1080, 1920});
    Tap(camera.WorldToScreen(from));
    EXPECT_THAT(listener.heard, IsEmpty());
}

class Scrolling : public Pointer {
protected:
    // The base has to run first, since the view is put on its canvas. Content 3000 high in a view
    // of 800, hung from its top edge, can scroll from 0 to 2200.
    void SetUp() override {
        Pointer::SetUp();
        view = Put<Image>(*canvas, "view", {}, {600, 800}).Object().Add<ScrollRect>();
        view->horizontal = false;
        view->content = view->Object().AddChild("content").Rect().SetAnchor({0.5f, 1}).SetPivot({0.5f, 1});
        view->content->SetSizeDelta({900, 3000});
    }

    float Offset() const { return view->Viewport().min.y; }

    Ref<ScrollRect> view;
};

TEST_F(Scrolling, ADragTakesThePressFromAButtonAndAFlingGoesOn) {
    // The content's centre is 1500 below its top, so 1100 above it is 400 down, the middle of the
    // view, where the press lands.
    Button& button = PutButton(view->content->Object(), "button", {0, 1100});
    const Vec2 start = view->Viewport().min;
    Press(At(0, 0));
    Move(At(40, 30));
    EXPECT_FALSE(button.IsPressed());
    Move(At(40, 60));
    // The full 60 since the press counts, including the part moved before the scroll took over;
    // the sideways 40 is dropped because horizontal is off.
    EXPECT_EQ(view->Viewport().min, start + Vec2(0, 60));

    Release();
    RunSeconds(4);
    const float rest = Offset();
    EXPECT_GT(rest, 300);
    RunFrames();
    // Exact equality: the fling has to come to a full stop, not creep on by ever smaller steps.
    EXPECT_EQ(Offset(), rest);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Scrolling, StaysInsideTheContentAndTellsOfEachChange) {
    RunFrames();
    std::vector<float> told;
    view->onValueChanged.AddListener([&](Vec2 position) { told.push_back(position.y); });

    Wheel(At(0, 0), {0, 1});
    EXPECT_EQ(Offset(), 0);
    Wheel(At(0, 0), {0, -100});
    EXPECT_EQ(Offset(), 2200);
    view->SetNormalizedPosition({0, 0.75f});
    RunFrames(3);
    EXPECT_EQ(Offset(), 550);
    view->content->SetSizeDelta({900, 500});
    RunFrames();
    EXPECT_EQ(Offset(), 0);
    // Position 1 is the top and 0 the bottom, so 0.75 gives 2200 * 0.25 = 550. The wheel turn at
    // the top changed nothing and is not told; content shorter than the view goes back to 1.
    EXPECT_THAT(told, ElementsAre(0, 0.75f, 1));
}

}  // namespace
}  // namespace volleyn
