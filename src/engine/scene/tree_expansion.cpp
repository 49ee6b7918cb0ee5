/*
 * Turns content with templates, parameters, repeats, conditions and overrides into one plain tree
 * of objects. ExpandFile settles the parameters of a file and expands its root; ExpandObject
 * expands the template that a node names, if any, and Merge lays the node's own keys over the
 * result. Children come back through AddChildren to ExpandObject, once for each copy of a repeat.
 * Random picks are drawn from one stream in the order of expansion, so moving a node in a file can
 * change the picks after it.
 */
#include "engine/scene/tree_expansion.h"

#include "engine/assets/assets.h"
#include "engine/scene/parameters.h"

namespace quindle {
namespace {

constexpr int kMaxNesting = 40;

// One copy of a repeated object: its shift, and the values that it adds to the parameters.
struct Copy {
    Vec3 offset;
    float yaw = 0;
    // Set after "i" and "n", so an item with fields of those names replaces them.
    Json values = Json::Record();
};

// Spreads copies evenly from the first point to the last, each turned along its leg. Points (0, 0,
// 0), (0, 0, 4) and (6, 0, 4) are reached at 0, 4 and 10; six copies stand 2 apart, and the third,
// at distance 4, is on the corner and already faces the second leg with a yaw of 90.
std::vector<Copy> AlongPath(const std::vector<Vec3>& points, int count, float spacing) {
    Require(points.size() >= 2, "a path needs two points");
    std::vector<float> reached{0};
    for (size_t i = 1; i < points.size(); ++i) reached.push_back(reached.back() + Distance(points[i - 1], points[i]));
    // The spacing is a wish and replaces the count: a length of 10 at spacing 3 gives round(3.33)
    // + 1 = 4 copies, 3.33 apart, with one on each end.
    if (spacing > 0) count = static_cast<int>(std::round(reached.back() / spacing)) + 1;

    std::vector<Copy> copies;
    size_t leg = 1;
    for (int i = 0; i < count; ++i) {
        // The lower bound of 1 avoids a division by zero: a single copy stands at the start.
        const float distance = reached.back() * i / std::max(count - 1, 1);
        while (leg + 1 < points.size() && reached[leg] <= distance) ++leg;
        const Vec3 from = points[leg - 1], to = points[leg];
        copies.push_back({Lerp(from, to, InverseLerp(reached[leg - 1], reached[leg], distance)),
                          std::atan2(to.x - from.x, to.z - from.z) * kRadToDeg});
    }
    return copies;
}

std::vector<Copy> CopiesOf(const Json& repeat) {
    // A bare number gives that many copies in the same place, which differ only by their
    // parameters.
    if (repeat.IsNumber()) return std::vector<Copy>(std::max(repeat.AsInt(), 0));
    repeat.AllowOnly({"count", "step", "grid", "ring", "from", "arc", "path", "spacing", "at", "each"});
    const int count = repeat.Get("count", 0);
    // The first form present wins: "path", then "at", then "grid". "ring" and "each" count only
    // without these, and "step" has no effect on "path" or "at".
    if (repeat.Has("path")) {
        return AlongPath(FromJson<std::vector<Vec3>>(repeat["path"]), count, repeat.Get("spacing", 0.0f));
    }

    std::vector<Copy> copies;
    const Vec3 step = repeat.Has("step") ? FromJson<Vec3>(repeat["step"]) : Vec3();
    if (repeat.Has("at")) {
        for (const Json& spot : repeat["at"].items()) {
            // The optional fourth number is the yaw in degrees.
            copies.push_back(
                {{spot[0].AsFloat(), spot[1].AsFloat(), spot[2].AsFloat()}, spot.size() > 3 ? spot[3].AsFloat() : 0});
        }
    } else if (repeat.Has("grid")) {
        const auto size = FromJson<glm::ivec3>(repeat["grid"]);
        for (int i = 0; i < size.x * size.y * size.z; ++i) {
            // x runs fastest, then z, then the layers of y. In a grid of 3, 2, 4, copy 17 is at x
            // = 17 % 3 = 2, y = 17 / 12 = 1, z = 5 % 4 = 1. A size of 0 on any axis gives no
            // copies, so nothing is divided by it.
            copies.push_back({step * Vec3(i % size.x, i / (size.x * size.z), i / size.x % size.z)});
        }
    } else {
        // With "each", the number of items decides and "count" is ignored.
        copies.resize(repeat.Has("each") ? repeat["each"].size() : std::max(count, 0));
        for (size_t i = 0; i < copies.size(); ++i) {
            Copy& copy = copies[i];
            // The end of the arc stays free, so a full circle does not put two copies in one
            // place: four copies stand at 0, 90, 180 and 270 degrees.
            if (repeat.Has("ring")) copy.yaw = repeat.Get("from", 0.0f) + repeat.Get("arc", 360.0f) * i / copies.size();
            // Ring and step add up, so a ring with an upward step makes a spiral.
            copy.offset = step * static_cast<float>(i) + AngleAxis(copy.yaw, kUp) * kForward * repeat.Get("ring", 0.0f);
            if (!repeat.Has("each")) continue;
            const Json& each = repeat["each"][i];
            // An item that is not a record is handed on as "item".
            copy.values = each.IsRecord() ? each : Json::Record({{"item", each}});
        }
    }
    return copies;
}

// Adds the copy's shift to the place that the object gives itself. The yaw goes on the left, so it
// turns about the parent's up axis after the object's own turn, and it does not swing the object's
// own "at".
void Shift(Json& object, const Copy& copy) {
    if (copy.offset != Vec3(0)) {
        object.Set("at", ToJson(copy.offset + (object.Has("at") ? FromJson<Vec3>(object["at"]) : Vec3())));
    }
    if (copy.yaw != 0) {
        const Quat own = object.Has("turn") ? FromJson<Quat>(object["turn"]) : Quat();
        object.Set("turn", ToJson(AngleAxis(copy.yaw, kUp) * own));
    }
}

// The nearest descendant of that name, as SceneObject::Find looks for it.
Json* FindNode(Json& root, std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<Json*> queue{&root};
    for (size_t i = 0; i < queue.size(); ++i) {
        // Entry 0 is the root itself, which is not its own descendant.
        if (i > 0 && queue[i]->Get("name", "") == path.substr(0, slash)) {
            return slash == path.npos ? queue[i] : FindNode(*queue[i], path.substr(slash + 1));
        }
        if (Json* children = queue[i]->Find("children")) {
            for (Json& child : children->items()) queue.push_back(&child);
        }
    }
    return nullptr;
}

void RemoveNulledChildren(Json& object) {
    if (Json* children = object.Find("children")) {
        std::erase_if(children->items(), [](const Json& child) { return child.IsNull(); });
        for (Json& child : children->items()) RemoveNulledChildren(child);
    }
}

// Null removes the component. Otherwise the given fields replace their namesakes and the rest
// stay: {"x": 1, "y": 2} with {"y": 5} over it keeps x and gets y = 5. A bare value stands for the
// first field.
void MergeComponent(Json& object, std::string_view key, Json fields) {
    if (fields.IsNull()) return object.Erase(key);
    Json& component = object.Has(key) ? *object.Find(key) : object.Set(key, Json::Record());
    if (!fields.IsRecord()) fields = Json::Record({{std::string(Fields::kFirstField), fields}});
    for (auto& [name, value] : fields.members()) {
        // Appended, so that it is read last even if the first field was written in its other form.
        component.Erase(name);
        component.Set(name, std::move(value));
    }
}

// Serves one top file; all templates inside it share the random stream and the nesting count.
class Expander {
public:
    Json ExpandFile(const Json& file, const Json& arguments) {
        // Counts the files open inside each other, not all files read: 39 deep passes, the 40th
        // throws. Without a limit, templates that contain each other would recurse until the stack
        // ran out.
        Require(++_nesting < kMaxNesting, "templates contain each other");
        const Json& defaults = file["params"];
        Parameters parameters(_chance);
        if (!arguments.IsNull()) {
            for (const auto& [name, value] : arguments.members()) {
                if (!defaults.Has(name)) throw ContentError("it has no parameter \"{}\"", name);
            }
        }
        if (!defaults.IsNull()) {
            for (const auto& [name, value] : defaults.members()) {
                // Arguments come already applied with the caller's parameters. A default is
                // applied here and can use the parameters listed above it.
                parameters.Set(name, arguments.Has(name) ? arguments[name] : parameters.Apply(value));
            }
        }
        Require(!file.Has("repeat") && !file.Has("if"), "the root of a file is one object: repeat a child of it");
        Json object = ExpandObject(file, parameters);
        --_nesting;
        return object;
    }

private:
    Json ExpandObject(const Json& node, const Parameters& parameters) {
        Json object = Json::Record();
        if (node.Has("template")) {
            const std::string path = parameters.Apply(node["template"]).AsString();
            const auto file = Assets::Require<JsonAsset>(path);
            // Worked out with the parameters of the node that uses the template. The template
            // itself sees only its own parameters, so outer values have to be passed through
            // "with".
            const Json arguments = parameters.Apply(node["with"]);
            object = At(path, [&] { return ExpandFile(file->json, arguments); });
            // "props/Lamp" gives "Lamp"; a path without a slash is used whole. The node's own
            // name, if it has one, replaces this in Merge.
            if (!object.Has("name")) object.Set("name", path.substr(path.rfind('/') + 1));
        } else {
            Require(!node.Has("with"), "\"with\" needs a template");
        }
        Merge(object, node, parameters);
        return object;
    }

