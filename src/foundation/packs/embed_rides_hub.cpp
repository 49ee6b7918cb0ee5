/*
 * Loads a ride's pack ahead or on demand, and drops it once the ride is built; toPackName ties
 * each ride to its pack.
 */
#include "foundation/packs/embed_rides_hub.h"

namespace quindle {

REGISTER_COMPONENT(EmbedRidesHub);

void EmbedRidesHub::PreloadRidesPack(RidesId id) {
    if (const std::string packName(toPackName(id)); !packName.empty()) BackgroundLoadPack(packName);
}

void EmbedRidesHub::AsyncFetchRidesPrefab(RidesId id, OnAsset<Template> OnPrefabReady) {
    if (const std::string packName(toPackName(id)); !packName.empty()) {
        LoadAsset<Template>(packName, "0", std::move(OnPrefabReady));
    } else {
        // Answered at once, so a caller waiting for the look is not left hanging.
        OnPrefabReady(nullptr);
    }
}

void EmbedRidesHub::OnRidesReady(RidesId id) {
    UnloadPack(std::string(toPackName(id)), false);
}

}  // namespace quindle
