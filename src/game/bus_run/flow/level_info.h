// What a level says about itself, and the scene's themer that dresses the shared road to match.
#pragma once

#include <optional>

#include "engine/render/material.h"
#include "foundation/base/singleton.h"

namespace quindle {

class Model;

enum class LevelTheme { NONE, CITY, BEACH, FARM, FACTORY, AIRPORT, MAX };
ENUM_NAMES(LevelTheme, NONE, CITY, BEACH, FARM, FACTORY, AIRPORT);

// On a level's root. It also has the cook refuse a level that cannot be played (docs/levels.md).
class LevelInfo : public Component {
public:
    // The root's children that mark where the bus begins, and the point that is brought onto the scene's end.
    static constexpr const char* kStart = "Start";
    static constexpr const char* kFinish = "Finish";

    void Describe(Fields& fields) override { FIELDS(theme); }
    void Validate() const override;

    LevelTheme theme = LevelTheme::CITY;
};

struct SceneDesignData {
    Color colRoad;
    AssetRef<Material> matLand;

    void Describe(Fields& fields) { FIELDS(colRoad, matLand); }
};

class LevelThemer : public SingletonMonoBase<LevelThemer> {
public:
    void Describe(Fields& fields) override;

    // A level without info is a city.
    void Init(const LevelInfo* info);

private:
    // By LevelTheme.
    std::vector<std::optional<SceneDesignData>> _arrThemeData;
    Ref<Model> _renderIdleWild;
};

}  // namespace quindle
