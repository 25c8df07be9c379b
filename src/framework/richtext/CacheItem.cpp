/*
 * Moves a reusable object between the text that shows it and a parking place. The parent is looked
 * up on the first parking and remembered once it is found.
 */
#include "framework/richtext/CacheItem.h"

namespace volleyn::EmojiText {
namespace {

/// The path may start anywhere in the scene.
GameObject* FindPool(std::string_view path) {
    // "EmojiTextPool/Image" gives the object "EmojiTextPool" and its child "Image".
    const std::size_t slash = path.find('/');
    const GameObject* pools = GameObject::Find(path.substr(0, slash));
    return pools ? pools->FindChild(path.substr(slash + 1)) : nullptr;
}

}  // namespace

void CacheItem::Init(GameObject& object, GameObject& parent) {
    Go = object;
    InitFromPool(parent);
}

void CacheItem::InitFromPool(GameObject& parent) {
    Go->SetParent(&parent);
    Go->SetLocalScale(1);
    Go->SetLocalRotation(kNoRotation);
    Go->Rect().SetPivot({0, 0}).SetAnchor({0, 0});
}

void CacheItem::SetActive(bool active) {
    // Switching on needs no move, because InitFromPool has already put the object under its text.
    if (active) return;
    if (!_poolTransform) _poolTransform = FindPool(GetPoolPath());
    Go->SetParent(_poolTransform.Get());
    Go->Rect().SetAnchoredPosition(HIDE_POSITION);
}

void CacheEmoji::InitFromPool(GameObject& parent) {
    CacheItem::InitFromPool(parent);
    // Parking switched the object off, so it has to be switched on again here.
    SetActive(true);
}

void CacheEmoji::SetActive(bool active) {
    CacheItem::SetActive(active);
    Go->SetActive(active);
}

}  // namespace volleyn::EmojiText
