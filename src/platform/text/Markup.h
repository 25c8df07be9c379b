#pragma once

#include <optional>
#include <string_view>

#include "platform/math/Math.h"

namespace volleyn {

struct MarkupTag {
    enum class Kind { BeginColor, EndColor, Quad };

    Kind kind;
    /// In bytes, with both brackets.
    std::size_t length;
    Color color{};
    /// In design units.
    Vec2 quadSize{};
};

/// The tag with which the text starts. Whatever is not a well-formed tag is ordinary text.
std::optional<MarkupTag> ReadMarkupTag(std::string_view text);

}  // namespace volleyn
