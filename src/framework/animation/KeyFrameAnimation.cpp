/*
 * Plays a tree of key-frame nodes on a tree of scene objects. Loading parses the file, then finds
 * each target and its base pose. Each Animate call advances the frame time and computes the pose
 * afresh from that base, so rounding errors do not pile up. The end passes from the root down to
 * its children and may start a following animation. The base pose and the animating and dirty
 * flags live in a component on the target, where a later animation finds them.
 */
#include "framework/animation/KeyFrameAnimation.h"

#include <nlohmann/json.hpp>

#include "framework/animation/UIAnimationInitState.h"
#include "framework/animation/UIAnimationManager.h"
#include "framework/resources/ResourceManager.h"
#include "platform/math/Random.h"
#include "platform/scene/GameObject.h"

namespace volleyn {
namespace {

Static<Random> startOffsets;

}  // namespace

std::shared_ptr<KeyFrameAnimation> KeyFrameAnimation::Load(std::string_view path, GameObject& root) {
    auto animation = std::make_shared<KeyFrameAnimation>(KeyFrameFile::Read(ResourceManager::LoadAnim(path)));
    animation->resPath = path;
    animation->Prepare(root);
    return animation;
}

std::shared_ptr<KeyFrameAnimation> KeyFrameAnimation::Load(const TextAsset& file, GameObject& root) {
    auto animation = std::make_shared<KeyFrameAnimation>(KeyFrameFile::Parse(file.text));
    animation->Prepare(root);
    return animation;
}

KeyFrameAnimation::KeyFrameAnimation(KeyFrameNode description) : node(std::move(description)) {
    name = node.name;
    if (!node.nextAnim.empty()) nextAnimation = ResourceManager::LoadAnimFile(node.nextAnim);
    // The child nodes are moved out, so each description is held once, by the animation that plays
    // it.
    for (KeyFrameNode& child : std::exchange(node.children, {})) children.emplace_back(std::move(child));
}

void KeyFrameAnimation::Init(float parentFps, GameObject* parent, int timeLimit) {
    if (node.fps <= 0) node.fps = parentFps;
    // The root's limit replaces each child's own, so the tree shares one limit; at 0 or less, time
    // does not end it.
    node.endTime = timeLimit;
    // A node without a name acts on its parent's target. Where no target is found, the nodes below
    // get none either.
    go = parent && !name.empty() ? parent->FindChild(name) : parent;
    if (go) TakeTarget();
    for (KeyFrameAnimation& child : children) child.Init(node.fps, go.Get(), timeLimit);
}

void KeyFrameAnimation::TakeTarget() {
    if (node.alphaFrame) alphaComponent = GetAlphaComponent(*go);
    initState = go->Get<UIAnimationInitState>();
    // An existing state is kept, because the object may stand in the middle of another animation's
    // pose.
    if (!initState) {
        initState = go->Add<UIAnimationInitState>();
        initState->Init(node.rotateCenter, node.scaleCenter, false);
    }
    initState->animating = true;
    GreetListenerComponent();
    if (startListener) startListener(*this);
    // The listeners may have destroyed the target, so it is checked again.
    if (go) go->SetActive(true);
}

void KeyFrameAnimation::Reset() {
    // Delay and random offset count in frames: a delay of 15 at 30 frames a second holds the start
    // back by half a second.
    frameTime = startOffsets->Float(0, node.randomTime) - node.startDelay;
    ended = false;
    for (KeyFrameAnimation& child : children) child.Reset();
}

bool KeyFrameAnimation::Animate(float dt) {
    if (!initState) return true;
    // After the end the flag may come from End itself, so it is left for the next animation to act
    // on.
    if (!ended && initState->IsDirty()) initState->Init(node.rotateCenter, node.scaleCenter, true);
    initState->isClickAnimation = isClickAnimation;
    frameTime += node.fps * dt;
    Pose();
    for (KeyFrameAnimation& child : children) child.Animate(dt);
    NotifyStep();

    // Never at the first step, after which the caller still has to set its listeners.
    if (dt > 0 && node.endTime > 0 && frameTime > static_cast<float>(node.endTime)) End();
    return ended;
}

void KeyFrameAnimation::Pose() {
    const UIAnimationInitState& base = *initState;
    Vec2 position = base.BasePosition();
    float angle = base.r0;
    if (node.translateFrame) position += node.translateFrame->Interpolate(frameTime);
    if (node.rotateFrame) {
        const float turn = node.rotateFrame->Interpolate(frameTime).x;
        // The turned angle is kept, because the scale's shift below has to be rotated by it.
        SetAngle(angle += turn);
        // Turning about a centre away from the pivot also moves the object. That shift is scaled
        // and rotated by the base pose before it is added.
        position += Rotate(base.r0, Scale(base.BaseScale(), Rotate(turn, base.rotateCenter, true)));
    }
    if (node.scaleFrame) position += PoseScale(node.scaleFrame->Interpolate(frameTime), angle);
    if (node.scaleXYFrame) position += PoseScale(node.scaleXYFrame->Interpolate(frameTime), angle);
    go->SetLocalPosition({position, 0});
    // A base alpha of 0.8 and a frame value of 0.5 give 0.4.
    if (node.alphaFrame) ApplyAlphaToComponent(alphaComponent, base.a0 * node.alphaFrame->Interpolate(frameTime).x);
}

// Gives the shift that keeps the scale's centre in place.
Vec2 KeyFrameAnimation::PoseScale(Vec2 factors, float angle) {
    go->SetLocalScale({initState->BaseScale() * factors, go->LocalScale().z});
    return Rotate(angle, Scale(initState->BaseScale(), Scale(factors, initState->scaleCenter, true)));
}

void KeyFrameAnimation::SetAngle(float degrees) {
    go->SetLocalEuler({Vec2(go->LocalEuler()), degrees});
}

// A child with a delay or a rate of its own reaches the end at another step than its root, and still ends just once.
void KeyFrameAnimation::End() {
    // The flag is set before any listener runs, so a nested call returns here.
    if (std::exchange(ended, true) || !initState) return;
    initState->animating = false;
    // If the final pose stays, the stored base no longer fits, and the next animation has to read
    // it again.
    initState->dirty = !node.restore_on_end;
    for (KeyFrameAnimation& child : children) child.End();
    NotifyEnd();
    // This is tested after the end listeners, which may have stopped the animation or removed the
    // target.
    if (nextAnimation && go && !stopped) StartNext();
}

void KeyFrameAnimation::StartNext() const {
    const auto next = Load(*nextAnimation, *go);
    next->nextListener = nextListener;
    if (nextListener) nextListener(next);
    UIAnimationManager::StartAnimation(next);
}

void KeyFrameAnimation::Abandon() {
    Stop();
    RestorePose();
}

void KeyFrameAnimation::RestorePose() {
    if (!initState) return;
    initState->animating = false;
    // The position stays only if the animation has ended and its file does not ask for restoring.
    if (!ended || node.restore_on_end) go->SetLocalPosition({initState->BasePosition(), 0});
    if (node.rotateFrame) SetAngle(initState->r0);
    // Factors of 1 bring back the base scale; the returned shift is not needed, as the position is
    // already settled.
    if (node.scaleFrame || node.scaleXYFrame) PoseScale(Vec2(1), 0);
    ApplyAlphaToComponent(alphaComponent, initState->a0);
    for (KeyFrameAnimation& child : children) child.RestorePose();
}

}  // namespace volleyn
