/*
 * Fills a station with pooled passengers when it starts and takes them through one visit of the
 * bus. They wait until CatchBus sets them running, and BusGone then turns back those still on
 * their way and reports the share that got in. A BusStop keeps no list and draws on the riders of
 * the whole bus.
 */
#include "game/bus_run/passengers/bus_station.h"

#include "foundation/pools/object_pooler.h"
#include "foundation/pools/object_pooler_tags.h"
#include "game/bus_run/flow/bus_game_manager.h"
#include "game/bus_run/passengers/passenger_mover.h"
#include "game/bus_run/passengers/sits.h"
#include "game/services/analytics/analystics_util.h"

namespace quindle {

REGISTER_COMPONENT(BusStation);
REGISTER_COMPONENT(BusStop);

void BusStation::Describe(Fields& fields) {
    ZenkTagger::Describe(fields);
    FIELDS(cntPassengers, idxInLevel, _sitArea, _objBroke, _goEnterPos);
}

void BusStation::Validate() const {
    Require(_sitArea && _goEnterPos, "a station needs a waiting area and a boarding point");
}

void BusStation::InitPassengers() {
    _lstPassengers.clear();
    for (int i = 0; i < cntPassengers; ++i) {
        SceneObject* passenger =
            ObjectPooler::inst()->PopFromPool(ObjectPoolerTags::PASSENGER, _sitArea->RdmPos(), Quat());
        _lstPassengers.emplace_back(passenger->Get<PassengerMover>());
    }
}

void BusStation::CatchBus() {
    if (BusGameManager* flow = BusGameManager::inst()) flow->CacheRebirthPos(*_goEnterPos);
    for (PassengerMover* passenger : _lstPassengers) {
        if (passenger) passenger->TryCatchBus();
    }
}

void BusStation::BusGone() {
    int caught = 0;
    for (PassengerMover* passenger : _lstPassengers) {
        // MissingBus acts as well as answers, so it must be called once for each passenger. With 3
        // of 4 in the bus, 0.75 is reported.
        if (passenger && !passenger->MissingBus()) ++caught;
    }
    AnalysticsUtil::CollectBusGone(BusGameManager::gameLv(), idxInLevel, static_cast<float>(caught) / cntPassengers);
}

void BusStop::Describe(Fields& fields) {
    ZenkTagger::Describe(fields);
    FIELDS(_cntRequire);
}

// A _cntRequire of -1 lets everybody off.
void BusStop::UnloadPassenger() {
    PassengerMover::Unaboard(_cntRequire);
}

}  // namespace quindle
