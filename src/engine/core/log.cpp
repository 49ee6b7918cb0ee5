#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>

namespace quindle::Log {
namespace {

std::atomic<int> errorCount = 0;
std::function<void(Level, std::string_view)> lineListener;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("quindle", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("[%l] %v");
        return made;
    }();
    return logger;
}

}  // namespace

void Write(Level level, std::string_view line) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    if (level == Level::Error) ++errorCount;
    Logger().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
    if (lineListener) lineListener(level, line);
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

}  // namespace quindle::Log
