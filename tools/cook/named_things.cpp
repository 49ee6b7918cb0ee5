// Checks the names by which scenes and templates ask for things that lie outside them: UI items and pools.
#include "cook/kitchen.h"
#include "foundation/pools/object_pooler.h"
#include "toolkit/package.h"
#include "toolkit/world_panel.h"
#include "windows/world_ui_probe.h"

namespace quindle::cook {
namespace {

constexpr std::string_view kGameScene = "scenes/Gaming";
// The fields, at any depth of a component's data, that hold the tag of a shared pool.
constexpr std::string_view kPoolFields[] = {"effectTag", "_strEft"};

template <class T, class Check>
void CheckEach(Kitchen& kitchen, Check check) {
    // The check throws ContentError for one bad component. Catching it inside the inner loop lets
    // the rest be checked, and puts the path of the tree and the object in front of the mistake.
    // Other exceptions end the whole check.
    for (const AssetRef<Template>& tree : kitchen.trees()) {
        for (const T* component : tree->root().GetAllInChildren<T>()) {
            try {
                check(*component);
            } catch (const ContentError& mistake) {
                kitchen.Report(
                    fmt::format("{}: {}: {}", tree->path, component->object()->Path(), component->componentType().name),
                    mistake);
            }
        }
    }
}

void CheckWorldWidgets(Kitchen& kitchen) {
    std::map<std::string, std::shared_ptr<const ui::Package>> packages;
    // Generic, because the two component types below share no more here than the names of these
    // two fields.
    const auto check = [&packages](const auto& host) {
        // An empty name asks for no item, so its package is not even borrowed.
        if (host.componentName.empty()) return;
        // The map makes an empty pointer for a new name, which the next line fills; later hosts of
        // the same package reuse it.
        auto& package = packages[host.packageName];
        if (!package) package = ui::Package::Borrow(host.packageName);
        if (!package->items().Has(host.componentName)) {
            throw ContentError("no UI item \"{}/{}\"", host.packageName, host.componentName);
        }
    };
    CheckEach<ZenkWorldUIProbe>(kitchen, check);
    CheckEach<ui::WorldPanel>(kitchen, check);
}

void CheckPoolFields(const Json& data, const ObjectPooler& pooler) {
    if (data.IsArray()) {
        for (const Json& item : data.items()) CheckPoolFields(item, pooler);
    } else if (data.IsRecord()) {
        for (const auto& [name, value] : data.members()) {
            // An empty tag means no pool. Because of the order of the tests, only fields with a
            // listed name are read as text.
            const bool namesPool = std::ranges::count(kPoolFields, name) > 0 && !value.AsString().empty();
            // In {"hit": {"effectTag": "spark"}} the outer value is searched further, and the
            // inner one asks for the pool "spark".
            namesPool ? pooler.RequirePool(value.AsString()) : CheckPoolFields(value, pooler);
        }
    }
}

void CheckPoolTags(Kitchen& kitchen) {
    const auto poolers = Assets::Require<Template>(kGameScene)->root().GetAllInChildren<ObjectPooler>();
    const auto shared = std::ranges::find(poolers, false, &ObjectPooler::isPrivate);
    // Not wrapped in a step of its own: without this pooler nothing below can be checked, so the
    // whole check ends.
    if (shared == poolers.end()) throw ContentError("{} has no shared pools", kGameScene);
    const ObjectPooler& pooler = **shared;

    for (const char* tag : ObjectPoolerTags::kSharedPools) {
        kitchen.Attempt(fmt::format("{}: {}", kGameScene, pooler.object()->Path()), [&] { pooler.RequirePool(tag); });
    }
    CheckEach<Component>(kitchen, [&](const Component& each) { CheckPoolFields(Fields::Of(each).Write(), pooler); });
}

REGISTER_CHECK(CheckWorldWidgets);
REGISTER_CHECK(CheckPoolTags);

}  // namespace
}  // namespace quindle::cook
