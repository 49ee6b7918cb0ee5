// Asks the store once where the install came from, and hands back its three campaign values.
#pragma once

#include <functional>

#include "sdk/outside_services.h"

namespace quindle {
// The inner side of the bridge: game code reaches it only through ThirdSDK.
inline namespace ThirdInnerSdk {

// The bridge's listener: it builds the answer with every key present, in a fixed order, and "" for what is missing.
class AndoridInstallReferrerInterface : public IInstallReferrerEvents {
public:
    using Callback = std::function<void(StringMap)>;

    explicit AndoridInstallReferrerInterface(Callback callback) : _callback(std::move(callback)) {}
    void OnInstallReferrerEventsFinished(const StringMap& data) override;

private:
    Callback _callback;
};

class StoreInstallReferrer {
public:
    // A request that fails gives no answer at all.
    static void GetStoreInstallReferrerInfo(AndoridInstallReferrerInterface::Callback callback);
};

}  // namespace ThirdInnerSdk
}  // namespace quindle
