/*
 * Splits a picture on a worker thread into a full-size luma plane and a half-size chroma plane.
 * Compress starts a routine that builds the pack, polls its flag and hands the two finished
 * textures to the callback. The worker smooths the source first and derives both planes from that
 * one smoothed picture. Until the flag is set the planes belong to the worker, so OnCompressed
 * must not be called earlier.
 */
#include "framework/resources/ChromaPack.h"

#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>

#include "core/tasks/AsyncTaskScheduler.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace volleyn {
namespace {

// Full-range YCbCr, as JFIF has it.
constexpr Vec3 kLumaWeights{0.299f, 0.587f, 0.114f};
constexpr Vec3 kCbWeights{-0.168736f, -0.331264f, 0.5f};
constexpr Vec3 kCrWeights{0.5f, -0.418688f, -0.081312f};
// Cr and Cb lie between -0.5 and 0.5, and this shifts them to between 0 and 1. For grey the
// weights cancel out, which leaves 0.5 and so the byte 127.
constexpr float kNoChroma = 0.5f;

/// A picture that starts white.
class Plane {
public:
    explicit Plane(IVec2 size) : size(size), colors(static_cast<std::size_t>(size.x) * size.y, Vec3(1)) {}

    Vec3& At(int x, int y) { return colors[static_cast<std::size_t>(y) * size.x + x]; }

    IVec2 size;

private:
    std::vector<Vec3> colors;
};

/// Blurs along the rows, whose ends count as white and stay so. Done twice it has blurred both ways, and turned the
/// picture back.
Plane SmoothAndTranspose(Plane input) {
    const int last = input.size.x - 1;
    Plane output({input.size.y, input.size.x});
    for (int y = 0; y < input.size.y; ++y) {
        input.At(0, y) = input.At(last, y) = Vec3(1);
        for (int x = 1; x < last; ++x) {
            // Weights of 1, 2 and 1: a black pixel between two white ones becomes (1 + 0 + 1) / 4
            // = 0.5. The first and last x are not written, so they keep the white that the output
            // starts with.
            output.At(y, x) = (input.At(x - 1, y) + 2.0f * input.At(x, y) + input.At(x + 1, y)) / 4.0f;
        }
    }
    return output;
}

// Only the first height rows are read, so the white edge falls on the last row that is kept.
Plane Smoothed(const Bitmap& source, int height) {
    Plane plane({source.Size().x, height});
    for (int y = 0; y < plane.size.y; ++y) {
        for (int x = 0; x < plane.size.x; ++x) plane.At(x, y) = source.Pixel({x, y});
    }
    plane = SmoothAndTranspose(std::move(plane));
    return SmoothAndTranspose(std::move(plane));
}

std::uint8_t ToByte(float value) {
    // The clamp has to come first, since converting a float outside the range of a byte is
    // undefined. The fraction is cut off, not rounded.
    return static_cast<std::uint8_t>(255 * Clamp01(value));
}

void FillLuma(Bitmap& luma, Plane& picture) {
    for (int y = 0; y < luma.Size().y; ++y) {
        for (int x = 0; std::uint8_t & byte : luma.Row(y)) byte = ToByte(glm::dot(kLumaWeights, picture.At(x++, y)));
    }
}

void FillChroma(Bitmap& chroma, Plane& picture) {
    // Here x and y count full-size pixels. Each texel has two bytes, so x is also the byte offset:
    // pixels 4 and 5 of rows 2 and 3 end up in bytes 4 and 5 of row 1.
    for (int y = 0; y < 2 * chroma.Size().y; y += 2) {
        const auto row = chroma.Row(y / 2);
        for (int x = 0; x < 2 * chroma.Size().x; x += 2) {
            const Vec3 sum = picture.At(x, y) + picture.At(x + 1, y) + picture.At(x, y + 1) + picture.At(x + 1, y + 1);
            row[x] = ToByte(glm::dot(kCrWeights, sum / 4.0f) + kNoChroma);
            row[x + 1] = ToByte(glm::dot(kCbWeights, sum / 4.0f) + kNoChroma);
        }
    }
}

Asset<Texture> Sealed(Bitmap plane) {
    auto texture = std::make_shared<Texture>(std::move(plane));
    texture->Apply(false);
    return texture;
}

Routine PackAndReport(Asset<Texture> texture, bool forceOpaque, ChromaPack::Callback callback) {
    // The constructor reads the pixels back before it returns, so the routine can let go of the
    // texture here and does not hold it through the wait.
    ChromaPack pack(*std::exchange(texture, nullptr), forceOpaque);
    co_await Until([&] { return !pack.KeepWaiting(); });
    if (callback) callback(pack.OnCompressed());
}

}  // namespace

void ChromaPack::Compress(Asset<Texture> texture, bool forceOpaque, Callback callback) {
    AsyncTaskScheduler::StartCoroutineStatic(PackAndReport(std::move(texture), forceOpaque, std::move(callback)));
}

void ChromaPack::SetGreyscale(Material& material, bool on) {
    material.SetKeyword("GREYSCALE", on);
}

// Integer division drops an odd edge: 7 by 5 gives 6 by 4 luma and 3 by 2 chroma. That is 24 + 12
// = 36 bytes, against 72 for 6 by 4 at three bytes a pixel.
ChromaPack::ChromaPack(const Texture& texture, bool forceOpaque)
    : pixels(texture.Size() / 2 * 2, PixelFormat::Alpha8), pixels2(texture.Size() / 2, PixelFormat::RGBA4444) {
    if (!forceOpaque && texture.Format() == PixelFormat::RGBA32) {
        throw std::invalid_argument("ChromaPack does not support transparent texture.");
    }
    // The capture is evaluated on the calling thread, so the worker sees only the bitmap and never
    // the texture.
    worker = std::jthread([this, source = texture.ReadBack()] { Pack(source); });
}

void ChromaPack::Pack(const Bitmap& source) {
    Plane picture = Smoothed(source, pixels.Size().y);
    FillLuma(pixels, picture);
    FillChroma(pixels2, picture);
    // Pairs with the acquire in KeepWaiting: whoever sees the flag set also sees the finished
    // planes.
    compressed.store(true, std::memory_order_release);
}

ChromaPack::Textures ChromaPack::OnCompressed() {
    return {Sealed(std::move(pixels)), Sealed(std::move(pixels2))};
}

}  // namespace volleyn
