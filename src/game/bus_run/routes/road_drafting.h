// Markers and records that describe how a road was laid out. They ride along in a level and do nothing in play.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace quindle {

enum class RoadType { None, Normal, Turn360, TurnS, Turn, Cross, Max };
ENUM_NAMES(RoadType, None, Normal, Turn360, TurnS, Turn, Cross);

enum class RoadFacing { FORWARD, RIGHT, BACK, LEFT };

struct RoadData {
    RoadType type = RoadType::None;
    AssetRef<Template> prefab;
    AssetRef<Template> templateMirrored;
    float length = 0;

    void Describe(Fields& fields) { FIELDS(type, prefab, templateMirrored, length); }
};

class RoadMakerDataEditorOnly : public Component {
public:
    void Describe(Fields& fields) override;

    float totalLength = 0;
    std::vector<RoadType> lstRoadTypes;
    std::vector<Ref<SceneObject>> lstTrees;

private:
    std::vector<Ref<SceneObject>> _lstRoadObj;
    std::vector<Ref<SceneObject>> _lstCheckPointObj;
    std::vector<float> _lstCheckPointDistance;
};

// Draws a route on the Line of its object.
class PathGuideLine : public Component {
public:
    void UpdateGuideLine(std::vector<Vec3> arrPos);
};

class PathPin : public Component {};
class HighwayMaker : public Component {};
class LevelDraft : public Component {};

}  // namespace quindle
