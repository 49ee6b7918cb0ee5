// The list of the game's keys, which the salvage of a damaged save goes by, holds every key of the header.
#include <regex>

#include "engine/assets/files.h"
#include "foundation/saved/prefs_def.h"
#include "support/test_world.h"

namespace quindle {
namespace {

TEST(PrefsDef, TheListOfKeysHoldsEveryKeyOnce) {
    const std::string header = ReadFile(QUINDLE_PREFS_DEF).value();
    const std::regex constant(R"re(inline constexpr const char\* \w+ = "([^"]*)";)re");
    std::vector<std::string> texts;
    for (auto match = std::sregex_iterator(header.begin(), header.end(), constant); match != std::sregex_iterator();
         ++match) {
        texts.push_back((*match)[1]);
    }
    ASSERT_GT(texts.size(), 40u);
    const std::set<std::string_view> listed(std::begin(PrefsDef::kAllKeys), std::end(PrefsDef::kAllKeys));
    EXPECT_EQ(listed.size(), std::size(PrefsDef::kAllKeys));
    EXPECT_EQ(std::set<std::string_view>(texts.begin(), texts.end()), listed);
}

}  // namespace
}  // namespace quindle
