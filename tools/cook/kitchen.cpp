/*
 * Cooks a content folder into pack files, in stages that depend on each other's order. The
 * constructor reads the sources into memory, CookSources turns them into named bytes in _cooked,
 * and Run opens those bytes through Assets, so that building trees and running checks records in
 * _uses which asset asks for which. WritePacks follows these records to share the assets out.
 * Steps run inside Attempt, which logs and counts a mistake and goes on, so one cook can show
 * many; a count above zero keeps the packs from being written.
 */
#include "cook/kitchen.h"

#include "engine/assets/asset_pack.h"
#include "engine/assets/files.h"
#include "engine/core/color.h"

namespace quindle::cook {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackSources = "packs/";
constexpr std::string_view kResourceSources = "resources/";

// Made on first use, because other source files register their cookers at startup, in an order
// that C++ does not fix between files.
auto& Cookers() {
    static std::map<std::string, Kitchen::Cooker> cookers;
    return cookers;
}

auto& Checks() {
    static std::map<std::string, Kitchen::Check> checks;
    return checks;
}

std::string NameOf(fs::path file) {
    // Only these two extensions go: "resources/Langue/en_US_ui.xml" becomes "Langue/en_US_ui",
    // while a ".png" keeps its ending.
    if (file.extension() == ".json" || file.extension() == ".xml") file.replace_extension();
    const std::string name = file.generic_string();
    return name.starts_with(kResourceSources) ? name.substr(kResourceSources.size()) : name;
}

void PassOn(const Source& source, Kitchen& kitchen) {
    // The parsed value is dropped and the text goes out unchanged, so this is only a test of the
    // syntax.
    if (source.file.ends_with(".json")) Json::Parse(source.text);
    kitchen.Output(source.name, source.text);
}

Kitchen::Cooker CookerOf(const Source& source) {
    Kitchen::Cooker chosen = PassOn;
    // In sorted order a longer prefix comes after the shorter ones that it extends.
    for (const auto& [prefix, cooker] : Cookers()) {
        // The loop must not stop at the first match, since a later one may be longer.
        if (source.file.starts_with(prefix)) chosen = cooker;
    }
    return chosen;
}

bool IsWholeTree(const Source& source) {
    if (!source.file.ends_with(".json")) return false;
    // "scenes/Gaming" counts as a whole scene, but "scenes/Gaming/part" has a second slash and
    // does not.
    if (source.name.starts_with("scenes/")) return std::ranges::count(source.name, '/') == 1;
    return source.name.starts_with("templates/") && !Json::Parse(source.text).Get("partial", false);
}

void Write(const fs::path& file, const FileSet& files) {
    if (!WriteFile(file, Archive::Pack(files))) throw ContentError("{} cannot be written", file.string());
}

}  // namespace

void Kitchen::AddCooker(std::string prefix, Cooker cooker) {
    Cookers()[std::move(prefix)] = cooker;
}

void Kitchen::AddCheck(std::string name, Check check) {
    Checks()[std::move(name)] = check;
}

Kitchen::Kitchen(const fs::path& content, fs::path cache) : _cache(std::move(cache)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file()) continue;
        const fs::path file = entry.path().lexically_relative(content);
        _sources.push_back({file.generic_string(), NameOf(file), ReadFile(entry.path()).value_or("")});
    }
    // Directories are walked in no fixed order; sorting gives the same order of cooking and of
    // mistakes everywhere.
    std::ranges::sort(_sources, {}, &Source::file);
}

bool Kitchen::Run(const fs::path& destination) {
    CookSources();
    if (_mistakes == 0) {
        Assets::UseBuiltIn(Archive::Pack(_cooked));
        // The listener holds this, so it is cleared before Run returns. It stays on during the
        // checks too: an asset that a check loads adds to _uses as well.
        Assets::onDependency.Add(
            nullptr, [this](const std::string& user, const std::string& used) { _uses[user].insert(used); });
        BuildTrees();
        for (const auto& check : Checks()) Attempt(check.first, [&] { check.second(*this); });
        Assets::onDependency.Clear();
    }
    if (_mistakes == 0) Attempt("packs", [&] { WritePacks(destination); });
    return _mistakes == 0;
}

bool Kitchen::Serve() {
    CookSources();
    Assets::UseBuiltIn(Archive::Pack(_cooked));
    return _mistakes == 0;
}

