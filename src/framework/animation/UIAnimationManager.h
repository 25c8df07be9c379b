#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace volleyn {

class KeyFrameAnimation;
class UIAnimation;
struct TextAsset;

/// Steps the running animations. It puts itself on the framework's main object when the first one starts.
class UIAnimationManager : public Component {
public:
    /// Plays the animation from its beginning, also when it is running, and takes its first step at once.
    static void StartAnimation(std::shared_ptr<UIAnimation> animation);
    // A key-frame animation never ends within this call, so its listeners can be set on what is returned.
    static std::shared_ptr<KeyFrameAnimation> StartAnimation(std::string_view path, GameObject& root);
    static std::shared_ptr<KeyFrameAnimation> StartAnimation(const TextAsset& file, GameObject& root);

    /// Whether a key-frame animation runs on the object.
    static bool IsAnimating(const GameObject& object);
    static bool IsAnimatingClick(const GameObject& object);

private:
    void Update() override;
    void Step(std::size_t slot, float dt);

    /// An animation that leaves empties its slot, since others start and end while the list is walked.
    std::vector<std::shared_ptr<UIAnimation>> mAnimations;
};

}  // namespace volleyn
