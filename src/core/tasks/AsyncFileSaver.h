#pragma once

#include <atomic>
#include <exception>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/util/Bytes.h"
#include "platform/scene/Routine.h"

namespace volleyn {

/// Writes a file on a thread of its own. Destroying it waits for the write.
///
///     AsyncFileSaver saver(path, bytes);
///     co_await saver.Wait();
class AsyncFileSaver {
public:
    using Callback = std::function<void(const std::filesystem::path&)>;

    /// Saves on the AsyncTaskScheduler. A failure is reported as a fault, in place of the callback.
    static void SaveFile(std::filesystem::path filePath, Bytes dataToSave, Callback callback = {});

    AsyncFileSaver(std::filesystem::path filePath, Bytes dataToSave);

    bool KeepWaiting() const { return !saved.load(std::memory_order_acquire); }
    /// Ends when the write has. Throws std::system_error when it has failed.
    Routine Wait() const;

private:
    void Save(const std::filesystem::path& path, ByteView data);

    std::exception_ptr error;
    /// Set after a failure as well, which `error` then holds.
    std::atomic<bool> saved = false;
    std::jthread worker;
};

}  // namespace volleyn
