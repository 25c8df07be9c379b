#pragma once

#include <string>

#include "platform/text/TextStyle.h"
#include "platform/ui/Graphic.h"

namespace volleyn {

/// Shows UTF-8 text in the game's typeface, which covers Latin, Thai and Chinese.
class Text : public Graphic {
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
    bool Overflows();

    void Paint(Painter& painter) override;

    TextStyle style;
    // Both fade with the text's own colour.
    Outline outline;
    Shadow shadow;

private:
    std::string text;
};

}  // namespace volleyn
