#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

/// The engine's own log. Any thread may write to it.
namespace volleyn::Console {

enum class Level {
    Info,
    Warning,
    Error,
    /// A defect of the program or its content: an escaped exception, a missing resource or glyph.
    Fault,
};

using Listener = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);

/// Switches printing on or off. Faults are printed regardless.
void SetEnabled(bool enabled);

/// Hands every line to the listener in place of printing it. An empty listener restores printing.
void SetListener(Listener listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Fault, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace volleyn::Console

namespace volleyn {

/// An error after which the program cannot go on. Unlike any other exception it passes through hooks and routines,
/// up to main, which prints its message.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs a callback so that an exception ends that call alone and is reported as a fault.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
    try {
        call();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Console::Fault("{}: {}", where, error.what());
    }
}

}  // namespace volleyn