    // Lays a node over an object: values replace, components merge by field, children are added.
    void Merge(Json& object, const Json& node, const Parameters& parameters) {
        static constexpr std::string_view kDirectives[] = {"template", "with", "params", "repeat", "if", "partial"};
        // Keys take effect in the order written, so "overrides" finds the template's children and
        // those that the node has listed before it, but not later ones.
        for (const Json::Member& member : node.members()) {
            const std::string& key = member.key;
            if (key == "children") {
                for (const Json& child : member.value.items()) AddChildren(object, child, parameters);
            } else if (key == "overrides") {
                Override(object, member.value, parameters);
            } else if (IsComponentKey(key)) {
                At(key, [&] { MergeComponent(object, key, parameters.Apply(member.value)); });
            } else if (std::ranges::count(kDirectives, key) == 0) {
                At(key, [&] { object.Set(key, parameters.Apply(member.value)); });
            }
        }
    }

    void Override(Json& object, const Json& overrides, const Parameters& parameters) {
        for (const Json::Member& change : overrides.members()) {
            // Searched afresh for each change, because an earlier one may have added or removed
            // nodes.
            Json* target = FindNode(object, parameters.ApplyToText(change.key));
            if (!target) throw ContentError("no object \"{}\" to override", change.key);
            // The search gives the node but not the list that holds it, so the node is blanked and
            // then swept out of the tree.
            if (change.value.IsNull()) {
                *target = Json();
                RemoveNulledChildren(object);
            } else {
                At(change.key, [&] { Merge(*target, change.value, parameters); });
            }
        }
    }

