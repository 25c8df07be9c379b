#include "scenes/look/BoxFaces.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include "platform/render/Texture.h"
#include "platform/text/DistanceField.h"

namespace volleyn {
namespace {

constexpr int kFaceSize = 32;
constexpr int kNumberSize = 128;
/// The shader's edges and blur are set for this spread at this size.
constexpr int kSpread = 10;

/// Darker and richer, and turned a little towards red, since a yellow that is only darkened looks green.
Color Shade(Color color) {
    return {glm::pow(Vec3(color), Vec3(1.5f, 2, 1.6f)) * Vec3(0.62f, 0.6f, 0.62f), 1};
}

/// A soft light in the middle, and a bright line where the edge begins to bend.
Bitmap PaintFace(Color color) {
    Bitmap face(IVec2(kFaceSize), PixelFormat::RGBA32);
    for (int y = 0; y < kFaceSize; ++y) {
        for (int x = 0; x < kFaceSize; ++x) {
            const Vec2 at = glm::abs((Vec2(x, y) + 0.5f) * (2.0f / kFaceSize) - 1.0f);
            const float outwards = glm::length(glm::max(at - 0.55f, 0.0f)) + 0.55f;
            const float light =
                0.1f * Clamp01(1 - glm::dot(at, at)) + 0.16f * Clamp01(1 - std::abs(outwards - 0.86f) * 9);
            face.SetPixel({x, y}, mix(color, kWhite, light));
        }
    }
    return face;
}

/// As large as its length allows.
DistanceField RasteriseLabel(const std::string& label) {
    constexpr float kFontSizes[] = {122, 90, 68, 53};
    constexpr float kWidestInk = kNumberSize - 2 * kSpread;
    const float fontSize = kFontSizes[label.size() - 1];
    DistanceField field = RasteriseText(label, fontSize, kSpread);
    if (field.size.x <= kNumberSize) return field;
    return RasteriseText(label, fontSize * (kWidestInk - 2) / static_cast<float>(field.size.x - 2 * kSpread), kSpread);
}

// Outside the ink the field is joined with a lowered copy, which gives the outline a lip.
Bitmap PaintNumber(int level, Color outline) {
    constexpr int kLip = 4;
    constexpr float kOutsideInk = 0.4f;
    const DistanceField field = RasteriseLabel(BoxLabel(level));
    const auto valueAt = [&](int x, int y) {
        return y >= 0 && y < field.size.y ? field.values[y * field.size.x + x] / 255.0f : 0;
    };
    const IVec2 corner = (kNumberSize - field.size) / 2;
    Bitmap number(IVec2(kNumberSize), PixelFormat::RGBA32);
    for (int y = -std::min(kLip, corner.y); y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) {
            const float value = std::max(valueAt(x, y), std::min(valueAt(x, y + kLip), kOutsideInk));
            number.SetPixel(corner + IVec2(x, y), WithAlpha(outline, value));
        }
    }
    return number;
}

}  // namespace

std::string BoxLabel(int level) {
    constexpr int kLongestInFull = 13;
    constexpr int kLevelsPerSuffix = 10;
    constexpr std::string_view kSuffixes = "KMBTPEZYRVWX";
    if (level <= kLongestInFull) return fmt::format("{}", 1 << level);
    return fmt::format("{}{}", 1 << level % kLevelsPerSuffix, kSuffixes.at(level / kLevelsPerSuffix - 1));
}

Asset<Texture> FaceTexture(Color color) {
    return std::make_shared<Texture>(IVec2(kFaceSize), PixelFormat::RGBA32, false, [=] { return PaintFace(color); });
}

Asset<Texture> NumberTexture(int level, Color color) {
    return std::make_shared<Texture>(IVec2(kNumberSize), PixelFormat::RGBA32, false,
                                     [=] { return PaintNumber(level, Shade(color)); });
}

}  // namespace volleyn
