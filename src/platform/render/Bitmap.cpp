/*
 * Keeps pixels in several packed formats and moves them between formats and picture files.
 * Whatever has to change format goes through Unpack to four whole channels and then Pack, a row at
 * a time in CopyPixels. Rows lie from the bottom up in memory but from the top down in files, so
 * Decode and ForFile turn them over.
 */
#include "platform/render/Bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <glm/ext/vector_uint4_sized.hpp>
#include <stb_image.h>
#include <stb_image_write.h>

namespace volleyn {
namespace {

using Rgba = glm::u8vec4;

Rgba Unpack(const std::uint8_t* pixel, PixelFormat format) {
    switch (format) {
        case PixelFormat::Alpha8: return {255, 255, 255, pixel[0]};
        case PixelFormat::RG16: return {pixel[0], pixel[1], 0, 255};
        // Times 17 spreads 0 to 15 evenly over 0 to 255: 10 becomes 170 and 15 becomes 255.
        case PixelFormat::RGBA4444: return Rgba(pixel[1] >> 4, pixel[1] & 15, pixel[0] >> 4, pixel[0] & 15) * Rgba(17);
        case PixelFormat::RGB24: return {pixel[0], pixel[1], pixel[2], 255};
        default: return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
}

// What the format has no room for is dropped, such as alpha in RGB24. Four-bit channels lose their
// low bits, so 0xAB is kept as 0xA.
void Pack(Rgba color, std::uint8_t* pixel, PixelFormat format) {
    if (format == PixelFormat::Alpha8) {
        pixel[0] = color.a;
    } else if (format == PixelFormat::RGBA4444) {
        pixel[0] = (color.b & 0xF0) | color.a >> 4;
        pixel[1] = (color.r & 0xF0) | color.g >> 4;
    } else {
        pixel[0] = color.r;
        pixel[1] = color.g;
        if (format != PixelFormat::RG16) pixel[2] = color.b;
        if (format == PixelFormat::RGBA32) pixel[3] = color.a;
    }
}

void CopyPixels(const std::uint8_t* from, PixelFormat fromFormat, std::uint8_t* to, PixelFormat toFormat, int count) {
    const int fromStep = BytesPerPixel(fromFormat), toStep = BytesPerPixel(toFormat);
    if (fromFormat == toFormat) {
        std::copy_n(from, count * fromStep, to);
        return;
    }
    for (int i = 0; i < count; ++i) Pack(Unpack(from + i * fromStep, fromFormat), to + i * toStep, toFormat);
}

/// As picture files want it: whole channels, and the top row first.
Bitmap ForFile(const Bitmap& bitmap) {
    Bitmap result = bitmap.Converted(bitmap.Format() == PixelFormat::RGB24 ? PixelFormat::RGB24 : PixelFormat::RGBA32);
    // With five rows, 0 and 4 change places, then 1 and 3; the middle one stays.
    for (int low = 0, high = result.Size().y - 1; low < high; ++low, --high) {
        std::ranges::swap_ranges(result.Row(low), result.Row(high));
    }
    return result;
}

// stb_image_write may hand over the file in several pieces, with the string as its context.
void AppendTo(void* text, void* data, int length) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), length);
}

}  // namespace

int BytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::Alpha8: return 1;
        case PixelFormat::RG16:
        case PixelFormat::RGBA4444: return 2;
        case PixelFormat::RGB24: return 3;
        default: return 4;
    }
}

