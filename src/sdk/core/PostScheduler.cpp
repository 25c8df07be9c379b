/*
 * Moves payloads through two queues and a file. A payload waits in mWriteQueue until DoSchedule
 * numbers it, puts it on mPostQueue and gives its line to a worker for writing. The head of
 * mPostQueue is posted through the manager and leaves once confirmed. Numbering waits for the
 * backlog, because recovered lines go first and new numbers continue from theirs. The two stored
 * counts tell the next run where to resume.
 */
#include "sdk/core/PostScheduler.h"

#include <algorithm>
#include <limits>

#include "core/logging/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "sdk/core/GameSdkManager.h"
#include "sdk/core/Key.h"
#include "sdk/records/Protocol104Helper.h"
#include "sdk/records/Protocol19Helper.h"

namespace volleyn::GameSdk {
namespace {

template <class T>
bool IsInFlight(const std::future<T>& work) {
    // Waiting on a future without a state is undefined, so valid() comes first; the zero wait only
    // polls.
    return work.valid() && work.wait_for(std::chrono::seconds::zero()) != std::future_status::ready;
}

}  // namespace

PostScheduler::PostScheduler(GameSdkManagerBase& manager)
    : mManager(manager),
      mScheduleCount(Store().GetInt(Key::PrefScheduledCount)),
      mPostedCount(Store().GetInt(Key::PrefPostedCount)),
      file(std::in_place, PersistentDataFolder() / DataFileName) {
    Log::I("PostScheduler.Init: mUploaded19=", mUploaded19, " mScheduleCount=", mScheduleCount,
           " mPostedCount=", mPostedCount);
    // The count is copied for the worker, which therefore shares only the file with this thread.
    mReadLines = std::async(std::launch::async, &QueueFile::Recover, &*file, mPostedCount);
}

void PostScheduler::SchedulePostData(std::string payload) {
    const std::scoped_lock lock(writeQueueMutex);
    mWriteQueue.push_back(std::move(payload));
}

void PostScheduler::DoSchedule() {
    if (!file || IsInFlight(mReadLines)) return;
    // Taking the result leaves the future invalid, so the backlog is taken once.
    if (mReadLines.valid()) TakeBacklog();
    // Replacing the future of a running write would block the frame until that write ended.
    // Meanwhile new payloads collect in mWriteQueue.
    if (!IsInFlight(mSavingLines)) WriteBatch();
    if (!mPosting && !mPostQueue.empty()) Post();
}

void PostScheduler::CloseFileStream() {
    if (!file) return;
    if (mReadLines.valid()) TakeBacklog();
    // The file allows one thread at a time, so the running write must end before the last lines
    // are written here.
    if (mSavingLines.valid()) mSavingLines.wait();
    file->WriteLines(NumberBatch(std::numeric_limits<std::size_t>::max()));
    file.reset();
}

void PostScheduler::TakeBacklog() {
    Backlog backlog = mReadLines.get();
    for (const std::string& line : backlog.brokenLines) Log::W("PostScheduler.HandleDataLine: broken line: ", line);
    // Nothing has been numbered before this point, so the assignment discards no payload.
    mPostQueue = std::move(backlog.lines);
    // A kill can come after a batch has reached the file and before the frame has committed its count.
    mScheduleCount = std::max({mScheduleCount, mPostedCount, backlog.highestNumber});
}

std::string PostScheduler::NumberBatch(std::size_t limit) {
    const std::scoped_lock lock(writeQueueMutex);
    std::string batch;
    for (; limit > 0 && !mWriteQueue.empty(); --limit, mWriteQueue.pop_front()) {
        mPostQueue.push_back({++mScheduleCount, std::move(mWriteQueue.front())});
        batch += mPostQueue.back().Text();
    }
    if (!batch.empty()) Store().SetInt(Key::PrefScheduledCount, mScheduleCount);
    return batch;
}

void PostScheduler::WriteBatch() {
    std::string batch = NumberBatch(MaxWriteLinesOnce);
    if (!batch.empty()) mSavingLines = std::async(std::launch::async, &QueueFile::WriteLines, &*file, std::move(batch));
}

void PostScheduler::Post() {
    mPosting = true;
    const std::string& payload = mPostQueue.front().payload;
    Log::I("PostScheduler.Post: ", payload);
    mManager.PostData(payload, [this](const std::optional<std::string>& posted) { OnPosted(posted.has_value()); });
}

// The next post starts a frame later, when this count has been committed: a kill repeats one record at the most.
void PostScheduler::OnPosted(bool isConfirmed) {
    mPosting = false;
    // The head stays in place, so a later DoSchedule posts the same payload again and the order
    // holds.
    if (!isConfirmed) return;
    mPostedCount = std::max(mPostedCount, mPostQueue.front().number);
    mPostQueue.pop_front();
    Store().SetInt(Key::PrefPostedCount, mPostedCount);
}

void PostScheduler::CheckSpecialProtocols() {
    // The flag is set before the call, so each helper is started once per scheduler, however often
    // this runs.
    if (!std::exchange(mUploaded104, true)) Protocol104Helper::Instance().SendAndKeepPolling();
    if (!std::exchange(mUploaded19, true)) Protocol19Helper::Instance().SendAndKeepPolling();
    // The flag is cleared after the record has been handed over, so a kill in between leaves it
    // due.
    if (Store().GetInt(Key::PrefNeedUpload45) == 1) {
        GameSdkManager::Instance().Protocol45(Store().GetString(Key::PrefAppsFlyerData));
        Store().SetInt(Key::PrefNeedUpload45, 0);
    }
}

}  // namespace volleyn::GameSdk
