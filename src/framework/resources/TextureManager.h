#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resources/TextureItem.h"

namespace volleyn {

/// A cache of pictures by key.
class TextureManager : public Referable {
public:
    using TextureItem = volleyn::TextureItem;
    using Item = std::shared_ptr<TextureItem>;

    explicit TextureManager(std::string_view name) : mName("TextureManager[" + std::string(name) + "]") {}

    const std::string& ToString() const { return mName; }

    /// Null for an unknown key.
    Item GetTexture(std::string_view key) const;
    /// Stores the item under its key. When another is there and may not be replaced, the answer is true: the new item
    /// has been released, and the handle now holds the stored one.
    bool SetTexture(Item& item, bool canReplace);
    void ReplaceTexture(const std::string& key, Item item);
    /// Drops a retain. An item that is left with none goes in the next frame, unless it has been retained again.
    void ReleaseTexture(const std::string& key);

private:
    void GC();

    std::string mName;
    std::map<std::string, Item, std::less<>> mTextures;
    /// A collection is on its way whenever this is not empty.
    std::vector<std::string> mTextureToRemove;
};

}  // namespace volleyn
