/*
 * Turns the carousel's platform and moves its horses, both at the look's animation speed. The
 * outlook's frame advances one clock shared by the horses, which works out a single height per
 * offset and passes it to the horses registered there.
 */
#include "game/businesses/carousel/carouse_outlook.h"

#include "foundation/base/transform_extensions.h"

namespace quindle {
namespace {

constexpr float kCycle = 4;

}  // namespace

REGISTER_COMPONENT(CarouseOutlook);
REGISTER_COMPONENT(CarouseHorse);

void CarouseOutlook::Describe(Fields& fields) {
    RidesOutlook::Describe(fields);
    FIELDS(_standRotSpeed, _tfRot, _arrObjHorse);
}

void CarouseOutlook::OnFrame() {
    const float seconds = Time::Delta() * _anmSpeed;
    _curRotY = std::fmod(_curRotY + seconds * _standRotSpeed, 360.0f);
    ZenkTransformExt::SetLocalRotY(_tfRot, _curRotY);
    CarouseHorse::OnAnmTick(seconds);
}

void CarouseOutlook::UpdateSitCnt(int cntUnlock) {
    for (int i = 0; i < std::ssize(_arrObjHorse); ++i) _arrObjHorse[i]->SetActive(i < cntUnlock);
}

void CarouseHorse::OnAnmTick(float seconds) {
    _timePassed = Wrap(_timePassed + seconds, kCycle);
    for (const auto& [offset, setHeight] : _dictSetLocalY) {
        // The height runs straight between bottom and top over a cycle of 4: phase 0 gives -1.4,
        // phase 1 gives -0.6 and phase 2 the top, 0.2. An offset of 1 is half a cycle ahead.
        const float fromTop = std::abs(Wrap(offset * SPEED + _timePassed, kCycle) - kCycle / 2);
        setHeight(Lerp(_rangeY.y, _rangeY.x, fromTop / (kCycle / 2)));
    }
}

void CarouseHorse::SetHeight(float height) {
    ZenkTransformExt::SetLocalY(_tfHorse, height);
}

}  // namespace quindle
