// References between objects, as content writes them.
#include "engine/scene/component.h"

namespace quindle {
namespace {

// A name looks for the nearest descendant; "Seat*" for every descendant whose name begins so.
std::vector<SceneObject*> MatchBelow(SceneObject& scope, std::string_view pattern) {
    std::vector<SceneObject*> found;
    if (pattern.ends_with('*')) {
        pattern.remove_suffix(1);
        scope.ForEach([&](SceneObject& each) {
            // The walk begins with the scope itself, which does not count as lying below itself.
            if (&each != &scope && each.name.starts_with(pattern)) found.push_back(&each);
        });
    } else if (SceneObject* nearest = scope.Find(pattern)) {
        found.push_back(nearest);
    }
    return found;
}

// Takes one step of a path. With widen, a name that is not found below the scope is tried on the
// scope itself and then from its parent, up to the root: a Door inside a Room finds the Room's
// "Lamp" although it is not below the Door.
std::vector<SceneObject*> Follow(SceneObject& scope, std::string_view step, bool widen) {
    if (step == ".") return {&scope};
    if (step == "*") return scope.children();
    if (step == "..") return scope.parent() ? std::vector{scope.parent()} : std::vector<SceneObject*>();
    std::vector<SceneObject*> found = MatchBelow(scope, step);
    if (!found.empty() || !widen) return found;
    if (scope.name == step) return {&scope};
    return scope.parent() ? Follow(*scope.parent(), step, true) : found;
}

}  // namespace

std::vector<SceneObject*> ResolveReference(std::string_view path, const ReadContext& context) {
    Require(context.origin, "only objects in a scene or template can refer to others");
    std::vector<SceneObject*> found{context.origin};
    // "A/B" is cut into 0 to 1 and 2 to 3, after which begin is 4 and the loop ends. An empty path
    // still makes one empty step.
    for (size_t begin = 0; begin <= path.size();) {
        const size_t end = std::min(path.find('/', begin), path.size());
        for (SceneObject* scope : std::exchange(found, {})) {
            for (SceneObject* next : Follow(*scope, path.substr(begin, end - begin), begin == 0)) found.push_back(next);
        }
        begin = end + 1;
    }
    if (found.empty()) throw ContentError("no object \"{}\"", path);
    return found;
}

Json DescribeReference(const Object* target) {
    const auto* component = dynamic_cast<const Component*>(target);
    const auto* object = component ? component->object() : dynamic_cast<const SceneObject*>(target);
    // Null, or a target that is neither a component nor a scene object, gives an empty Json.
    if (!object) return {};
    return Json::Record(
        {{"name", object->name}, {"active", object->IsActive()}, {"position", ToJson(object->Position())}});
}

}  // namespace quindle
