// The tutorial's camera flights. The guide camera follows this object, and the joystick is held while it is away.
#pragma once

#include "engine/tween/tween.h"
#include "game/park/mode/cine_master.h"

namespace quindle {

enum class CameraGuideType {
    YOYO,            // to the target, a pause, and back
    SELF_TO_TARGET,  // stays there, joystick held, until the next flight
    BACK_SELF,       // from the target back to the player
};
ENUM_NAMES(CameraGuideType, YOYO, SELF_TO_TARGET, BACK_SELF);

class GuideCamProbe : public Component {
public:
    static constexpr float kOwnDelay = -1;
    // Left, top, width and height, in shares of the screen.
    static inline const Vec4 RATIO_4_SCREEN_LIMIT{0.1f, 0.2f, 0.8f, 0.6f};

    // Whether the point is seen well inside the screen, clear of its edges and of the bars above and below.
    static bool IsTargetInScreen(Vec3 target);

    // Replaces the flight under way. With `inScreenCheck`, a target already in view needs no flight.
    void DoGuide(CameraGuideType type, Vec3 target, float customDelay, bool inScreenCheck);
    // Drops the flight, waiting, moving or parked at its target, and gives back the camera and the joystick.
    void Cancel();
    // True once the flight has ended or was not needed.
    bool hasGuided() const { return _hasGuided; }

    void Describe(Fields& fields) override { FIELDS(_speed, _maxDuration, _ease, _delay); }

private:
    bool isReturning() const;
    void StartFlight();
    void OnFlightComplete();
    void Lock();
    void Unlock();

    float _speed = 10;
    float _maxDuration = 2;
    Ease _ease = Ease::InOutSine;
    float _delay = 0;

    Vec3 _target{0};
    Tween _flight;
    CameraGuideType _curType = CameraGuideType::YOYO, _preType = CameraGuideType::YOYO;
    CineCameraId _cachedCamera = CineCameraId::IDLE;
    bool _checksInScreen = true;
    bool _isLocked = false;
    bool _hasGuided = false;
};

}  // namespace quindle
