#include "foundation/saved/data_version_update_tool.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "foundation/saved/prefs_def.h"

namespace quindle {
namespace {

struct UpdateStruct {
    // The data version that the step produces.
    int _number;
    void (*_func)();
};

constexpr std::array _lstUpdateStructs = {UpdateStruct{2, DataVersionUpdate2::Update}};

}  // namespace

void DataVersionUpdate2::Update() {
    const int coins = Prefs::GetInt(PrefsDef::COIN_CNT);
    if (coins > 0) Prefs::SetString(PrefsDef::COIN_CNT_BIG, std::to_string(coins));
}

void DataVersionUpdateTool::DoDataUpdate() {
    if (!Prefs::HasKey(PrefsDef::DATA_UPDATE_VERSION)) Prefs::SetInt(PrefsDef::DATA_UPDATE_VERSION, DefaultNumber);
    // No save has a version below the first, so such a one is damaged and runs nothing either: the steps would move
    // an old value over a newer one, such as the money.
    const int latest = _lstUpdateStructs.back()._number;
    if (const int stored = Prefs::GetInt(PrefsDef::DATA_UPDATE_VERSION, latest); stored < DefaultNumber) {
        Log::Warning("The saved {} is {}, which cannot be; using {}", PrefsDef::DATA_UPDATE_VERSION, stored, latest);
        Prefs::SetInt(PrefsDef::DATA_UPDATE_VERSION, latest);
    }
    for (const UpdateStruct& step : _lstUpdateStructs) {
        // A version that cannot be read runs nothing: repeating a step would overwrite newer data with older.
        if (Prefs::GetInt(PrefsDef::DATA_UPDATE_VERSION, step._number) >= step._number) continue;
        step._func();
        Prefs::SetInt(PrefsDef::DATA_UPDATE_VERSION, step._number);
    }
}

void DataVersionUpdateTool::OnFirstLogin() {
    Prefs::SetInt(PrefsDef::DATA_UPDATE_VERSION, _lstUpdateStructs.back()._number);
}

}  // namespace quindle
