/*
 * Makes a glyph's distance field at the first request, puts it in the shared atlas as the alpha of
 * a white picture, and answers later requests from a map. The detail is part of the key, so a
 * glyph can be stored at several.
 */
#include "platform/ui/GlyphCache.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/base/Static.h"
#include "platform/render/Bitmap.h"
#include "platform/text/DistanceField.h"

namespace volleyn::GlyphCache {
namespace {

constexpr int kUsualDetail = 48;
constexpr float kLargestMagnification = 2.5f;

Static<std::map<std::tuple<const Font*, std::uint32_t, int>, Picture>> pictures;

Bitmap AsAlphaOfWhite(const DistanceField& field) {
    Bitmap bitmap(field.size, PixelFormat::RGBA32);
    std::ranges::fill(bitmap.Bytes(), 0xFF);
    for (std::size_t i = 0; i < field.values.size(); ++i) bitmap.Bytes()[4 * i + 3] = field.values[i];
    return bitmap;
}

Picture Make(const Font& font, std::uint32_t glyph, float em) {
    // The reach grows with the detail, 10 pixels at 48 and 20 at 96, so it stays the same in ems.
    const DistanceField field = RasteriseGlyph(font, glyph, em, static_cast<int>(std::lround(kSpread * em)));
    if (field.values.empty()) return {};
    return {{Vec2(field.origin) / em, Vec2(field.origin + field.size) / em},
            Atlas::Shared().Add(AsAlphaOfWhite(field))};
}

}  // namespace

int DetailFor(float fontSize) {
    // Font sizes up to 120 use a detail of 48, larger ones 96.
    return fontSize > kUsualDetail * kLargestMagnification ? 2 * kUsualDetail : kUsualDetail;
}

const Picture& Get(const Font& font, std::uint32_t glyph, int detail) {
    // A glyph without ink gets an entry too, so it is not rasterised again. Later insertions into
    // the map leave the returned references valid.
    const auto [entry, isNew] = pictures->try_emplace({&font, glyph, detail});
    if (isNew) entry->second = Make(font, glyph, static_cast<float>(detail));
    return entry->second;
}

}  // namespace volleyn::GlyphCache
