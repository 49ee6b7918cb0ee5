#include "app/embed_ab_init.h"

#include <charconv>

#include "engine/core/translatable.h"
#include "engine/scene/template.h"
#include "engine/scene/tree_expansion.h"
#include "engine/storage/player_notices.h"
#include "foundation/base/msg_type.h"
#include "foundation/packs/embed_car_hub.h"
#include "foundation/packs/embed_level_hub.h"
#include "foundation/packs/embed_rides_hub.h"
#include "game/services/analytics/analystics_util.h"
#include "game/state/bus_model.h"
#include "game/state/bus_park_global.h"
#include "windows/window_manager.h"

namespace quindle::EmbedABInit {
namespace {

constexpr const char* kFailedPackNotice =
    Translatable("Some game files are damaged or missing. Please reinstall the game.");

void OnABLoadBegin() {
    WindowManager::Open(WindowId::FULL_LOADING);
}

void OnABLoadEnd() {
    WindowManager::Close(WindowId::FULL_LOADING);
}

void AsyncLoader(const std::string& path, calleeStrAB2Void onComplete) {
    AsyncABLoader::Load(path, std::move(onComplete), false);
}

std::set<std::string> failedPacks;
bool canReport = false;

// A pack that failed is asked for again whenever it is needed, but once is enough to hear of it.
void ReportFailedPack(const std::string& path) {
    if (!failedPacks.insert(path).second) return;
    if (canReport) AnalysticsUtil::CollectABLoadError(path);
    PlayerNotices::Post(kFailedPackNotice);
}

// The first packs load before the services are up, when a report would be dropped.
void ReportEarlyFailures() {
    if (std::exchange(canReport, true)) return;
    for (const std::string& path : failedPacks) AnalysticsUtil::CollectABLoadError(path);
}

// Whether the boot scene's hub of that class, built asleep from its object there, has a pack that loads. A scene
// without one asks for no such pack.
template <class Hub>
bool HubCanLoad(const Json& bootScene) {
    for (const Json& object : bootScene["children"].items()) {
        if (object.Has(ComponentTypeOf<Hub>().name)) return Template(object).root().Get<Hub>()->HasLoadablePack();
    }
    return true;
}

}  // namespace

void RequireBusAndCourse(std::string_view bootScene) {
    const std::string path = fmt::format("scenes/{}", bootScene);
    const Json scene = At(path, [&] { return ExpandTree(Assets::Require<JsonAsset>(path)->json); });
    const auto packs = (Assets::Folder() / PackCache::ROOT_EMBED_ASSETS_IN_STREAMING).parent_path().string();
    const std::pair<bool (*)(const Json&), const char*> hubs[] = {{HubCanLoad<EmbedCarHub>, "bus"},
                                                                  {HubCanLoad<EmbedLevelHub>, "course"}};
    for (const auto& [canLoad, what] : hubs) {
        if (!canLoad(scene)) throw ContentError("every pack of a {} in {} is missing or damaged", what, packs);
    }
}

void Init() {
    EmbedABBridge::OnABLoadBegin = OnABLoadBegin;
    EmbedABBridge::OnABLoadEnd = OnABLoadEnd;
    EmbedABBridge::AsyncLoad = AsyncLoader;
    AsyncABLoader::VersionNum = VersionNumber(QUINDLE_VERSION);
    AsyncABLoader::AnalysticError = ReportFailedPack;
    MsgType::LOBBY_THIRD_INIT_COMPLETE.Add(ReportEarlyFailures);

    EmbedCarHub::curBusIdx = [] { return BusModel::inst()->curBusIdx(); };
    EmbedLevelHub::gameLv = BusParkGlobal::gameLv;
    EmbedRidesHub::toPackName = RidesIdExt::ToABPackName;
}

uint32_t VersionNumber(std::string version) {
    std::erase(version, '.');
    uint32_t number = 0;
    const char* end = version.data() + version.size();
    return std::from_chars(version.data(), end, number).ptr == end ? number : 0;
}

}  // namespace quindle::EmbedABInit
