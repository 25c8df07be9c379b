#include "core/records/ByteFileRecorder.h"

#include <system_error>

#include "core/util/FileUtils.h"
#include "platform/base/Console.h"

namespace volleyn {

template <class Action>
bool ByteFileRecorder::Attempt(Action action) {
    try {
        action();
        return true;
    } catch (const std::system_error& error) {
        Console::Warning("{}", error.what());
        mFileStream.reset();
        mReading = false;
        return false;
    }
}

std::size_t ByteFileRecorder::Read(Bytes& buffer, std::size_t count, std::int64_t& position) {
    if (!FileUtils::IsFile(mPath)) return 0;
    std::size_t read = 0;
    Attempt([&] {
        if (!mReading) {
            CloseFileStream();
            mFileStream.emplace(mPath, FileStream::Mode::Read);
            mReading = true;
        }
        if (buffer.size() < count) buffer.resize(count = static_cast<std::size_t>(mFileStream->Size()));
        read = mFileStream->Read(position, {buffer.data(), count}).size();
    });
    position += static_cast<std::int64_t>(read);
    return read;
}

bool ByteFileRecorder::Write(ByteView data, std::int64_t& position, bool flush) {
    if (mReading) throw std::logic_error("Should call CloseFileStream on Read finished.");
    return Attempt([&] {
        if (!mFileStream) mFileStream.emplace(mPath, FileStream::Mode::Update);
        if (position < 0) position = mFileStream->Size();
        mFileStream->Write(position, data);
        if (flush) mFileStream->Flush();
    });
}

void ByteFileRecorder::Flush() {
    if (mFileStream) Attempt([this] { mFileStream->Flush(); });
}

void ByteFileRecorder::CloseFileStream() {
    Flush();
    mFileStream.reset();
    mReading = false;
}

std::int64_t ByteFileRecorder::GetFileSize() {
    std::int64_t size = -1;
    if (mFileStream) Attempt([&] { size = mFileStream->Size(); });
    return size;
}

}  // namespace volleyn
