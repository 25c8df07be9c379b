/*
 * Puts copies of dialog templates on the layer stack, answers their buttons, and darkens the area
 * around a highlighted rectangle. A click goes to the listener if one is set and otherwise pops
 * the stack. For a mask, the rectangle is first carried into the parent's space, and then a child
 * image is stretched over one side of it.
 */
#include "framework/layers/Dialog.h"

#include <glm/common.hpp>

#include "core/util/ColorUtil.h"
#include "framework/layers/LayerManager.h"
#include "framework/widgets/SceneUtil.h"
#include "platform/base/TypeName.h"
#include "platform/ui/Image.h"

namespace volleyn {
namespace {

/// The rectangle in another object's space, grown by the margin and rounded to whole units.
Rect HoleFor(const RectTransform& rect, Vec2 margin, const GameObject& space) {
    // Goes through world space, so the rectangle and the target may have different parents and
    // scales. The margin is applied afterwards and so counts in the target's units.
    const auto carried = [&](Vec2 corner) {
        return Vec2(space.InverseTransformPoint(rect.Object().TransformPoint({corner, 0})));
    };
    return {glm::roundEven(carried(rect.Bounds().min) - margin), glm::roundEven(carried(rect.Bounds().max) + margin)};
}

// The edges at the hole are anchored to the parent's pivot and the others to its edges, so the masks stretch with it.
void CoverSide(RectTransform& mask, MaskType side, const Rect& hole, Vec2 pivot) {
    // Top and Bottom span the whole width, Left and Right only the hole's height, so the four
    // translucent masks do not overlap and darken twice. For a hole from (-50, -20) to (50, 20),
    // Top begins 20 above the pivot, Bottom ends 20 below it, Left ends at -50 and Right begins at
    // 50.
    switch (side) {
        case MaskType::Top:
            mask.SetAnchors({0, pivot.y}, {1, 1}).SetPivot({0, 1}).SetOffsets({0, hole.max.y}, {0, 0});
            break;
        case MaskType::Bottom:
            mask.SetAnchors({0, 0}, {1, pivot.y}).SetPivot({0, 0}).SetOffsets({0, 0}, {0, hole.min.y});
            break;
        case MaskType::Left:
            mask.SetAnchors({0, pivot.y}, pivot).SetPivot({0, 0}).SetOffsets({0, hole.min.y}, {hole.min.x, hole.max.y});
            break;
        case MaskType::Right:
            mask.SetAnchors(pivot, {1, pivot.y}).SetPivot({0, 0}).SetOffsets({hole.max.x, hole.min.y}, {0, hole.max.y});
            break;
    }
}

}  // namespace

void Dialog::Awake() {
    // The base goes first, because it clears canEscape and would undo the choice made below.
    LayerMain::Awake();
    m_DestroyOnClose = true;
    canEscape = !m_BanEscape;
}

GameObject* Dialog::AddToStack(const GameObject& prefab, bool animate) {
    const Ref<LayerMain> layer = LayerManager::Instance().AddLayer(prefab, animate);
    return layer ? &layer->Object() : nullptr;
}

void Dialog::ThrowNoComponent(const std::type_info& type, const GameObject& prefab) {
    throw std::invalid_argument(fmt::format("No Component {} found in {}", TypeName(type), prefab.name));
}

void Dialog::OnClick(GameObject& button) {
    // Calls a copy, so that the function lives on if it replaces the listener or destroys the
    // dialog while it runs.
    listener ? OnDialogClick(listener)(*this, button) : Dismiss();
}

void Dialog::Dismiss(bool animateEnable) {
    if (layerManager->CanClick(*this)) layerManager->PopLayer(animateEnable);
}

RectTransform& Dialog::AddMask(const RectTransform& refRt, Vec2 margin, MaskType maskType, std::string_view color) {
    const Color shade = color.empty() ? DEFAULT_MASK_COLOR : ColorUtil::HexToColor(color);
    RectTransform* named = SceneUtil::FindChildRectTransform(*this, "mask");
    const RectTransform& parent = named ? *named : Object().Rect();

    GameObject& mask = parent.Object().AddChild("submask");
    // The hole is measured in the parent's space, because the anchors and offsets of the submask
    // are relative to that parent.
    CoverSide(mask.Rect(), maskType, HoleFor(refRt, margin, parent.Object()), parent.Pivot());
    mask.Add<Image>().color = shade;
    return mask.Rect();
}

void Dialog::AddMaskAround(const RectTransform& refRt, Vec2 margin, std::string_view color) {
    for (const MaskType side : {MaskType::Top, MaskType::Left, MaskType::Right, MaskType::Bottom}) {
        AddMask(refRt, margin, side, color);
    }
}

}  // namespace volleyn