void Kitchen::CookSources() {
    for (const Source& source : _sources) {
        // The palette is shared state and gets a pass of its own, so that no cooker's result
        // depends on whether its file sorts before the palette.
        if (source.name == "palette") Attempt(source.file, [&] { Color::SetPalette(Json::Parse(source.text)); });
    }
    for (const Source& source : _sources) {
        Attempt(source.file, [&] {
            if (!source.name.starts_with(kPackSources)) return CookerOf(source)(source, *this);
            // "packs/city.json" fills _packs["city"]. A pack list steers the cook and does not
            // itself become an asset.
            _packs[source.name.substr(kPackSources.size())] =
                FromJson<std::vector<std::string>>(Json::Parse(source.text));
        });
    }
}

void Kitchen::BuildTrees() {
    for (const Source& source : _sources) {
        Attempt("content", [&] {
            // Tested inside the step because it may parse the text, which can fail.
            if (IsWholeTree(source)) _trees.push_back(Assets::Require<Template>(source.name));
        });
    }
}

Kitchen::Names Kitchen::Reachable(Names from) const {
    std::vector<std::string> open(from.begin(), from.end());
    while (!open.empty()) {
        // Looked up before the pop, which destroys the name; the iterator points into _uses and
        // stays valid.
        const auto uses = _uses.find(open.back());
        open.pop_back();
        if (uses == _uses.end()) continue;
        for (const std::string& used : uses->second) {
            // Only a name that is new to the set is opened, so assets that use each other in a
            // circle still come to an end.
            if (from.insert(used).second) open.push_back(used);
        }
    }
    return from;
}

// A file is built in unless exactly one pack reaches it and nothing built in does.
void Kitchen::WritePacks(const fs::path& destination) {
    std::map<std::string, int> packsUsing;
    for (const auto& [pack, assets] : _packs) {
        // Reachable gives a set, so a texture that two houses of one pack share counts once for
        // that pack.
        for (const std::string& name : Reachable({assets.begin(), assets.end()})) {
            if (!_cooked.contains(name)) throw ContentError("{}: no asset \"{}\"", pack, name);
            ++packsUsing[name];
        }
    }
    Names builtIn = _keptBuiltIn;
    for (const auto& [name, bytes] : _cooked) {
        // A name that no pack reaches gets the count 0 here, so both 0 and 2 make it built in.
        if (packsUsing[name] != 1) builtIn.insert(name);
    }
    // Whatever a built-in asset uses must be built in as well, even if just one pack reaches it.
    builtIn = Reachable(builtIn);

    // Clears away packs of earlier cooks whose lists are gone.
    fs::remove_all(destination / "EmbedAssets");
    for (const auto& [pack, assets] : _packs) {
        FileSet files{{std::string(AssetPack::kIndexFile), ToJson(assets).Dump()}};
        for (const std::string& name : Reachable({assets.begin(), assets.end()})) {
            // The first loop has shown that each of these names is cooked. This must come before
            // the erase below, which drops the files that went into packs.
            if (!builtIn.contains(name)) files[name] = _cooked[name];
        }
        Write(destination / "EmbedAssets" / pack, files);
    }
    std::erase_if(_cooked, [&builtIn](const auto& file) { return !builtIn.contains(file.first); });
    Write(destination / "resources.pak", _cooked);
}

const Source& Kitchen::SourceNamed(std::string_view name) const {
    const auto found = std::ranges::find(_sources, name, &Source::name);
    if (found == _sources.end()) throw ContentError("no file \"{}\"", name);
    return *found;
}

void Kitchen::Output(std::string name, std::string bytes) {
    if (!_cooked.emplace(name, std::move(bytes)).second) throw ContentError("\"{}\" is made twice", name);
}

std::string Kitchen::Cached(std::string_view inputs, const std::function<std::string()>& make) const {
    if (_cache.empty()) return make();
    const fs::path file = _cache / fmt::format("{:016x}", std::hash<std::string_view>()(inputs));
    std::optional<std::string> bytes = ReadFile(file);
    // emplace keeps the new bytes and hands them on, so the same bytes are stored and returned.
    // The inputs must therefore hold everything that can change the result.
    if (!bytes) WriteFile(file, bytes.emplace(make()));
    return *bytes;
}

void Kitchen::Attempt(std::string_view place, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& mistake) {
        Report(place, mistake);
    }
}

void Kitchen::Report(std::string_view place, const std::exception& mistake) {
    Log::Error("{}: {}", place, mistake.what());
    ++_mistakes;
}

}  // namespace quindle::cook
