#pragma once

#include "core/logging/RecyclerFile.h"
#include "platform/base/Static.h"

namespace volleyn {

enum class LogLevel { Verbose, Debug, Info, Warning, Error, Max };
enum class LogOutputOption { FileAndConsole, File, Console, None };

/// The levelled logging facade. In the shipped game its entries write nothing, so hand them the values of a line, of
/// any type, rather than a text built from them: `Log::I("level", level)` then costs nothing.
/// For the main thread only.
class Log : public RecyclerFile {
public:
    static constexpr std::string_view DefaultLog = "log.txt";

    /// What the default log copies when it is made.
    static inline Static<LogOutputOption> OUTPUT_OPTION;
    static inline Static<LogLevel> LOG_LEVEL_LIMIT;

    /// Throws when a plain RecyclerFile holds the name.
    static std::shared_ptr<Log> GetLog(const std::string& fileName, int capacity = DEFAULT_CAPACITY);
    static void DeleteLog(const std::string& fileName) { DeleteFile(fileName); }
    static Log& DefaultFile();

    static void V(const auto&...) { DefaultFile(); }
    static void D(const auto&...) { DefaultFile(); }
    static void I(const auto&...) { DefaultFile(); }
    static void W(const auto&...) { DefaultFile(); }
    static void E(const auto&...) { DefaultFile(); }
    static void printc(const auto&...) {}
    static void print(const auto&...) {}

    Log(std::string fileName, int capacity);

    void SetTag(std::string_view tag);
    void SetColor(std::string_view color);

    /// `color` is an opening colour tag or empty; the log's own colour comes before it.
    void ConsoleLog(LogLevel level, std::string_view color, const auto&... values) {
        if (!mColor.empty()) color = mColor;
        WriteToConsole(level, Compose(color, values...).append(color.empty() ? "" : "</color>"));
    }

    void FileLog(bool showTime, std::string_view level, const auto&... values) {
        WriteInternal(Compose(LinePrefix(showTime, level), values...));
    }

    LogOutputOption outputOption = LogOutputOption::FileAndConsole;
    LogLevel logLevelMin = LogLevel::Verbose;

private:
    static void WriteToConsole(LogLevel level, std::string_view line);
    std::string LinePrefix(bool showTime, std::string_view level) const;

    std::string mTag;
    std::string mColor;
};

}  // namespace volleyn
