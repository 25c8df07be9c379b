#pragma once

#include <string_view>

#include "platform/scene/GameObject.h"

namespace volleyn::EmojiText {

/// An object that goes from text to text. Between two it is parked under an object that the scene may supply, or else
/// at the top of the scene.
class CacheItem {
public:
    static constexpr Vec2 HIDE_POSITION{0, 0};

    virtual ~CacheItem() = default;

    void Init(GameObject& object, GameObject& parent);
    /// Its position then counts from the parent's lower left corner.
    virtual void InitFromPool(GameObject& parent);
    /// Off parks it.
    virtual void SetActive(bool active);
    virtual std::string_view GetPoolPath() const = 0;

    Ref<GameObject> Go;

private:
    Ref<GameObject> _poolTransform;
};

class CacheImage : public CacheItem {
public:
    std::string_view GetPoolPath() const override { return "EmojiTextPool/Image"; }
};

class CacheButton : public CacheItem {
public:
    std::string_view GetPoolPath() const override { return "EmojiTextPool/Button"; }
};

class CacheDummyImage : public CacheItem {
public:
    std::string_view GetPoolPath() const override { return "EmojiTextPool/DummyImage"; }
};

/// It may be animated, so it is also switched off while it is parked.
class CacheEmoji : public CacheItem {
public:
    void InitFromPool(GameObject& parent) override;
    void SetActive(bool active) override;
    std::string_view GetPoolPath() const override { return "EmojiTextPool/Emoji"; }

    /// The emoji's id.
    int Key = 0;
};

}  // namespace volleyn::EmojiText
