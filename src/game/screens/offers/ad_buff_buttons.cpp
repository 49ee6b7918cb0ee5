/*
 * Runs the buttons that trade a video or gems for a buff, and works out what the money offer pays.
 * Buttons enter _lstCache as they are constructed, and ShowBuff goes through it to show one kind
 * and revoke the rest. A click goes by the page in ctrlState: a rewarded video and a successful
 * gem payment both end in ValidateBuffer, where the subclass makes its grant. Buttons for lasting
 * buffs also listen to a delegate, which moves them to and from the countdown page.
 */
#include "game/screens/offers/ad_buff_buttons.h"

#include <limits>

#include "foundation/base/msg_type.h"
#include "foundation/base/number_extensions.h"
#include "game/businesses/guide/guide_manager.h"
#include "game/park/avatar/park_player.h"
#include "game/park/bus_park_manager.h"
#include "game/screens/offers/ad_buttons.h"
#include "game/services/ads/ad_labor.h"
#include "game/services/config/rmt_cfg.h"
#include "game/services/shop/iap_center.h"
#include "game/state/bus_park_data.h"
#include "game/state/bus_park_global.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

constexpr int kExtraTourists = 25;

// What the first levels pay, whatever buffs are running.
constexpr std::array kEarlyRewards = {300, 300, 300, 550};
// The share of a busload's spending that an offer pays. Single precision, so that level 5 pays exactly 800.
constexpr float kRewardShare = 0.4f;
constexpr int kScaledSuitcase = 1;

// Converting a double beyond the int range is undefined, so 3e9 becomes 2147483647 instead. Only
// the upper end is capped.
int Saturated(double value) {
    return static_cast<int>(std::min<double>(value, std::numeric_limits<int>::max()));
}

// A level past the end of the table gets its last entry. The table must not be empty.
int MoneyPerTourist(int levelIdx) {
    const auto& table = BusParkData::TOURIST_MONEY_PER_LEVEL;
    return table[std::clamp(levelIdx, 0, static_cast<int>(table.size()) - 1)];
}

// From some level on, remote config may scale the amount, though never below that level's own.
int TunedMoneyPerTourist(int levelIdx) {
    const RmtCfg* remote = RmtCfg::inst();
    // Compared with a zero-based index, so a value of 6 takes effect from gameLv 7.
    const int floorIdx = remote->RmtSuitcaseLv();
    if (remote->RmtSuitcaseType() != kScaledSuitcase || levelIdx < floorIdx) return MoneyPerTourist(levelIdx);
    // A factor of 1.5 turns 20 a head into 30; one of 0.1 would make it 2, so the floor level's
    // amount is paid if that is more. Zero and negative factors count as 1.
    const double factor = remote->RmtSuitcaseValue();
    // Written this way round, the test also catches a factor that is not a number.
    return std::max(Saturated((factor > 0 ? factor : 1) * MoneyPerTourist(levelIdx)), MoneyPerTourist(floorIdx));
}

}  // namespace

void AdBuffBtnBase::ShowBuff(GLOBAL_BUFF type) {
    for (AdBuffBtnBase* button : _lstCache) {
        // Disposed buttons stay in the list as null until the next one is constructed.
        if (!button) continue;
        if (button->typeBuff == type) {
            button->ShowUp();
        } else {
            button->Revoke();
        }
    }
}

void AdBuffBtnBase::OnConstruct() {
    std::erase_if(_lstCache, [](const Ref<AdBuffBtnBase>& button) { return !button; });
    _lstCache.emplace_back(this);
    BuffFader::OnConstruct();
    ctrlState = GetController("ctrlState");
    onClick.Add(this, &AdBuffBtnBase::OnBufferClick);
    MsgType::NO_AD_UPDATE.Add(this, &AdBuffBtnBase::UpdateState);
    // Virtual: if a lasting buff is already running, its button opens on the countdown page
    // instead of on a price.
    UpdateState();
    GetChild<ui::Panel>("comGemPrice")->GetChild("txtCount")->SetText(GemPriceText(BusParkModel::AD_TO_GEM));
}

void AdBuffBtnBase::UpdateState() {
    ctrlState->SetPage(IAPCenter::inst()->isNoAd() ? ST_GEM : ST_AD);
}

void AdBuffBtnBase::OnBufferClick() {
    // On the countdown page neither branch applies, so a click does nothing while the buff runs.
    if (ctrlState->page() == ST_AD) {
        AdLabor::ShowVideo(_nameAd, {this, &AdBuffBtnBase::OnVideoClose});
    } else if (ctrlState->page() == ST_GEM &&
               PayGemsOrOpenShop(BusParkModel::AD_TO_GEM, 0, _nameAd, IapPurchaseFromUI::BuffBtn)) {
        ValidateBuffer();
    }
}

