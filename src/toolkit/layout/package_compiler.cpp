/*
 * Compiles the files of a package into one record in which nothing needs looking up in styles,
 * motions or base items any more. Folder sorts the definitions of both packages by section and
 * name, and Compiler then writes out the items, art and colours of the own one, borrowing from the
 * shared one by name. An item passes through Extended, which expands styles and repeats and lays
 * the changes over the base, then Finish, which settles kinds and timelines, and last Bind, which
 * needs those kinds.
 */
#include "toolkit/layout/package_compiler.h"

#include <filesystem>
#include <set>

#include "toolkit/layout/svg_source.h"
#include "toolkit/layout/values.h"

namespace quindle::ui {
namespace {

constexpr std::string_view kManifest = "package.json";
constexpr int kDeepestReference = 16;

struct Definition {
    std::string file;
    Json json;
};
using Definitions = std::map<std::string, Definition, std::less<>>;

// Everything that the files of one folder define, by section ("items", "styles"...) and name.
struct Folder {
    explicit Folder(const PackageFiles& files) {
        for (const auto& file : files) At(file.first, [&] { Read(file.first, file.second); });
    }

    void Read(const std::filesystem::path& file, const std::string& text) {
        // Only a file whose whole path is this name is the manifest; one in a subfolder is read
        // like any other.
        if (file == kManifest) {
            manifest = Json::Parse(text);
        } else if (file.extension() == ".svg") {
            // Art is named after the file without its folder, so "icons/star.svg" and
            // "map/star.svg" clash as "star".
            Define("art", file.stem().string(), {file.string(), text});
        } else {
            const Json json = Json::Parse(text);
            json.AllowOnly({"items", "styles", "motions", "art", "colors"});
            for (const auto& [section, members] : json.members()) {
                for (const auto& [name, value] : members.members()) Define(section, name, {file.string(), value});
            }
        }
    }

    void Define(const std::string& section, const std::string& name, Definition definition) {
        // The emplace leaves an existing entry alone, so the error names the file that defined it
        // first. The same name may still stand in different sections.
        const auto [entry, isNew] = sections[section].emplace(name, std::move(definition));
        if (!isNew) throw ContentError("\"{}\" is already in {}", name, entry->second.file);
    }

    Json manifest;
    std::map<std::string, Definitions> sections;
};

Json* FindChild(Json& layout, const Json& name) {
    Json* children = layout.Find("children");
    // A child without a name matches nothing, so Overlay adds it as a new one.
    if (!children || name.IsNull()) return nullptr;
    for (Json& child : children->items()) {
        if (child["name"] == name) return &child;
        // Searches depth first through the groups, so an extending item can change a nested child
        // without writing out its group.
        if (Json* found = FindChild(child, name)) return found;
    }
    return nullptr;
}

// Children, controllers and transitions of the same name are changed, and others added.
void Overlay(Json& base, const Json& changes) {
    for (const auto& [key, value] : changes.members()) {
        Json* present = base.Find(key);
        if (present && key == "children") {
            for (const Json& child : value.items()) {
                // A matching child is changed where it stands, even inside a group, while a new
                // one goes to the end of the base's own list.
                Json* same = FindChild(base, child["name"]);
                same ? Overlay(*same, child) : present->Push(child);
            }
        } else if (present && (key == "controllers" || key == "transitions")) {
            // An entry of the same name is replaced whole, not merged step by step.
            for (const auto& member : value.members()) present->Set(member.key, member.value);
        } else {
            base.Set(key, value);
        }
    }
}

std::string KindOf(const Json& child) {
    // Compares the part before '@', so a child with only "text@state" is a text as well.
    const auto has = [&child](std::string_view property) {
        return std::ranges::any_of(child.members(), [property](const Json::Member& member) {
            return std::string_view(member.key).substr(0, member.key.find('@')) == property;
        });
    };
    // The order matters: a child with both "children" and "art" becomes a group, and one with both
    // "rich" and "text" becomes rich.
    if (has("children")) return "group";
    if (has("rich")) return "rich";
    if (has("text")) return "text";
    return has("art") || has("bar") || has("model") ? "image" : "shape";
}

bool IsGraphic(std::string_view kind) {
    return kind == "image" || kind == "loader" || kind == "shape";
}

class Compiler {
public:
    Compiler(const PackageFiles& files, const PackageFiles& sharedFiles) : _own(files), _shared(sharedFiles) {}

