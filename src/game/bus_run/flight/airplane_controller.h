// Flies the bus by the finger: it steps the Flight and shows its state on the body, the engine and the camera.
// It sits on the bus template's root, above the body, which sets its own local pose.
#pragma once

#include "engine/scene/component.h"
#include "game/bus_run/flight/flight.h"

namespace quindle {

class AirplaneBody;
class AirplaneContrail;
class AirplaneEngine;

// The hook under a landing bus, which catches the finish and ends the run once the bus stands.
class AirplaneEndingAnchor : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    bool isHookOn() const { return _isHookOn; }
    // Finishes, when hooked and not yet finished.
    void CheckingEnding();
    void HandleFinished();

private:
    bool _isHookOn = false;
    bool _isFinished = false;
    Vec3 _posExit{0};
};

class AirplaneController : public Component {
public:
    using FlightState = quindle::FlightState;

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    // From now on the finger drives the bus.
    void OnDuty() { _isLocked = false; }
    // Puts the bus above the target, to drop onto the road.
    void Teleport(const SceneObject& target);
    static bool ScreenPressed();

    const Flight& flight() const { return _flight; }

private:
    void UpdateAnchor();
    void ShowFlight();

    FlightTuning _tuning;
    Flight _flight{_tuning};
    bool _isLocked = true;
    Ref<SceneObject> _tfLandingGear;
    Ref<AirplaneBody> _airplaneBody;
    Ref<AirplaneEndingAnchor> _airplaneAnchor;
    Ref<AirplaneContrail> _airplaneContrail;
    Ref<AirplaneEngine> _airplaneEngine;
};

}  // namespace quindle
