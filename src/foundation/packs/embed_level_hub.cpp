#include "foundation/packs/embed_level_hub.h"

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

std::vector<int> EmbedLevelHub::EntriesFor(int lv) const {
    const int count = static_cast<int>(_lstPackName.size());
    const int own = GameLevel2Idx(lv);
    std::vector<int> entries = {own};
    // The way later levels go round, and the first level last.
    for (int step = 1; step < count; ++step) {
        const int entry = own == 0 ? step : 1 + (own - 1 + step) % (count - 1);
        if (entry != own) entries.push_back(entry);
    }
    if (own != 0) entries.push_back(0);
    return entries;
}

void EmbedLevelHub::LoadLevelPack(int lv, Action OnComplete) {
    LoadCourse(EntriesFor(lv), 0, std::move(OnComplete));
}

void EmbedLevelHub::LoadCourse(std::vector<int> entries, size_t tried, Action OnComplete) {
    const std::string& packName = _lstPackName.at(entries.at(tried));
    LoadPack(packName, {this, [=, this] {
                            if (IsCached(packName)) {
                                // The course on show stays until the next one is here, so that no frame between
                                // them is without a course.
                                if (packName != _curPackName) UnloadPack(std::exchange(_curPackName, packName), true);
                                return OnComplete();
                            }
                            size_t next = tried + 1;
                            // Entries of the pack that has just failed need not be tried.
                            while (next < entries.size() && _lstPackName.at(entries[next]) == packName) ++next;
                            if (next >= entries.size()) return OnComplete();
                            LoadCourse(entries, next, OnComplete);
                        }});
}

void EmbedLevelHub::BackgroundCheckNextLv() {
    BackgroundLoadPack(_lstPackName.at(GameLevel2Idx(gameLv())));
}

AssetRef<Template> EmbedLevelHub::GetLevelPrefab(int lv) const {
    for (const int entry : EntriesFor(lv)) {
        const std::string& packName = _lstPackName.at(entry);
        if (IsCached(packName)) return FetchAssetInCache<Template>(packName, _lstAssetName.at(entry));
        // A pack that has not failed may yet come; nothing stands in for it meanwhile.
        if (!HasFailed(packName)) return nullptr;
    }
    return nullptr;
}

}  // namespace quindle
