/*
 * Plays the part of an ad network, with answers that arrive late as they would from a real one. A
 * load waits in a routine and then fails or delivers an ad. A shown HouseCard is driven by its
 * Play routine, which updates the countdown frame by frame until the screen closes and then
 * reports the closing and the payment. A HouseBanner loads itself, and reports its payment as soon
 * as it is up.
 */
#include "sdk/offline/offline_ad_network.h"

#include <cmath>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "sdk/offline/offline_screen.h"
#include "toolkit/graphic.h"

namespace quindle {
namespace {

constexpr float kLoadSeconds = 0.2f;
constexpr const char* kNoFill = "No fill";
constexpr int kEstimatedPrecision = 1;
constexpr int64_t kBannerMicros = 400;
constexpr int64_t kInterstitialMicros = 6'000;
constexpr int64_t kRewardedMicros = 12'000;

Routine AfterLoading(std::function<void()> then) {
    co_await WaitRealSeconds(kLoadSeconds);
    then();
}

AdResponseInfo HouseResponse(const std::string& unitId) {
    return {AdResponseInfo::Adapter{
        .sourceName = "House cards", .sourceId = kAdNetworkName, .instanceName = "Offline", .instanceId = unitId}};
}

// Must be owned by a shared_ptr, because Play calls shared_from_this, which throws without one.
class HouseCard : public IFullScreenAd, public Object, public std::enable_shared_from_this<HouseCard> {
public:
    HouseCard(std::string unitId, bool rewarded, float seconds, int card)
        : _unitId(std::move(unitId)), _rewarded(rewarded), _seconds(seconds), _card(card) {}

    std::optional<AdResponseInfo> ResponseInfo() const override { return HouseResponse(_unitId); }
    // Each card can be shown once; the next showing needs a new load.
    bool CanShow() const override { return !_shown; }

    void Show() override {
        _shown = true;
        // Through a routine, so that even a screen that fails to open closes only after Show has returned.
        const auto close = [card = Ref<HouseCard>(this)](bool) {
            // The card may be gone by the time its screen answers, so the Ref is tested first.
            if (card) card->_closed = true;
        };
        _screen = OfflineScreen::Open(_rewarded ? "@rewarded" : "@interstitial",
                                      _rewarded ? "Rewarded" : "Interstitial", close);
        if (_screen) {
            ui::Controller* cards = _screen->GetController("ctrlCard");
            // The running number wraps around the pages: with three pages, cards 0 to 4 show pages
            // 0, 1, 2, 0 and 1.
            cards->SetPage(_card % cards->pageCount());
        }
        StartRoutine(this, Play());
    }

private:
    Routine Play() {
        // Real time, because an open OfflineScreen suspends game time.
        const double end = Time::Real() + _seconds;
        bool watched = false;
        // The body runs before the first test of _closed. If the screen failed to open, _closed is
        // already set, yet one frame still passes before onClosed.
        do {
            if (_screen && !watched) {
                // Once set, this stays set, so the reward is given at most once. Closing before
                // the end gives none.
                watched = Time::Real() >= end;
                ShowCountdown(static_cast<float>(std::max(0.0, end - Time::Real())));
                if (watched && _rewarded && onEarned) onEarned();
            }
            co_await NextFrame();
        } while (!_closed);

        // The handlers may let go of this ad.
        const auto keepAlive = shared_from_this();
        if (onClosed) onClosed();
        // Payment does not depend on watching to the end: a rewarded card that is closed early
        // still reports its 12'000 micros.
        if (onPaid) onPaid(kEstimatedPrecision, _rewarded ? kRewardedMicros : kInterstitialMicros);
    }

    void ShowCountdown(float secondsLeft) {
        // Rounded up, so 0 appears only when the time is over. With 4.2 of 5 seconds left the text
        // is "5" and the bar stands at 0.16. A duration of 0 fills the bar at once and avoids a
        // division by zero.
        _screen->GetChild("txtSeconds")->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
        _screen->GetChild<ui::Graphic>("imgProgress")->SetFillAmount(_seconds > 0 ? 1 - secondsLeft / _seconds : 1);
        // OfflineScreen ignores clicks on a grayed button, so "btnAccept" works only after the
        // countdown.
        _screen->GetChild("btnAccept")->SetGrayed(secondsLeft > 0);
        _screen->GetController("ctrlState")->SetPage(secondsLeft > 0 ? 0 : 1);
    }

    std::string _unitId;
    bool _rewarded;
    float _seconds;
    int _card;
    bool _shown = false;
    bool _closed = false;
    Ref<ui::Panel> _screen;
};

class HouseBanner : public IBannerAd, public Object {
public:
    HouseBanner(std::string unitId, bool fill) : _unitId(std::move(unitId)), _fill(fill) {}
    ~HouseBanner() override {
        // The strip was added to the stage, so letting go of the Ref alone would not take it down.
        if (_strip) _strip->Dispose();
    }

    std::optional<AdResponseInfo> ResponseInfo() const override { return HouseResponse(_unitId); }
    void Load() override {
        StartRoutine(this, AfterLoading([this] { Arrive(); }));
    }
    void SetVisible(bool visible) override {
        if (_strip) _strip->SetVisible(visible);
    }

private:
    void Arrive() {
        if (_fill) _strip = OfflineScreen::OpenStrip("@banner", "Banner");
        // Covers both a network without fill and a strip that could not be built. The handlers are
        // called here without a test, so they must be set before loading ends.
        if (!_strip) return onLoadFailed(kNoFill);
        onLoaded();
        onPaid(kEstimatedPrecision, kBannerMicros);
    }

    std::string _unitId;
    bool _fill;
    Ref<ui::Panel> _strip;
};

}  // namespace

void OfflineAdNetwork::LoadFullScreen(const std::string& unitId, bool rewarded, LoadAnswer answer) {
    StartRoutine(this, AfterLoading([this, unitId, rewarded, answer] {
                     if (!_fill) return answer(nullptr, kNoFill);
                     // The number moves on only when a card is delivered, so a failed load uses up
                     // no turn.
                     answer(std::make_shared<HouseCard>(unitId, rewarded, _adSeconds, _nextCard++), "");
                 }));
}

std::shared_ptr<IBannerAd> OfflineAdNetwork::CreateBanner(const std::string& unitId) {
    return std::make_shared<HouseBanner>(unitId, _fill);
}

}  // namespace quindle
