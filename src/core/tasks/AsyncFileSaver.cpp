/*
 * Writes bytes to a file on a worker thread that the constructor starts. Save holds one lock for
 * the write and keeps any exception, and Wait looks once a frame until it can return or rethrow.
 * SaveFile wraps both in a scheduler routine.
 */
#include "core/tasks/AsyncFileSaver.h"

#include <mutex>

#include "core/tasks/AsyncTaskScheduler.h"
#include "platform/storage/Files.h"

namespace volleyn {
namespace {

namespace fs = std::filesystem;

// Two savers of one path would otherwise share a temporary file.
std::mutex oneAtATime;

Routine SaveAndCall(fs::path path, Bytes data, AsyncFileSaver::Callback callback) {
    const AsyncFileSaver saver(path, std::move(data));
    co_await saver.Wait();
    if (callback) callback(path);
}

}  // namespace

void AsyncFileSaver::SaveFile(fs::path filePath, Bytes dataToSave, Callback callback) {
    AsyncTaskScheduler::StartCoroutineStatic(
        SaveAndCall(std::move(filePath), std::move(dataToSave), std::move(callback)));
}

AsyncFileSaver::AsyncFileSaver(fs::path filePath, Bytes dataToSave)
    : worker([this, path = std::move(filePath), data = std::move(dataToSave)] { Save(path, data); }) {}

void AsyncFileSaver::Save(const fs::path& path, ByteView data) {
    try {
        const std::scoped_lock lock(oneAtATime);
        WriteFileAtomically(path, data);
    } catch (...) {
        error = std::current_exception();
    }
    // The release pairs with the acquire in KeepWaiting, so a waiter that reads true also sees the
    // error stored before it.
    saved.store(true, std::memory_order_release);
}

Routine AsyncFileSaver::Wait() const {
    while (KeepWaiting()) co_await NextFrame{};
    if (error) std::rethrow_exception(error);
}

}  // namespace volleyn
