/*
 * Hangs a tree of nodes on an object in the world and converts between the two spaces. The root is
 * built on first use, and `metresPerUnit` sets its size. Enabled panels share a list, in which
 * WorldPositionOf looks for the one that owns a node's root.
 */
#include "toolkit/world_panel.h"

#include <glm/gtc/matrix_transform.hpp>

#include "toolkit/package.h"

namespace quindle::ui {
namespace {

std::vector<WorldPanel*>& EnabledPanels() {
    static auto* panels = new std::vector<WorldPanel*>;
    return *panels;
}

// From a node's own coordinates, where y points down, to a space with y up.
Mat4 Upright(const Affine& map, float z) {
    return {Vec4(map.x.x, -map.x.y, 0, 0), Vec4(map.y.x, -map.y.y, 0, 0), Vec4(0, 0, 1, 0),
            Vec4(map.shift.x, -map.shift.y, z, 1)};
}

}  // namespace

REGISTER_COMPONENT(WorldPanel);

void WorldPanel::Describe(Fields& fields) {
    fields("packageName", packageName)("componentName", componentName)("metresPerUnit", metresPerUnit);
}

Panel* WorldPanel::ui() {
    if (!_root && !componentName.empty()) _root = Package::CreateObject(packageName, componentName);
    if (!_root) _root = New<Panel>();
    return _root;
}

Mat4 WorldPanel::RootToWorld() const {
    return glm::scale(object()->WorldMatrix(), Vec3(metresPerUnit));
}

Vec3 WorldPanel::WorldToRoot(Vec3 point) const {
    return object()->ToLocal(point) / metresPerUnit;
}

Mat4 WorldPanel::NodeToWorld(const Node& node) const {
    if (&node == _root || !node.parent()) return RootToWorld() * Upright({}, 0);

    Affine map = node.LocalToParent();
    // The parent's matrix expects y down, but Upright gives y up. The flip between them keeps
    // nested nodes from being mirrored at each level.
    if (node.parent() != _root) return NodeToWorld(*node.parent()) * glm::scale(Mat4(1), {1, -1, 1}) * Upright(map, 0);
    if (!node.worldPose) return RootToWorld() * Upright(map, node.z);

    const WorldPose& pose = *node.worldPose;
    // The world pose replaces the layout position, so that is taken out, while the rest of the
    // shift stays.
    map.shift -= node.position();
    const Mat4 placed = glm::translate(Mat4(1), pose.position) * glm::mat4_cast(pose.rotation);
    return glm::scale(placed, pose.scale * object()->WorldScale() * metresPerUnit) * Upright(map, 0);
}

Vec3 WorldPanel::WorldPositionOf(const Node& node) {
    const Node* root = &node;
    while (root->parent()) root = root->parent();
    for (const WorldPanel* panel : all()) {
        if (panel->_root == root) return panel->NodeToWorld(node) * Vec4(node.origin() * node.size(), 0, 1);
    }
    // A node under no enabled panel gets the same answer as one at the world's origin.
    return Vec3(0);
}

const std::vector<WorldPanel*>& WorldPanel::all() {
    return EnabledPanels();
}

void WorldPanel::OnEnable() {
    PaintedDrawable::OnEnable();
    EnabledPanels().push_back(this);
    static_cast<Node*>(ui())->SetOnStage(true);
    onEnabledInPlay();
}

void WorldPanel::OnDisable() {
    PaintedDrawable::OnDisable();
    std::erase(EnabledPanels(), this);
    // Uses `_root` rather than ui(), which would build a tree just to switch it off.
    if (Node* root = _root) root->SetOnStage(false);
}

void WorldPanel::OnDestroy() {
    if (_root) _root->Dispose();
}

}  // namespace quindle::ui
