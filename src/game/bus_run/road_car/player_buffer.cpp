/*
 * Keeps at most one buff on the car. AddBuff ends the old one, records the new one, changes the
 * car's mode and, for a limited buff, starts a timer. The timer, Clear and a replacement all end a
 * buff through OnBuffEnd, which takes back what AddBuff set.
 */
#include "game/bus_run/road_car/player_buffer.h"

#include "foundation/pools/object_pooler.h"
#include "game/bus_run/road_car/express_car.h"
#include "toolkit/timers.h"

namespace quindle {

REGISTER_COMPONENT(PlayerBuffer);

void PlayerBuffer::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(_reviveBuff, _tfBuffHolder);
}

void PlayerBuffer::Validate() const {
    Require(object()->Get<ExpressCar>(), "it belongs on a road-bound car");
}

void PlayerBuffer::OnWake() {
    SingletonMonoBase::OnWake();
    _car = object()->Get<ExpressCar>();
    if (!_tfBuffHolder) _tfBuffHolder = object();
}

void PlayerBuffer::AddBuff(const BuffBaseData& buff) {
    OnBuffEnd();
    _curBuff = buff;
    AddEffect(buff.effectTag);
    _car->isInvincible = true;
    if (buff.type == BUFF_TYPE::AUTO_PILOT) _car->AutoPilot(buff.valueEffect);
    if (buff.duration > 0) ui::Timers::inst()->Add(buff.duration, 1, {this, &PlayerBuffer::OnBuffEnd});
}

// Also runs when no buff is active, as AddBuff calls it first. The timer is removed so that the
// timeout of a replaced buff cannot cut short the one that follows.
void PlayerBuffer::OnBuffEnd() {
    ui::Timers::inst()->Remove({this, &PlayerBuffer::OnBuffEnd});
    CleanEffect();
    const auto ended = std::exchange(_curBuff, std::nullopt);
    if (!ended || !_car) return;
    _car->isInvincible = false;
    if (ended->type == BUFF_TYPE::AUTO_PILOT) _car->ManualPilot();
}

void PlayerBuffer::AddEffect(const std::string& effectTag) {
    // With no tag, or nothing from the pool, the buff still works but shows nothing.
    SceneObject* effect = effectTag.empty() ? nullptr : ObjectPooler::inst()->PopFromPool(effectTag);
    if (!effect) return;
    effect->SetParent(_tfBuffHolder, false);
    _lstEffects.emplace_back(effect);
}

void PlayerBuffer::CleanEffect() {
    for (SceneObject* effect : std::exchange(_lstEffects, {})) {
        if (effect) effect->Destroy();
    }
}

}  // namespace quindle