    Json Compile(std::string_view name) {
        // Checked first, as the id goes into the result and the bindings are read from the same
        // manifest.
        Require(_own.manifest.Has("id"), "package.json is missing or has no id");
        Json items = Json::Record(), art = Json::Record(), colors = Json::Record();
        for (const auto& each : _own.sections["items"]) {
            At(each.second.file + ": " + each.first, [&] { items.Set(each.first, CompileItem(each.first)); });
        }
        for (const auto& each : _own.sections["art"]) {
            At(each.second.file + ": " + each.first, [&] { art.Set(each.first, CompileArt(each.first)); });
        }
        for (const auto& [color, definition] : _own.sections["colors"]) colors.Set(color, definition.json);
        // Catches a binding whose item was renamed or removed, which CompileItem would never come
        // to.
        for (const auto& [item, binding] : _own.manifest["bindings"].members()) {
            if (!items.Has(item)) throw ContentError("the bound item \"{}\" has no layout", item);
        }
        return Json::Record(
            {{"name", name}, {"id", _own.manifest["id"]}, {"colors", colors}, {"art", art}, {"items", items}});
    }

private:
    const Definition& Look(const std::string& section, std::string_view name) {
        // The own folder goes first, so a package can replace a shared style, motion or item by
        // defining the same name.
        for (Folder* folder : {&_own, &_shared}) {
            const Definitions& definitions = folder->sections[section];
            if (const auto found = definitions.find(name); found != definitions.end()) return found->second;
        }
        throw ContentError("there is no \"{}\" among the {}", name, section);
    }

    Json CompileArt(std::string_view name) {
        // Art that refers to other art by name gets its source through the lookup, from either
        // package.
        const FlatSvg flat =
            FlattenSvg(name, [this](std::string_view art) { return Look("art", art).json.AsString(); });
        return Json::Record({{"svg", flat.text}, {"size", Json::Array({flat.size.x, flat.size.y})}});
    }

    Json CompileItem(const std::string& name) {
        Json item = Extended(name, 0);
        item.Set("file", Look("items", name).file);
        const Json& binding = _own.manifest["bindings"][name];
        // One set for the whole item, because children are found by name across all its groups.
        std::set<std::string> names;
        Finish(item, names);
        if (!binding.IsNull()) Bind(item, binding);
        return item;
    }

    Json Extended(std::string_view name, int depth) {
        // The depth stops a circle of items: 15 steps of "extends" pass and the next throws.
        Require(depth < kDeepestReference, "an item extends itself");
        // Styles are written out before the overlay, so a style used by the extending item also
        // wins over the base's own keys.
        Json own = Expanded(Look("items", name).json);
        if (!own.Has("extends")) return own;
        Json item = Extended(own["extends"].AsString(), depth + 1);
        own.Erase("extends");
        Overlay(item, own);
        return item;
    }

    // The layout with its styles and repeats written out. Its own keys win over its styles.
    Json Expanded(const Json& layout, int depth = 0) {
        Require(depth < kDeepestReference, "a style uses itself");
        Json expanded = Json::Record(), own = Json::Record();
        for (const auto& [key, value] : layout.members()) {
            // Without an '@' the position is the end of the key, so the property is the whole key
            // and the suffix is empty.
            const size_t at = std::min(key.find('@'), key.size());
            const std::string property = key.substr(0, at);
            if (key == "children") {
                own.Set(key, ExpandedChildren(value));
            } else if (property != "style" && !property.ends_with(".style")) {
                own.Set(key, value);
            } else {
                // A style may be meant for a part of the node and differ by page.
                // "title.style@state" with a style that has "color" gives "title.color@state",
                // with a list of one colour for each page.
                const Json styled = at < key.size() ? StylesByPage(value, depth) : Style(value, depth);
                const std::string path = property.substr(0, property.rfind("style"));
                for (const auto& each : styled.members()) expanded.Set(path + each.key + key.substr(at), each.value);
            }
        }
        // Laid over last, so the order in which styles and own keys are written does not matter.
        Overlay(expanded, own);
        return expanded;
    }

