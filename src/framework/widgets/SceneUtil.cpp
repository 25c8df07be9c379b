/*
 * Finds scene objects by name or tag and changes their images, texts, buttons, rectangles and
 * children. Arguments of type Target take an object or one of its components, so a text or an
 * image can be passed directly. The name lookups build on FindChild, and both SetText overloads
 * end in the one that also resizes the rectangle. Some setters use Require and fail on a missing
 * component, while others use Get and quietly do nothing. Apart from the objects themselves, no
 * state is kept here.
 */
#include "framework/widgets/SceneUtil.h"

#include <cmath>

#include "core/util/StringUtils.h"
#include "framework/widgets/SpriteGroup.h"
#include "framework/widgets/TagData.h"
#include "framework/widgets/TextHolder.h"
#include "framework/widgets/TextSizeAdapter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace volleyn::SceneUtil {
namespace {

constexpr std::string_view kCloneMarker = "(Clone)";

template <class Test>
void DestroyChildrenIf(GameObject& parent, Test test) {
    // The loop walks a copy, because destroying a child changes the parent's own list. The
    // references also show when a child has already gone, for instance because destroying an
    // earlier sibling took it along, and such a child is skipped.
    const std::vector<Ref<GameObject>> lastFirst(parent.Children().rbegin(), parent.Children().rend());
    for (const Ref<GameObject>& child : lastFirst) {
        if (child && test(*child)) DestroyImmediate(child);
    }
}

}  // namespace

GameObject* FindChild(GameObject& root, std::string_view name) {
    // The root is tested first, so it wins over a descendant of the same name.
    return root.name == name ? &root : root.FindDescendant(name);
}

GameObject* FindChildTransform(Target root, std::string_view name) {
    return name.empty() ? &*root : FindChild(*root, name);
}

RectTransform* FindChildRectTransform(Target root, std::string_view name) {
    GameObject* child = FindChildTransform(root, name);
    return child && child->HasRect() ? &child->Rect() : nullptr;
}

std::vector<GameObject*> FindGameObjectsWithTag(GameObject* root, std::string_view tag) {
    if (!root) return GameObject::FindWithTag(tag);
    std::vector<GameObject*> found;
    root->ForEachInTree([&](GameObject& object) {
        if (object.tag == tag) found.push_back(&object);
    });
    return found;
}

Canvas* FindRootCanvas(Target target) {
    // The search starts at the parent, so a canvas on the object itself is not the answer. An
    // object at the top of the scene gives null.
    return target->Parent() ? target->Parent()->GetInParents<Canvas>() : nullptr;
}

Vec2 ScreenToLocal(Target target, Vec2 screenPoint) {
    return Canvas::ScreenToLocal(*target, screenPoint);
}

float CaculateCanvasScaleFactor(Vec2 designSize, Vec2 screenSize, float matchWidthOrHeight) {
    const Vec2 ratio = screenSize / designSize;
    // Blending the logarithms makes opposite ratios cancel out. With a match of 0.5, ratios of 2
    // and 0.5 have the logarithms 1 and -1, which blend to 0 and give a scale of 1, where a plain
    // average would give 1.25. Both sizes must be above zero.
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight));
}

void SetImage(Target target, Asset<Sprite> sprite) {
    target->Require<Image>().overrideSprite = std::move(sprite);
}

void SetImageMaterial(Target target, Asset<Material> material) {
    target->Require<Image>().material = std::move(material);
}

void SetRawImage(Target target, Asset<Texture> texture) {
    target->Require<RawImage>().texture = std::move(texture);
}

void SetRawImageMaterial(Target target, Asset<Material> material) {
    target->Require<RawImage>().material = std::move(material);
}

void SetText(Target target, std::string_view text) {
    target->Require<Text>().SetText(text);
    // The adapter measures the text, so it has to run after the new text is in place.
    if (auto* adapter = target->Get<TextSizeAdapter>()) adapter->UpdateTextSize();
}

void SetText(Target target, std::string_view argName, std::string_view arg) {
    // The doubled braces are fmt's escapes: for argName "n" the pattern searched for is "${n}".
    // The replaced text is stored, so the placeholder is used up, and a new value needs the text
    // with its placeholder set again first.
    SetText(target, StringUtils::Replace(target->Require<Text>().GetText(), fmt::format("${{{}}}", argName), arg));
}

void SetColor(Target target, Color color) {
    target->Require<Text>().color = color;
}

void SetTagData(Target target, int data) {
    target->Require<TagData>().data = data;
}

int GetTagData(Target target) {
    return target->Require<TagData>().data;
}

void SetTagObject(Target target, std::any object) {
    target->Require<TagData>().obj = std::move(object);
}

const std::any& GetTagObject(Target target) {
    return target->Require<TagData>().obj;
}

void SetChildText(Target root, std::string_view childName, std::string_view text) {
    // Goes through SetText, so a child with a TextSizeAdapter is resized too.
    if (const Text* child = FindChildComponent<Text>(root, childName)) SetText(*child, text);
}

void SetTitle(Target target, std::string_view text) {
    if (const auto* holder = target->Get<TextHolder>()) holder->SetText(text);
}

void SetButtonEnabled(GameObject* object, bool enabled) {
    Button* button = object ? object->Get<Button>() : nullptr;
    // The exchange stores the new value and hands back the old one. When they agree, the sprites
    // are left alone, so a state that was set directly on the SpriteGroup survives a repeated
    // call.
    if (!button || std::exchange(button->interactable, enabled) == enabled) return;
    if (auto* sprites = object->Get<SpriteGroup>()) sprites->SetStateEnabled(enabled);
}

void SwitchSpriteState(Target target) {
    // Swaps 0 and 1. A state of 2 would become -1, which has no sprite.
    if (auto* sprites = target->Get<SpriteGroup>()) sprites->SetState(1 - sprites->State());
}

void SetUIPosition(Target target, Vec2 anchoredPosition) {
    target->Rect().SetAnchoredPosition(anchoredPosition);
}

void ApplyTextWidth(Text& text, RectTransform* rect) {
    if (!rect) rect = &text.Object().Rect();
    // Only the width changes; the height is written back as it was.
    rect->SetSizeDelta({text.PreferredWidth(), rect->SizeDelta().y});
}

void ApplyTextHeight(Text& text, RectTransform* rect) {
    if (!rect) rect = &text.Object().Rect();
    rect->SetSizeDelta({rect->SizeDelta().x, text.PreferredHeight()});
}

void ResetTransformOnAttachToCanvas(Target target, bool fillParent) {
    target->SetLocalPosition({});
    target->SetLocalScale(1);
    if (fillParent) target->Rect().SetSizeDelta({}).SetAnchoredPosition({});
}

void SetLayerInViewTree(Target root, int layer) {
    root->ForEachInTree([&](GameObject& object) { object.layer = layer; });
}

void RemovePostfixCloneOfName(Target target) {
    std::string& name = target->name;
    // Takes off one marker per call: "Box(Clone)(Clone)" becomes "Box(Clone)".
    if (name.ends_with(kCloneMarker)) name.resize(name.size() - kCloneMarker.size());
}

void DestroyChildren(Target target) {
    DestroyChildrenIf(*target, [](const GameObject&) { return true; });
}

void DestroyChildrenByTag(Target target, std::string_view tag) {
    // Only direct children are compared. A deeper object with the tag stays unless the child above
    // it is destroyed.
    DestroyChildrenIf(*target, [&](const GameObject& child) { return child.tag == tag; });
}

}  // namespace volleyn::SceneUtil
