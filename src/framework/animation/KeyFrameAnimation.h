#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/animation/KeyFrameFile.h"
#include "framework/animation/UIAnimation.h"
#include "platform/resources/Resources.h"

namespace volleyn {

class UIAnimationInitState;

/// Plays a key-frame file on an object and those below it. Its channels act on top of each target's base pose.
class KeyFrameAnimation : public UIAnimation {
public:
    // Each reads a file, the first "Animation/" + path, and prepares it without starting it. A malformed file throws
    // before any target is touched.
    static std::shared_ptr<KeyFrameAnimation> Load(std::string_view path, GameObject& root);
    static std::shared_ptr<KeyFrameAnimation> Load(const TextAsset& file, GameObject& root);

    /// Throws when a file that is to follow is missing.
    explicit KeyFrameAnimation(KeyFrameNode description);
    /// Finds the targets and switches them on.
    void Prepare(GameObject& root) { Init(DEFAULT_FPS, &root, node.endTime); }

    bool Animate(float dt) override;
    void Reset() override;
    /// Stops, and puts the targets back as they were, except for a position that the file has meant to leave behind.
    void Abandon();
    bool HasEnded() const { return ended; }

    const std::string& GetResPath() const { return resPath; }

    /// Started on the same target when this one ends.
    Asset<TextAsset> nextAnimation;
    /// Hears of that one before its first step, and of each that follows it in turn.
    std::function<void(std::shared_ptr<KeyFrameAnimation>)> nextListener;

private:
    void Init(float parentFps, GameObject* parent, int timeLimit);
    void TakeTarget();
    void Pose();
    Vec2 PoseScale(Vec2 factors, float angle);
    void SetAngle(float degrees);
    void End();
    void StartNext() const;
    void RestorePose();

    KeyFrameNode node;
    std::vector<KeyFrameAnimation> children;
    std::string resPath;

    Ref<UIAnimationInitState> initState;
    AlphaComponent alphaComponent;
    float frameTime = 0;
    bool ended = false;
};

}  // namespace volleyn
