#include "foundation/packs/embed_car_hub.h"

#include "engine/core/static_state.h"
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
    LoadPack(PackOf(curBusIdx()), std::move(OnComplete));
}

AssetRef<Template> EmbedCarHub::FetchCarPrefab(int idx) const {
    return FetchAssetInCache<Template>(PackOf(idx), "0");
}

const std::string& EmbedCarHub::PackOf(int idx) const {
    return _arrAssetHub[idx >= 0 && idx < std::ssize(_arrAssetHub) ? idx : 0].packName;
}

// The game connects this as it starts.
RESET_STATIC(Values, [] { EmbedCarHub::curBusIdx = nullptr; });

}  // namespace quindle
