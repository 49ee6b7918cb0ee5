// The stand-ins that need no more than the settings and the event journal, and the set of all of them.
#include <sstream>

#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "foundation/saved/prefs_def.h"
#include "sdk/offline/event_journal.h"
#include "sdk/offline/offline_ad_network.h"
#include "sdk/offline/offline_device.h"
#include "sdk/offline/offline_screen.h"
#include "sdk/offline/offline_settings.h"
#include "sdk/offline/offline_store.h"

namespace quindle {
namespace {

// Shows the form until a choice has been stored. Whether the key exists decides this, not its
// value, so a stored refusal of 0 also keeps the form away.
class OfflineConsent : public IConsentService {
public:
    void UpdateConsentInfo(bool, Answer answer) override { answer(std::nullopt); }

    void ShowFormIfRequired(Answer answer) override {
        if (Prefs::HasKey(InternalPrefsDef::OFFLINE_CONSENT)) return answer(std::nullopt);
        OfflineScreen::Open("@consent", "Consent", [answer](bool accepted) {
            // Stored before the answer goes out, so the caller can already read it. The answer is
            // std::nullopt for both choices, and only the preference tells them apart. If the
            // screen cannot be built, Open answers false and 0 is stored.
            Prefs::SetInt(InternalPrefsDef::OFFLINE_CONSENT, accepted ? 1 : 0);
            answer(std::nullopt);
        });
    }
};

class OfflineAnalytics : public IAnalyticsService {
public:
    void CheckDependencies(std::function<void(bool)> answer) override { answer(true); }
    void EnableCollection() override {}
    void EnableCrashReports(bool) override {}
    void LogEvent(const std::string& name, const OptionalParams& params) override {
        EventJournal::Record("analytics", name, params);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        // User properties share the event journal: the name "level" with the value "3" is recorded
        // as the event "user_property" with the parameters {"level": "3"}.
        LogEvent("user_property", EventParams{{name, value}});
    }
    void GetInstanceId(std::function<void(std::optional<std::string>)> answer) override { answer("offline"); }
};

// Keeps the configured values apart from the active ones, which are what callers read. Until
// Activate runs, only the defaults are visible.
class OfflineRemoteConfig : public IRemoteConfigService {
public:
    explicit OfflineRemoteConfig(StringMap remote) : _remote(std::move(remote)) {}

    void SetDefaults(const EventParams& defaults) override {
        // emplace leaves an existing key alone, so defaults that are set after Activate do not
        // undo the remote values.
        for (const auto& [key, value] : defaults) _active.emplace(key, ToText(value));
    }
    // Nothing is left to load, as the values came with the constructor. They still take effect
    // only through Activate.
    void Fetch(std::chrono::seconds, std::function<void(bool)> answer) override { answer(true); }
    FetchInfo LastFetch() const override { return {FetchStatus::Success}; }
    void Activate() override {
        // Remote values replace defaults: a default of 12 reads as "12", and after activating a
        // remote "15" it reads as "15". Defaults without a remote value stay.
        for (const auto& [key, text] : _remote) _active[key] = text;
    }
    bool HasKey(const std::string& key) const override { return _active.contains(key); }
    // at() throws on an unknown key, so ask HasKey first.
    std::string GetText(const std::string& key) const override { return _active.at(key); }

private:
    StringMap _remote, _active;
};

class OfflineSocial : public ISocialService {
public:
    explicit OfflineSocial(std::string deepLink) : _deepLink(std::move(deepLink)) {}

