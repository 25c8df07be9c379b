/*
 * Turns objects into buttons whose clicks play a sound, run an animation if the tag has one, and
 * then call back. The attach functions by tag and by tree gather objects and pass each to
 * AttachNguiButton, which adds a listener that leads to Click. Attaching twice without
 * removeOldListeners leaves both listeners in place, so one click then runs both.
 */
#include "core/util/Defs.h"
#include "framework/animation/KeyFrameAnimation.h"
#include "framework/animation/UIAnimationManager.h"
#include "framework/resources/AudioManager.h"
#include "framework/widgets/SceneUtil.h"
#include "platform/ui/Button.h"

namespace volleyn::SceneUtil {
namespace {

using namespace TagDef;

/// Empty for none.
std::string_view ClickAnimationOf(std::string_view tag) {
    if (tag == TAG_NGUI_BUTTON) return ResourceDef::ANIM_BUTTON_CLICK;
    // Tags are compared whole here, so any other tag gets no animation and its callback runs
    // straight from the click.
    if (tag == TAG_NGUI_BUTTON_ALIGNED) return ResourceDef::ANIM_BUTTON_ALIGNED_CLICK;
    return {};
}

void Click(GameObject& object, std::string_view animationName, const OnClickDelegate& callback) {
    AudioManager::Instance().PlaySound(ResourceDef::AUDIO_CLICK);
    if (animationName.empty()) return callback(object);
    // The sound has already played, but a click during a running click animation starts nothing
    // and brings no second callback.
    if (UIAnimationManager::IsAnimatingClick(object)) return;

    auto animation = KeyFrameAnimation::Load(animationName, object);
    animation->isClickAnimation = true;
    // The listener is set before the animation is handed over, so that its end cannot be missed.
    animation->endListener = [callback, clicked = Ref(object)](UIAnimation&) { callback(*clicked); };
    UIAnimationManager::StartAnimation(std::move(animation));
}

}  // namespace

Button* AttachNguiButton(GameObject* object, OnClickDelegate callback, bool removeOldListeners) {
    if (!object) return nullptr;
    auto& button = object->GetOrAdd<Button>();
    if (removeOldListeners) button.onClick.RemoveAllListeners();
    // The animation is chosen now, from the present tag. Changing the tag later does not alter
    // this listener.
    button.onClick.AddListener([object, animation = ClickAnimationOf(object->tag), callback = std::move(callback)] {
        Click(*object, animation, callback);
    });
    return &button;
}

void AttachNguiButtonsByTag(const OnClickDelegate& callback, bool removeOldListeners) {
    for (const std::string_view tag : {TAG_NGUI_BUTTON, TAG_NGUI_BUTTON_ALIGNED, TAG_NGUI_BUTTON_NO_ANIM}) {
        AttachNguiButtonsByTag(tag, callback, removeOldListeners);
    }
}

void AttachNguiButtonsByTag(std::string_view tag, const OnClickDelegate& callback, bool removeOldListeners) {
    for (GameObject* object : GameObject::FindWithTag(tag)) AttachNguiButton(object, callback, removeOldListeners);
}

void AttachNguiButtonsInViewTree(Target root, const OnClickDelegate& callback, bool removeOldListeners) {
    root->ForEachInTree([&](GameObject& object) {
        // A longer tag that merely contains the button tag gets a button too, but its click is
        // animated only if ClickAnimationOf knows the whole tag.
        if (object.tag.find(TAG_NGUI_BUTTON) != object.tag.npos)
            AttachNguiButton(&object, callback, removeOldListeners);
    });
}

}  // namespace volleyn::SceneUtil
