/*
 * Connects the unit state machine to the ad network, with one class each for interstitials,
 * rewarded videos and banners. A load creates or fetches a network ad object, whose callbacks are
 * wired to the protected handlers of ADUnitBase. Full-screen ads wait for Show, whereas a banner
 * counts as shown once it has loaded. What an ad pays goes two ways: to the game's own reports
 * and, with details of the source, to the revenue service. InitMob starts the network and
 * announces when it is ready.
 */
#include "game/services/ads/med_ad_broker.h"

#include "game/services/ads/ad_util.h"
#include "sdk/third_sdk.h"

namespace quindle {
namespace {

using enum THIRD_EVENT_TYPE;

// The team's own phones, which must be served test ads only.
const std::vector<std::string> kTestDevices = {"5B6779C1674ACB51E4B36C1E1D6C444C", "C420D1205BE21092812E6AA581B7BC6D",
                                               "09A6E3D1B75C42F8BE40718C2D9F65A3", "7E28B4F90C134D6AA5F7390E1B8C24D6",
                                               "D3950A6C2F8E41B7864CE15A07B3F928", "62FC81E5A09D4735B1D86A4F3C70E29B"};

// What the three kinds of unit share: the report of what an ad paid.
class MedAdUnit : public ADUnitBase {
protected:
    MedAdUnit(const AdUnitRawData& record, const char* formatName) : ADUnitBase(record), _formatName(formatName) {}

    // The ad object now held, or null between loads; OnAdPaid checks for that.
    virtual const INetworkAd* networkAd() const = 0;

    void OnAdPaid(int precision, int64_t micros) const {
        OnPaid(precision, micros);
        auto response = networkAd() ? networkAd()->ResponseInfo() : std::nullopt;
        // The unit's own paid report has gone out by now. Without an adapter just the revenue
        // record is left out, as its source fields would have nothing to fill them.
        if (!response || !response->loadedAdapter) return;

        const AdResponseInfo::Adapter& adapter = *response->loadedAdapter;
        // An adapter error is reported on the side and does not stop the revenue record.
        if (!adapter.error.empty()) {
            ThirdSDK::inst()->SendAnalyticsEventUnfiltered("zenk_iaa_res_err",
                                                           EventParams{{"err_info", adapter.error}});
        }
        // The value stays in micros here, so 12500 is sent as 12500, while OnPaid reports the same
        // payment as 0.0125.
        EventParams revenue = {
            {"value", micros},
            {"currency_code", "USD"},
            {"precision", precision},
            {"ad_unit_id", key()},
            {"ad_source_name", adapter.sourceName},
            {"ad_source_id", adapter.sourceId},
            {"ad_source_instance_name", adapter.instanceName},
            {"ad_source_instance_id", adapter.instanceId},
        };
        for (const char* extra : {"mediation_group_name", "mediation_ab_test_name", "mediation_ab_test_variant"}) {
            revenue.Set(extra, response->extras[extra]);
        }
        revenue.Set("device_ad_mediation_platform", kAdNetworkName);
        revenue.Set("ad_format", _formatName);
        AdNetworkSDKHelper::SetAdRevenue(revenue);
    }

private:
    // Just the pointer is kept, so the text must outlive the unit. The names passed in here are
    // string literals, which do.
    const char* _formatName;
};

// Holds one network ad at a time, from its load until the next load replaces it. The two virtual
// hooks let the rewarded kind change the network call and follow availability without repeating
// the flow.
class MedInterstitialAd : public MedAdUnit {
public:
    explicit MedInterstitialAd(const AdUnitRawData& record, const char* formatName = "interstitial")
        : MedAdUnit(record, formatName) {}

    void LoadAd() override {
        // Goes before the request, so that the start time is set whenever the answer comes.
        ADUnitBase::LoadAd();
        _ad.reset();
        RequestFromNetwork(
            Callback<void(std::shared_ptr<IFullScreenAd>, const std::string&)>(this, &MedInterstitialAd::OnLoadResult));
    }

    void Show() override {
        if (_ad && _ad->CanShow()) {
            // Comes before the network's Show because it clears the reward; done afterwards, it
            // could wipe one earned during that call.
            ADUnitBase::Show();
            _ad->Show();
            OnImpression();
            ThirdEvent::inst()->SendEvent(TET_ADNET_AD_SHOW, static_cast<int>(type()));
        } else {
            // Leaves the unit in ERROR, which starts its request cooldown and queues calleeFail
            // for the groups.
            OnError("check show error");
        }
        OnAvailabilityChange();
    }

protected:
    virtual void RequestFromNetwork(IAdNetwork::LoadAnswer answer) {
        Outside().adNetwork->LoadInterstitial(key(), std::move(answer));
    }
    virtual void OnAvailabilityChange() {}

private:
    const INetworkAd* networkAd() const override { return _ad.get(); }

    // A null ad means failure, and the error text is used in that case alone.
    void OnLoadResult(std::shared_ptr<IFullScreenAd> ad, const std::string& error) {
        if (ad) {
            _ad = std::move(ad);
            // The handlers are attached before the unit becomes LOADED, so an ad that can be shown
            // already has its listeners.
            Listen();
            OnLoaded();
        } else {
            OnError(error);
        }
        OnAvailabilityChange();
    }

