/*
 * Draws a sprite, or plain white without one, stretched, sliced in nine or partly filled.
 * Placement yields the rectangle and the design units to a sprite pixel; Paint turns that scale
 * into screen pixels to ask the sprite for a region, then clips the slices for a straight fill or
 * draws a fan for a round one. Prepare asks for the region ahead of time, so it has to work out
 * the scale just as Paint does.
 */
#include "platform/ui/Image.h"

#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Painter.h"

namespace volleyn {
namespace {

using Fill = Image::Fill;

/// The four lines on each axis that cut a picture in nine.
using Cuts = std::array<Vec2, 4>;

Rect FittedInto(const Rect& area, Vec2 size) {
    const Vec2 factors = area.Size() / size;
    // The smaller factor decides: a sprite of 50 by 50 in an area of 200 by 100 has factors 4 and
    // 2, and becomes 100 by 100.
    const Vec2 half = size * std::min(factors.x, factors.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

/// The factor, at most `wanted`, at which borders of this total width fit. One for both axes keeps corners round.
float BorderScaleIn(Vec2 room, Vec2 borders, float wanted) {
    for (const int axis : {0, 1}) {
        // Borders of 80 in a room of 60 lower a wanted 1 to 0.75 for both axes. An axis without
        // borders sets no limit, and would divide by zero.
        if (borders[axis] > 0) wanted = std::min(wanted, room[axis] / borders[axis]);
    }
    return wanted;
}

Rect FilledPart(const Rect& area, Fill fill, float amount) {
    Rect part{{0, 0}, {1, 1}};
    if (fill == Fill::FromLeft) part.max.x = amount;
    // An amount of 0.3 from the right keeps the fractions 0.7 to 1.
    if (fill == Fill::FromRight) part.min.x = 1 - amount;
    if (fill == Fill::FromBottom) part.max.y = amount;
    if (fill == Fill::FromTop) part.min.y = 1 - amount;
    return {mix(area.min, area.max, part.min), mix(area.min, area.max, part.max)};
}

void PaintSlices(Painter& painter, const Cuts& cuts, const Cuts& fractions, const AtlasRegion& region,
                 const Rect& shown) {
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Cuts& of) { return Rect{{of[x].x, of[y].y}, {of[x + 1].x, of[y + 1].y}}; };
            const Rect slice = cell(cuts), part{glm::max(slice.min, shown.min), glm::min(slice.max, shown.max)};
            // Also keeps slices without width or height from the division below. Without borders
            // only the middle slice is left, and the image is a single quad.
            if (part.Width() <= 0 || part.Height() <= 0) continue;
            // The picture is cut along with the slice, not squeezed: a slice from 0 to 100 shown
            // up to 30 takes the first 0.3 of its part of the region.
            const Rect share{(part.min - slice.min) / slice.Size(), (part.max - slice.min) / slice.Size()};
            painter.Quad(part, region.Part(cell(fractions)).Part(share));
        }
    }
}

/// A sector from the top, of this many turns; clockwise when they are positive.
void PaintSector(Painter& painter, const Rect& area, const AtlasRegion& region, float turns) {
    // Room for a full turn: the centre, the start, four corners and the end.
    std::array<Painter::Corner, 7> corners;
    std::size_t count = 0;
    const auto add = [&](Vec2 fraction) {
        corners[count++] = {mix(area.min, area.max, fraction), mix(region.uv.min, region.uv.max, fraction)};
    };
    const auto addOnRim = [&](float turn) {
        // Sine for x and cosine for y put turn 0 at the top; a negative angle runs anticlockwise.
        const float angle = std::copysign(turn, turns) * glm::two_pi<float>();
        const Vec2 way(std::sin(angle), std::cos(angle));
        // Dividing by the longer component moves the point from the circle out to the edge of the
        // unit square: an eighth of a turn lands on the corner (1, 1).
        add(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
    };

    add(Vec2(0.5f));
    addOnRim(0);
    // The corners lie at 0.125, 0.375, 0.625 and 0.875 turns. Each one that is passed needs its
    // own point, or the fan would cut it off; half a turn passes two.
    for (float corner = 0.125f; corner < std::abs(turns); corner += 0.25f) addOnRim(corner);
    addOnRim(std::abs(turns));
    painter.Fan(std::span(corners).first(count), *region.texture);
}

}  // namespace

void Image::SetNativeSize() {
    if (const Sprite* shown = ShownSprite()) Object().Rect().SetSize(shown->Size());
}

LayoutSizes Image::SizesAlong(int axis) {
    const float borders = axis == 0 ? border.left + border.right : border.bottom + border.top;
    if (!ShownSprite()) return {};
    // A sliced sprite asks only for its borders, since its middle can stretch: 20 and 20 at a
    // border scale of 2 give 80.
    return {.preferred = borders > 0 ? borders * borderScale : ShownSprite()->Size()[axis]};
}

std::pair<Rect, float> Image::Placement(const Sprite* shown) const {
    const Vec2 pixels = shown ? shown->Size() : Vec2(1);
    const Rect bounds = Object().Rect().Bounds();
    const Rect area = shown && preserveAspect ? FittedInto(bounds, pixels) : bounds;
    const Vec2 borders = shown ? Vec2(border.left + border.right, border.bottom + border.top) : Vec2(0);
    const Vec2 stretch = area.Size() / pixels;
    // Without borders the scale only chooses the region's detail, so the axis that is stretched
    // more decides: 100 by 100 pixels in 200 by 300 give 3.
    return {area,
            borders == Vec2(0) ? std::max(stretch.x, stretch.y) : BorderScaleIn(area.Size(), borders, borderScale)};
}

void Image::Prepare() {
    Sprite* shown = ShownSprite();
    if (!shown) return;
    const auto [area, scale] = Placement(shown);
    if (area.Width() > 0 && area.Height() > 0) shown->RegionAt(scale * Canvas::ScaleFactor());
}

void Image::Paint(Painter& painter) {
    Sprite* shown = ShownSprite();
    const Vec2 pixels = shown ? shown->Size() : Vec2(1);
    const auto [area, scale] = Placement(shown);
    const float amount = Clamp01(fillAmount);
    // An empty area has to leave here, before its scale reaches RegionAt.
    if (area.Width() <= 0 || area.Height() <= 0 || amount == 0) return;

    const Vec2 low = shown ? Vec2(border.left, border.bottom) : Vec2(0);
    const Vec2 high = shown ? Vec2(border.right, border.top) : Vec2(0);
    // The object's own scale is left out, or a panel that grows in would enter the atlas at every size.
    const AtlasRegion region = shown ? shown->RegionAt(scale * Canvas::ScaleFactor()) : Atlas::Shared().White();

    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        PaintSector(painter, area, region, fill == Fill::Clockwise ? amount : -amount);
    } else {
        // With 90 pixels, borders of 30 and a scale of 1, a width of 300 is cut at 0, 30, 270 and
        // 300, and the sprite at 0, 1/3, 2/3 and 1.
        PaintSlices(painter, {area.min, area.min + low * scale, area.max - high * scale, area.max},
                    {Vec2(0), low / pixels, 1.0f - high / pixels, Vec2(1)}, region, FilledPart(area, fill, amount));
    }
}

}  // namespace volleyn
