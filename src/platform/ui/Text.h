#pragma once

#include <string>

#include "platform/text/TextLayout.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Measurable.h"

namespace volleyn {

/// Shows UTF-8 text in the game's typeface, which covers Latin, Thai and Chinese.
class Text : public Graphic, public Measurable {
public:
    struct Outline {
        Color color = kClear;
        /// In design units, and at most a fifth of the font size.
        float width = 0;
    };

    struct Shadow {
        Color color = kClear;
        Vec2 offset{};
    };

    Text() { raycastTarget = false; }

    const std::string& GetText() const { return text; }
    virtual void SetText(std::string_view value);

    /// The width that the text takes at its full font size when no line is wrapped.
    float PreferredWidth();
    /// The height that it takes at its full font size in the rectangle's present width.
    float PreferredHeight();
    /// Whether it sticks out of its rectangle or had to break a word, even after shrinking.
    bool Overflows() { return Layout().overflows; }
    /// In the object's own space.
    const TextLayout& Layout();

    LayoutSizes SizesAlong(int axis) override;
    void Paint(Painter& painter) override;

    TextStyle style;
    // Both fade with the text's own colour.
    Outline outline;
    Shadow shadow;

protected:
    /// Has the text laid out anew although it is the same.
    void SetVerticesDirty() { layoutBounds.reset(); }
    /// Called whenever the text has been laid out anew.
    virtual void OnPopulateMesh(const TextLayout&) {}

private:
    /// The picture of one glyph.
    struct Stamp {
        Rect area;
        AtlasRegion region;
        std::optional<Color> color;
    };

    void LateUpdate() override { Layout(); }
    const std::vector<ShapedGlyph>& Shaped();
    void Prepare() override;
    /// Brings the glyphs' pictures to the detail that the font size needs.
    void MakeStampsFor(float fontSize);
    void MakeStamps(int detail);

    std::string text;

    // Each stage is kept with what it was made for, and drops the next when it is made anew.
    std::vector<ShapedGlyph> shaped;
    std::optional<TextStyle> shapedStyle;
    TextLayout layout;
    std::optional<Rect> layoutBounds;
    std::vector<Stamp> stamps;
    std::optional<int> stampDetail;
};

}  // namespace volleyn
