// The log. Lines go to standard error; errors are counted so that tests can insist on none.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace quindle::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);
int ErrorCount();
// Hands every line to the listener as well; an empty one ends that.
void SetListener(std::function<void(Level, std::string_view)> listener);
// Hooks that hear every line besides the listener, such as a crash reporter. Adding one twice adds it once.
using Hook = void (*)(Level level, std::string_view line);
void AddHook(Hook hook);
void RemoveHook(Hook hook);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace quindle::Log

namespace quindle {

// Runs a step so that its failure is logged and the frame goes on. False when it threw.
template <class Step>
bool Guarded(std::string_view what, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{} failed: {}", what, failure.what());
        return false;
    }
}

}  // namespace quindle
