/*
 * Switches a material between four blending modes by means of a table, and copies, frees and saves
 * textures. A copy goes through a bitmap that is read back from the source, which leaves the
 * source as it was. Freeing works on the texture itself and not just on one handle to it.
 */
#include "framework/resources/MaterialUtil.h"

#include <algorithm>

#include "core/tasks/AsyncFileSaver.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace volleyn::MaterialUtil {
namespace {

struct ModeSettings {
    RenderingMode mode;
    int queue;
    BlendFactor source;
    BlendFactor destination;
    /// The one that is on; empty for none.
    std::string_view keyword;
};

using enum BlendFactor;

// Fade multiplies the colour by alpha while blending; Transparent expects that to have been done
// already. For 0.8 at alpha 0.5 over 0.2, Fade gives 0.4 + 0.1 = 0.5, and Transparent gives the
// same from a colour of 0.4.
constexpr ModeSettings kModes[] = {
    {RenderingMode::Opaque, RenderQueue::kFromShader, One, Zero, ""},
    {RenderingMode::Cutout, RenderQueue::kCutout, One, Zero, "_ALPHATEST_ON"},
    {RenderingMode::Fade, RenderQueue::kTransparent, SrcAlpha, OneMinusSrcAlpha, "_ALPHABLEND_ON"},
    {RenderingMode::Transparent, RenderQueue::kTransparent, One, OneMinusSrcAlpha, "_ALPHAPREMULTIPLY_ON"},
};

Asset<Texture> TextureOf(Bitmap pixels, bool readable) {
    auto texture = std::make_shared<Texture>(std::move(pixels));
    texture->Apply(readable);
    return texture;
}

}  // namespace

void SetMaterialRenderingMode(Material& material, RenderingMode mode) {
    const ModeSettings* settings = std::ranges::find(kModes, mode, &ModeSettings::mode);
    // A mode that is not in the table leaves the material untouched.
    if (settings == std::end(kModes)) return;
    material.renderQueue = settings->queue;
    material.SetInt("_SrcBlend", static_cast<int>(settings->source));
    material.SetInt("_DstBlend", static_cast<int>(settings->destination));
    // Blended surfaces write no depth, so that they do not hide what is drawn later behind them.
    material.SetInt("_ZWrite", settings->queue != RenderQueue::kTransparent);
    // Goes through the whole table, so that the keyword of the previous mode is switched off.
    // Opaque has none and switches off all three.
    for (const ModeSettings& each : kModes) {
        if (!each.keyword.empty()) material.SetKeyword(each.keyword, each.mode == mode);
    }
}

void DoReleaseTextureData(Texture* texture, bool readable) {
    if (texture && readable && texture->Size() != IVec2(1)) texture->Discard();
}

void DestroyTexture(Asset<Texture>& texture) {
    // The handle is emptied first, while the temporary keeps the texture alive until Discard has
    // returned.
    if (texture) std::exchange(texture, nullptr)->Discard();
}

Asset<Texture> CopyTexture(const Texture& texture, bool dstReadable) {
    return TextureOf(texture.ReadBack(), dstReadable);
}

Asset<Texture> CopyNonReadableTexture(const Texture& texture, bool hasAlpha, bool dstReadable) {
    return TextureOf(texture.ReadBack().Converted(hasAlpha ? PixelFormat::RGBA32 : PixelFormat::RGB24), dstReadable);
}

Routine SaveTextureToJPG(Asset<Texture> texture, std::filesystem::path savePath, int quality) {
    // The saver is part of the routine's frame and so lives until the wait is over.
    const AsyncFileSaver saver(std::move(savePath), texture->ReadBack().EncodeJpeg(quality));
    co_await saver.Wait();
}

}  // namespace volleyn::MaterialUtil
