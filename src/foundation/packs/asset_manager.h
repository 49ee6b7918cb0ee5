// Built-in resources by path, at once or a frame later. One that is missing, or is not a T, is answered with null.
#pragma once

#include "engine/core/routine.h"
#include "foundation/base/core.h"

namespace quindle {

// The forms with a callback end in the plain LoadResource, so they share its result and its
// warnings; isAysnc only decides when the callback runs.
class AssetManager {
public:
    template <class T>
    using OnLoaded = Callback<void(const AssetRef<T>& asset)>;
    template <class T>
    using OnLoadedWithPath = Callback<void(const AssetRef<T>& asset, const std::string& path)>;

    template <class T>
    static AssetRef<T> LoadResource(const std::string& path) {
        try {
            if (Assets::Exists(path)) return Assets::Require<T>(path);
        } catch (const ContentError& error) {
            // This logs the reason, and the general warning below follows it. Exceptions of other
            // types go on to the caller.
            Log::Warning("{}", error.what());
        }
        Log::Warning("Failed to load resource   {}", path);
        return nullptr;
    }

    template <class T>
    static void LoadResource(const std::string& path, OnLoaded<T> callback, bool isAysnc) {
        if (isAysnc) {
            StartRoutine(Core::inst(), LoadAsyncResource<T>(path, std::move(callback)));
        } else {
            callback(LoadResource<T>(path));
        }
    }

    template <class T>
    static void LoadResourceWithPath(const std::string& path, OnLoadedWithPath<T> callback, bool isAysnc) {
        LoadResource<T>(path, {nullptr, [=](const AssetRef<T>& asset) { callback(asset, path); }}, isAysnc);
    }

    // The path is taken by value because the routine outlives the call that started it, and a
    // reference could dangle after the wait.
    template <class T>
    static Routine LoadAsyncResource(std::string path, OnLoaded<T> callback) {
        // Only the start is put off: the load itself then runs in one go within the later frame.
        co_await NextFrame();
        callback(LoadResource<T>(path));
    }
};

}  // namespace quindle
