// Writes the binding classes of one UI package from its package.json: a header for each item, and the binder.
// It stands alone, because the game cannot be compiled before it has run.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kNotice = "// Generated from the package's package.json. Do not edit.\n";

const std::map<std::string, std::string> kToolkitClasses = {{"controller", "ui::Controller"},
                                                            {"transition", "ui::Transition"},
                                                            {"text", "ui::Text"},
                                                            {"rich", "ui::RichText"},
                                                            {"image", "ui::Image"},
                                                            {"loader", "ui::Loader"},
                                                            {"shape", "ui::Shape"},
                                                            {"group", "ui::Group"},
                                                            {"panel", "ui::Panel"},
                                                            {"button", "ui::Button"},
                                                            {"label", "ui::Label"}};

struct Package {
    std::string name;
    std::string id;
    Json bindings;
};

struct Field {
    std::string name;
    std::string type;
    std::string lookUp;
};

// An untouched header rebuilds nothing.
void WriteIfChanged(const fs::path& file, const std::string& text) {
    std::ostringstream present;
    present << std::ifstream(file).rdbuf();
    if (present.str() == text) return;
    if (!(std::ofstream(file) << text)) throw std::runtime_error(file.string() + " cannot be written");
}

Field FieldOf(const Package& package, const std::string& kind, const std::string& name) {
    const auto child = [&name](const std::string& type) {
        return fmt::format("ui::BindChild<{}>(*this, \"{}\")", type, name);
    };
    if (kind == "controller") return {name, "ui::Controller*", fmt::format("GetController(\"{}\")", name)};
    if (kind == "transition") return {name, "ui::Transition*", fmt::format("GetTransition(\"{}\")", name)};
    if (kToolkitClasses.contains(kind)) return {name, kToolkitClasses.at(kind) + "*", child(kToolkitClasses.at(kind))};

    const std::string widget = package.bindings.at(kind).value("widget", "");
    if (!widget.empty()) return {name, fmt::format("ui::Bound<quindle::{}>", widget), child("ui::Panel")};
    return {name, fmt::format("UI{}*", kind), child("UI" + kind)};
}

std::string Header(const Package& package, const std::string& item, const Json& binding) {
    std::string includes, widgets, fields, lookUps;
    for (const auto& [kind, names] : binding.items()) {
        if (kind == "id" || kind == "kind" || kind == "widget") continue;
        if (!kToolkitClasses.contains(kind)) {
            includes += fmt::format("#include \"bindings/{}/UI{}.h\"\n", package.name, kind);
            const std::string widget = package.bindings.at(kind).value("widget", "");
            if (!widget.empty()) widgets += fmt::format("namespace quindle {{ class {}; }}\n", widget);
        }
        std::istringstream words(names.get<std::string>());
        for (std::string name; words >> name;) {
            const Field field = FieldOf(package, kind, name);
            fields += fmt::format("    {} {} = nullptr;\n", field.type, field.name);
            lookUps += fmt::format("        {} = {};\n", field.name, field.lookUp);
        }
    }
    return fmt::format(R"({notice}#pragma once

{includes}#include "toolkit/binding.h"
{widgets}
namespace quindle::UI::{package} {{

class UI{item} : public {base} {{
public:
    static constexpr const char* URL = "ui://{url}";

    static UI{item}* CreateInstance() {{ return ui::CreateAs<UI{item}>("{package}", "{item}"); }}

{fields}
protected:
    void ConstructFromLayout(const Json& layout) override {{
        {base}::ConstructFromLayout(layout);
{lookUps}    }}
}};

}}  // namespace quindle::UI::{package}
)",
                       fmt::arg("notice", kNotice), fmt::arg("includes", includes), fmt::arg("widgets", widgets),
                       fmt::arg("package", package.name), fmt::arg("item", item),
                       fmt::arg("base", kToolkitClasses.at(binding.value("kind", "panel"))),
                       fmt::arg("url", package.id + binding.at("id").get<std::string>()), fmt::arg("fields", fields),
                       fmt::arg("lookUps", lookUps));
}

void WriteBindings(const Package& package, const fs::path& folder) {
    fs::create_directories(folder);
    std::string includes, registrations;
    for (const auto& [item, binding] : package.bindings.items()) {
        WriteIfChanged(folder / ("UI" + item + ".h"), Header(package, item, binding));
        includes += fmt::format("#include \"bindings/{}/UI{}.h\"\n", package.name, item);
        registrations += fmt::format("    ui::ClassFactory::Bind<UI{}>();\n", item);
    }
    WriteIfChanged(folder / (package.name + "Binder.h"),
                   fmt::format("{0}#pragma once\n\nnamespace quindle::UI::{1} {{\n\nclass {1}Binder {{\npublic:\n"
                               "    static void BindAll();\n}};\n\n}}\n",
                               kNotice, package.name));
    WriteIfChanged(folder / (package.name + "Binder.cpp"),
                   fmt::format("{0}#include \"bindings/{1}/{1}Binder.h\"\n\n{2}\n"
                               "void quindle::UI::{1}::{1}Binder::BindAll() {{\n{3}}}\n",
                               kNotice, package.name, includes, registrations));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: quindle-bind content/ui/NAME/package.json FOLDER\n");
        return EXIT_FAILURE;
    }
    const fs::path manifest = argv[1];
    try {
        const Json json = Json::parse(std::ifstream(manifest), nullptr, true, true);
        WriteBindings({manifest.parent_path().filename(), json.at("id"), json.at("bindings")}, argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", manifest.string(), failure.what());
        return EXIT_FAILURE;
    }
}
