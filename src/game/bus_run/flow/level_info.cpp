/*
 * Checks that a level has its markers and colours the road by the level's theme. The themer looks
 * the theme up in a list of optional entries and passes the road colour on to the shared hub.
 */
#include "game/bus_run/flow/level_info.h"

#include "engine/render/model.h"
#include "foundation/base/tags_and_layers.h"
#include "foundation/packs/embed_base_hub.h"

namespace quindle {

REGISTER_COMPONENT(LevelInfo);
REGISTER_COMPONENT(LevelThemer);

void LevelInfo::Validate() const {
    Require(object()->Find(kStart) && object()->Find(kFinish), "a level needs the children \"Start\" and \"Finish\"");
    object()->ForEach([](SceneObject& each) {
        Require(!each.HasTag(ZenkTags::Finish) || !each.children().empty(),
                "a finish trigger needs a child, for the passengers to walk to");
    });
}

void LevelThemer::Describe(Fields& fields) {
    SingletonMonoBase::Describe(fields);
    FIELDS(_arrThemeData, _renderIdleWild);
}

void LevelThemer::Init(const LevelInfo* info) {
    const auto theme = static_cast<size_t>(info ? info->theme : LevelTheme::CITY);
    // A theme without an entry, or beyond the end of the list, leaves the road in the colour it
    // had.
    if (theme >= _arrThemeData.size() || !_arrThemeData[theme]) return;
    if (EmbedBaseHub* hub = EmbedBaseHub::inst()) hub->ChangeRoadColor(_arrThemeData[theme]->colRoad);
}

}  // namespace quindle