    Json Style(const Json& names, int depth) {
        Json style = Json::Record();
        for (const std::string& name : Split(names.AsString(), ' ')) {
            // Later names win over earlier ones: with "big red", a colour in "red" replaces one in
            // "big". Styles may use styles, which the depth keeps from going round in circles.
            Overlay(style, Expanded(Look("styles", name).json, depth + 1));
        }
        return style;
    }

    // From a style for each page to a list of pages for each property.
    Json StylesByPage(const Json& pages, int depth) {
        Json lists = Json::Record();
        for (size_t page = 0; page < pages.items().size(); ++page) {
            const Json style = Style(pages[page], depth);
            for (const auto& [key, value] : style.members()) {
                // The list starts with a null for each page, and pages whose style lacks the
                // property keep it. If only the second of two styles has a colour, the list is
                // null and that colour, and LinkLook changes nothing on the first page.
                if (!lists.Has(key)) lists.Set(key, Json::Array(Json::Items(pages.size())));
                lists.Find(key)->items()[page] = value;
            }
        }
        return lists;
    }

    Json ExpandedChildren(const Json& children) {
        Json expanded = Json::Array();
        for (const Json& each : children.items()) {
            Json child = At(each.Get("name", "a child"), [&] { return Expanded(each); });
            const int copies = child.Get("repeat", 1);
            const Vec2 step = child.Has("step") ? ReadPair(child["step"]) : Vec2(0);
            Vec2 at = child.Has("at") ? ReadPair(child["at"]) : Vec2(0);
            child.Erase("repeat");
            child.Erase("step");
            // With "at" [10, 0], "step" [20, 0] and "repeat" 3, the copies stand at x 10, 30 and
            // 50. The first keeps its "at" as written or goes without one. A repeat of 0 drops the
            // child.
            for (int i = 0; i < copies; ++i, at += step) {
                if (i > 0) child.Set("at", Json::Array({at.x, at.y}));
                expanded.Push(child);
            }
        }
        return expanded;
    }

    void Finish(Json& layout, std::set<std::string>& names) {
        // Timeline lifts the flags to the top of the record, so a written "on" can be found there
        // and is kept.
        if (Json* play = layout.Find("play")) {
            *play = Timeline(*play);
            // A child that only some pages show makes its entrance each time.
            if (!play->Has("on")) layout.Has("show") ? play->Set("on", layout["show"]) : play->Set("auto", true);
        }
        if (Json* transitions = layout.Find("transitions")) {
            for (auto& each : transitions->members()) each.value = At(each.key, [&] { return Timeline(each.value); });
        }
        if (!layout.Has("children")) return;
        for (Json& child : layout.Find("children")->items()) {
            const std::string name = child.Get("name", "");
            // Copies made by "repeat" share their name, so a repeated child must have none, and
            // neither may the children of a repeated group.
            if (!name.empty() && !names.insert(name).second) throw ContentError("two children are named \"{}\"", name);
            // An instance gets no kind here, as its item brings its own.
            if (!child.Has("item") && !child.Has("kind")) child.Set("kind", KindOf(child));
            At(name.empty() ? "a child" : name, [&] { Finish(child, names); });
        }
    }

