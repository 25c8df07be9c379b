#pragma once

#include <filesystem>
#include <functional>

#include "core/tasks/WebAsyncTask.h"
#include "platform/base/Static.h"

namespace volleyn {

/// Downloads a url into a file. The file changes only when the whole download has succeeded.
class FileDownloadTask : public WebAsyncTask {
public:
    using ProgressAction = std::function<void(float progress)>;
    /// The error is empty after a success.
    using SavedAction = std::function<void(const std::string& error, bool isDuplicatedTask)>;

    static constexpr std::string_view DownloadingPostfix = ".downloading";
    static inline Static<bool> sDbg;

    static bool IsUrlDowndloading(const std::string& url);
    /// A file of the cache folder that is named after the url; empty for an empty url.
    static std::filesystem::path GetCacheFilePath(std::string_view url);

    FileDownloadTask(std::string url, std::filesystem::path savePath, ProgressAction progressAction,
                     SavedAction onFileSaveAction);

    const std::filesystem::path& SavePath() const { return mSavePath; }

    /// Without `overwrite`, a file that is already there is reported at once, as a duplicate.
    void StartDownload(bool overwrite);
    void OnCancel(bool isDuplicatedTask) override;

protected:
    void OnProgressChange(float progress, bool isDuplicatedTask) override;
    std::shared_ptr<HttpRequest> CreateRequest(const std::string& url, const std::string& form) override;
    Routine OnWebDone(HttpRequest& request, std::string error) override;

private:
    std::filesystem::path TemporaryPath() const;
    /// Answers the error text.
    std::string MoveIntoPlace() const;
    void Report(const std::string& error, bool isDuplicatedTask) const;

    std::filesystem::path mSavePath;
    ProgressAction mProgressAction;
    SavedAction mOnFileSavedAction;
};

}  // namespace volleyn
