/*
 * Finds or creates logs by file name, and builds the tag, colour and time that go around their
 * lines. The default log is an ordinary one under a fixed name, set up from the static options.
 */
#include "core/logging/Log.h"

#include "core/time/TimeUtils.h"
#include "platform/base/Console.h"
#include "platform/base/TypeName.h"

namespace volleyn {
namespace {

Static<std::shared_ptr<Log>> sDefaultFile{[] {
    auto log = Log::GetLog(std::string(Log::DefaultLog));
    log->outputOption = Log::OUTPUT_OPTION;
    log->logLevelMin = Log::LOG_LEVEL_LIMIT;
    return log;
}};

}  // namespace

// The capacity counts only when the name is new. A name held by another kind of file fails the
// cast and throws.
std::shared_ptr<Log> Log::GetLog(const std::string& fileName, int capacity) {
    if (!Find(fileName)) Register(std::make_shared<Log>(fileName, capacity));
    if (auto log = std::dynamic_pointer_cast<Log>(Find(fileName))) return log;
    throw std::logic_error(fmt::format("{} is used as {}", fileName, TypeName(typeid(RecyclerFile))));
}

Log& Log::DefaultFile() {
    return *sDefaultFile.Value();
}

Log::Log(std::string fileName, int capacity) : RecyclerFile(std::move(fileName), capacity) {
    mLogWhenOpen = true;
}

void Log::SetTag(std::string_view tag) {
    mTag = tag.empty() ? "" : fmt::format("|{}| ", tag);
}

void Log::SetColor(std::string_view color) {
    // Only the opening tag, as in "<color=red>"; ConsoleLog appends the closing one.
    mColor = color.empty() ? "" : fmt::format("<color={}>", color);
}

void Log::WriteToConsole(LogLevel level, std::string_view line) {
    switch (level) {
        case LogLevel::Error: return Console::Write(Console::Level::Error, line);
        case LogLevel::Warning: return Console::Write(Console::Level::Warning, line);
        // Verbose, Debug and Info share the console's Info level.
        default: return Console::Write(Console::Level::Info, line);
    }
}

std::string Log::LinePrefix(bool showTime, std::string_view level) const {
    // Level "E" and tag "Net" give "E|Net| ".
    if (!showTime) return fmt::format("{}{}", level, mTag);
    return fmt::format("[{}] {}{}", TimeUtils::FormatTimeOfDay(Time().LocalNow()), level, mTag);
}

}  // namespace volleyn
