#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Ref.h"
#include "platform/resources/Resources.h"

namespace volleyn {

class Material;
class Texture;

/// A picture of the texture cache. Its pixels are freed when its retain count comes down to 0, however many handles
/// to the item there still are.
class TextureItem : public Referable {
public:
    static constexpr std::string_view SHADER_DEFAULT = "UI/Default";
    static constexpr std::string_view SHADER_DEFAULT_GREYSCALE = "UI/GreyScale";
    static constexpr std::string_view SHADER_CHROMA_PACK24 = "ChromaPack/Opaque";

    /// The items that were made and not yet cleared.
    static inline Static<int> sItemCount;

    /// Compressing packs an RGB24 picture in the background, and makes a copy that is not readable of any other.
    /// A texture from the resources is never destroyed.
    TextureItem(std::string key, Asset<Texture> texture, bool compress, bool forceOpaque, bool fromResource);

    const std::string& Key() const { return mKey; }
    /// While it is, there are no textures.
    bool Compressing() const { return !mCompressed; }
    const Asset<Texture>& MainTexture() const { return mMainTexture; }
    /// The chroma of a packed picture, or null.
    const Asset<Texture>& SecondTexture() const { return mSecondTexture; }

    void Retain();
    /// Clears the item when no retain is left.
    void Release();
    /// Does nothing while the item is retained, or once it is cleared.
    void Clear();

    /// Hands back a new material to show the main texture with. Does nothing while there is none.
    void UpdateMaterial(Asset<Material>& material, bool greyscale) const;
    /// Gives the other item this one's textures, key and shader.
    void CopyFrom(TextureItem& item) const;

private:
    friend class TextureManager;

    static constexpr int kCleared = -1;

    void Pack(Asset<Texture> texture, bool forceOpaque);
    void DropRetain();

    std::string mKey;
    Asset<Texture> mMainTexture;
    Asset<Texture> mSecondTexture;
    std::string_view mShaderName = SHADER_DEFAULT;
    int mRetainCount = 0;
    bool mCompressed = true;
    bool mCanDestroy = false;
};

}  // namespace volleyn
