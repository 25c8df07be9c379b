/*
 * Downloads a url into a temporary file beside the target and renames it once the request has
 * succeeded. StartDownload reports a file that is already there, or notes the url in a shared set
 * and starts the task. OnWebDone and OnCancel take the url out again. The outcome goes to the head
 * of the chain and to its duplicates, though the head alone sends a request and writes a file.
 */
#include "core/tasks/FileDownloadTask.h"

#include <set>

#include "core/crypto/Cipher.h"
#include "core/util/FileUtils.h"
#include "platform/base/Console.h"
#include "platform/storage/Files.h"

namespace volleyn {
namespace {

namespace fs = std::filesystem;

constexpr char kNoFile[] = " | [FileDownloadTask]File does not exist.";

Static<std::set<std::string>> sUrls;

}  // namespace

bool FileDownloadTask::IsUrlDowndloading(const std::string& url) {
    return sUrls->contains(url);
}

fs::path FileDownloadTask::GetCacheFilePath(std::string_view url) {
    return url.empty() ? fs::path() : TemporaryCacheFolder() / Cipher::HashMD5(url);
}

FileDownloadTask::FileDownloadTask(std::string url, fs::path savePath, ProgressAction progressAction,
                                   SavedAction onFileSaveAction)
    : WebAsyncTask(std::move(url)),
      mSavePath(std::move(savePath)),
      mProgressAction(std::move(progressAction)),
      mOnFileSavedAction(std::move(onFileSaveAction)) {
    if (Url().empty()) throw std::invalid_argument("FileDownloadTask: Invalid url: " + Url());
    if (mSavePath.empty()) throw std::invalid_argument("FileDownloadTask: Invalid save path for url: " + Url());
    SetListenUpdate(mProgressAction != nullptr);
}

void FileDownloadTask::StartDownload(bool overwrite) {
    const bool exists = FileUtils::IsFile(mSavePath);
    if (sDbg) Console::Info("FileDownloadTask: url={} savePath={} exists={}", Url(), mSavePath.string(), exists);
    if (exists && !overwrite) return Report("", true);
    // Noted before the start, so that an early end of the task finds the url there to erase.
    sUrls->insert(Url());
    StartTask(false);
}

// The base aborts the request before the temporary file is deleted. A duplicate has sent no
// request, so it has no such file to remove.
void FileDownloadTask::OnCancel(bool isDuplicatedTask) {
    WebAsyncTask::OnCancel(isDuplicatedTask);
    sUrls->erase(Url());
    // The request may have ended earlier in this frame, and then an abort leaves its file alone.
    if (!isDuplicatedTask) FileUtils::DeleteFile(TemporaryPath());
}

void FileDownloadTask::OnProgressChange(float progress, bool) {
    if (mProgressAction) mProgressAction(progress);
}

std::shared_ptr<HttpRequest> FileDownloadTask::CreateRequest(const std::string& url, const std::string& form) {
    auto request = WebAsyncTask::CreateRequest(url, form);
    request->downloadFile = TemporaryPath();
    return request;
}

Routine FileDownloadTask::OnWebDone(HttpRequest&, std::string error) {
    // Erased before the callbacks run, so that one which asks IsUrlDowndloading gets false and may
    // start the url again.
    sUrls->erase(Url());
    if (error.empty()) error = MoveIntoPlace();
    if (sDbg) {
        Console::Info("FileDownloadTask: url={} savePath={} error={} seconds={:.2f}", Url(), mSavePath.string(), error,
                      SecondsSinceSent());
    }
    ReportAlongChain<FileDownloadTask>([&](const FileDownloadTask& task, bool isDuplicatedTask) {
        // The file exists at the head's path alone. If the head saves to a and a duplicate to b, a
        // success reports an empty error for a and kNoFile for b, while a failure gives both the
        // same text.
        const bool savedElsewhere = error.empty() && task.mSavePath != mSavePath;
        task.Report(savedElsewhere ? kNoFile : error, isDuplicatedTask);
    });
    // The url stays taken for one more frame. A task added for it meanwhile finds HasReported true
    // and waits as a latecomer.
    co_await NextFrame{};
}

fs::path FileDownloadTask::TemporaryPath() const {
    return fs::path(mSavePath) += DownloadingPostfix;
}

// The temporary file lies in the target's folder, so the rename replaces an old target in one step
// without copying. After a failed rename the old target stays and the temporary file is deleted.
std::string FileDownloadTask::MoveIntoPlace() const {
    if (!FileUtils::IsFile(TemporaryPath())) return kNoFile;
    std::error_code error;
    fs::rename(TemporaryPath(), mSavePath, error);
    if (!error) return {};
    FileUtils::DeleteFile(TemporaryPath());
    return error.message();
}

void FileDownloadTask::Report(const std::string& error, bool isDuplicatedTask) const {
    if (mOnFileSavedAction) mOnFileSavedAction(error, isDuplicatedTask);
}

}  // namespace volleyn
