// The tags under which an ObjectPooler keeps its pools.
#pragma once

namespace quindle {
namespace ObjectPoolerTags {
// The text is the key, not the constant's name. ObjectPooler compares it in full with the tags
// that the pools carry in scene data, so a changed text needs the same change there. A new shared
// tag also has to be added to kSharedPools below to come under its check.
inline constexpr const char* MONEY = "Money";
inline constexpr const char* STAR = "Star";
inline constexpr const char* TOURIST = "Tourist";
inline constexpr const char* PASSENGER = "Passenger";
// EmbeddedAssetHub has its own way to make a figure when this pool is empty or absent, but handing
// one back needs the pool: without it PutBack2Pool destroys the figure.
inline constexpr const char* PUPPET_CHAR = "Puppet_Char";
inline constexpr const char* BALLOON = "Balloon";
inline constexpr const char* HAT = "Hat";
// Tags match as a whole, so a request for "Cola" never draws on "Cola_Cargo" or "Cola_Robot".
inline constexpr const char* COLA = "Cola";
inline constexpr const char* COLA_CARGO = "Cola_Cargo";
inline constexpr const char* COLA_ROBOT = "Cola_Robot";
inline constexpr const char* TOURIST_VIP = "Tourist_Vip";
inline constexpr const char* TOURIST_IDEA = "Tourist_Idea";
inline constexpr const char* VEHICLE_MOTO = "Vehicle_Moto";
inline constexpr const char* VEHICLE_BALANCE = "Vehicle_Balance";
inline constexpr const char* VEHICLE_CAR_PINK = "Vehicle_CarPink";
inline constexpr const char* VEHICLE_CAR_WHITE = "Vehicle_CarWhite";
// The text is shorter than the name suggests; "Vehicle_CarUnicorn" would find no pool.
inline constexpr const char* VEHICLE_CAR_UNICORN = "Vehicle_CarUnic";
inline constexpr const char* TOILET_PAPER = "Toilet_Paper";
inline constexpr const char* TOILET_PAPER_ROBOT = "Toilet_Paper_Robot";
inline constexpr const char* TOILET_CLEANER = "Toilet_Cleaner";
// This text has no underscores, unlike the constant; "Fire_Out_Smoke" would be a different key.
inline constexpr const char* FIRE_OUT_SMOKE = "FireOutSmoke";
inline constexpr const char* PRICE_BUBBLE = "Price_Bubble";
inline constexpr const char* DOLLAR_FX = "Dollar_FX";
// PutBack2Pool does not check where an object came from. One borrowed under this tag has to return
// under it, or it would later be handed out as a "Dollar_FX".
inline constexpr const char* DOLLAR_FX_BIG = "Dollar_FX_Big";
inline constexpr const char* RIDE_LOCK_TIPS = "Ride_Lock_Tips";

// The cook sees to it that the game's scene has a pool for each.
inline constexpr const char* kSharedPools[] = {MONEY,
                                               STAR,
                                               TOURIST,
                                               PASSENGER,
                                               PUPPET_CHAR,
                                               BALLOON,
                                               HAT,
                                               COLA,
                                               COLA_CARGO,
                                               COLA_ROBOT,
                                               TOURIST_VIP,
                                               TOURIST_IDEA,
                                               VEHICLE_MOTO,
                                               VEHICLE_BALANCE,
                                               VEHICLE_CAR_PINK,
                                               VEHICLE_CAR_WHITE,
                                               VEHICLE_CAR_UNICORN,
                                               TOILET_PAPER,
                                               TOILET_PAPER_ROBOT,
                                               TOILET_CLEANER,
                                               FIRE_OUT_SMOKE,
                                               PRICE_BUBBLE,
                                               DOLLAR_FX,
                                               DOLLAR_FX_BIG,
                                               RIDE_LOCK_TIPS};

// Templates for fmt::format, filled with the number of a variant.
inline constexpr const char* JOY_EMOJI = "Joy_{0}";
// The number has to be filled in before the lookup, since the pooler takes a tag literally:
// variant 2 gives "Sad_2". Neither of these templates is in kSharedPools, so its check does not
// cover their pools.
inline constexpr const char* SAD_EMOJI = "Sad_{0}";

}  // namespace ObjectPoolerTags
}  // namespace quindle
