// TODO: the making and counting of tourists.
#include "game/park/bus_park_manager.h"
namespace quindle {
Tourist* BusParkManager::InstantiateTourist(Vec3, Quat, TouristRecord, SceneObject*) {
    return nullptr;
}
void BusParkManager::Passenger2Tourist(SceneObject*) {}
void BusParkManager::SpawnTourist4Rookie() {}
void BusParkManager::SpawnTourist4AdMore(int, SceneObject*) {}
void BusParkManager::SpawnVipTourist(int, SceneObject*, SceneObject*) {}
void BusParkManager::GenGuideTourist4Ride(Vec3, RidesId, int) {}
void BusParkManager::InitTouristFromCached() {}
void BusParkManager::ResetLimition() {}
void BusParkManager::LimitToiletingCnt() {}
void BusParkManager::LimitStoreCnt() {}
void BusParkManager::CheckParkOpened() {}
void BusParkManager::ParkOpening() {}
void BusParkManager::CountTouristsInPark() {}
void BusParkManager::OnTouristLeavePark() {}
}  // namespace quindle
