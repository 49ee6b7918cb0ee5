// The hub of the buses: one pack for each bus index, whose asset "0" is the bus. The chosen bus loads in the
// background. When its pack cannot be loaded, the first bus whose pack loads stands in for it; the choice is kept.
#pragma once

#include "foundation/packs/embedded_ab_base.h"

namespace quindle {

class EmbedCarHub : public EmbeddedABBase<EmbedCarHub> {
public:
    // The bus that the player has chosen; start-up points it at the saved garage.
    static inline Callback<int()> curBusIdx;

    // Loads the chosen bus's pack behind the cover, or else the first that loads.
    void CheckCurCarPack(Action OnComplete);
    // The bus, or when its pack failed to load the first bus whose pack is cached; null when there is none. An index
    // out of range means the first bus.
    AssetRef<Template> FetchCarPrefab(int idx) const;

    void Validate() const override { Require(!_arrAssetHub.empty(), "it needs the pack of at least one bus"); }
    void OnStart() override;

private:
    void OnBusChanged();
    // Loads bus `idx`, and when that fails the buses from `nextStandIn` on until one loads.
    void LoadBus(int idx, int nextStandIn, Action OnComplete);
    const std::string& PackOf(int idx) const;
};

}  // namespace quindle
