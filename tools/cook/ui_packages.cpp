/*
 * Compiles the folders under ui/ into packages, then loads the cooked packages to check their
 * items and collect their texts. Cooking works from the sources that the kitchen holds, while the
 * check and the listing go by what Assets finds under "UI/", so they need the cooked output to
 * exist. PackageAt links the two by turning an asset path back into a package name.
 */
#include "cook/ui_packages.h"

#include "cook/kitchen.h"
#include "toolkit/layout/package_checker.h"
#include "toolkit/layout/package_compiler.h"
#include "toolkit/string_source.h"

namespace quindle::cook {
namespace {

ui::PackageFiles FilesOf(std::string_view package, const Kitchen& kitchen) {
    // The closing slash keeps "ui/shop/" from also matching "ui/shop2/".
    const std::string folder = fmt::format("ui/{}/", package);
    ui::PackageFiles files;
    for (const Source& source : kitchen.sources()) {
        // Keys are relative to the folder: "ui/shop/icons/a.png" is filed as "icons/a.png".
        if (source.file.starts_with(folder)) files[source.file.substr(folder.size())] = source.text;
    }
    return files;
}

// A package is cooked as a whole when its package.json comes by.
void CookPackage(const Source& source, Kitchen& kitchen) {
    const std::filesystem::path file = source.file;
    if (file.filename() != "package.json") return;
    const std::string name = file.parent_path().filename();
    kitchen.Attempt("ui/" + name, [&] {
        const Json package = ui::CompilePackage(name, FilesOf(name, kitchen), FilesOf(ui::Package::kShared, kitchen));
        kitchen.Output("UI/" + name, package.Dump());
    });
}

// For "UI/shop" the slash is at 2, so the name starts at 3: "shop". Without a slash, npos + 1
// wraps to 0 and the whole path is the name.
std::shared_ptr<const ui::Package> PackageAt(const std::string& path) {
    return ui::Package::Borrow(path.substr(path.find('/') + 1));
}

void CheckUiItems(Kitchen& kitchen) {
    const std::vector<std::string> paths = Assets::List("UI/");
    // A loop of its own, so that every package is loaded before the first item is checked.
    for (const std::string& path : paths) Require(ui::Package::Add(path), "a package cannot be loaded");
    for (const std::string& path : paths) {
        const auto package = PackageAt(path);
        for (const std::string& model : ui::ModelsOf(*package)) kitchen.KeepBuiltIn(model);
        for (const Json::Member& item : package->items().members()) {
            kitchen.Attempt(fmt::format("ui/{}/{}", package->name(), item.value["file"].AsString()),
                            [&] { ui::CheckItem(*package, item.key); });
        }
    }
}

}  // namespace

std::set<std::string> UiTexts() {
    std::set<std::string> texts;
    for (const std::string& path : Assets::List("UI/")) texts.merge(ui::TextsOf(*PackageAt(path)));
    return texts;
}

bool PrintUiTexts(const std::string& table) {
    if (!table.empty() &&
        !Guarded("Reading the table", [&] { Require(ui::Strings::SetSource(Assets::Read(table)), table); }))
        return false;
    for (const std::string& text : UiTexts()) {
        // Dumped as JSON, a text with line breaks or quotes still takes one line.
        if (!ui::Strings::Has(text)) fmt::print("{}\n", Json(text).Dump());
    }
    return true;
}

REGISTER_COOKER("ui/", CookPackage);
REGISTER_CHECK(CheckUiItems);

}  // namespace quindle::cook
