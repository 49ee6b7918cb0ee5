// Connects the asset hubs to the pack loader, the loading cover and the game's state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quindle::EmbedABInit {

void Init();
// Throws ContentError when the boot scene's buses, or its courses, have no pack that loads: no run could end.
void RequireBusAndCourse(std::string_view bootScene);
// The version without its dots as a number, or 0 when it is none: "2.10.3" gives 2103.
uint32_t VersionNumber(std::string version);

}  // namespace quindle::EmbedABInit
