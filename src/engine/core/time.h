// Every clock of the game, in seconds. Nothing else asks the system for the time, so the driver can replace it.
#pragma once

namespace quindle::Time {

// A longer frame counts as this long, so that a hitch does not throw things through walls.
inline constexpr float kMaxDelta = 0.1f;
inline constexpr float kDefaultDelta = 1.0f / 45;

// Game time: scaled, and standing still while the game is suspended.
float Now();
float Delta();
// The same without the scale.
float Unscaled();
float UnscaledDelta();
// Since launch, whatever the game does. It moves within a frame, except on the virtual clock.
double Real();
float RealDelta();
// Since 1970.
double Utc();
int FrameCount();

float Scale();
void SetScale(float scale);
// Stops game time and unscaled time, as a phone does while something else covers the app.
void SetSuspended(bool suspended);
bool IsSuspended();

// From now on real time and UTC move only with frames and with AdvanceVirtualClock.
void UseVirtualClock(double utc);
void AdvanceVirtualClock(double seconds);
// For the frame loop.
void BeginFrame(float realDelta);

}  // namespace quindle::Time
