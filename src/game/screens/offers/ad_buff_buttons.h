// One button per buff, which sells it for a video or, to a player without ads, for gems. No screen places them at
// present: one that does binds them to their items and calls ShowBuff.
#pragma once

#include "game/screens/offers/buff_fader.h"
#include "game/state/ad_global_buffer.h"
#include "toolkit/text.h"

namespace quindle {

class AdBuffBtnBase : public BuffFader {
public:
    enum Page { ST_AD, ST_GEM, ST_CD };

    // Shows the buttons of that kind and revokes the others.
    static void ShowBuff(GLOBAL_BUFF type);

    GLOBAL_BUFF typeBuff;

protected:
    AdBuffBtnBase(GLOBAL_BUFF type, const char* nameAd) : typeBuff(type), _nameAd(nameAd) {}

    void OnConstruct() override;
    // Grants the buff.
    virtual void ValidateBuffer() {}
    virtual void UpdateState();

    ui::Controller* ctrlState = nullptr;

private:
    void OnBufferClick();
    void OnVideoClose(bool isRwd);

    static inline std::vector<Ref<AdBuffBtnBase>> _lstCache;

    const char* _nameAd;
};

// A buff that lasts: while it runs, the button stays and counts down.
class AdBuffBtn : public AdBuffBtnBase {
protected:
    AdBuffBtn(GLOBAL_BUFF type, const char* nameAd, Delegate<void(bool)>& changed)
        : AdBuffBtnBase(type, nameAd), _changed(changed) {}

    virtual float timeLeft() const { return 0; }
    virtual float timeRatio() const { return 1; }

private:
    void OnConstruct() override;
    void OnUpdate() override;
    void UpdateState() override;
    void Revoke() override;
    void OnBuffChange(bool active);

    Delegate<void(bool)>& _changed;
};

class AdProfitBtn : public AdBuffBtn {
public:
    AdProfitBtn();

private:
    float timeLeft() const override { return AdGlobalBuffer::inst()->durProfit(); }
    float timeRatio() const override { return AdGlobalBuffer::inst()->ratioProfit(); }
    void ValidateBuffer() override { AdGlobalBuffer::inst()->AddProfit(); }
};

class AdExcitingBtn : public AdBuffBtn {
public:
    AdExcitingBtn();

private:
    float timeLeft() const override { return AdGlobalBuffer::inst()->durExciting(); }
    float timeRatio() const override { return AdGlobalBuffer::inst()->ratioExciting(); }
    void ValidateBuffer() override { AdGlobalBuffer::inst()->AddExciting(); }
};

class AdSegwayBtn : public AdBuffBtn {
public:
    AdSegwayBtn();

private:
    float timeLeft() const override { return AdGlobalBuffer::inst()->durSegway(); }
    float timeRatio() const override { return AdGlobalBuffer::inst()->ratioSegway(); }
    void ValidateBuffer() override { AdGlobalBuffer::inst()->AddSegway(); }
};

class AdTouristBtn : public AdBuffBtnBase {
public:
    AdTouristBtn();

private:
    void ValidateBuffer() override;
};

// Pays the amount that it showed as it appeared.
class AdMoneyBtn : public AdBuffBtnBase {
public:
    AdMoneyBtn();

    // What a money offer pays at the current level: the suitcase, the fire and the star level all go by it.
    static BigInt FetchCurMoneyCnt();
    // Showers the avatar with that much.
    static void PayToAvatar(const BigInt& money);

private:
    void ShowUp() override;
    void ValidateBuffer() override;
    void UpdateRewardValue();

    BigInt _cntRewardMoney;
};

}  // namespace quindle
