#include "foundation/packs/embed_rides_hub.h"

#include "engine/core/static_state.h"

namespace quindle {

REGISTER_COMPONENT(EmbedRidesHub);

void EmbedRidesHub::PreloadRidesPack(RidesId id) {
    if (const std::string packName(toPackName(id)); !packName.empty()) BackgroundLoadPack(packName);
}

void EmbedRidesHub::AsyncFetchRidesPrefab(RidesId id, OnAsset<Template> OnPrefabReady) {
    if (const std::string packName(toPackName(id)); !packName.empty()) {
        LoadAsset<Template>(packName, "0", std::move(OnPrefabReady));
    } else {
        OnPrefabReady(nullptr);
    }
}

void EmbedRidesHub::OnRidesReady(RidesId id) {
    UnloadPack(std::string(toPackName(id)), false);
}

// The game connects this as it starts.
RESET_STATIC(Values, [] { EmbedRidesHub::toPackName = nullptr; });

}  // namespace quindle
