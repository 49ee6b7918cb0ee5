// Where path agents may walk: flat ground given by outlines, less the footprints of obstacles. A scene has one NavMesh.
// The mesh is built when the first agent needs it, from every footprint in the scene, hidden ones included, so that
// nobody is standing in a building when it appears.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace quindle {

class Crowd;

// A shape on the ground in its object's local (x, z): an `outline`, else a circle of `radius`, else a box of `size`.
class NavFootprint : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Vec2> WorldOutline() const;

private:
    std::vector<Vec2> _outline;
    float _radius = 0;
    Vec2 _size{1};
    Vec2 _center{0};
};

// Walkable land. Pieces that overlap are joined.
class NavGround : public NavFootprint {};

// Something to walk round.
class NavObstacle : public NavFootprint {};

// Gives the land beneath it an area tag, 1 to 15, that single agents can be kept off. All other land has tag 0.
class NavArea : public NavFootprint {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    int areaTag() const { return _areaTag; }

private:
    int _areaTag = 1;
};

class NavMesh : public Component {
public:
    // The scene's mesh, or none.
    static NavMesh* current();

    void Describe(Fields& fields) override;
    void Validate() const override;

    // None when there is no walkable land.
    std::optional<Vec3> NearestPoint(Vec3 point);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PathAgent;

    // Builds the mesh on first use; empty when there is no walkable land.
    const std::shared_ptr<Crowd>& crowd();

    float _cellSize = 0.3f;
    float _clearance = 0.3f;
    int _maxAgents = 1024;
    bool _isBuilt = false;
    std::shared_ptr<Crowd> _crowd;
};

}  // namespace quindle
