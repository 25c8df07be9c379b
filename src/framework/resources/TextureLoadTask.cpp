#include "framework/resources/TextureLoadTask.h"

#include <stdexcept>

#include "framework/resources/TextureItem.h"
#include "platform/render/Texture.h"

namespace volleyn {

TextureLoadTask::TextureLoadTask(std::string key, const std::string& filePath, bool compress, bool forceOpaque,
                                 bool readableIfNoCompress, OnLoad onLoadAction)
    : WWWAsyncTask(filePath.starts_with('/') ? "file://" + filePath : filePath),
      mKey(std::move(key)),
      mCompress(compress),
      mForceOpaque(forceOpaque),
      mReadableIfNoCompress(readableIfNoCompress),
      mOnLoadAction(std::move(onLoadAction)) {
    if (mKey.empty()) throw std::invalid_argument("Invalid key.");
}

Routine TextureLoadTask::OnWWWDone(HttpRequest& loader, std::string error) {
    if (!error.empty()) co_return;
    Asset<Texture> texture = Texture::FromBytes(loader.Data(), mCompress || mReadableIfNoCompress);
    if (!texture) co_return;

    // Moved, so that the loaded pixels are freed as soon as the item has textures of its own.
    loading = std::make_shared<TextureItem>(mKey, std::move(texture), mCompress, mForceOpaque, false);
    co_await Until([this] { return !loading->Compressing(); });
    ReportAlongChain<TextureLoadTask>([item = std::exchange(loading, nullptr)](auto& task, bool isDuplicatedTask) {
        if (task.mOnLoadAction) task.mOnLoadAction(item, isDuplicatedTask);
    });
}

// The scheduler ends the routine, and nobody would ever release the item.
void TextureLoadTask::OnCancel(bool isDuplicatedTask) {
    WWWAsyncTask::OnCancel(isDuplicatedTask);
    if (loading) loading->Clear();
}

}  // namespace volleyn
