// The cook, run as the build runs it, on a copy of the content with mistakes in it.
#include "engine/assets/files.h"
#include "support/test_world.h"

namespace quindle {
namespace {

using testing::ContainsRegex;

// Each test has a scratch folder with its own copy of the content, puts mistakes in it with Write
// and Replace, then calls Refusal to run the cook and searches what it printed. The real content
// is only read.
class Cook : public testing::Test {
protected:
    // The scratch folder is ready here although it is declared last, as members are made before
    // the constructor's body runs.
    Cook() { std::filesystem::copy(QUINDLE_CONTENT_FOLDER, Path("content"), std::filesystem::copy_options::recursive); }

    void Write(std::string_view file, std::string_view text) { WriteFile(Path("content") / file, text); }
    // Changes the first occurrence only. If `old` is not in the file, find gives npos and replace
    // throws, so a test cannot go on with unspoilt content.
    void Replace(std::string_view file, std::string_view old, std::string_view replacement) {
        std::string text = ReadFile(Path("content") / file).value();
        Write(file, text.replace(text.find(old), old.size(), replacement));
    }

    // What it says in refusing.
    std::string Refusal() {
        const std::string command =
            fmt::format("'{0}/quindle-cook' '{1}' '{2}' --cache '{0}/cooked' 2>'{3}'", ProgramFolder().string(),
                        Path("content").string(), Path("packs").string(), Path("log").string());
        // A refusal is a nonzero status and also no packs left behind.
        EXPECT_NE(std::system(command.c_str()), 0);
        EXPECT_FALSE(std::filesystem::exists(Path("packs")));
        return ReadFile(Path("log")).value_or("");
    }

private:
    std::filesystem::path Path(std::string_view name) const { return _folder.path() / name; }

    ScratchFolder _folder;
};

TEST_F(Cook, RefusesUnknownNamesInATemplateWithFileAndPlace) {
    // The first text is pasted into the object "Spot" as its members; the second is a regular
    // expression for the complaint.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"("Modle": {})", "unknown component"},
        {R"("BoxCollider": {"sise": 1})", "unknown field \"sise\""},
        {R"("FollowPath": {"path": "Rails"})", "no object \"Rails\""},
        {R"("Model": "models/nothing")", "no asset \"models/nothing\""},
        {R"("template": "templates/buses/road_car", "PlayerBuffer": {"_reviveBuff": {"effectTag": "Sheild"}})",
         "no pool \"Sheild\""},
        {R"("ObjectPooler": {}, "EmojiPlayer": {"_poolEmoji": "."})", "no pool"},
        {R"("FollowWorldUIProbe": {"packageName": "ParkScene", "componentName": "Sign"})", "no UI item"},
        {R"("WorldPanel": {"packageName": "Nowhere", "componentName": "Sign"})", "Nowhere"},
    };
    for (size_t i = 0; i < std::size(mistakes); ++i) {
        // One file for each mistake, all cooked in one run, so the cook must report them all and
        // not stop at the first. Doubled braces come out single: wrong0 holds a Spot with "Modle":
        // {}.
        Write(fmt::format("templates/wrong{}.json", i),
              fmt::format(R"({{"name": "Top", "children": [{{"name": "Spot", {}}}]}})", mistakes[i].first));
    }
    const std::string refusal = Refusal();
    for (size_t i = 0; i < std::size(mistakes); ++i) {
        // [^\n]* keeps the place and its complaint on one line, so another file's message cannot
        // match.
        EXPECT_THAT(refusal,
                    ContainsRegex(fmt::format("templates/wrong{}: Top/Spot: [^\n]*{}", i, mistakes[i].second)));
    }
}

TEST_F(Cook, RefusesAMissingPoolItemOrTranslation) {
    // The pool is renamed, not its users, so whatever asks for "Money" finds none.
    Replace("scenes/gaming/shared.json", R"("tag": "Money")", R"("tag": "Mony")");
    Write("ui/Game/wrong.json", R"({"items": {"Wrong": {"size": 90, "children": [
        {"text": "Never translated"}, {"name": "spot", "item": "Nothing"}]}}})");
    const std::string refusal = Refusal();
    EXPECT_THAT(refusal, ContainsRegex("scenes/Gaming: [^\n]*no pool \"Money\""));
    EXPECT_THAT(refusal, ContainsRegex("ui/Game/wrong.json: Wrong: spot: no item \"Nothing\""));
    EXPECT_THAT(refusal, ContainsRegex("de_ui.xml: \"Never translated\" is missing"));
}

}  // namespace
}  // namespace quindle