    bool IsInitialised() const override { return _initialised; }
    void Initialise(std::function<void()> done) override {
        // Set before done runs, so a handler that asks IsInitialised gets true.
        _initialised = true;
        done();
    }
    void ActivateApp() override {}
    void FetchDeferredLink(std::function<void(std::string)> answer) override { answer(_deepLink); }
    void LogAppEvent(const std::string& name, float valueToSum, const OptionalParams& params) override {
        // A copy that can be added to. A missing list becomes an empty one.
        EventParams recorded = params.value_or(EventParams());
        // A sum of 0 is left out. A sum of 2.5 is added as "value_to_sum" and replaces a parameter
        // of that name from the caller.
        if (valueToSum != 0) recorded.Set("value_to_sum", valueToSum);
        EventJournal::Record("social", name, recorded);
    }
    void ShareLink(const Link&, Answer answer) override { answer({.error = "offline"}); }
    void SendAppRequest(const std::string&, Answer answer) override { answer({.error = "offline"}); }
    // done tells only that the attempt is over. IsLoggedIn stays false, so the caller must ask it
    // for the outcome.
    void LogIn(const std::vector<std::string>&, std::function<void()> done) override { done(); }
    bool IsLoggedIn() const override { return false; }
    void LogOut() override {}

private:
    std::string _deepLink;
    bool _initialised = false;
};

class OfflineAttribution : public IAttributionService {
public:
    void Initialise(const Credentials&, std::chrono::seconds) override {}
    void SendEvent(const std::string& name, const OptionalParams& params) override {
        EventJournal::Record("attribution", name, params);
    }
    void SendAdRevenue(const std::string& platform, const std::string& currency, double amount) override {
        // Both kinds of revenue go through SendEvent, so they are recorded under the sink
        // "attribution" like plain events. Ad revenue has the fixed name "ad_paid", and custom
        // revenue keeps the caller's name.
        SendEvent("ad_paid", EventParams{{"platform", platform}, {"currency", currency}, {"amount", amount}});
    }
    void SendCustomRevenue(const std::string& name, const std::string& currency, double amount) override {
        SendEvent(name, EventParams{{"currency", currency}, {"amount", amount}});
    }
};

class OfflineAdRevenue : public IAdRevenueReceiver {
public:
    void setAdRevenue(const std::string& json) override {
        // The JSON stays one text value under "json" and is not unpacked. The sink "platform" is
        // shared with the requests that ObserveDevice records.
        EventJournal::Record("platform", "setAdRevenue", EventParams{{"json", json}});
    }
};

// Splits a text such as "utm_source=a&utm_campaign=b".
class OfflineReferrer : public IReferrerService {
public:
    explicit OfflineReferrer(std::string referrer) : _referrer(std::move(referrer)) {}

    void GetReferrer(std::shared_ptr<IInstallReferrerEvents> listener) override {
        StringMap values;
        std::istringstream pairs(_referrer);
        for (std::string pair; std::getline(pairs, pair, '&');) {
            const size_t equals = pair.find('=');
            // Split at the first "=", so "a=b=c" gives the key "a" the value "b=c". A part without
            // "=" is skipped, and of a repeated key the last value stays. Nothing is unescaped, so
            // "%20" remains as it is.
            if (equals != std::string::npos) values[pair.substr(0, equals)] = pair.substr(equals + 1);
        }
        // Called even when the map is empty, so the listener gets its answer without any referrer
        // configured.
        listener->OnInstallReferrerEventsFinished(values);
    }

private:
    std::string _referrer;
};

// Reads the settings once and copies them into the services, so a later change to the settings
// does not reach them. It also sets the device observer, which sends vibrations and links to the
// journal from here on.
OutsideServices MakeStandIns() {
    const OfflineSettings settings = OfflineSettings::Read(DataFolder::settings());
    EventJournal::ObserveDevice();
    // Designated initialisers must keep the order in which OutsideServices declares its members,
    // or this does not compile.
    return {
        .consent = std::make_shared<OfflineConsent>(),
        .analytics = std::make_shared<OfflineAnalytics>(),
        .remoteConfig = std::make_shared<OfflineRemoteConfig>(settings.remoteConfig),
        .social = std::make_shared<OfflineSocial>(settings.deepLink),
        .attribution = std::make_shared<OfflineAttribution>(),
        .referrer = std::make_shared<OfflineReferrer>(settings.referrer),
        .device = std::make_shared<OfflineDevice>(),
        .store = std::make_shared<OfflineStore>(),
        .review = std::make_shared<OfflineReview>(),
        .adNetwork = std::make_shared<OfflineAdNetwork>(settings.adsFill, settings.adSeconds),
        .adRevenue = std::make_shared<OfflineAdRevenue>(),
        .attributionCredentials = settings.attribution,
    };
}

}  // namespace

// The first call builds the services and later calls return the same set. Nothing that
// MakeStandIns runs may call this function, because re-entering the initialisation of a local
// static is undefined.
OutsideServices& Outside() {
    // Never released, like the adapters that use it.
    static auto* const services = new OutsideServices(MakeStandIns());
    return *services;
}

}  // namespace quindle
