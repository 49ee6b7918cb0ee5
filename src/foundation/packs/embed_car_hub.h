// The hub of the buses: one pack for each bus index, whose asset "0" is the bus. The chosen bus loads in the
// background.
#pragma once

#include "foundation/packs/embedded_ab_base.h"

namespace quindle {

class EmbedCarHub : public EmbeddedABBase<EmbedCarHub> {
public:
    // The bus that the player has chosen; start-up points it at the saved garage.
    static inline Callback<int()> curBusIdx;

    // Loads the chosen bus's pack behind the cover.
    void CheckCurCarPack(Action OnComplete);
    // Null unless its pack is cached. An index out of range means the first bus.
    AssetRef<Template> FetchCarPrefab(int idx) const;

    void Validate() const override { Require(!_arrAssetHub.empty(), "it needs the pack of at least one bus"); }
    void OnStart() override;

private:
    void OnBusChanged();
    const std::string& PackOf(int idx) const;
};

}  // namespace quindle
