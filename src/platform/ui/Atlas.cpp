/*
 * Packs small pictures into shared square pages and hands back the texture with the fractions of
 * it that the picture covers. A picture goes to the first page that has room, or to a new page
 * when none has; one that is too large gets a texture of its own. Nothing is removed, so the plain
 * texture pointers in the regions hold for as long as the atlas lives.
 */
#include "platform/ui/Atlas.h"

#include <algorithm>
#include <array>

#include <stb_rect_pack.h>

#include "platform/render/Texture.h"

namespace volleyn {
namespace {

constexpr int kPageSize = 1024;
// 87381 pixels: a picture of 295 by 295 is shared, one of 296 by 296 is not.
constexpr int kLargestSharedArea = kPageSize * kPageSize / 12;

Static<Atlas> shared;

/// The picture inside a copy of its outermost pixels, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& picture) {
    const IVec2 size = picture.Size();
    const int pixel = BytesPerPixel(picture.Format());
    Bitmap padded(size + 2, picture.Format());
    for (int y = 0; y < size.y + 2; ++y) {
        // The clamp repeats the first and last rows above and below the picture, as the copies
        // below repeat the first and last pixel of each row.
        const auto from = picture.Row(std::clamp(y - 1, 0, size.y - 1));
        auto to = std::ranges::copy(from.first(pixel), padded.Row(y).begin()).out;
        to = std::ranges::copy(from, to).out;
        std::ranges::copy(from.last(pixel), to);
    }
    return padded;
}

}  // namespace

class Atlas::Page {
public:
    // The packer keeps pointers into itself and into `nodes`, so a page must stay where it was
    // made.
    Page() { stbrp_init_target(&packer, kPageSize, kPageSize, nodes.data(), kPageSize); }
    Page(const Page&) = delete;

    /// Nothing when there is no room.
    std::optional<AtlasRegion> Add(const Bitmap& picture) {
        stbrp_rect room{.w = picture.Size().x + 2, .h = picture.Size().y + 2};
        if (!stbrp_pack_rects(&packer, &room, 1)) return std::nullopt;
        texture->Paste(Padded(picture), {room.x, room.y});
        // The region leaves out the padding: a picture 30 wide that is packed at x = 10 covers 11
        // to 41.
        const Vec2 corner(room.x + 1, room.y + 1), page(kPageSize);
        return AtlasRegion{texture.get(), {corner / page, (corner + Vec2(picture.Size())) / page}};
    }

private:
    Asset<Texture> texture = Texture::Blank(IVec2(kPageSize));
    stbrp_context packer;
    std::array<stbrp_node, kPageSize> nodes;
};

Atlas& Atlas::Shared() {
    return shared;
}

AtlasRegion Atlas::Add(Bitmap picture) {
    const IVec2 size = picture.Size();
    // The area alone would let a long, thin picture through: 1023 by 1 is small, but needs 1025
    // pixels with its padding.
    if (size.x * size.y > kLargestSharedArea || std::max(size.x, size.y) + 2 > kPageSize) {
        Texture& own = *loners.emplace_back(std::make_shared<Texture>(std::move(picture)));
        own.Apply(false);
        return {&own, {{0, 0}, {1, 1}}};
    }
    for (const auto& page : pages) {
        if (const auto region = page->Add(picture)) return *region;
    }
    // The size test above ensures that an empty page has room, so the result needs no check.
    return *pages.emplace_back(std::make_shared<Page>())->Add(picture);
}

AtlasRegion Atlas::White() {
    if (!white.texture) {
        Bitmap pixel({1, 1}, PixelFormat::RGBA32);
        pixel.SetPixel({0, 0}, kWhite);
        white = Add(pixel);
    }
    return white;
}

}  // namespace volleyn
