/*
 * Runs posted actions on the main thread from two queues. The main thread appends straight to its
 * own queue, while other threads fill an inbox under a lock, which is emptied into that queue at
 * the start of each frame's run.
 */
#include "foundation/base/execution_queue.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace quindle {
namespace {

// The virtual clock stands still within a frame, so there only a count can stop an action that posts itself again.
constexpr int kMaxActionsPerFrame = 10000;

std::deque<Action> _queCallee;
std::mutex _inboxLock;
std::deque<Action> _queCalleeFromOtherThread;
std::atomic<bool> _hasCalleeFromOtherThread = false;
std::atomic<std::thread::id> _idMainThread;

void TakeOverInbox() {
    // Spares the lock on frames without foreign posts. The flag changes only under the lock, so a
    // post missed here is found next frame.
    if (!_hasCalleeFromOtherThread) return;
    const std::lock_guard lock(_inboxLock);
    std::ranges::move(_queCalleeFromOtherThread, std::back_inserter(_queCallee));
    _queCalleeFromOtherThread.clear();
    _hasCalleeFromOtherThread = false;
}

}  // namespace

REGISTER_COMPONENT(ZenkExectionQueue);

void ZenkExectionQueue::Enqueue(Action action) {
    if (isMainThread()) {
        _queCallee.push_back(std::move(action));
        return;
    }
    const std::lock_guard lock(_inboxLock);
    _queCalleeFromOtherThread.push_back(std::move(action));
    _hasCalleeFromOtherThread = true;
}

bool ZenkExectionQueue::isMainThread() {
    return std::this_thread::get_id() == _idMainThread.load();
}

void ZenkExectionQueue::OnWake() {
    _isHegemony = true;
    SingletonMonoBase::OnWake();
    _idMainThread = std::this_thread::get_id();
}

void ZenkExectionQueue::OnMainThreadUpdate() {
    const double _startSecOnCurTicker = Time::Real();
    TakeOverInbox();
    for (int count = 0; count < kMaxActionsPerFrame && !_queCallee.empty(); ++count) {
        // Checked between actions, so a long one is never cut short; the rest stay queued.
        if (Time::Real() - _startSecOnCurTicker >= PROCESS_DUR_SEC) return;
        // Taken out before it runs, because the action may itself enqueue.
        const Action action = std::move(_queCallee.front());
        _queCallee.pop_front();
        if (!Guarded("A queued action", action)) return;
    }
}

}  // namespace quindle
