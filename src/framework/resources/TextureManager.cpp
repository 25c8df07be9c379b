/*
 * Keeps shared picture items by key, and puts off the removal of unretained ones to a collection
 * that the task scheduler runs. An item retained again before then stays.
 */
#include "framework/resources/TextureManager.h"

#include "core/tasks/AsyncTaskScheduler.h"

namespace volleyn {

TextureManager::Item TextureManager::GetTexture(std::string_view key) const {
    const auto found = mTextures.find(key);
    return found == mTextures.end() ? nullptr : found->second;
}

bool TextureManager::SetTexture(Item& item, bool canReplace) {
    if (!item) return false;
    // The lookup adds a null entry for a new key, which the next line fills even when replacing is
    // not allowed.
    Item& stored = mTextures[item->Key()];
    if (!stored || canReplace) stored = item;
    if (stored == item) return false;
    std::exchange(item, stored)->Release();
    return true;
}

void TextureManager::ReplaceTexture(const std::string& key, Item item) {
    if (!key.empty()) mTextures[key] = std::move(item);
}

void TextureManager::ReleaseTexture(const std::string& key) {
    const Item item = GetTexture(key);
    if (!item) return;
    item->DropRetain();
    if (item->mRetainCount > 0) return;
    mTextureToRemove.push_back(key);
    // With an earlier key in the list the collection has already been posted.
    if (mTextureToRemove.size() > 1) return;
    AsyncTaskScheduler::Post([manager = Ref(this)] {
        if (manager) manager->GC();
    });
}

void TextureManager::GC() {
    // A key listed twice does no harm, as its second lookup finds nothing.
    for (const std::string& key : std::exchange(mTextureToRemove, {})) {
        const Item item = GetTexture(key);
        if (!item || item->mRetainCount > 0) continue;
        item->Clear();
        mTextures.erase(key);
    }
}

}  // namespace volleyn
