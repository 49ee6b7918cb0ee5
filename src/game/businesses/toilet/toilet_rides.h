// The toilet: an attraction whose seats are cubicles, each of which needs paper. The player brings it as the porter,
// or hires a cleaner who does for a while.
#pragma once

#include "game/park/rides/rides.h"

namespace quindle {

class ToiletApartment;
class ToiletCleaner;
class ToiletSeator;
class ToiletUtilityRoom;
class ZenkWorldUIProbe;

class ToiletRides : public Rides {
public:
    // The minutes that one video or gem payment hires the cleaner for.
    static constexpr int TOILET_CLEANER_TIME = 5;
    // The uses in one roll.
    static constexpr int PAPER_USE_CNT = 3;
    // The most uses that a robot's delivery leaves in a cubicle.
    static constexpr int PAPER_MAX_USE_CNT = 30;
    static constexpr int ROBOT_PAPER_CNT = 5;
    static constexpr int POLLUTION_MAX_CNT = 7;

    // Where the cleaner was hired; the numbers go into the analytics.
    enum class HiredFrom { AskWindow, MovingWindow, ParkScreen };

    static ToiletRides* inst() { return _inst; }
    // The seconds of one visit.
    static inline float durToiletTime = 0;

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnWake() override;
    void OnFrame() override;

    void OnRidesReady() override;
    BigInt GetCongestionPrice() override;
    Vec3 ApplyEnterPos(Tourist* tourist) override;
    Vec3 ApplyExitPos(Tourist* tourist) override { return ApplyEnterPos(tourist); }

    // What every hire button grants.
    void HireCleaner(HiredFrom from);
    // With `init` it resumes a saved hire and adds no time.
    void CallToiletCleaner(int seconds, bool init);
    // The player becomes the porter, or the owner again.
    void JoinCarryPaper(bool join);
    void CallRobot();
    void PlayToiletsNotificationAnimation(bool play);
    void HideManagerPost();

    int toiletNeedPaperCnt() const;
    // The first cubicle without paper, or none.
    ToiletApartment* GetOneToiletSendPaper() const;
    SceneObject* tfUtilityRoom() const;

private:
    void Init();
    void OnCleanerTick();
    void SetHiredSeconds(int seconds);
    void ShowHiredSeconds();
    void DismissCleaner();

    static inline Ref<ToiletRides> _inst;

    Ref<ToiletSeator> _toiletSeator;
    Ref<ToiletUtilityRoom> _utilityRoom;
    // May be missing.
    Ref<SceneObject> _objManagerPost;
    Ref<SceneObject> _objCleanerBirth;
    Ref<ZenkWorldUIProbe> _cleanerTimer;

    Ref<ToiletCleaner> _cleaner;
    int _hiredSeconds = 0;
    float _time2Switch = 0;
    bool _closesAtSwitch = false;
};

}  // namespace quindle
