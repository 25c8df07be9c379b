/*
 * Makes the shell of a pop-up: a veil on the panel, a fitted node within it, and in that the card
 * with its frame and ribbon. The card's Animator scales the card but fades the whole panel, veil
 * included. Its states only pose, and do not switch the panel on or off.
 */
#include "platform/math/Ease.h"
#include "platform/scene/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/ui/Kit.h"
#include "screens/app/UIAdapt.h"

namespace volleyn::Kit {
namespace {

constexpr float kOpenTime = 0.3f;
constexpr float kCloseTime = 0.25f;
constexpr float kSmallestScale = 0.7f;

/// The card's picture holds its shadow too.
constexpr Vec2 kShadowMargin{24};
constexpr float kCardCorner = 120;

void AnimateCard(GameObject& card, CanvasGroup& group) {
    const auto pose = [&card, &group](float growth, float alpha) {
        card.SetLocalScale(mix(kSmallestScale, 1.0f, growth));
        group.alpha = alpha;
    };
    // OutBack overshoots, so the card grows a little past full size before it settles.
    const auto open = [pose](float time) { pose(Ease::OutBack(time / kOpenTime), Ease::Out(time / kOpenTime)); };
    const auto close = [pose](float time) { pose(1 - Ease::In(time / kCloseTime), 1 - time / kCloseTime); };
    card.Add<Animator>()
        .AddState("PanelOpen", {.duration = kOpenTime, .pose = open})
        .AddState("PanelClose", {.duration = kCloseTime, .pose = close});
}

}  // namespace

Image& Frame(GameObject& card) {
    // The negative margin lets the picture reach past the card, so that its shadow falls outside.
    Image& frame = Picture(Sheet(card, "frame").Rect().Stretch(-kShadowMargin).Object(), "Card");
    frame.border = Image::Border::All(kCardCorner);
    return frame;
}

GameObject& Popup(GameObject& panel, Caption title, Vec2 cardSize, Tone ribbon) {
    panel.tag = kPopupTag;
    // Switched off first, so that nothing added below comes alive half built.
    panel.SetActive(false);
    panel.Rect().Stretch();
    // Not made with Picture, which would let the pointer through to the game.
    panel.Add<Image>().color = Palette::kVeil;

    // Keeps UIAdapt off the card, whose scale the Animator writes.
    GameObject& fitted = Node(panel, "fitted");
    fitted.Add<UIAdapt>();
    GameObject& card = Node(fitted, "card", {{}, cardSize});
    AnimateCard(card, panel.Add<CanvasGroup>());

    Frame(card);
    Image& band = Icon(card, "ribbon", "Ribbon", {{0, -4}, {740, 176}, kTop}, ribbon.face);
    Headline(band.Object(), "titleText", std::move(title), {{0, 24}, {510, 100}}, 68, ribbon.edge);
    return card;
}

Button& CloseButton(GameObject& card) {
    return RoundButton(card, "closeBtn", "Icon/Close", Square({-16, -22}, 108, kTopRight), Palette::kRed);
}

}  // namespace volleyn::Kit
