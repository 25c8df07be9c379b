#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace volleyn {

enum class PixelFormat {
    /// White, with one byte of alpha.
    Alpha8,
    /// Red and green.
    RG16,
    /// Four bits a channel in two bytes: blue and alpha in the first, red and green in the second, high bits first.
    RGBA4444,
    RGB24,
    RGBA32,
};

int BytesPerPixel(PixelFormat format);

/// Pixels in memory: packed rows from the bottom up, sRGB with straight alpha. It may be used on any thread.
class Bitmap {
public:
    Bitmap() = default;
    /// All bytes zero.
    Bitmap(IVec2 size, PixelFormat format);

    /// From a PNG or JPEG file's bytes: RGBA32 when it has alpha, else RGB24. Nothing when they are no picture.
    static std::optional<Bitmap> Decode(std::string_view encoded);
    std::string EncodePng() const;
    /// The quality is from 1 to 100.
    std::string EncodeJpeg(int quality) const;

    IVec2 Size() const { return size; }
    PixelFormat Format() const { return format; }
    std::span<std::uint8_t> Bytes() { return bytes; }
    std::span<const std::uint8_t> Bytes() const { return bytes; }
    std::span<std::uint8_t> Row(int y) { return Bytes().subspan(Offset({0, y}), Offset({0, 1})); }
    std::span<const std::uint8_t> Row(int y) const { return Bytes().subspan(Offset({0, y}), Offset({0, 1})); }

    Color Pixel(IVec2 at) const;
    void SetPixel(IVec2 at, Color color);
    /// Copies a whole bitmap of any format into this one, its lower left corner at `at`. Throws unless it fits.
    void Paste(const Bitmap& source, IVec2 at);
    Bitmap Converted(PixelFormat to) const;
    /// The part that has its lower left corner at `at`. It must lie inside.
    Bitmap Cropped(IVec2 at, IVec2 partSize) const;
    /// Half as wide and as high, down to one pixel: each pixel is the mean of four.
    Bitmap Halved() const;

private:
    std::size_t Offset(IVec2 at) const;

    IVec2 size{};
    PixelFormat format = PixelFormat::RGBA32;
    std::vector<std::uint8_t> bytes;
};

}  // namespace volleyn