void AdBuffBtnBase::OnVideoClose(bool isRwd) {
    if (isRwd) ValidateBuffer();
}

void AdBuffBtn::OnConstruct() {
    // The base class goes first, as it fetches the ctrlState that OnBuffChange needs.
    AdBuffBtnBase::OnConstruct();
    _changed.Add(this, &AdBuffBtn::OnBuffChange);
}

void AdBuffBtn::OnUpdate() {
    // Only redraws the time left; the way back to the price page comes through OnBuffChange.
    if (ctrlState->page() != ST_CD) return;
    GetChild<ui::Graphic>("imgTime")->SetFillAmount(timeRatio());
    GetChild("lblTime")->SetText(TimeText(timeLeft()));
}

void AdBuffBtn::UpdateState() {
    if (timeLeft() <= 0) return AdBuffBtnBase::UpdateState();
    ctrlState->SetPage(ST_CD);
    ShowUp();
}

void AdBuffBtn::Revoke() {
    // A running buff keeps its button in place even when ShowBuff asks for another kind.
    if (ctrlState->page() != ST_CD) AdBuffBtnBase::Revoke();
}

void AdBuffBtn::OnBuffChange(bool active) {
    // UpdateState must come first: Revoke does nothing while the page is still ST_CD.
    UpdateState();
    if (!active) Revoke();
}

AdProfitBtn::AdProfitBtn() : AdBuffBtn(GLOBAL_BUFF::PROFIT, AdSceneName::SCN_VIDEO_PROFIT, MsgType::PROFIT_CHANGE) {}

AdExcitingBtn::AdExcitingBtn()
    : AdBuffBtn(GLOBAL_BUFF::EXCITING, AdSceneName::SCN_VIDEO_EXCITING, MsgType::TOURIST_EXICTING_CHANGE) {}

AdSegwayBtn::AdSegwayBtn() : AdBuffBtn(GLOBAL_BUFF::SEGWAY, AdSceneName::SCN_VIDEO_SEGWAY, MsgType::SEGWAY_CHANGE) {}

AdTouristBtn::AdTouristBtn() : AdBuffBtnBase(GLOBAL_BUFF::TOURIST, AdSceneName::SCN_VIDEO_TOURIST) {}

void AdTouristBtn::ValidateBuffer() {
    if (BusParkManager* park = BusParkManager::inst()) park->SpawnTourist4AdMore(kExtraTourists);
    if (GuideManager* guide = GuideManager::inst()) guide->TriggerShowGateSpawn();
    Revoke();
}

AdMoneyBtn::AdMoneyBtn() : AdBuffBtnBase(GLOBAL_BUFF::MONEY, AdSceneName::SCN_VIDEO_DOLLAR) {}

BigInt AdMoneyBtn::FetchCurMoneyCnt() {
    const int levelIdx = std::max(BusParkGlobal::gameLv() - 1, 0);
    // gameLv 1 to 3 pay 300 and gameLv 4 pays 550, before the tourist table or
    // CalculateProfit4Ticket comes in.
    if (levelIdx < std::ssize(kEarlyRewards)) return kEarlyRewards[levelIdx];
    const int busload =
        Saturated(static_cast<double>(TunedMoneyPerTourist(levelIdx)) * BusParkData::TouristNumByLevel(levelIdx));
    // The product has to stay in float up to the ceil. A busload of 2000 gives exactly 800 that
    // way; in double, 0.4f lies slightly above 0.4 and the ceil would make it 801.
    return AdGlobalBuffer::CalculateProfit4Ticket(
        BigInt::FromDouble(std::ceil(static_cast<float>(busload) * kRewardShare)));
}

void AdMoneyBtn::PayToAvatar(const BigInt& money) {
    // Without a park or an avatar to shower, the money goes straight to the model, so the reward
    // is paid either way.
    if (BusParkManager::inst() && ParkPlayer::inst()) {
        BusParkManager::inst()->AdRewardMoney2Player(money, ParkPlayer::inst()->Position(), false);
    } else {
        BusParkModel::inst()->AddMoney(money);
    }
}

void AdMoneyBtn::ShowUp() {
    // A button that is already up keeps its amount, so the sum on offer does not change under the
    // player's eyes.
    if (showup()) return;
    AdBuffBtnBase::ShowUp();
    UpdateRewardValue();
}

void AdMoneyBtn::UpdateRewardValue() {
    _cntRewardMoney = FetchCurMoneyCnt();
    GetChild("lblMoney")->SetText(FormatToKMB(_cntRewardMoney));
}

void AdMoneyBtn::ValidateBuffer() {
    PayToAvatar(_cntRewardMoney);
    Revoke();
}

}  // namespace quindle
