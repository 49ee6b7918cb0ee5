/*
 * A package name is lowered to find its pack, and the answer carries the package's own spelling
 * again. A table filled on each load makes that way back possible.
 */
#include "windows/ui_bandle_proxy.h"

#include "foundation/base/string_extensions.h"
#include "foundation/packs/async_ab_loader.h"

namespace quindle {
namespace {

std::string ToLower(std::string text) {
    // Taken as unsigned because tolower is undefined for negative characters.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

}  // namespace

void UIABandleProxy::LoadBandle(const std::string& packageName, UITool::OnBandleLoaded onBandleLoaded) {
    // Without this "ParkScene" would be answered as "Parkscene", and its callers would wait for ever.
    AppendSpecialKey(packageName);
    const std::string abName = ToLower(packageName);
    const auto answer = [=, this](const std::string&, const std::shared_ptr<AssetPack>& ab) {
        onBandleLoaded(ab, AbName2PackName(abName));
    };
    // The set is searched with the name as the caller spelt it, not with the lower-case one.
    AsyncABLoader::Load(UITool::UI_DIR + abName, {this, answer}, _lstFoceSyncPack.contains(packageName));
}

void UIABandleProxy::AppendSpecialKey(const std::string& pkName) {
    // The first spelling stays: after "ParkScene", a later "PARKSCENE" changes nothing.
    _dictAbName2PackName.emplace(ToLower(pkName), pkName);
}

std::string UIABandleProxy::AbName2PackName(const std::string& abName) const {
    const auto special = _dictAbName2PackName.find(abName);
    return special == _dictAbName2PackName.end() ? ToUpper1st(abName) : special->second;
}

}  // namespace quindle