    void Listen() {
        _ad->onPaid = [this](int precision, int64_t micros) { OnAdPaid(precision, micros); };
        _ad->onEarned = [this] { OnEarned(); };
        _ad->onClosed = [this] {
            // The state must change first, because the availability hook reads it: after OnClose
            // the unit is CLOSED and the answer is false.
            OnClose(true);
            OnAvailabilityChange();
        };
        _ad->onShowFailed = [this](const std::string& message) {
            OnError(message);
            OnAvailabilityChange();
        };
    }

    std::shared_ptr<IFullScreenAd> _ad;
};

// An interstitial that pays a reward, and whose availability the offer buttons follow.
class MedRewardBasedVideoAd : public MedInterstitialAd {
public:
    explicit MedRewardBasedVideoAd(const AdUnitRawData& record) : MedInterstitialAd(record, "rewarded") {}

private:
    void RequestFromNetwork(IAdNetwork::LoadAnswer answer) override {
        Outside().adNetwork->LoadRewarded(key(), std::move(answer));
    }
    // Reports this unit alone: true right after a load, false after a failure, a show or a close.
    // Another video unit may be ready even when this says false.
    void OnAvailabilityChange() override { ADUtil::hooks.calleeVideoStateChange(IsUnitAvaiable()); }
};

// Since loading leads straight to the impression, a banner rests in IMPRESSION, not LOADED. So
// showing() is true for it and isAvaiable() false, which is how ADTrader's banner calls find it.
class MedBannerView : public MedAdUnit, public IBanner {
public:
    explicit MedBannerView(const AdUnitRawData& record) : MedAdUnit(record, "banner") {}

    void LoadAd() override {
        // Request has set LOADING, so CLOSED here means the unit was disposed of while its load
        // waited in the queue. No view is built, but the feedback is still posted so that
        // listeners hear the load is over.
        if (state() == AD_UNIT_STATE::CLOSED) return PostLoadFeedback();
        // Lets go of the old view before a new one is created, so that this unit does not hold two
        // at once.
        _view.reset();
        // Takes the key up to the first semicolon: "abc;def" gives "abc". With no semicolon, find
        // returns npos and the whole key is used.
        _view = Outside().adNetwork->CreateBanner(key().substr(0, key().find(';')));
        _view->onLoaded = [this] {
            OnLoaded();
            OnImpression();
        };
        _view->onLoadFailed = [this](const std::string& message) { OnError(message); };
        _view->onPaid = [this](int precision, int64_t micros) { OnAdPaid(precision, micros); };
        _view->Load();
        ADUnitBase::LoadAd();
    }

    void RebuildRawUnit() override {
        ADUnitBase::RebuildRawUnit();
        _view.reset();
    }

    // CLOSED is what LoadAd checks for, so a load still queued will not bring the view back.
    // RebuildRawUnit also drops the view but returns to INIT, which lets the unit load again.
    void DisposeRawUnit() override {
        ADUnitBase::DisposeRawUnit();
        _view.reset();
    }

    void ShowBanner() override {
        // There is no view before the first load or after a rebuild or disposal.
        if (_view) _view->SetVisible(true);
    }

    void HideBanner() override {
        if (_view) _view->SetVisible(false);
    }

    void CloseOnShow() override {
        if (state() != AD_UNIT_STATE::INIT) RebuildRawUnit();
    }

private:
    const INetworkAd* networkAd() const override { return _view.get(); }

    std::shared_ptr<IBannerAd> _view;
};

}  // namespace

void MedAdBroker::InitMob(const AdCfg&) {
    // Registered before the network starts, so that the list is in place for its first ad request.
    Outside().adNetwork->SetTestDevices(kTestDevices);
    Outside().adNetwork->Initialise([] {
        // Set before the events go out, so a listener that checks it finds the network started.
        _hasStarted = true;
        ThirdEvent::inst()->SendEvent(TET_ADNET_INIT_COMPLETE);
        ThirdEvent::inst()->SendEvent(TET_AD_INIT_COMPLETE);
    });
}

std::unique_ptr<ADUnitBase> MedAdBroker::GenUnit(const AdUnitRawData& record) {
    switch (record.adType) {
        case AD_TYPE::BANNER:
            return std::make_unique<MedBannerView>(record);
        case AD_TYPE::INTERSTITIAL:
            return std::make_unique<MedInterstitialAd>(record);
        case AD_TYPE::VIDEO:
            return std::make_unique<MedRewardBasedVideoAd>(record);
        default:
            // Types without a class here give null, and BuildUnits then leaves the record out.
            return nullptr;
    }
}

void AdNetworkSDKHelper::SetAdRevenue(const EventParams& revenue) {
    // The revenue service takes one JSON text, so the parameters are serialised here.
    Outside().adRevenue->setAdRevenue(revenue.ToJson().Dump());
}

}  // namespace quindle
