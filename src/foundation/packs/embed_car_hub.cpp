#include "foundation/packs/embed_car_hub.h"

#include "foundation/base/msg_type.h"

namespace quindle {

REGISTER_COMPONENT(EmbedCarHub);

void EmbedCarHub::OnStart() {
    OnBusChanged();
    MsgType::BUS_CHANGED.Add(this, &EmbedCarHub::OnBusChanged);
}

void EmbedCarHub::OnBusChanged() {
    BackgroundLoadPack(PackOf(curBusIdx()));
}

void EmbedCarHub::CheckCurCarPack(Action OnComplete) {
    LoadBus(curBusIdx(), 0, std::move(OnComplete));
}

void EmbedCarHub::LoadBus(int idx, int nextStandIn, Action OnComplete) {
    LoadPack(PackOf(idx), {this, [=, this] {
                               // If bus 3 fails, buses 0, 1, 2 and so on are tried. After the
                               // last, OnComplete runs even though nothing is cached.
                               if (IsCached(PackOf(idx)) || nextStandIn >= std::ssize(_arrAssetHub)) return OnComplete();
                               LoadBus(nextStandIn, nextStandIn + 1, OnComplete);
                           }});
}

AssetRef<Template> EmbedCarHub::FetchCarPrefab(int idx) const {
    if (!HasFailed(PackOf(idx))) return FetchAssetInCache<Template>(PackOf(idx), "0");
    for (const EmbedAssetPack& pack : _arrAssetHub) {
        if (IsCached(pack.packName)) return FetchAssetInCache<Template>(pack.packName, "0");
    }
    return nullptr;
}

const std::string& EmbedCarHub::PackOf(int idx) const {
    // Falling back to index 0 needs a non-empty list, which Validate demands.
    return _arrAssetHub[idx >= 0 && idx < std::ssize(_arrAssetHub) ? idx : 0].packName;
}

}  // namespace quindle
