// The park-wide buffs that videos and gems buy, and the super pack's lasting bonus. They count down only while the
// app runs. The park manager loads and saves them.
#pragma once

#include <array>

#include "engine/core/fields.h"
#include "foundation/base/big_int.h"
#include "foundation/base/singleton.h"

namespace quindle {

enum class GLOBAL_BUFF { NONE, PROFIT, EXCITING, TOURIST, MONEY, SEGWAY, MAX };

struct GlobalBufferInfo {
    float durSegway = 0;
    float durExciting = 0;
    float perfitSuperPack = 0;
    float durProfit = 0;

    void Describe(Fields& fields) { FIELDS(durSegway, durExciting, perfitSuperPack, durProfit); }
};

class AdGlobalBuffer : public SingletonBase<AdGlobalBuffer> {
public:
    static constexpr float PROFIT_MULTI = 0.3f;
    static constexpr float EXCITING_MULTI = 1.5f;
    static constexpr float PROFIT_SUPER_PACK = 1;
    static constexpr float DUR_PROFIT = 300;
    static constexpr float DUR_EXCITING = 300;
    static constexpr float DUR_SEGWAY = 300;
    static constexpr float DUR_SUPER_PACK = 3153600000.0f;

    // Loads the record and starts the countdown; later calls do nothing.
    void Init();
    // Writes the record if it changed.
    void Save();

    // Each adds its time to what is left, and raises its event.
    void AddProfit();
    void AddExciting();
    void AddSegway();
    void BuySuperPack();

    bool hadBuySuperPack() const { return _info.durSegway == DUR_SUPER_PACK; }
    bool hasSegway() const { return _info.durSegway > 0; }
    // Seconds left, and the same in videos.
    float durProfit() const { return _info.durProfit; }
    float durExciting() const { return _info.durExciting; }
    float durSegway() const { return _info.durSegway; }
    float ratioProfit() const { return _info.durProfit / DUR_PROFIT; }
    float ratioExciting() const { return _info.durExciting / DUR_EXCITING; }
    float ratioSegway() const { return _info.durSegway / DUR_SEGWAY; }

    static float GlobalProfit() { return 1 + _profitSuperPack + _profitAd; }
    // The price raised by the running bonuses, rounded down.
    static BigInt CalculateProfit4Ticket(const BigInt& price);
    // Whether a buff can be had just now.
    static bool isBufferAvaiable();

    // Moves on to the next buff that the player may be offered.
    void UpdateBuff4Show();
    GLOBAL_BUFF curRdmBuff() const { return _curRdmBuff; }
    // Game time until which that offer stands.
    float timeRdmShow() const { return _timeRdmShow; }

private:
    static constexpr std::array lstBuffs{GLOBAL_BUFF::PROFIT, GLOBAL_BUFF::EXCITING, GLOBAL_BUFF::TOURIST,
                                         GLOBAL_BUFF::MONEY};

    void Load();
    void Tick();
    // True when that second was its last.
    bool CountDown(float& seconds);
    void ReportFirstAds();

    static inline float _profitSuperPack = 0;
    static inline float _profitAd = 0;

    GlobalBufferInfo _info;
    bool _hasInit = false;
    bool _isDirty = false;
    bool itstLoaded = false;
    bool videoLoaded = false;
    GLOBAL_BUFF _curRdmBuff = GLOBAL_BUFF::NONE;
    float _timeRdmShow = 0;
};

}  // namespace quindle
