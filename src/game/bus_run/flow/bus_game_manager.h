// Runs one level of the bus run: builds the level and the bus, starts the run, brings a wrecked bus back, and ends
// the run won or failed. It lives as long as the scene.
#pragma once

#include "foundation/base/singleton.h"

namespace quindle {

class BusGameManager : public SingletonMonoBase<BusGameManager> {
public:
    static constexpr float FINISH_SPEED = 10;

    // From 1.
    static int gameLv();
    static void SetGameLv(int level);
    // How far the run has come, in percent.
    static int lvStage();
    static void SetLvStage(int percent);
    // From the first touch until the run is settled, failed or rebuilt.
    static bool isStart() { return _isStart; }
    static void SetIsStart(bool started) { _isStart = started; }

    void Describe(Fields& fields) override;
    void Validate() const override;
    void OnStart() override;
    void OnFrame() override;

    // Builds a run. The packs of the bus in use and of the level must be loaded.
    void InitGame();
    // Takes the bus, the level and the passengers away.
    void CleanGame();
    void OnGameStart();
    void UpdateGameProgress(Vec3 posPlayers);
    // Fills the run screen's bar, when that is on show.
    static void ShowProgress(float ratio);

    void CacheRebirthPos(const SceneObject& tl);
    void RebirthPlayer(float delay);
    void RebirthPlayer();

    void OnSettle();
    // Raises the level; a run passes its level only once, however often this is called.
    void OnGamePass();
    // Settles when nobody is still walking off the bus.
    bool CheckingEnd();

    int cntLike = 0;

private:
    void InitLv();
    void AlignLevel();
    void DestroyLevel();
    void RecreateBus();
    void DestroyBus();
    void UnlockBus();
    void PlaceBus();
    void OnRebirthDue() { RebirthPlayer(); }
    void CancelRebirth();
    void EndRun(bool passed);

    void OnBusEnd();
    void OnBusFail();
    void OnGameFail();
    void OnBusChanged();
    void OnBusPackReady();

    static inline bool _isStart = false;

    Ref<SceneObject> _tlEnd;
    Ref<SceneObject> _objPlayers;
    Ref<SceneObject> _objLv;
    Ref<SceneObject> _tl4Rebirth;
    Vec3 _posBegin{0};
    double _beginTime = 0;
    bool _hasPassed = false;
};

}  // namespace quindle
