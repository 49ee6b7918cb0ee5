/*
 * Offers the rate-us window at one level and runs the store's review flow as a routine. The flow
 * requests a review token, then launches the review with it, and falls back to the store page when
 * either step fails.
 */
#include "game/services/shop/store_review.h"

#include "engine/platform/device.h"
#include "game/state/bus_park_global.h"
#include "sdk/third_sdk.h"
#include "windows/window_manager.h"

namespace quindle {
namespace {

constexpr int kReviewLevel = 7;

// An answer that a routine waits for. It is shared, because it may come after the routine was stopped.
class PendingAnswer {
public:
    using Text = std::optional<std::string>;

    // The callback holds its own share of the slot, so a late answer still has somewhere to go.
    std::function<void(Text)> Receiver() const {
        return [answer = _answer](Text text) { answer->emplace(std::move(text)); };
    }
    WaitUntil Arrival() const {
        return WaitUntil([answer = _answer] { return answer->has_value(); });
    }
    // Valid only once Arrival() has been met; before that the outer optional is empty.
    const Text& value() const { return **_answer; }

private:
    // The outer optional says whether an answer came, the inner one whether it carried text. For
    // the request no text means failure; for the launch it means success.
    std::shared_ptr<std::optional<Text>> _answer = std::make_shared<std::optional<Text>>();
};

}  // namespace

void ZenkReviewManager::TryShowReview() {
    if (BusParkGlobal::gameLv() != kReviewLevel) return;
    calleeInAppRateUs = &ZenkReviewManager::RequestStoreReview;
    WindowManager::Open(WindowId::RATE_US);
}

void ZenkReviewManager::RequestStoreReview() {
    StoreInAppReview::inst()->RequestStoreReview();
}

void StoreInAppReview::InitReview() {
    if (!_reviewManager) _reviewManager = Outside().review;
}

void StoreInAppReview::TryReview() {
    if (_reviewRoutine) _reviewRoutine->Stop();
    _reviewRoutine = StartRoutine(this, Review());
}

void StoreInAppReview::RequestStoreReview() {
    InitReview();
    TryReview();
}

void StoreInAppReview::ReviewInStorePage() {
    Device::OpenLink("market://details?id=" + ThirdSDK::inst()->GetPackageId());
}

Routine StoreInAppReview::Review() {
    // TryReview can be called directly, so the service is fetched here if it is not there yet.
    InitReview();
    const PendingAnswer token;
    _reviewManager->RequestReview(token.Receiver());
    co_await token.Arrival();
    _playReviewInfo = token.value();
    if (!_playReviewInfo) co_return ReviewInStorePage();

    const PendingAnswer error;
    _reviewManager->LaunchReview(*_playReviewInfo, error.Receiver());
    co_await error.Arrival();
    _playReviewInfo.reset();
    if (error.value()) ReviewInStorePage();
}

}  // namespace quindle
