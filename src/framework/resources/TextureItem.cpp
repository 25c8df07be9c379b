/*
 * Holds a texture under a key for several users, with the shader that draws it. The constructor
 * keeps the given texture, copies it, or packs it in the background, and in that last case the
 * main texture arrives later through a callback. Each Retain is matched by a Release, and once the
 * count is zero Clear lets the textures go and marks the item as cleared for good.
 */
#include "framework/resources/TextureItem.h"

#include <stdexcept>

#include "framework/resources/ChromaPack.h"
#include "framework/resources/MaterialUtil.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace volleyn {

TextureItem::TextureItem(std::string key, Asset<Texture> texture, bool compress, bool forceOpaque, bool fromResource)
    : mKey(std::move(key)) {
    if (mKey.empty()) throw std::invalid_argument("Invalid key.");
    if (!texture) throw std::invalid_argument("Invalid texture");
    // Counted only after the checks, because an item whose constructor throws never reaches Clear,
    // which counts it down.
    ++sItemCount.Value();
    texture->name = mKey;

    // Packing halves each side, so a side of 1 would leave no chroma. A texture that came from the
    // resources and is kept as it is may be in use elsewhere, so it must not be destroyed.
    const bool makesItsOwn = compress && texture->Width() >= 2 && texture->Height() >= 2;
    mCanDestroy = makesItsOwn || !fromResource;
    if (!makesItsOwn) {
        mMainTexture = std::move(texture);
    } else if (texture->Format() == PixelFormat::RGB24) {
        Pack(std::move(texture), forceOpaque);
    } else {
        mMainTexture = MaterialUtil::CopyTexture(*texture, false);
    }
}

void TextureItem::Pack(Asset<Texture> texture, bool forceOpaque) {
    mShaderName = SHADER_CHROMA_PACK24;
    mCompressed = false;
    ChromaPack::Compress(std::move(texture), forceOpaque, [item = Ref(this)](ChromaPack::Textures packed) {
        // The item may be gone by the time the packing ends, or cleared. In both cases the packed
        // textures are dropped, since no later Clear would free them.
        if (!item) return;
        item->mCompressed = true;
        if (item->mRetainCount == kCleared) return;
        item->mMainTexture = std::move(packed.compressedTexture);
        item->mSecondTexture = std::move(packed.secondTexture);
    });
}

void TextureItem::Retain() {
    if (mRetainCount != kCleared) ++mRetainCount;
}

void TextureItem::DropRetain() {
    if (mRetainCount > 0) --mRetainCount;
}

void TextureItem::Release() {
    DropRetain();
    Clear();
}

void TextureItem::Clear() {
    // Also stops a second call, as kCleared is not zero, so the item is counted down only once.
    if (mRetainCount != 0) return;
    mRetainCount = kCleared;
    --sItemCount.Value();
    if (mCanDestroy) MaterialUtil::DestroyTexture(mMainTexture);
    mMainTexture = nullptr;
    MaterialUtil::DestroyTexture(mSecondTexture);
}

void TextureItem::UpdateMaterial(Asset<Material>& material, bool greyscale) const {
    // While the packing still runs there is nothing to draw, and the caller keeps the material it
    // has.
    if (!mMainTexture) return;
    // Grey needs a shader of its own only for the default one; the chroma shader gets a keyword
    // below.
    material = Material::Create(greyscale && mShaderName == SHADER_DEFAULT ? SHADER_DEFAULT_GREYSCALE : mShaderName);
    if (mShaderName != SHADER_CHROMA_PACK24) return;
    ChromaPack::SetGreyscale(*material, greyscale);
    material->SetTexture("_SecondTex", mSecondTexture);
}

// Hands over what drawing needs and leaves the other item's retain count alone.
void TextureItem::CopyFrom(TextureItem& item) const {
    item.mMainTexture = mMainTexture;
    item.mSecondTexture = mSecondTexture;
    item.mKey = mKey;
    item.mShaderName = mShaderName;
}

}  // namespace volleyn
