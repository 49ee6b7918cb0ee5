// Loads the UI packages by name, once each, and unloads those that a restart of the interface does not keep.
#pragma once

#include "engine/assets/asset_pack.h"
#include "engine/core/math.h"

namespace quindle {

namespace ui {
class Node;
}

namespace UIPackageName {
inline constexpr const char* Preload = "Preload";
inline constexpr const char* Gears = "Gears";
inline constexpr const char* Game = "Game";
inline constexpr const char* ParkScene = "ParkScene";
inline constexpr const char* Guider = "Guider";
}  // namespace UIPackageName

class UITool {
public:
    // The pack is null when it could not be loaded.
    using OnBandleLoaded = Callback<void(const std::shared_ptr<AssetPack>& ab, const std::string& packName)>;
    using UseBandleMode = Callback<bool(const std::string& packageName)>;
    using AsyncLoadBandle = Callback<void(const std::string& packageName, OnBandleLoaded onLoaded)>;

    static inline std::string UI_DIR = "UI/";

    // Answers exactly once, also when the load fails; from the built-in resources, before it returns. A package that
    // was once asked for without needDisposeWhenRestart stays persistent.
    static void LoadUIPackage(const std::string& packageName, Action onComplete, bool needDisposeWhenRestart,
                              std::string_view dirOffset = {});
    static void LoadUIPackage(const std::string& packageName, bool needDisposeWhenRestart);
    // Whether it was asked for as persistent.
    static bool HasLoaded(const std::string& packageName);
    // What was built from a package goes on working.
    static void RemovePackage(const std::string& packageName);
    static void RemoveAllPackage();
    // Installs a second source of packages, from asset packs.
    static void Init4ABMode(UseBandleMode calleeUseBandle, AsyncLoadBandle calleeLoadBandle);

    // Through the main camera. A point behind it is mirrored, so that it lies on the side to turn towards.
    static Vec2 WorldPosToUIGlobalPos(Vec3 worldPos);
    static Vec2 WorldPosToUILocalPos(const ui::Node* component, Vec3 worldPos);
    static Vec3 UIGlobalPosToWorldPos(Vec2 uiGlobalPos, float cameraForwardZ);
    static Vec3 UILocalPosToWorldPos(const ui::Node* component, Vec2 uiLocalPos, float cameraForwardZ);
};

}  // namespace quindle
