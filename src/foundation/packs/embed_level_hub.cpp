#include "foundation/packs/embed_level_hub.h"

#include "engine/core/static_state.h"
#include "foundation/packs/embed_base_hub.h"

namespace quindle {

REGISTER_COMPONENT(EmbedLevelHub);

void EmbedLevelHub::Validate() const {
    Require(!_arrAssetHub.empty() && _arrAssetHub.front().cntAssets > 0, "it needs at least one level");
}

void EmbedLevelHub::OnStart() {
    for (const EmbedAssetPack& pack : _arrAssetHub) {
        for (int asset = 0; asset < pack.cntAssets; ++asset) {
            _lstPackName.push_back(pack.packName);
            _lstAssetName.push_back(std::to_string(asset));
        }
    }
}

int EmbedLevelHub::GameLevel2Idx(int lv) const {
    const int repeating = static_cast<int>(_lstPackName.size()) - 1;
    return lv <= 1 || repeating < 1 ? 0 : 1 + (lv - 2) % repeating;
}

void EmbedLevelHub::CheckingResource(int lv, Action OnComplete) {
    EmbedBaseHub::inst()->LoadBase({this, [=, this] { LoadLevelPack(lv, OnComplete); }});
}

void EmbedLevelHub::LoadLevelPack(int lv, Action OnComplete) {
    const std::string& packName = _lstPackName.at(GameLevel2Idx(lv));
    if (packName != _curPackName) UnloadPack(_curPackName, true);
    _curPackName = packName;
    LoadPack(packName, std::move(OnComplete));
}

void EmbedLevelHub::BackgroundCheckNextLv() {
    BackgroundLoadPack(_lstPackName.at(GameLevel2Idx(gameLv())));
}

AssetRef<Template> EmbedLevelHub::GetLevelPrefab(int lv) const {
    const int entry = GameLevel2Idx(lv);
    return FetchAssetInCache<Template>(_lstPackName.at(entry), _lstAssetName.at(entry));
}

// The game connects this as it starts.
RESET_STATIC(Values, [] { EmbedLevelHub::gameLv = nullptr; });

}  // namespace quindle
