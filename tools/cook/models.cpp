// Bakes each model of a library: "house" in content/models/city.json becomes the mesh "models/city/house".
#include "cook/kitchen.h"
#include "engine/modelling/model_builder.h"

namespace quindle::cook {
namespace {

class Libraries {
public:
    explicit Libraries(const Kitchen& kitchen) : _kitchen(kitchen) {}

    const Json& Named(const std::string& name) {
        auto library = _parsed.find(name);
        if (library == _parsed.end())
            library = _parsed.emplace(name, Json::Parse(_kitchen.SourceNamed(name).text)).first;
        return library->second;
    }

    // "house" is in the same library, and "city/house" in another.
    UsedModel Find(const std::string& name, std::string library) {
        const size_t slash = name.rfind('/');
        if (slash != name.npos) library = (name.starts_with("models/") ? "" : "models/") + name.substr(0, slash);
        const std::string model = slash == name.npos ? name : name.substr(slash + 1);
        const Json* lines = Named(library).Find(model);
        if (!lines) throw ContentError("{} has no model \"{}\"", library, model);
        return {lines, library};
    }

private:
    const Kitchen& _kitchen;
    std::map<std::string, Json> _parsed;
};

void CookModels(const Source& source, Kitchen& kitchen) {
    Libraries libraries(kitchen);
    const ModelFinder finder = std::bind_front(&Libraries::Find, &libraries);
    for (const Json::Member& model : libraries.Named(source.name).members()) {
        // Such a model is only a part for others to use.
        if (model.key.starts_with('_')) continue;
        kitchen.Attempt(fmt::format("{}: {}", source.file, model.key), [&] {
            kitchen.Output(source.name + "/" + model.key, BuildModel(model.value, source.name, finder).Serialize());
        });
    }
}

// Also those that only code asks for must find their materials and textures.
void LoadEveryModel(Kitchen& kitchen) {
    for (const std::string& name : Assets::List("models/")) {
        kitchen.Attempt("content", [&] { Assets::Require<Mesh>(name); });
    }
}

}  // namespace

REGISTER_COOKER("models/", CookModels);
REGISTER_CHECK(LoadEveryModel);

}  // namespace quindle::cook
