/*
 * Shows objects such as icons and links at the places of inline tags in a text. SetText replaces
 * the tags by markup and remembers them, OnPopulateMesh finds where the layout put that markup,
 * and the next Update builds the objects. Those come from static pools shared by all texts: a
 * rebuild first returns everything this text shows, then takes what it needs and parks the rest.
 */
#include "framework/richtext/EmojiText.h"

#include <map>

#include "framework/richtext/EmojiTemplates.h"
#include "framework/richtext/ListPool.h"
#include "platform/ui/Button.h"

namespace volleyn::EmojiText {
namespace {

constexpr std::string_view kTagStart = "<t=";

Static<std::vector<CacheImage>> _imagePoolList;
Static<std::vector<CacheButton>> _buttonPoolList;
Static<std::vector<CacheDummyImage>> _dummyImagePoolList;
/// By the emoji's id.
Static<std::map<int, std::vector<CacheEmoji>>> _emojiDict;

/// Parked items go down with their scene.
template <class Item>
void DropDestroyed(std::vector<Item>& pool) {
    // The reference of a destroyed object reads as null, and such an item must not be handed out
    // again.
    std::erase_if(pool, [](const Item& item) { return !item.Go; });
}

template <class Item>
void PushListToPool(std::vector<Item>& pool, std::vector<Item>* shown) {
    if (!shown) return;
    // The objects stay where they are for now, so one that is taken again at once is never parked
    // in between.
    pool.insert(pool.end(), shown->begin(), shown->end());
    shown->clear();
}

template <class Item>
void HideUnuse(std::vector<Item>& pool) {
    DropDestroyed(pool);
    for (Item& item : pool) item.SetActive(false);
}

void HideUnuseEmoji() {
    for (auto& [id, pool] : _emojiDict.Value()) HideUnuse(pool);
}

template <class Item>
void ReleaseList(std::vector<Item>*& shown) {
    // Only the list goes back. Its items are not pooled, since their objects are children of the
    // text that is being destroyed.
    if (shown) ListPool<Item>::Release(*std::exchange(shown, nullptr));
}

const GameObject& TemplateOf(const EmojiTagData& tag) {
    // The built-in templates must be registered before the lookup below.
    AddEmojiTemplates();
    if (const GameObject* found = Resources::FindTemplate(tag.GetPrefabPath())) return *found;
    Resources::ThrowMissing(tag.GetPrefabPath());
}

Rect AreaOf(const EmojiTagData& tag) {
    return {tag.StartPosition, tag.StartPosition + Vec2(tag.Width, tag.Height)};
}

void LogClicks(const CacheItem& item, std::string line) {
    auto& onClick = item.Go->Require<Button>().onClick;
    // A reused button still has the listener of its former tag.
    onClick.RemoveAllListeners();
    onClick.AddListener([line = std::move(line)] { Console::Info("{}", line); });
}

Rect GetCharBound(const PlacedGlyph& glyph, Vec2 origin) {
    return {glyph.cell.min - origin, glyph.cell.max - origin};
}

/// Grows the link's last rectangle by a character, or starts one when the character is on a lower line.
void CalculateHyperlinkBound(EmojiTagData& link, const Rect& character) {
    // Heights grow upwards. If the last rectangle's bottom is at 40, a character whose top is at
    // 38 starts a new one, while one whose top is at 60 widens it.
    if (link._boundList.empty() || link._boundList.back().min.y > character.max.y) link.AddBound(character);
    Rect& bound = link._boundList.back();
    bound = {glm::min(bound.min, character.min), glm::max(bound.max, character.max)};
}

}  // namespace

void EmojiText::SetText(std::string_view source) {
    if (source == _lastText && _lastSize == style.fontSize) return;
    // Parsed before any member changes, so that a tag that throws leaves the old text and tags in
    // place.
    const std::string shown = Parse(source);
    _lastText = source;
    _lastSize = style.fontSize;
    // The new tags have no places until the next layout, which sets the flag again.
    _dirty = false;
    Text::SetText(shown);
    SetVerticesDirty();  // Other tags may well leave the same gaps.
}

std::string EmojiText::Parse(std::string_view source) {
    std::string shown;
    std::vector<EmojiTagData> found;
    while (true) {
        const std::size_t start = source.find(kTagStart), fields = start + kTagStart.size();
        // The search starts one byte into the fields, so they are never empty. Without a start,
        // `fields` has wrapped around but is not used.
        const std::size_t end = start == source.npos ? start : source.find('>', fields + 1);
        if (end == source.npos) break;

        if (auto tag = EmojiTagData::Parse(source.substr(fields, end - fields), style.fontSize)) {
            shown += source.substr(0, start);
            // At font size 20, "a<t=1,7>b" has its fields at bytes 4 to 6. Its quad of 24 bytes
            // then starts at byte 1 of the shown text and ends before byte 25.
            tag->SetStartIndex(shown.size());
            shown += tag->PopulateText;
            found.push_back(std::move(*tag));
        } else {
            // A tag of unknown type stays in the text as it was written.
            shown += source.substr(0, end + 1);
        }
        source.remove_prefix(end + 1);
    }
    _tagDict = std::move(found);
    return shown += source;
}

void EmojiText::OnPopulateMesh(const TextLayout& layout) {
    const Vec2 corner = Object().Rect().Bounds().min;
    // One pass serves all tags: the iterator is not reset between them, which relies on tags and
    // glyphs both being in the order of the shown text.
    auto glyph = layout.glyphs.begin();
    for (EmojiTagData& tag : _tagDict) {
        // A tag for which the layout has no glyph stays invalid, and CreateTag passes over it.
        tag.SetValid(false);
        tag.ClearBound();
        for (; glyph != layout.glyphs.end() && glyph->source < tag.GetEndIndex(); ++glyph) {
            if (glyph->source < tag._startIndex) continue;
            const Rect cell = GetCharBound(*glyph, corner);
            tag.UseQuad() ? tag.SetStartPosition(cell.min) : CalculateHyperlinkBound(tag, cell);
            tag.SetValid(true);
        }
    }
    _dirty = true;
}

void EmojiText::Update() {
    // Parsing again renews the quads and sizes, which depend on the font size. The copy is needed
    // because SetText assigns to _lastText while it reads its argument.
    if (_lastSize && _lastSize != style.fontSize) return SetText(std::string(_lastText));
    if (std::exchange(_dirty, false)) CreateTag();
}

void EmojiText::OnDestroy() {
    ReleaseList(_showImageList);
    ReleaseList(_showButtonList);
    ReleaseList(_showDummyImageList);
    ReleaseList(_showEmojiList);
}

void EmojiText::CreateTag() {
    // All shown items go back before any is taken, so a rebuild can reuse them. When three icons
    // become two, two are taken again and the third is parked below.
    PushListToPool(_imagePoolList.Value(), _showImageList);
    PushListToPool(_buttonPoolList.Value(), _showButtonList);
    PushListToPool(_dummyImagePoolList.Value(), _showDummyImageList);
    PushEmojiToPool();

    for (const EmojiTagData& tag : _tagDict) {
        if (tag.Valid) Guard([&] { Create(tag); });
    }

    HideUnuse(_imagePoolList.Value());
    HideUnuse(_buttonPoolList.Value());
    HideUnuse(_dummyImagePoolList.Value());
    HideUnuseEmoji();
}

void EmojiText::PushEmojiToPool() {
    if (!_showEmojiList) return;
    // Emojis are pooled by id because each id has a template of its own.
    for (const CacheEmoji& item : *_showEmojiList) _emojiDict.Value()[item.Key].push_back(item);
    _showEmojiList->clear();
}

template <class Item>
Item& EmojiText::GetFromPool(std::vector<Item>& pool, ShownList<Item>& shown, const EmojiTagData& tag,
                             const Rect& area) {
    DropDestroyed(pool);
    Item item;
    if (pool.empty()) {
        item.Init(Instantiate(TemplateOf(tag)), Object());
    } else {
        // Taken from the end, where this text's own items were just put.
        item = pool.back();
        pool.pop_back();
        item.InitFromPool(Object());
    }
    item.Go->Rect().SetSizeDelta(area.Size()).SetAnchoredPosition(area.min);
    if (!shown) shown = &ListPool<Item>::Get();
    // The reference points into the shown list and holds only until the next item is added to it.
    return shown->emplace_back(item);
}

void EmojiText::Create(const EmojiTagData& tag) {
    switch (tag.Type) {
        case TagType::icon: return CreateIcon(tag);
        case TagType::emoji: return CreateEmoji(tag);
        case TagType::button: return CreateButton(tag);
        case TagType::hyperlink: return CreateHyperlink(tag);
    }
}

void EmojiText::CreateIcon(const EmojiTagData& tag) {
    // Loaded before an item is taken, so that a throw here would leave the pool and the shown list
    // as they were.
    const Asset<Sprite> sprite = Resources::Load<Sprite>(tag.GetIconPath());
    GetFromPool(_imagePoolList.Value(), _showImageList, tag, AreaOf(tag)).Go->Require<Image>().sprite = sprite;
}

void EmojiText::CreateEmoji(const EmojiTagData& tag) {
    // The key leads the item back to the pool of its id later on.
    GetFromPool(_emojiDict.Value()[tag.Id], _showEmojiList, tag, AreaOf(tag)).Key = tag.Id;
}

void EmojiText::CreateButton(const EmojiTagData& tag) {
    const Asset<Sprite> sprite = Resources::Load<Sprite>(tag.GetIconPath());
    const CacheButton& item = GetFromPool(_buttonPoolList.Value(), _showButtonList, tag, AreaOf(tag));
    item.Go->Require<Image>().sprite = sprite;
    LogClicks(item, fmt::format("OnClick:{}", tag.Id));
}

void EmojiText::CreateHyperlink(const EmojiTagData& tag) {
    // A link that runs over two lines gets two click areas, both logging the same text.
    for (const Rect& bound : tag._boundList) {
        LogClicks(GetFromPool(_dummyImagePoolList.Value(), _showDummyImageList, tag, bound),
                  "OnHyperlinkClick:" + tag.PopulateText);
    }
}

}  // namespace volleyn::EmojiText
