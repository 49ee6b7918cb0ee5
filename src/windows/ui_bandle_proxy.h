// A source of UI packages from asset packs, for UITool::Init4ABMode. The game ships its packages built in, so it is
// switched off.
#pragma once

#include "foundation/base/singleton.h"
#include "windows/ui_tool.h"

namespace quindle {

class UIABandleProxy : public SingletonBase<UIABandleProxy> {
public:
    bool UseBandleMode(const std::string& /*packageName*/) const { return false; }
    // Loads the pack "UI/" + the lower-case name, and answers with a null pack when that fails.
    void LoadBandle(const std::string& packageName, UITool::OnBandleLoaded onBandleLoaded);
    void AddFoceSyncPack(const std::string& packName) { _lstFoceSyncPack.insert(packName); }

    // A package is named like its pack with a capital first letter, unless its name was given here.
    void AppendSpecialKey(const std::string& pkName);
    std::string AbName2PackName(const std::string& abName) const;

private:
    std::map<std::string, std::string> _dictAbName2PackName;
    std::set<std::string> _lstFoceSyncPack;
};

}  // namespace quindle
