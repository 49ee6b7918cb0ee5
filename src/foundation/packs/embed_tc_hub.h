// The hub of the fire event's scene.
#pragma once

#include "foundation/packs/embedded_ab_base.h"

namespace quindle {

class EmbedTCHub : public EmbeddedABBase<EmbedTCHub> {
public:
    static constexpr const char* PACK_FIRE = "fire_event";

    void LoadFireEvent(Action OnLoadComplete);
    // Null until the pack has loaded.
    AssetRef<Template> prefabFireEvent() const;
};

}  // namespace quindle
