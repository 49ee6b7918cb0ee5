/*
 * Sends each line to standard error through spdlog, then to the listener, then to the hooks, all
 * on the calling thread. Info, Warning and Error in the header come through WriteFormatted into
 * Write, which also counts the errors.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace quindle::Log {
namespace {

std::atomic<int> errorCount = 0;
std::function<void(Level, std::string_view)> lineListener;
// Lines may come from any thread, and a hook may log in turn, so hooks are called outside the lock.
std::mutex hooksLock;
std::vector<Hook> hooks;

// Returns a copy, so a hook removed while a line is being handed out may still hear that line.
std::vector<Hook> Hooks() {
    const std::lock_guard lock(hooksLock);
    return hooks;
}

spdlog::logger& Logger() {
    // Built on first use, so that code running before main can log.
    static spdlog::logger logger = [] {
        spdlog::logger made("quindle", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("[%l] %v");
        return made;
    }();
    return logger;
}

}  // namespace

void Write(Level level, std::string_view line) {
    // Indexed by Level, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    if (level == Level::Error) ++errorCount;
    Logger().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
    if (lineListener) lineListener(level, line);
    for (const Hook hook : Hooks()) hook(level, line);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

int ErrorCount() {
    return errorCount;
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    lineListener = std::move(listener);
}

void AddHook(Hook hook) {
    const std::lock_guard lock(hooksLock);
    if (std::ranges::find(hooks, hook) == hooks.end()) hooks.push_back(hook);
}

void RemoveHook(Hook hook) {
    const std::lock_guard lock(hooksLock);
    std::erase(hooks, hook);
}

}  // namespace quindle::Log
