#pragma once

#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/core/QueueFile.h"

namespace volleyn::GameSdk {

class GameSdkManagerBase;

/// The posting queue. Payloads go to the statistics server one at a time and in order, each until it is confirmed, and
/// outlast the run in a file that only worker threads touch while the game goes on.
class PostScheduler {
public:
    static constexpr std::string_view DataFileName = "post_datas.txt";
    static constexpr std::size_t MaxWriteLinesOnce = 10;

    /// Starts to read what earlier runs have left.
    explicit PostScheduler(GameSdkManagerBase& manager);

    /// Any thread may call it.
    void SchedulePostData(std::string payload);
    /// One frame's work, which does not grow with the queue.
    void DoSchedule();
    /// Writes out everything that has been handed in. This is the queue's end.
    void CloseFileStream();

    /// Sends those of the start-up records that are due, and starts their pollers.
    void CheckSpecialProtocols();

private:
    void TakeBacklog();
    /// Moves up to `limit` payloads on to the post queue, and answers their lines.
    std::string NumberBatch(std::size_t limit);
    void WriteBatch();
    void Post();
    void OnPosted(bool isConfirmed);

    GameSdkManagerBase& mManager;
    bool mUploaded19 = false;
    bool mUploaded104 = false;

    /// The number of the last line that was scheduled, and of the last that was confirmed.
    int mScheduleCount;
    int mPostedCount;

    std::mutex writeQueueMutex;
    std::deque<std::string> mWriteQueue;
    /// Its head stays until the server has confirmed it.
    std::deque<QueueLine> mPostQueue;
    bool mPosting = false;

    std::optional<QueueFile> file;
    // After the file, so that their destructors wait for the threads that use it.
    std::future<Backlog> mReadLines;
    std::future<void> mSavingLines;
};

}  // namespace volleyn::GameSdk
