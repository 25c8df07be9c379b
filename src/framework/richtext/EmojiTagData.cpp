/*
 * Turns the fields of an inline tag into the markup that holds its place, the size of its object
 * and the paths of its resources. Parse fills in everything that follows from the tag and the font
 * size. The start index and the position come later, from the owner of the shown text and from its
 * layout.
 */
#include "framework/richtext/EmojiTagData.h"

#include <stdexcept>

#include "core/util/StringUtils.h"
#include "framework/richtext/EmojiTemplates.h"
#include "platform/base/Console.h"

namespace volleyn::EmojiText {
namespace {

/// How far an object sits below the middle of its quad.
constexpr float kDrop = 2;

// Splits a tag at its commas and reads fields by index, throwing with the whole tag in the message
// when one is absent or not a number. It holds views, so the tag's text must outlive it.
class Fields {
public:
    explicit Fields(std::string_view tag) : tag(tag), fields(StringUtils::Split(tag, ",")) {}

    std::string_view Text(std::size_t index) const {
        if (index >= fields.size()) throw std::out_of_range(fmt::format("the tag <t={}> has too few fields", tag));
        return fields[index];
    }

    int Number(std::size_t index) const {
        if (const auto number = StringUtils::Parse<int>(Text(index))) return *number;
        throw std::invalid_argument(fmt::format("\"{}\" in the tag <t={}> is not a number", Text(index), tag));
    }

private:
    std::string_view tag;
    std::vector<std::string_view> fields;
};

}  // namespace

std::optional<EmojiTagData> EmojiTagData::Parse(std::string_view text, int fontSize) {
    const Fields fields(text);
    // The number is cast unchecked; one that names no type matches no case below and ends in
    // nullopt.
    EmojiTagData tag{.Type = TagType{fields.Number(0)}, .Size = fontSize};
    const auto size = static_cast<float>(fontSize);
    switch (tag.Type) {
        case TagType::icon:
        case TagType::emoji: {
            const float scale = tag.Type == TagType::icon ? ICON_SCALE : EMOJI_SCALE;
            tag.Id = fields.Number(1);
            tag.PopulateText = fmt::format("<quad Size={} Width={}>", fontSize, scale);
            // At font size 20 the tag "1,7" gives a 30 by 30 icon and "<quad Size=20 Width=1.5>".
            tag.Width = tag.Height = size * scale;
            return tag;
        }
        case TagType::button:
            tag.Id = fields.Number(1);
            tag.PopulateText = fmt::format("<quad Size={}, Width={}>", fontSize, BUTTON_SCALE);
            tag.Width = size * BUTTON_SCALE;
            tag.Height = size;
            return tag;
        case TagType::hyperlink:
            // The colour is the second argument but comes first in the markup: "4,Shop,FF0000"
            // gives "<color=#FF0000>Shop</color>". Width and Height stay 0, as a link is placed by
            // its bounds.
            tag.PopulateText = fmt::format("<color=#{1}>{0}</color>", fields.Text(1), fields.Text(2));
            return tag;
    }
    return std::nullopt;
}

std::string EmojiTagData::GetPrefabPath() const {
    switch (Type) {
        case TagType::icon: return kImageTemplate;
        case TagType::emoji: return FaceTemplate(Id);
        case TagType::button: return kButtonTemplate;
        case TagType::hyperlink: return kDummyImageTemplate;
    }
    return {};
}

std::string EmojiTagData::GetIconPath() const {
    if (Type == TagType::icon) return fmt::format("Emoji/Currency/{}", Id);
    if (Type == TagType::button) return fmt::format("Emoji/Button/{}", Id);
    Console::Error("找不到类型:{}", Type == TagType::emoji ? "emoji" : "hyperlink");
    return {};
}

void EmojiTagData::SetStartPosition(Vec2 corner) {
    // An icon 30 high at font size 20 goes 2 + (30 - 20) / 2 = 7 below the corner; a button, as
    // high as the font size, goes 2 below it.
    StartPosition = {corner.x, corner.y - (kDrop + (Height - static_cast<float>(Size)) / 2)};
}

}  // namespace volleyn::EmojiText
