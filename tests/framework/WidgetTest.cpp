/*
 * Puts single widgets on a test canvas, drives them through their fields, helper functions, taps
 * or animator events, and checks what the neighbouring components then show. The tests share no
 * state beyond the canvas of their fixture, which is CanvasTest itself.
 */
#include "framework/widgets/AnimatorEventHolder.h"
#include "framework/widgets/HideOnAnimatorEnd.h"
#include "framework/widgets/MaskProgressBar.h"
#include "framework/widgets/PointerClickButton.h"
#include "framework/widgets/SceneUtil.h"
#include "framework/widgets/SpriteGroup.h"
#include "framework/widgets/TextSizeAdapter.h"
#include "framework/widgets/UIDepth.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/ui/Image.h"
#include "support/CanvasTest.h"

namespace volleyn {
namespace {

using testing::ElementsAre;
using Widgets = CanvasTest;

TEST_F(Widgets, DepthFollowsTheLayersOrderWhetherOrNotItHasStarted) {
    auto& badge = Put<UIDepth>(*canvas, "badge", {}, {});
    badge.isUI = true;
    badge.order = 3;
    auto& sparks = Put<UIDepth>(*canvas, "effect", {}, {}).Object().AddChild("sparks").Add<MeshRenderer>();
    sparks.sortingOrder = 2;
    // The renderer's own 2 and the badge's 3 are offsets to the layer's order. Going from 100 to
    // 200 must give 202 and not 302, so an offset may not be taken from an order that has already
    // been raised.
    for (const int order : {100, 200, 0}) {
        UIDepth::ApplySortingOrderInViewTree(*canvas, order);
        RunFrames();
        EXPECT_EQ(sparks.sortingOrder, order + 2);
        EXPECT_EQ(badge.Object().Require<Canvas>().sortingOrder, order + 3);
    }
}

TEST_F(Widgets, ATextsRectangleGrowsWithItInWholeCells) {
    // A started cell counts in full: 37 needs three cells of 16, while 32 fills two exactly and
    // gets no spare one.
    EXPECT_EQ(TextSizeAdapter::fitToCell(37, 16), 48);
    EXPECT_EQ(TextSizeAdapter::fitToCell(32, 16), 32);

    auto& text = Put<Text>(*canvas, "text", {}, {10, 10});
    text.Object().Add<TextSizeAdapter>().m_CellWidth = 16;
    SceneUtil::SetChildText(*canvas, "text", "${count}");
    const Vec2 oneWord = text.Object().Rect().Size();
    SceneUtil::SetText(text, "count", "You have 5 boxes");
    const Vec2 size = text.Object().Rect().Size();
    EXPECT_EQ(text.GetText(), "You have 5 boxes");
    EXPECT_EQ(std::fmod(size.x, 16), 0);
    // Allows a width from the preferred one up to 16 more, which is at most one cell of rounding.
    EXPECT_NEAR(size.x, text.PreferredWidth() + 8, 8);
    EXPECT_EQ(size.y, oneWord.y);
}

TEST_F(Widgets, ADisabledButtonShowsItsSecondSprite) {
    auto& image = Put<Image>(*canvas, "button", {}, {100, 100});
    image.Object().Add<Button>();
    auto& group = image.Object().Add<SpriteGroup>();
    group.m_Sprites = {Resources::Load<Sprite>("UIRes/GeneralDialog/card"), Resources::Load<Sprite>("UIRes/default")};
    SceneUtil::SetButtonEnabled(&image.Object(), false);
    EXPECT_EQ(image.sprite, group.m_Sprites[1]);
    SceneUtil::SwitchSpriteState(image);
    // The first disabling showed sprite 1. A call that set sprite 1 whenever it disables would
    // fail here, since the switch and this repeated call must together end at sprite 0.
    SceneUtil::SetButtonEnabled(&image.Object(), false);
    EXPECT_EQ(image.sprite, group.m_Sprites[0]);
    // An index past either end of the list clears the sprite and must not read outside the list.
    for (const int state : {5, -1}) {
        group.SetState(state);
        EXPECT_EQ(image.sprite, nullptr);
    }
}

TEST_F(Widgets, APointerClickButtonTellsWhereEvenWhenDisabled) {
    auto& button = Put<Image>(*canvas, "button", {}, {100, 100}).Object().Add<PointerClickButton>();
    std::vector<Vec2> clicks;
    button.onPointerClick.AddListener([&](const PointerEvent& event) { clicks.push_back(event.position); });
    // Neither tap may reach the ordinary click event, not even the one made while the button is
    // interactable.
    button.onClick.AddListener([] { ADD_FAILURE(); });
    Tap(At(20, 20));
    button.interactable = false;
    Tap(At(-20, 0));
    EXPECT_THAT(clicks, ElementsAre(At(20, 20), At(-20, 0)));
}

TEST_F(Widgets, AnAnimatorsEventsReachTheCallbackAndHideTheObject) {
    auto& holder = Put<AnimatorEventHolder>(*canvas, "star", {}, {});
    holder.m_Callback = canvas;
    holder.m_OnAnimatorEnd = "StarDone";
    Ref<GameObject> sender;
    canvas->Require<Canvas>().OnMessage("StarDone", [&](const Payload& it) { sender = std::get<Ref<GameObject>>(it); });
    holder.Object().Add<HideOnAnimatorEnd>();
    auto& animator = holder.Object().Add<Animator>();
    // The last event lies at 1 s, exactly the length of the state, so the object is hidden only if
    // an event on the very end still fires.
    animator.AddState("Fly",
                      {.duration = 1, .events = {{0.1f, "OnAnimatorStart"}, {0.5f, "OnAnimatorEnd"}, {1, "HideSelf"}}});
    animator.Play("Fly");
    RunSeconds(2);
    EXPECT_EQ(sender.Get(), &holder.Object());
    EXPECT_FALSE(holder.Object().IsActive());
}

TEST_F(Widgets, AProgressBarSizesItsMaskAndKeepsItsThumbAtTheEnd) {
    auto& bar = Put<MaskProgressBar>(*canvas, "bar", {}, {200, 30});
    bar.m_Bar = bar.Object();
    bar.m_Mask = bar.Object().AddChild("mask");
    bar.m_Thumb = Put<Image>(bar.Object(), "thumb", {-100, 0}, {}).Object();
    // Values are expected to run from 0 to 100 over a width of 200, so 25 gives a mask of 50 and a
    // thumb at 50 - 100 = -50. The mask follows the exact value and Progress() the rounded one:
    // 2.5 gives 5 and 2. Values outside the range are clamped, and an empty mask is inactive.
    for (const auto& [value, rounded, length] :
         {std::tuple{25.0f, 25, 50}, {150, 100, 200}, {2.5f, 2, 5}, {-3, 0, 0}}) {
        bar.SetProgress(value);
        RunFrames();
        EXPECT_EQ(bar.Progress(), rounded);
        EXPECT_EQ(bar.m_Mask->Rect().Size(), Vec2(length, 30));
        EXPECT_EQ(bar.m_Mask->IsActive(), length > 0);
        EXPECT_EQ(bar.m_Thumb->LocalPosition().x, length - 100);
    }
    // A range without extent must give an empty bar, although 100 would otherwise be the full
    // value.
    bar.m_MinValue = bar.m_MaxValue;
    bar.SetProgress(100);
    EXPECT_EQ(bar.m_Mask->Rect().Size().x, 0);
}

}  // namespace
}  // namespace volleyn
