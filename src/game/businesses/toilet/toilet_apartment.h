// One cubicle. It admits one tourist at a time while it has paper, and takes a roll from any porter once it has none.
#pragma once

#include "game/park/widgets/park_widgets.h"

namespace quindle {

class Tourist;
class TriggerDelegate;
struct ToiletInfo;

// The ring that runs down over an occupied cubicle.
class ToiletTimerUIProbe : public TicketCheckerTimerUIProbe {
public:
    void JoinToilet(float totalTime) { Cooldown(totalTime); }
};

class ToiletApartment : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;

    void Init(int idx, ToiletInfo* info);

    bool opened() const { return !_tourist && paperEnough() && !needClean(); }
    bool paperEnough() const;
    bool needClean() const;
    Vec3 enterPos() const;
    SceneObject* enterObj() const { return _enterObj; }

    void BookSit(Tourist* tourist);
    bool BookedBy(const Tourist* tourist) const;
    void CancelBooking(const Tourist* tourist);
    void JoinIn(Tourist* tourist);
    // Uses up some paper.
    void LeaveOut();

    // The paper counts at once; the robot only shows its coming.
    void CallRobot(Vec3 posIn, Vec3 posDrop, Vec3 posOut);
    void RefreshUI(bool init);
    void PlayToiletsNotificationAnimation(bool play);

private:
    void OnPorterStay(Collider& other);
    void SetPaper(int uses);
    void RefreshToiletPaperNotification();

    Ref<ToiletTimerUIProbe> _timer;
    // These two show while it has no paper.
    Ref<ZenkWorldUIProbe> _notification;
    Ref<SceneObject> _objEmptyRoll;
    Ref<TriggerDelegate> _trigger;
    Ref<SceneObject> _enterObj;
    Ref<SceneObject> _tfPaperDrop;

    Ref<Tourist> _tourist;
    // Null until the toilet has opened.
    ToiletInfo* _info = nullptr;
    int _idx = 0;
};

}  // namespace quindle
