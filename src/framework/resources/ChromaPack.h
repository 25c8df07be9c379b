#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "platform/render/Bitmap.h"
#include "platform/resources/Resources.h"

namespace volleyn {

class Material;
class Texture;

/// Halves the memory of an opaque picture: it keeps the brightness of every pixel, and the hue of every two by two.
/// The shader "ChromaPack/Opaque" puts them together again. The picture is smoothed, its outermost pixels turn white,
/// and an odd last row or column is left out.
class ChromaPack {
public:
    struct Textures {
        /// The luma.
        Asset<Texture> compressedTexture;
        /// The chroma.
        Asset<Texture> secondTexture;
    };

    using Callback = std::function<void(Textures)>;

    /// Packs in the background, on the task scheduler.
    static void Compress(Asset<Texture> texture, bool forceOpaque, Callback callback);
    static void SetGreyscale(Material& material, bool on);

    /// Starts the worker on a copy of a picture of at least 2 by 2. Throws for one with alpha, unless forceOpaque.
    ChromaPack(const Texture& texture, bool forceOpaque);

    bool KeepWaiting() const { return !compressed.load(std::memory_order_acquire); }
    /// Once, when the wait is over.
    Textures OnCompressed();

private:
    void Pack(const Bitmap& source);

    /// The luma plane.
    Bitmap pixels;
    /// The chroma plane: each texel's two bytes are Cr and Cb.
    Bitmap pixels2;
    std::atomic<bool> compressed = false;
    // Last, so that it has ended before the planes go.
    std::jthread worker;
};

}  // namespace volleyn
