// Gives the road-bound car one timed buff at a time: a shield, or an autopilot that is also a shield.
#pragma once

#include <optional>
#include <vector>

#include "foundation/base/singleton.h"

namespace quindle {

class ExpressCar;

enum class BUFF_TYPE { SHIELD, AUTO_PILOT };
ENUM_NAMES(BUFF_TYPE, SHIELD, AUTO_PILOT);

struct BuffBaseData {
    BUFF_TYPE type = BUFF_TYPE::SHIELD;
    float duration = 0;     // 0 or less does not end by itself
    std::string effectTag;  // the pool of what shows it; may be empty
    float valueEffect = 0;  // the autopilot's speed

    void Describe(Fields& fields) { FIELDS(type, duration, effectTag, valueEffect); }
};

class PlayerBuffer : public SingletonMonoBase<PlayerBuffer> {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;

    // Ends the running buff first.
    void AddBuff(const BuffBaseData& buff);
    void Revive() { AddBuff(_reviveBuff); }
    void Clear() { OnBuffEnd(); }

private:
    void OnBuffEnd();
    void AddEffect(const std::string& effectTag);
    void CleanEffect();

    BuffBaseData _reviveBuff;
    Ref<SceneObject> _tfBuffHolder;  // its own object, when not set
    Ref<ExpressCar> _car;
    std::optional<BuffBaseData> _curBuff;
    std::vector<Ref<SceneObject>> _lstEffects;
};

}  // namespace quindle