    void AddChildren(Json& parent, const Json& node, const Parameters& outer) {
        const Json& label = node.Has("name") ? node["name"] : node["template"];
        At(label.IsString() ? label.AsString() : "a child", [&] {
            if (!node.Has("repeat")) return AddChild(parent, node, outer, {}, "");
            // Applied once with the outer parameters, so a random pick in the repeat itself is the
            // same for all copies.
            const std::vector<Copy> copies = CopiesOf(outer.Apply(node["repeat"]));
            // A fixed name gets the index: "Seat" three times becomes Seat0, Seat1 and Seat2. A
            // name with a "$" is left to tell its copies apart by itself.
            const bool numbered = node["name"].IsString() && node["name"].AsString().find('$') == std::string::npos;
            for (size_t i = 0; i < copies.size(); ++i) {
                // A fresh set for each copy, so that no value leaks into the next one. In nested
                // repeats the inner "i" and "n" hide the outer ones.
                Parameters inner = outer;
                inner.Set("i", i);
                inner.Set("n", copies.size());
                for (const auto& [name, value] : copies[i].values.members()) inner.Set(name, value);
                AddChild(parent, node, inner, copies[i], numbered ? std::to_string(i) : "");
            }
        });
    }

    void AddChild(Json& parent, const Json& node, const Parameters& parameters, const Copy& copy,
                  const std::string& suffix) {
        if (node.Has("if")) {
            const Json condition = parameters.Apply(node["if"]);
            // Tested for each copy after the numbering, so a copy left out leaves a gap: Seat0,
            // Seat2.
            if (condition.IsNull() || condition == false || condition == 0 || condition == "") return;
        }
        Json child = ExpandObject(node, parameters);
        // Comes after the expansion, so that it adds to the final "at" and "turn" whether they
        // come from the template or the node.
        Shift(child, copy);
        if (!suffix.empty()) child.Set("name", child["name"].AsString() + suffix);
        if (!parent.Has("children")) parent.Set("children", Json::Array());
        parent.Find("children")->Push(std::move(child));
    }

    // Of its own, so that scattered scenery stands in the same places in every game.
    RandomStream _chance;
    int _nesting = 0;
};

}  // namespace

Json ExpandTree(const Json& file) {
    // The top file gets no arguments, so its parameters keep their defaults.
    return Expander().ExpandFile(file, Json());
}

}  // namespace quindle
