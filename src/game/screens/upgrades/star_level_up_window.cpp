// Congratulates on a new park star level with a shower of money, which a video doubles.
#include "bindings/Game/UIStarLevelUpFrame.h"
#include "foundation/base/number_extensions.h"
#include "foundation/sound/sound_cache.h"
#include "foundation/texts/game_text.h"
#include "game/screens/common/game_window.h"
#include "game/screens/offers/ad_buff_buttons.h"
#include "game/screens/offers/ad_buttons.h"
#include "game/state/bus_park_model.h"

namespace quindle {

// The reward is worked out once, before the view is drawn, so the sum paid is based on the one
// shown even if the money offer changes meanwhile. Both buttons end in Claim.
class StarLevelUpWindow : public GameWindow<UI::Game::UIStarLevelUpFrame> {
public:
    StarLevelUpWindow() {
        UseModal(kModalAlpha);
        UseSlide();
        CountAsTopWindow();
        ReportOpen();
    }

private:
    static constexpr float kModalAlpha = 0.4f;
    // The reward is this share of what a money offer pays.
    static constexpr int kRewardDivisor = 4;

    // An offer of 1000 gives 250 here: 250 for the plain button, 500 for the video.
    void InitModel() override { _moneyCnt = AdMoneyBtn::FetchCurMoneyCnt() / kRewardDivisor; }

    void InitView() override {
        skin()->txtLevel->SetText(std::to_string(BusParkModel::inst()->starLv()));
        skin()->txtMoneyCnt->SetText("+" + FormatToKMB(_moneyCnt));
        skin()->txtLevelUp->SetText(GameText::STAR_7());
        skin()->tlThanks->Play();
    }

    void InitControl() override {
        skin()->btnThanks->onClick.Add(this, [this] { Claim(1); });
        // A false flag claims 0 times, which closes the window without paying.
        skin()->btnWatchAd->OnVideoRwd.Add(this, [this](bool isRwd) { Claim(isRwd ? 2 : 0); });
        SoundCache::PlayOneShot(SoundCache::unlocked);
    }

    void Claim(int times) {
        // Zero skips the payment altogether, so no empty shower is started.
        if (times > 0) AdMoneyBtn::PayToAvatar(_moneyCnt * times);
        Close();
    }

    BigInt _moneyCnt;
};

REGISTER_WINDOW(StarLevelUpWindow);

}  // namespace quindle
