#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/tasks/WWWAsyncTask.h"

namespace volleyn {

class TextureItem;

/// Loads a PNG or JPEG picture from an address or an absolute path into an item that nobody has retained yet.
/// A load that fails calls nobody.
class TextureLoadTask : public WWWAsyncTask {
public:
    using OnLoad = std::function<void(std::shared_ptr<TextureItem> item, bool isDuplicatedTask)>;

    TextureLoadTask(std::string key, const std::string& filePath, bool compress, bool forceOpaque,
                    bool readableIfNoCompress, OnLoad onLoadAction);

    /// Loads of one url are merged, and all get the item of the first.
    void StartLoad() { StartTask(false); }

private:
    Routine OnWWWDone(HttpRequest& loader, std::string error) override;
    void OnCancel(bool isDuplicatedTask) override;

    std::string mKey;
    bool mCompress;
    bool mForceOpaque;
    bool mReadableIfNoCompress;
    OnLoad mOnLoadAction;
    std::shared_ptr<TextureItem> loading;
};

}  // namespace volleyn
