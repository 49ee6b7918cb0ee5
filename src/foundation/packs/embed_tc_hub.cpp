/*
 * Loads the fire event's pack silently and hands out its asset "0" from the cache.
 */
#include "foundation/packs/embed_tc_hub.h"

namespace quindle {

REGISTER_COMPONENT(EmbedTCHub);

void EmbedTCHub::LoadFireEvent(Action OnLoadComplete) {
    LoadPack(PACK_FIRE, std::move(OnLoadComplete), true);
}

AssetRef<Template> EmbedTCHub::prefabFireEvent() const {
    return FetchAssetInCache<Template>(PACK_FIRE, "0");
}

}  // namespace quindle
