// The hub of the rides' looks: one pack for each ride, needed only until its look is built.
#pragma once

#include "foundation/packs/embedded_ab_base.h"

namespace quindle {

enum class RidesId;

class EmbedRidesHub : public EmbeddedABBase<EmbedRidesHub> {
public:
    // The name of a ride's pack, empty when it has none; start-up points it at the park's table.
    static inline Callback<std::string_view(RidesId)> toPackName;

    void PreloadRidesPack(RidesId id);
    // Answers with null for a ride without a pack, or when the pack fails.
    void AsyncFetchRidesPrefab(RidesId id, OnAsset<Template> OnPrefabReady);
    // Unloads the pack; the built ride keeps its objects.
    void OnRidesReady(RidesId id);
};

}  // namespace quindle
