/*
 * Answers both lookups, slot and asset pack, from one table whose row number is the RidesId value,
 * so a row's position matters as much as its content.
 */
#include "game/state/park_ids.h"

#include <iterator>

namespace quindle {
namespace {

struct Attraction {
    int slot;
    std::string_view pack;
};

// Indexed by RidesId.
constexpr Attraction kAttractions[] = {
    {SlotId::SLOT_GATE, "gate"},   {SlotId::SLOT_R1, "ride_1"},       {SlotId::SLOT_R2, "ride_2"},
    {SlotId::SLOT_R3, "ride_3"},   {SlotId::SLOT_R4, "ride_4"},       {SlotId::SLOT_R5, "ride_5"},
    {SlotId::SLOT_R6, "ride_6"},   {SlotId::SLOT_R7, "ride_7"},       {SlotId::SLOT_R8, "ride_8"},
    {SlotId::SLOT_R9, "ride_9"},   {SlotId::SLOT_R10, "ride_10"},     {SlotId::SLOT_R11, "ride_11"},
    {SlotId::SLOT_R12, "ride_12"}, {SlotId::SLOT_BALLOON, "balloon"}, {SlotId::SLOT_HAT, "hat"},
    {SlotId::SLOT_COLA, "cola"},   {SlotId::SLOT_TOILET, "toliet"},
};

// The bounds check covers ids without a row. TOLIET (16) finds the last of the 17 rows, slot 9901;
// NONE (-1) and TOURIST_CENTER (17) fall outside and give slot 0 with an empty pack.
Attraction Find(RidesId id) {
    const int index = static_cast<int>(id);
    return index >= 0 && index < std::ssize(kAttractions) ? kAttractions[index] : Attraction{SlotId::NONE, ""};
}

}  // namespace

int RidesIdExt::ConvertToSlotId(RidesId id) {
    return Find(id).slot;
}

std::string_view RidesIdExt::ToABPackName(RidesId id) {
    return Find(id).pack;
}

}  // namespace quindle
