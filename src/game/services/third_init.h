// The game's side of the bridge's start-up. It stands in the boot scene and outlives it; the preload window calls Init.
#pragma once

#include <any>

#include "foundation/base/singleton.h"

namespace quindle {

class ThirdInit : public SingletonMonoBase<ThirdInit> {
public:
    // Leads to MsgType::CONSENT_INIT, and later to MsgType::LOBBY_THIRD_INIT_COMPLETE and the start of ads.
    void Init();
    bool isConsentInit() const { return _isConsentInit; }
    // True when the consent form is to be skipped. An unknown country is asked.
    static bool CheckIsNotEUCountry();

    void OnPause(bool paused) override;

private:
    void OnConsentInitCompleteEvent(const std::any&);
    void OnThirdInitCompleteEvent(const std::any&);
    float SecondsSinceInit() const;

    bool _hasInit = false;
    bool _isConsentInit = false;
    double _thirdInitStartTime = 0;
    float _consentInitTime = 0;
    float _thirdInitTime = 0;
};

}  // namespace quindle
