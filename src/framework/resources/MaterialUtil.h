#pragma once

#include <filesystem>

#include "platform/resources/Resources.h"
#include "platform/scene/Routine.h"

namespace volleyn {

class Material;
class Texture;

enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

namespace MaterialUtil {

void SetMaterialRenderingMode(Material& material, RenderingMode mode);

/// Frees the pixels of a readable texture that has more than one.
void DoReleaseTextureData(Texture* texture, bool readable);
/// Frees the pixels, also for whoever else holds the texture, and empties the handle.
void DestroyTexture(Asset<Texture>& texture);

// Copies have no mipmaps.
/// In the same format.
Asset<Texture> CopyTexture(const Texture& texture, bool dstReadable);
/// In RGBA32 or RGB24.
Asset<Texture> CopyNonReadableTexture(const Texture& texture, bool hasAlpha, bool dstReadable);

/// Encodes at once and writes in the background. The quality is from 1 to 100.
Routine SaveTextureToJPG(Asset<Texture> texture, std::filesystem::path savePath, int quality);

}  // namespace MaterialUtil
}  // namespace volleyn
