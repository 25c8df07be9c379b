#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace volleyn::EmojiText {

enum class TagType { icon = 1, emoji, button, hyperlink };

/// One inline tag: what stands for it in the shown text, and where its object goes. Places are measured from the lower
/// left corner of the text's rectangle.
struct EmojiTagData {
    // In font sizes.
    static constexpr float ICON_SCALE = 1.5f;
    static constexpr float EMOJI_SCALE = 1.5f;
    static constexpr float BUTTON_SCALE = 2;

    /// From what stands between "<t=" and ">". Nothing for an unknown type; throws when it is malformed.
    static std::optional<EmojiTagData> Parse(std::string_view fields, int fontSize);

    std::size_t GetEndIndex() const { return _startIndex + PopulateText.size(); }
    bool UseQuad() const { return Type != TagType::hyperlink; }
    std::string GetPrefabPath() const;
    /// Only icons and buttons have one.
    std::string GetIconPath() const;

    /// From the lower left corner of its quad.
    void SetStartPosition(Vec2 corner);
    void SetStartIndex(std::size_t index) { _startIndex = index; }
    void SetValid(bool valid) { Valid = valid; }
    void AddBound(const Rect& bound) { _boundList.push_back(bound); }
    void ClearBound() { _boundList.clear(); }

    TagType Type{};
    int Id = 0;
    std::string PopulateText;
    /// The byte of the shown text at which PopulateText starts.
    std::size_t _startIndex = 0;
    /// The font size.
    int Size = 0;
    float Width = 0;
    float Height = 0;

    /// Whether the last layout has placed it.
    bool Valid = false;
    Vec2 StartPosition{};
    /// For a link, one for each of its lines.
    std::vector<Rect> _boundList;
};

}  // namespace volleyn::EmojiText
