/*
 * Holds texts in one process-wide queue that gives them out oldest first.
 */
#include "engine/storage/player_notices.h"

#include <algorithm>
#include <deque>

namespace quindle {
namespace {

std::deque<std::string> waiting;

}  // namespace

void PlayerNotices::Post(std::string text) {
    // Only waiting texts are compared, so one that was already taken can queue again.
    if (std::ranges::find(waiting, text) == waiting.end()) waiting.push_back(std::move(text));
}

std::optional<std::string> PlayerNotices::Take() {
    if (waiting.empty()) return std::nullopt;
    std::string text = std::move(waiting.front());
    waiting.pop_front();
    return text;
}

}  // namespace quindle