    // Any short form of a transition as {"steps": [...]} with its flags.
    Json Timeline(const Json& written, int depth = 0) {
        Require(depth < kDeepestReference, "a motion uses itself");
        Json timeline = Json::Record({{"steps", Json::Array()}});
        // Starts as a copy, from which the flags are taken, so that what is left of a short form
        // such as {"do": "pop", "loop": true} is a plain step.
        Json steps = written;
        if (written.IsRecord()) {
            for (const char* flag : {"loop", "auto", "on", "reverse"}) {
                if (written.Has(flag)) timeline.Set(flag, written[flag]);
                steps.Erase(flag);
            }
            if (written.Has("steps")) {
                steps.AllowOnly({"steps"});
                steps = written["steps"];
            }
        }
        if (!steps.IsArray()) steps = Json::Array({steps});
        for (const Json& step : steps.items()) {
            // A string is the short way to use a motion: "pop" stands for {"do": "pop"}. Steps
            // that use no motion are taken over as they are.
            if (step.IsString() || step.Has("do")) {
                AddMotion(timeline, step.IsString() ? Json::Record({{"do", step}}) : step, depth);
            } else {
                timeline.Find("steps")->Push(step);
            }
        }
        return timeline;
    }

    void AddMotion(Json& timeline, const Json& use, int depth) {
        use.AllowOnly({"do", "of", "delay", "time"});
        // The motion is flattened first, so motions within it are already plain steps here. Of its
        // flags only "loop" is passed on, and only if the timeline has not set one.
        const Json motion = Timeline(Look("motions", use["do"].AsString()).json, depth + 1);
        if (motion.Has("loop") && !timeline.Has("loop")) timeline.Set("loop", motion["loop"]);
        float length = 0;
        for (const Json& step : motion["steps"].items()) {
            // The motion lasts until its latest step ends, which need not be the last one written.
            length = std::max(length, step.Get("delay", 0.0f) + step["time"].AsFloat());
        }
        // A motion without length keeps its times, which also avoids a division by zero.
        const float stretch = length > 0 ? use.Get("time", length) / length : 1;
        for (Json step : motion["steps"].items()) {
            if (use.Has("of")) step.Set("of", use["of"]);
            // Steps of 0.2, and of 0.3 after a delay of 0.2, last 0.5 in all. Used with "time" 1
            // and "delay" 0.1, they stretch by 2: the second starts at 0.1 + 0.4 = 0.5 and takes
            // 0.6. The outer delay itself is not stretched.
            step.Set("delay", use.Get("delay", 0.0f) + step.Get("delay", 0.0f) * stretch);
            step.Set("time", step["time"].AsFloat() * stretch);
            timeline.Find("steps")->Push(std::move(step));
        }
    }

    // The binding decides which kind of graphic or text a bound child is; the checker sees to the rest.
    static void Bind(Json& item, const Json& binding) {
        item.Set("id", binding["id"]);
        if (binding.Has("kind")) item.Set("kind", binding["kind"]);
        Json bound = Json::Record();
        for (const auto& [kind, names] : binding.members()) {
            // The remaining keys are kinds, each with a list of names separated by spaces.
            if (kind == "id" || kind == "kind" || kind == "widget") continue;
            for (const std::string& name : Split(names.AsString(), ' ')) {
                bound.Set(name, kind);
                Json* child = FindChild(item, name);
                const std::string present = child ? child->Get("kind", "") : "";
                // Only kinds that can stand in for one another are changed, such as an image that
                // code wants as a loader. A missing child or any other mismatch stays for
                // CheckItem to report.
                if ((IsGraphic(kind) && IsGraphic(present)) || (kind == "rich" && present == "text")) {
                    child->Set("kind", kind);
                }
            }
        }
        // Turned round into name and kind, the form in which CheckItem looks up each entry.
        item.Set("bind", bound);
    }

    Folder _own, _shared;
};

}  // namespace

Json CompilePackage(std::string_view name, const PackageFiles& files, const PackageFiles& sharedFiles) {
    return Compiler(files, sharedFiles).Compile(name);
}

}  // namespace quindle::ui
