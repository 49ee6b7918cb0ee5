// The remote-config adapter: one fetch per run, started by the analytics adapter. Until that is up, every key is
// absent.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/base/singleton.h"
#include "sdk/event_params.h"

namespace quindle {

class IZenkRemoteConfig {
public:
    virtual ~IZenkRemoteConfig() = default;
    virtual void SetDefault(const EventParams& defaults) = 0;
    virtual bool Contains(const std::string& key) const = 0;

    // Strings, 64-bit integers, doubles, bools and bytes are read. Any other type, and a value that does not read as
    // the type, gives nothing.
    template <class T>
    std::optional<T> TryGetValue(const std::string& key) const {
        T value{};
        if constexpr (requires { Read("", value); }) {
            const std::optional<std::string> text = GetText(key);
            if (!text) return std::nullopt;
            if (Read(*text, value)) return value;
            ReportWrongType(key, *text);
        }
        return std::nullopt;
    }
    template <class T>
    T GetValue(const std::string& key) const {
        return TryGetValue<T>(key).value_or(T{});
    }

protected:
    virtual std::optional<std::string> GetText(const std::string& key) const = 0;

private:
    static bool Read(const std::string& text, std::string& value);
    static bool Read(const std::string& text, int64_t& value);
    static bool Read(const std::string& text, double& value);
    static bool Read(const std::string& text, bool& value);
    static bool Read(const std::string& text, std::vector<uint8_t>& value);
    // Once per key: some are read every second.
    void ReportWrongType(const std::string& key, const std::string& text) const;

    mutable std::set<std::string> _reported;
};

// The inner side of the bridge: game code reaches it only through ThirdSDK.
inline namespace ThirdInnerSdk {

class RemoteConfigWrapper : public SingletonBase<RemoteConfigWrapper>, public IZenkRemoteConfig {
public:
    void Init();
    // The service sees the defaults only at Init.
    void SetDefault(const EventParams& defaults) override { defaultCfg = defaults; }
    bool Contains(const std::string& key) const override;

    EventParams defaultCfg;

private:
    std::optional<std::string> GetText(const std::string& key) const override;
    static void FetchCfgComplete(bool completed);
};

// For a channel that has no remote config.
class RemoteConfigNoImp : public IZenkRemoteConfig {
public:
    void SetDefault(const EventParams&) override {}
    bool Contains(const std::string&) const override { return false; }

private:
    std::optional<std::string> GetText(const std::string&) const override { return std::nullopt; }
};

}  // namespace ThirdInnerSdk
}  // namespace quindle