Bitmap::Bitmap(IVec2 size, PixelFormat format) : size(size), format(format) {
    if (size.x < 0 || size.y < 0) throw std::invalid_argument("a bitmap cannot have a negative size");
    // The offset of the row past the last is the size of the whole: 3 by 2 pixels of RGB24 take 18
    // bytes.
    bytes.resize(Offset({0, size.y}));
}

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded) {
    const auto* data = reinterpret_cast<const stbi_uc*>(encoded.data());
    IVec2 size{};
    int channels = 0;
    // Four channels are asked for whatever the file has, while the count that comes back is the
    // file's own and picks the format below.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgba(
        stbi_load_from_memory(data, static_cast<int>(encoded.size()), &size.x, &size.y, &channels, STBI_rgb_alpha),
        stbi_image_free);
    if (!rgba) return std::nullopt;

    Bitmap bitmap(size, channels == STBI_grey || channels == STBI_rgb ? PixelFormat::RGB24 : PixelFormat::RGBA32);
    const std::uint8_t* source = rgba.get();
    for (int y = size.y - 1; y >= 0; --y, source += size.x * sizeof(Rgba)) {
        CopyPixels(source, PixelFormat::RGBA32, bitmap.Row(y).data(), bitmap.format, size.x);
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    const Bitmap source = ForFile(*this);
    std::string file;
    stbi_write_png_to_func(AppendTo, &file, size.x, size.y, BytesPerPixel(source.format), source.bytes.data(), 0);
    return file;
}

std::string Bitmap::EncodeJpeg(int quality) const {
    const Bitmap source = ForFile(*this);
    std::string file;
    stbi_write_jpg_to_func(AppendTo, &file, size.x, size.y, BytesPerPixel(source.format), source.bytes.data(),
                           std::clamp(quality, 1, 100));
    return file;
}

Color Bitmap::Pixel(IVec2 at) const {
    return Color(Unpack(&bytes.at(Offset(at)), format)) / 255.0f;
}

void Bitmap::SetPixel(IVec2 at, Color color) {
    // Adding 0.5 rounds instead of cutting: 0.5 becomes 128, not 127. The clamp keeps the result
    // within a byte.
    Pack(Rgba(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f), &bytes.at(Offset(at)), format);
}

void Bitmap::Paste(const Bitmap& source, IVec2 at) {
    // Each coordinate may be at most the room left over: a width of 4 in 10 allows 0 to 6. A
    // source that is too large leaves negative room, so it throws wherever it is put.
    if (glm::min(at, size - source.size) != at || at.x < 0 || at.y < 0) {
        throw std::out_of_range("the pasted bitmap does not fit");
    }
    for (int y = 0; y < source.size.y; ++y) {
        CopyPixels(source.Row(y).data(), source.format, bytes.data() + Offset(at + IVec2(0, y)), format, source.size.x);
    }
}

Bitmap Bitmap::Converted(PixelFormat to) const {
    Bitmap result(size, to);
    result.Paste(*this, {0, 0});
    return result;
}

Bitmap Bitmap::Cropped(IVec2 at, IVec2 partSize) const {
    Bitmap part(partSize, format);
    for (int y = 0; y < partSize.y; ++y) {
        CopyPixels(&bytes[Offset(at + IVec2(0, y))], format, part.Row(y).data(), format, partSize.x);
    }
    return part;
}

Bitmap Bitmap::Halved() const {
    // Every other format gives each channel a byte of its own.
    if (format == PixelFormat::RGBA4444) return Converted(PixelFormat::RGBA32).Halved().Converted(format);

    Bitmap half(glm::max(size / 2, 1), format);
    // In a bitmap one pixel wide, each pixel stands in for its missing neighbour; the clamp on the
    // upper row does the same for height. An odd last column is left out, so a width of 5 becomes
    // 2.
    const int pixel = BytesPerPixel(format), next = size.x > 1 ? pixel : 0;
    for (int y = 0; y < half.size.y; ++y) {
        const std::uint8_t *low = Row(2 * y).data(), *high = Row(std::min(2 * y + 1, size.y - 1)).data();
        std::uint8_t* to = half.Row(y).data();
        for (int x = 0; x < half.size.x; ++x, low += 2 * pixel, high += 2 * pixel) {
            // Adding 2 rounds the mean: 10, 11, 12 and 14 sum to 47 and give 12, not 11.
            for (int i = 0; i < pixel; ++i) *to++ = (low[i] + low[i + next] + high[i] + high[i + next] + 2) / 4;
        }
    }
    return half;
}

std::size_t Bitmap::Offset(IVec2 at) const {
    // Widening before the product keeps the offset in a large bitmap from overflowing an int.
    return (static_cast<std::size_t>(at.y) * size.x + at.x) * BytesPerPixel(format);
}

}  // namespace volleyn
