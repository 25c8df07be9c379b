/*
 * Keeps the running animations in a list of slots and steps them once a frame. Starting one
 * appends it, resets it and gives it a step of no length at once. A slot is set to null when its
 * animation ends, is stopped or loses its target, and Update removes such slots after its walk, so
 * slot numbers hold while a step starts other animations.
 */
#include "framework/animation/UIAnimationManager.h"

#include <algorithm>

#include "framework/animation/KeyFrameAnimation.h"
#include "framework/animation/UIAnimationInitState.h"
#include "framework/layers/LayerManager.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

void UIAnimationManager::StartAnimation(std::shared_ptr<UIAnimation> animation) {
    auto& manager = LayerManager::MainObject().GetOrAdd<UIAnimationManager>();
    // Empties the slot of an earlier start, so that a restarted animation is not stepped twice a
    // frame.
    std::ranges::replace(manager.mAnimations, animation, nullptr);
    manager.mAnimations.push_back(animation);
    animation->stopped = false;
    animation->Reset();
    manager.Step(manager.mAnimations.size() - 1, 0);
}

std::shared_ptr<KeyFrameAnimation> UIAnimationManager::StartAnimation(std::string_view path, GameObject& root) {
    auto animation = KeyFrameAnimation::Load(path, root);
    StartAnimation(animation);
    return animation;
}

std::shared_ptr<KeyFrameAnimation> UIAnimationManager::StartAnimation(const TextAsset& file, GameObject& root) {
    auto animation = KeyFrameAnimation::Load(file, root);
    StartAnimation(animation);
    return animation;
}

bool UIAnimationManager::IsAnimating(const GameObject& object) {
    const auto* state = object.Get<UIAnimationInitState>();
    return state && state->animating;
}

bool UIAnimationManager::IsAnimatingClick(const GameObject& object) {
    return IsAnimating(object) && object.Require<UIAnimationInitState>().isClickAnimation;
}

void UIAnimationManager::Update() {
    // The count is taken beforehand: what starts during the walk has had its first step and waits
    // for the next frame.
    for (std::size_t slot = 0, count = mAnimations.size(); slot < count; ++slot) Step(slot, kFrameTime);
    std::erase(mAnimations, nullptr);
}

// An animation whose listener throws is dropped, and the others go on.
void UIAnimationManager::Step(std::size_t slot, float dt) {
    // This copy keeps the animation alive if its own step restarts it or makes the list grow.
    const std::shared_ptr<UIAnimation> animation = mAnimations[slot];
    if (!animation) return;
    bool goesOn = false;
    Guard([&] { goesOn = animation->IsTargetEnabled() && !animation->stopped && !animation->Animate(dt); });
    // Only this slot is cleared, so an animation restarted by its end listener lives on in its new
    // one.
    if (!goesOn) mAnimations[slot] = nullptr;
}

}  // namespace volleyn
