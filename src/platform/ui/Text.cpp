/*
 * Turns a string into painted glyph quads in three cached stages: shaping by style, layout by the
 * rectangle's bounds, and stamps by glyph detail. Asking for a layout runs the shaping first, and
 * each stage is redone only when the value it was made for has changed. Painting then draws the
 * stamps from a distance field, once for each visible layer.
 */
#include "platform/ui/Text.h"

#include <limits>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GlyphCache.h"
#include "platform/ui/Painter.h"

namespace volleyn {

// An empty shapedStyle equals no style, so the next call to Shaped() shapes the new text, and the
// later stages follow from there.
void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    shapedStyle.reset();
}

float Text::PreferredWidth() {
    return MeasureText(Shaped(), style, std::numeric_limits<float>::max()).x;
}

float Text::PreferredHeight() {
    return MeasureText(Shaped(), style, Object().Rect().Size().x).y;
}

LayoutSizes Text::SizesAlong(int axis) {
    return {.preferred = axis == 0 ? PreferredWidth() : PreferredHeight()};
}

const std::vector<ShapedGlyph>& Text::Shaped() {
    // The style is a public field without a setter, so a change to it is only noticed by comparing
    // it here.
    if (shapedStyle != style) {
        shaped = ShapeText(text, style);
        shapedStyle = style;
        layoutBounds.reset();
    }
    return shaped;
}

const TextLayout& Text::Layout() {
    const auto& glyphs = Shaped();
    if (const Rect bounds = Object().Rect().Bounds(); layoutBounds != bounds) {
        layout = LayOutText(glyphs, style, bounds);
        // Stored before the hook runs, so that an override of OnPopulateMesh which calls Layout()
        // gets this result instead of entering here again.
        layoutBounds = bounds;
        stampDetail.reset();
        OnPopulateMesh(layout);
    }
    return layout;
}

void Text::MakeStamps(int detail) {
    stamps.clear();
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (!glyph.font) continue;
        const auto& [area, region] = GlyphCache::Get(*glyph.font, glyph.id, detail);
        if (!region.texture) continue;
        // The glyph's area is in shares of the font size: at size 40 an area.min.x of 0.1 lies 4
        // units right of the origin.
        const Rect placed{glyph.origin + area.min * layout.fontSize, glyph.origin + area.max * layout.fontSize};
        stamps.push_back({placed, region, glyph.color});
    }
    stampDetail = detail;
}

void Text::MakeStampsFor(float fontSize) {
    if (const int detail = GlyphCache::DetailFor(fontSize * Canvas::ScaleFactor()); stampDetail != detail) {
        MakeStamps(detail);
    }
}

void Text::Prepare() {
    if (const float fontSize = Layout().fontSize; fontSize > 0) MakeStampsFor(fontSize);
}

void Text::Paint(Painter& painter) {
    const float fontSize = Layout().fontSize;
    // Both factors are divisors below.
    if (fontSize * painter.Scale() <= 0) return;
    MakeStampsFor(fontSize);

    const float perUnit = 1 / (2 * GlyphCache::kSpread * fontSize);
    const float perPixel = std::min(perUnit / painter.Scale(), 1.0f);
    const auto paintLayer = [&](float widening, Vec2 offset, auto colorOf) {
        // The edge stays half a pixel inside the field's reach, where it can still fade out.
        painter.SetField({std::max(0.5f - widening * perUnit, perPixel / 2), perPixel});
        for (const Stamp& stamp : stamps) {
            painter.SetColor(colorOf(stamp));
            painter.Quad({stamp.area.min + offset, stamp.area.max + offset}, stamp.region);
        }
    };

    const float outlineWidth = outline.color.a > 0 ? outline.width : 0;
    // Layers go from back to front. The shadow is widened by the outline, so that it matches the
    // outlined shape.
    if (shadow.color.a > 0) paintLayer(outlineWidth, shadow.offset, [&](const Stamp&) { return shadow.color; });
    if (outlineWidth > 0) paintLayer(outlineWidth, {}, [&](const Stamp&) { return outline.color; });
    paintLayer(0, {}, [&](const Stamp& stamp) { return stamp.color.value_or(WithAlpha(color, 1)); });
}

}  // namespace volleyn
