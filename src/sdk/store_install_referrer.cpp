/*
 * Asks the referrer service for the install's campaign values and passes them to a callback as a
 * map with a fixed set of keys.
 */
#include "sdk/store_install_referrer.h"

#include "sdk/common_manager.h"

namespace quindle {

void AndoridInstallReferrerInterface::OnInstallReferrerEventsFinished(const StringMap& data) {
    if (!_callback) return;
    StringMap referrer;
    // A key that the store lacks becomes an empty text, and one outside kReferrerKeys is left out.
    for (const char* key : kReferrerKeys) {
        const auto found = data.find(key);
        referrer[key] = found != data.end() ? found->second : "";
    }
    _callback(std::move(referrer));
}

void StoreInstallReferrer::GetStoreInstallReferrerInfo(AndoridInstallReferrerInterface::Callback callback) {
    try {
        Outside().referrer->GetReferrer(std::make_shared<AndoridInstallReferrerInterface>(std::move(callback)));
    } catch (const std::exception&) {
        // Nothing is stored, so the next run asks again.
    }
}

}  // namespace quindle
