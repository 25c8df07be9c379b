#include "platform/ui/Sprite.h"

#include <algorithm>

#include "platform/render/Texture.h"

namespace volleyn {
namespace {

constexpr int kMostHalvings = 4;
/// A picture is halved when it is drawn at less than this scale: a little magnification shows less than aliasing.
constexpr float kHalvingScale = 0.55f;

/// Each pixel is the mean of four, weighted by their alpha so that what cannot be seen adds no colour.
Bitmap HalvedByAlpha(const Bitmap& source) {
    const IVec2 last = source.Size() - 1;
    Bitmap half(last / 2 + 1, PixelFormat::RGBA32);
    for (int y = 0; y < half.Size().y; ++y) {
        const std::uint8_t* rows[] = {source.Row(2 * y).data(), source.Row(std::min(2 * y + 1, last.y)).data()};
        std::uint8_t* to = half.Row(y).data();
        for (int x = 0; x < half.Size().x; ++x, to += 4) {
            glm::ivec4 sum{};
            for (const std::uint8_t* row : rows) {
                for (const std::uint8_t* from : {row + 8 * x, row + 4 * std::min(2 * x + 1, last.x)}) {
                    sum += glm::ivec4(from[0], from[1], from[2], 1) * int{from[3]};
                }
            }
            if (sum.a == 0) continue;
            for (int channel = 0; channel < 3; ++channel) to[channel] = static_cast<std::uint8_t>(sum[channel] / sum.a);
            to[3] = static_cast<std::uint8_t>((sum.a + 2) / 4);
        }
    }
    return half;
}

}  // namespace

Asset<Sprite> Sprite::FromFile(const std::filesystem::path& file) {
    Asset<Texture> texture = Texture::FromFile(file);
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>(std::move(texture));
    sprite->packed.resize(kMostHalvings + 1);
    return sprite;
}

Sprite::Sprite(Asset<Texture> texture) : Sprite(texture, {{0, 0}, texture->Size()}) {}

Sprite::Sprite(Asset<Texture> texture, const Rect& area) : name(texture->name), texture(texture), area(area) {}

Asset<Sprite> Sprite::Part(const Rect& part) const {
    auto sprite = std::make_shared<Sprite>(texture, Rect{area.min + part.min, area.min + part.max});
    sprite->packed.resize(packed.size());
    return sprite;
}

AtlasRegion Sprite::RegionAt(float scale) {
    const Vec2 whole = texture->Size();
    if (packed.empty()) return {texture.get(), {area.min / whole, area.max / whole}};

    int halvings = 0;
    for (; scale < kHalvingScale && halvings < kMostHalvings; scale *= 2) ++halvings;
    AtlasRegion& region = packed[halvings];
    if (!region.texture) {
        Bitmap pixels = texture->ReadBack();
        if (Size() != whole) pixels = pixels.Cropped(area.min, Size());
        if (pixels.Format() != PixelFormat::RGBA32) pixels = pixels.Converted(PixelFormat::RGBA32);
        for (int i = 0; i < halvings; ++i) pixels = HalvedByAlpha(pixels);
        // An odd side was rounded up, and what that added is no part of the picture.
        const Rect used{{0, 0}, Size() / Vec2(pixels.Size() << halvings)};
        region = Atlas::Shared().Add(std::move(pixels)).Part(used);
    }
    return region;
}

}  // namespace volleyn
