/*
 * Registers the components that record a road's layout, and hands a guide line's points to its
 * Line.
 */
#include "game/bus_run/routes/road_drafting.h"

#include "engine/render/lines.h"

namespace quindle {

REGISTER_COMPONENT(RoadMakerDataEditorOnly);
REGISTER_COMPONENT(PathGuideLine);
REGISTER_COMPONENT(PathPin);
REGISTER_COMPONENT(HighwayMaker);
REGISTER_COMPONENT(LevelDraft);

void RoadMakerDataEditorOnly::Describe(Fields& fields) {
    FIELDS(totalLength, lstRoadTypes, lstTrees, _lstRoadObj, _lstCheckPointObj, _lstCheckPointDistance);
}

// An object without a Line gets one; later calls replace its points.
void PathGuideLine::UpdateGuideLine(std::vector<Vec3> arrPos) {
    object()->GetOrAdd<Line>()->points = std::move(arrPos);
}

}  // namespace quindle
