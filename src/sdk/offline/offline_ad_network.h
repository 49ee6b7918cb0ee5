// An ad network with nothing but the game's own house cards. Loads take a moment, and all fail when it has no fill.
#pragma once

#include "engine/core/object.h"
#include "sdk/ad_network.h"

namespace quindle {

class OfflineAdNetwork : public IAdNetwork, public Object {
public:
    OfflineAdNetwork(bool fill, float adSeconds) : _fill(fill), _adSeconds(adSeconds) {}

    void SetTestDevices(const std::vector<std::string>&) override {}
    void Initialise(std::function<void()> done) override { done(); }
    void LoadInterstitial(const std::string& unitId, LoadAnswer answer) override {
        LoadFullScreen(unitId, false, std::move(answer));
    }
    void LoadRewarded(const std::string& unitId, LoadAnswer answer) override {
        LoadFullScreen(unitId, true, std::move(answer));
    }
    std::shared_ptr<IBannerAd> CreateBanner(const std::string& unitId) override;

private:
    void LoadFullScreen(const std::string& unitId, bool rewarded, LoadAnswer answer);

    bool _fill;
    float _adSeconds;
    // The cards take turns.
    int _nextCard = 0;
};

}  // namespace quindle
