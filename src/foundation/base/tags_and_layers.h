// The tags and layers that the game's scene objects use.
#pragma once

namespace quindle {
namespace ZenkTags {
// Each constant's text equals its name, letter for letter and in the same case. These are C
// strings, so == between two of them compares addresses, not letters; compare through
// std::string_view or std::string.
inline constexpr const char* Untagged = "Untagged";
inline constexpr const char* Finish = "Finish";
inline constexpr const char* Respawn = "Respawn";
inline constexpr const char* MainCamera = "MainCamera";
inline constexpr const char* Player = "Player";
inline constexpr const char* GameController = "GameController";
inline constexpr const char* EditorOnly = "EditorOnly";
inline constexpr const char* ExpressPack = "ExpressPack";
inline constexpr const char* EnemyCar = "EnemyCar";
inline constexpr const char* Customer = "Customer";
inline constexpr const char* Passenger = "Passenger";
inline constexpr const char* BusStation = "BusStation";
inline constexpr const char* BusStop = "BusStop";
inline constexpr const char* CloseDoor = "CloseDoor";
inline constexpr const char* Enemy = "Enemy";
inline constexpr const char* Ground = "Ground";
inline constexpr const char* Obstacles = "Obstacles";
inline constexpr const char* Tourist = "Tourist";
inline constexpr const char* Investment = "Investment";
inline constexpr const char* Conductor = "Conductor";
inline constexpr const char* Sucker = "Sucker";
inline constexpr const char* Porter = "Porter";
inline constexpr const char* FakeAI = "FakeAI";
inline constexpr const char* ToiletCleaner = "ToiletCleaner";
inline constexpr const char* CargoTruck = "CargoTruck";
inline constexpr const char* CargoIn = "CargoIn";
inline constexpr const char* Toilet = "Toilet";
inline constexpr const char* Fire = "Fire";
inline constexpr const char* Sound = "Sound";
inline constexpr const char* TakeOff = "TakeOff";
inline constexpr const char* Star = "Star";
inline constexpr const char* CamProbe = "CamProbe";

}  // namespace ZenkTags

namespace ZenkLayers {
// Layers are plain ints, as SetLayerIncludeChildren writes into an object's layer. They are
// indexes and not bit masks: UI is 5, which read as a mask would mean layers 0 and 2 together.
inline constexpr int DEFAULT = 0;
inline constexpr int TRANSPARENTFX = 1;
inline constexpr int IGNORERAYCAST = 2;
// The numbering skips 3 here, and 6 and 7 further down, so a loop from the lowest to the highest
// constant meets numbers that have no name.
inline constexpr int WATER = 4;
inline constexpr int UI = 5;
inline constexpr int IGNORE_RAGDOLL = 8;
inline constexpr int SCENE = 9;
inline constexpr int CAR = 10;
inline constexpr int RAGDOLL = 11;
inline constexpr int SELFIGNORE = 12;
inline constexpr int UNABOARD = 13;
inline constexpr int ABOARD = 14;
inline constexpr int PATHSTUFF = 15;
inline constexpr int STORESTUFF = 16;
inline constexpr int STORE_ONLY = 17;
inline constexpr int CINE = 18;
inline constexpr int IDLE_ONLY = 19;
inline constexpr int AIRSTRIP = 20;
inline constexpr int REFLECT = 21;
// Stands apart from the run that ends at 21. Shifted into a 32-bit mask it lands on the sign bit,
// so such a mask has to be built from an unsigned 1u.
inline constexpr int EDITOR_COLIDER = 31;

}  // namespace ZenkLayers
}  // namespace quindle
