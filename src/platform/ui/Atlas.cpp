#include "platform/ui/Atlas.h"

#include <algorithm>

#include "platform/render/Texture.h"

namespace volleyn {
namespace {

constexpr int kPageSize = 1024;
constexpr int kLargestSharedHeight = 320;
constexpr int kLargestSharedWidth = 640;
/// Shelves come in multiples of this height.
constexpr int kShelfStep = 8;

Static<Atlas> shared;

/// The picture inside a copy of its outermost pixels, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& picture) {
    const IVec2 size = picture.Size();
    const int pixel = BytesPerPixel(picture.Format());
    Bitmap padded(size + 2, picture.Format());
    for (int y = 0; y < size.y + 2; ++y) {
        const auto from = picture.Row(std::clamp(y - 1, 0, size.y - 1));
        auto to = std::ranges::copy(from.first(pixel), padded.Row(y).begin()).out;
        to = std::ranges::copy(from, to).out;
        std::ranges::copy(from.last(pixel), to);
    }
    return padded;
}

}  // namespace

Atlas& Atlas::Shared() {
    return shared;
}

AtlasRegion Atlas::Add(const Bitmap& picture) {
    const IVec2 size = picture.Size();
    if (size.x > kLargestSharedWidth || size.y > kLargestSharedHeight) {
        Texture& own = *textures.emplace_back(std::make_shared<Texture>(picture));
        own.Apply(false);
        return {&own, {{0, 0}, {1, 1}}};
    }

    const Bitmap padded = Padded(picture);
    Shelf& shelf = ShelfFor(padded.Size());
    shelf.page->Paste(padded, shelf.next);
    const IVec2 corner = shelf.next + 1;
    shelf.next.x += padded.Size().x;
    return {shelf.page, {Vec2(corner) / float{kPageSize}, Vec2(corner + size) / float{kPageSize}}};
}

AtlasRegion Atlas::White() {
    if (!white.texture) {
        Bitmap pixel({1, 1}, PixelFormat::RGBA32);
        pixel.SetPixel({0, 0}, kWhite);
        white = Add(pixel);
    }
    return white;
}

Atlas::Shelf& Atlas::ShelfFor(IVec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto fits = [&](const Shelf& shelf) {
        return shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.next.x + size.x <= kPageSize;
    };
    if (const auto found = std::ranges::find_if(shelves, fits); found != shelves.end()) return *found;

    const int top = shelves.empty() ? kPageSize : shelves.back().next.y + shelves.back().height;
    if (top + height <= kPageSize) return shelves.emplace_back(shelves.back().page, IVec2(0, top), height);
    textures.push_back(std::make_shared<Texture>(IVec2(kPageSize), PixelFormat::RGBA32));
    return shelves.emplace_back(textures.back().get(), IVec2(0), height);
}

}  // namespace volleyn
