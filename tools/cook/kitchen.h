// The state of one cook: the source files, what has been made of them, and the mistakes found so far.
// Each kind of content that needs work registers a cooker; each rule that spans files registers a check.
#pragma once

#include <set>

#include "engine/assets/archive.h"
#include "engine/scene/template.h"

namespace quindle::cook {

struct Source {
    // Below content/, with its extension.
    std::string file;
    // What the game calls it: without "resources/", ".json" and ".xml".
    std::string name;
    std::string text;
};

class Kitchen {
public:
    // Makes assets of one source with Output. Throws ContentError.
    using Cooker = void (*)(const Source&, Kitchen&);
    // Runs with all cooked content open in Assets. Throws ContentError, or reports several with Attempt.
    using Check = void (*)(Kitchen&);

    // The cooker with the longest matching prefix gets a file; files without one are passed on as they are.
    static void AddCooker(std::string prefix, Cooker cooker);
    static void AddCheck(std::string name, Check check);

    Kitchen(const std::filesystem::path& content, std::filesystem::path cache);

    // True when all is well and the packs were written.
    bool Run(const std::filesystem::path& destination);

    // Opens what could be cooked in Assets, with no checks and no packs: for a quick look. True when all could.
    bool Serve();

    const std::vector<Source>& sources() const { return _sources; }
    // Throws ContentError when no source has that name.
    const Source& SourceNamed(std::string_view name) const;
    void Output(std::string name, std::string bytes);
    // For slow work: the bytes made for the same inputs by an earlier cook, or else new ones.
    std::string Cached(std::string_view inputs, const std::function<std::string()>& make) const;

    // Every scene and template, built but asleep, for checks to look through.
    const std::vector<AssetRef<Template>>& trees() const { return _trees; }
    // Keeps an asset out of the packs although only one of them is seen to use it.
    void KeepBuiltIn(std::string name) { _keptBuiltIn.insert(std::move(name)); }
    // Reports the step's ContentError under that place, and goes on.
    void Attempt(std::string_view place, const std::function<void()>& step);
    void Report(std::string_view place, const std::exception& mistake);

private:
    using Names = std::set<std::string>;

    void CookSources();
    void BuildTrees();
    Names Reachable(Names from) const;
    void WritePacks(const std::filesystem::path& destination);

    std::filesystem::path _cache;
    std::vector<Source> _sources;
    FileSet _cooked;
    std::map<std::string, std::vector<std::string>> _packs;
    std::map<std::string, Names> _uses;
    Names _keptBuiltIn;
    std::vector<AssetRef<Template>> _trees;
    int _mistakes = 0;
};

// REGISTER_COOKER("models/", CookModels);
#define REGISTER_COOKER(prefix, ...) AT_STARTUP(::quindle::cook::Kitchen::AddCooker(prefix, __VA_ARGS__))
#define REGISTER_CHECK(check) AT_STARTUP(::quindle::cook::Kitchen::AddCheck(#check, check))

}  // namespace quindle::cook
