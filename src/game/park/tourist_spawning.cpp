// The park manager's making and counting of tourists, and its limits on them.
#include "engine/core/random.h"
#include "foundation/base/execution_queue.h"
#include "foundation/base/msg_type.h"
#include "foundation/base/vector_extensions.h"
#include "foundation/pools/object_pooler.h"
#include "game/bus_run/emoji/emoji_player.h"
#include "game/bus_run/passengers/passenger_mover.h"
#include "game/bus_run/puppets/puppet_passenger.h"
#include "game/park/bus_park_manager.h"
#include "game/park/posts/bus_toller.h"
#include "game/park/rides/rides_manager.h"
#include "game/park/tourists/tourist.h"
#include "game/park/tourists/tourist_actor.h"
#include "game/state/bus_park_data.h"
#include "game/state/bus_park_global.h"
#include "game/state/bus_park_model.h"

namespace quindle {
namespace {

// The gate's bit in a toured mask says that the tourist is inside the park.
constexpr int kInside = static_cast<int>(RidesId::GATE);
// The last level at which the park is filled up directly; from level 4 SpawnTourist4Rookie does
// nothing.
constexpr int kLastRookieLevel = 3;
constexpr int kMostWantingToilet = 45;
constexpr int kMostWantingCola = 45;
// Metres. A busload set down on one spot would walk off as one lump.
constexpr Vec3 kArrivalScatter(3, 0, 1);

}  // namespace

// The other spawning methods all end here. A null record means a newcomer, who gets a fresh one
// from the model; a given record keeps its marks, so callers must set them beforehand.
Tourist* BusParkManager::InstantiateTourist(Vec3 pos, Quat rot, TouristRecord data, SceneObject* look) {
    if (!data) data = BusParkModel::inst()->ApplyTouristData();
    // Saved tourists too: one who was saved before the park opened would otherwise wait at the gate for ever.
    if (_hasParkOpened) TouristDataExtends::Toured(*data, kInside);

    // The mark picks the pool, so it has to be on the record before this point.
    const char* pool = data->markVip > 0 ? ObjectPoolerTags::TOURIST_VIP : ObjectPoolerTags::TOURIST;
    SceneObject* body = ObjectPooler::inst()->PopFromPool(pool, pos, rot);
    if (!body) throw std::logic_error("the scene has no pool of tourists");
    auto* tourist = body->Get<Tourist>();
    tourist->Init(data);
    // A former bus passenger keeps the puppet it rode with; without one, the actor makes its own
    // start through Born.
    if (look) {
        body->Get<TouristActor>()->InsertOutlook(look);
    } else {
        body->Get<TouristActor>()->Born();
    }

    ++_cntTouristInCurLevel;
    ++_cntTouristTotal;
    // A tourist who is still outside changes neither the count in the park nor sends its message.
    if (tourist->hasJoinPark()) CountTouristsInPark();
    return tourist;
}

void BusParkManager::Passenger2Tourist(SceneObject* passenger) {
    // At the limit the passenger makes no tourist but is still released below. The puppet is taken
    // out first, while the passenger still has it.
    if (_cntTouristInCurLevel < _maxTouristJoinCnt) {
        SceneObject* look = passenger->Get<PuppetPassenger>()->GougOutPuppet();
        InstantiateTourist(Flat(passenger->Position()), passenger->Rotation(), nullptr, look);
    }
    passenger->Get<PassengerMover>()->Free2Die();
}

void BusParkManager::SpawnTourist4Rookie() {
    // The loop below ends because each tourist made raises the count it tests. Tourists from ads,
    // VIPs and saved ones are not held to that limit, yet they use up its room.
    if (BusParkGlobal::gameLv() > kLastRookieLevel) return;
    while (_cntTouristInCurLevel < _maxTouristJoinCnt) InstantiateTourist(_tfSpawn->Position(), _tfSpawn->Rotation());
}

void BusParkManager::SpawnTourist4AdMore(int cnt, SceneObject* point) {
    const SceneObject* place = point ? point : _tfSpawn.get();
    // The place is captured by value now, so a point that moves or vanishes before the queue gets
    // to it does no harm. The scatter is drawn inside, giving each tourist its own offset.
    const Action spawn(this, [this, pos = place->Position(), rot = place->Rotation()] {
        InstantiateTourist(pos + Flat(Random::InBall() * kArrivalScatter), rot);
    });
    for (int i = 0; i < cnt; ++i) ZenkExectionQueue::Enqueue(spawn);
}

void BusParkManager::SpawnVipTourist(int mark, SceneObject* born, SceneObject* look) {
    const TouristRecord record = BusParkModel::inst()->ApplyTouristData();
    // At least 1, because a mark of 0 would select the ordinary pool, and the cast below throws
    // for a tourist that is not a VipTourist.
    record->markVip = std::max(mark, 1);
    TouristDataExtends::Toured(*record, kInside);
    // Marked as visited in advance, so the hat store is not counted among the rides still to tour.
    TouristDataExtends::Toured(*record, static_cast<int>(RidesId::HAT));
    dynamic_cast<VipTourist&>(*InstantiateTourist(born->Position(), _tfSpawn->Rotation(), record, look)).ThrowMoney();
    EmojiPlayer::inst()->PlayStaffUnlock(born->Position());
}

void BusParkManager::GenGuideTourist4Ride(Vec3 pos, RidesId ridesId, int cnt) {
    for (int i = 0; i < cnt; ++i) {
        const TouristRecord record = BusParkModel::inst()->ApplyTouristData();
        // Everything is marked as toured and then one ride is cleared, which leaves that ride as
        // the only one to visit. For COLA, the cola bit alone is open.
        record->markToured = Tourist::TOUR_ALL_MARK;
        TouristDataExtends::Untoured(*record, static_cast<int>(ridesId));
        InstantiateTourist(pos, Quat(), record);
    }
}

void BusParkManager::InitTouristFromCached() {
    // A second call would bring every saved tourist into the scene twice.
    if (std::exchange(_hasInitTouristInCached, true)) return;
    for (const TouristRecord& record : BusParkModel::inst()->lstCurCachedTouristData()) {
        // The closure holds its own copy of the record handle, since the loop's reference is gone
        // by the time the queue runs it.
        ZenkExectionQueue::Enqueue({this, [this, record] { GenTouristWithCachedData(record); }});
    }
}

void BusParkManager::GenTouristWithCachedData(const TouristRecord& record) {
    // Read before InstantiateTourist, which sets this same bit once the park is open. Someone
    // saved outside therefore still starts at the spawn point, not in the park's centre.
    const bool wasInside = TouristDataExtends::hasToured(*record, kInside);
    InstantiateTourist(wasInside ? RidesManager::inst()->posParkCenter() : _tfSpawn->Position(), Quat(), record);
}

void BusParkManager::ResetLimition() {
    Tourist::cntMoneyInit = BusParkData::TOURIST_INIT_MONEY;
    // A lower limit sends nobody away; it is only compared when new tourists are about to be made.
    _maxTouristJoinCnt = BusParkData::TouristNumByLevel(BusParkGlobal::gameLv());
    BusToller::ValidateMinCnt(BusParkGlobal::gameLv());
}

void BusParkManager::LimitToiletingCnt() {
    Tourist::EnsureRidesLess(kMostWantingToilet, RidesId::TOLIET);
}

void BusParkManager::LimitStoreCnt() {
    const auto& byLevel = BusParkData::STORE_TOURIST_CNT;
    // Level 1 reads the first entry, and levels beyond the table share its last: with five
    // entries, level 7 gives min(7, 5) - 1 = 4. The level must be at least 1.
    const int customers = byLevel[std::min<size_t>(BusParkGlobal::gameLv(), byLevel.size()) - 1];
    Tourist::EnsureRidesLess(customers, RidesId::BALLOON);
    Tourist::EnsureRidesLess(customers, RidesId::HAT);
    Tourist::EnsureRidesLess(kMostWantingCola, RidesId::COLA);
}

void BusParkManager::CheckParkOpened() {
    // Covers a park that was opened in an earlier session, where the first ride's unlock does not
    // play again.
    if (_hasParkOpened || BusParkModel::inst()->HasRidesUnlocked(SlotId::SLOT_B1)) ParkOpening();
}

void BusParkManager::ParkOpening() {
    // The flag covers tourists made from now on, and MarkEnterPark those already here. The count
    // comes last because it reads the marks.
    _hasParkOpened = true;
    Tourist::MarkEnterPark();
    CountTouristsInPark();
}

// Counted afresh, because there are several ways to come inside and a tourist may take more than one.
void BusParkManager::CountTouristsInPark() {
    // Someone on the way out no longer counts, even while still inside.
    const auto isInside = [](const Tourist* tourist) { return tourist->hasJoinPark() && !tourist->isLeaving(); };
    _cntTouristInPark = static_cast<int>(std::ranges::count_if(Tourist::all(), isInside));
    MsgType::TOURIST_CNT_CHANGE();
}

void BusParkManager::OnTouristLeavePark() {
    // Only the total drops here; the count that is held against the join limit stays as it was.
    _cntTouristTotal = std::max(_cntTouristTotal - 1, 0);
    CountTouristsInPark();
    OnApplyCheckingJoinBus();
}

}  // namespace quindle
