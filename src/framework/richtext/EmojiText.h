#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/richtext/CacheItem.h"
#include "framework/richtext/EmojiTagData.h"
#include "platform/ui/Text.h"

namespace volleyn::EmojiText {

/// A text with inline tags: <t=1,ID> is an icon, <t=2,ID> an emoji, <t=3,ID> a button and <t=4,TEXT,RRGGBB> a link.
/// Their objects come from pools that all such texts share, in the frame after the text has been laid out.
class EmojiText : public Text {
public:
    EmojiText() { style.markup = true; }

    /// GetText then gives the text with markup in place of the tags. A malformed tag throws and changes nothing.
    void SetText(std::string_view source) override;
    /// Takes the source's tags in place of its own, and gives the text to show.
    std::string Parse(std::string_view source);

private:
    /// Taken from the ListPool when it is first needed.
    template <class Item>
    using ShownList = std::vector<Item>*;

    void Update() override;
    void OnDestroy() override;
    void OnPopulateMesh(const TextLayout& layout) override;

    void CreateTag();
    void Create(const EmojiTagData& tag);
    void CreateIcon(const EmojiTagData& tag);
    void CreateEmoji(const EmojiTagData& tag);
    void CreateButton(const EmojiTagData& tag);
    void CreateHyperlink(const EmojiTagData& tag);
    void PushEmojiToPool();

    /// Moves an item from the pool to the shown list, or makes one from the tag's template, and places it.
    template <class Item>
    Item& GetFromPool(std::vector<Item>& pool, ShownList<Item>& shown, const EmojiTagData& tag, const Rect& area);

    /// In the order of their start indices.
    std::vector<EmojiTagData> _tagDict;
    std::string _lastText;
    /// The font size at which `_lastText` was parsed.
    std::optional<int> _lastSize;
    /// The tags have been placed, and their objects have not followed yet.
    bool _dirty = false;

    ShownList<CacheImage> _showImageList = nullptr;
    ShownList<CacheButton> _showButtonList = nullptr;
    ShownList<CacheDummyImage> _showDummyImageList = nullptr;
    ShownList<CacheEmoji> _showEmojiList = nullptr;
};

}  // namespace volleyn::EmojiText
