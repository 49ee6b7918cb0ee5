// A figure that peeps at the park from outside the gate, and after a while gives up and leaves. It pays nothing.
#pragma once

#include "game/park/tourists/tourist_base.h"

namespace quindle {

enum class FakeAIEmoType { SAD, PEEP };
ENUM_NAMES(FakeAIEmoType, SAD, PEEP);

class FakeTourist : public TouristBase {
public:
    // The variables of its tree.
    static constexpr std::string_view NAME_PEEP = "pos2Peep";
    static constexpr std::string_view NAME_OBJ_ANM = "objAnm";
    static constexpr std::string_view NAME_WAITTING = "pos4Waitting";
    static constexpr std::string_view NAME_LEAVE = "pos2Leave";
    static constexpr std::string_view NAME_FACING = "facingInPeep";

    // How long the latest one stays: each stays a little longer than the one before.
    static inline float delay2Leave = 0;

    void OnWake() override;
    void OnEnable() override;

    bool ShouldLeave() const { return _time2Leave && Time::Now() > *_time2Leave; }
    void PlayEmo(FakeAIEmoType type);

private:
    void StartWaiting();

    std::optional<float> _time2Leave;
};

}  // namespace quindle
