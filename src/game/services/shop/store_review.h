// Asking the player, once, to rate the game.
#pragma once

#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "foundation/base/singleton.h"

namespace quindle {

class IReviewService;

class ZenkReviewManager : public SingletonBase<ZenkReviewManager> {
public:
    // What the rate-us window's like button runs; the window clears it when it goes.
    static inline Action calleeInAppRateUs;

    // The settle window calls this at every win.
    void TryShowReview();
    static void RequestStoreReview();
};

// Drives the store's review flow, and opens the game's store page when that cannot run.
class StoreInAppReview : public SingletonBase<StoreInAppReview> {
public:
    void InitReview();
    // Starts over if a flow is running.
    void TryReview();
    void RequestStoreReview();
    static void ReviewInStorePage();

private:
    Routine Review();

    std::shared_ptr<IReviewService> _reviewManager;
    std::optional<std::string> _playReviewInfo;
    Ref<RunningRoutine> _reviewRoutine;
};

}  // namespace quindle
