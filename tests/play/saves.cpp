/*
 * Assembles preference records for four stages of progress, loads them into games and checks how a
 * game fares from there. The park's part of a record is written by the park helpers into a scratch
 * Game and read back from its preferences, so its format stays theirs; level, coins and gems are
 * added as plain values. SaveAt chooses the record, Load copies it key by key, and the remaining
 * helpers drive the bot or read what the game has stored.
 */
#include "play/saves.h"

#include "engine/assets/files.h"
#include "play/park.h"

namespace quindle {
namespace {

// A round of bus and park, with time to spare.
constexpr int kRoundSeconds = 330;

Json Building(const std::vector<int>& slots, const Json& others) {
    Game game;
    park::SaveOpenSlots(game, slots, {"40", "900", "75"});
    park::SaveTourists(game, 40);
    Json save = others;
    // Only these three keys leave the scratch game; whatever else the helpers may write there is
    // lost with it.
    for (const char* key : {"rides_inst", "island_region_unlocked", "tourist_data"}) save.Set(key, game.Pref(key));
    return save;
}

Json MiddleSave() {
    return Building({1, 2, 3, 101, 103, 201, 203, 301, 401, 9901, 10001, 12001},
                    Json::Record({{"cur_lv", 7}, {"coin_cnt_big", "30000"}, {"island_star_cnt", 250}, {"gem_cnt", 9}}));
}

std::vector<int> EverySlot() {
    std::vector<int> slots;
    for (const Json& row : Assets::Require<JsonAsset>("tables/slot_unlock")->json.items()) {
        slots.push_back(row["numSlot"].AsInt());
    }
    return slots;
}

Json LateSave(const std::vector<int>& slots) {
    return Building(slots, Json::Record({{"cur_lv", 41},
                                         {"coin_cnt_big", "40000000"},
                                         {"gem_cnt", 300},
                                         {"guide_mark", std::string(park::kTutorialSteps, '1')}}));
}

Json LateSave() {
    // std::erase passes over a number that is not in the table, so a renumbered slot would quietly
    // make this save the complete one.
    std::vector<int> slots = EverySlot();
    // The last ride and some staff are left to buy.
    for (const int slot : {1301, 1303, 1203, 9903, 11003}) std::erase(slots, slot);
    return LateSave(slots);
}

}  // namespace

Json SaveAt(Stage stage) {
    switch (stage) {
        case Stage::Fresh:
            return Json::Record();
        case Stage::Middle:
            return MiddleSave();
        case Stage::Late:
            return LateSave();
        case Stage::Complete:
            return LateSave(EverySlot());
    }
    return Json::Record();
}

void Load(Game& game, const Json& save) {
    for (const auto& [key, value] : save.members()) game.Set(key, value);
}

void ExpectNoErrors(Game& game) {
    if (game.State()["errors"] != 0) ADD_FAILURE() << "errors were logged: " << game.Do("log")["lines"].Dump(2);
}

void ExpectToCarryOn(Game& game) {
    const Json before = game.State();
    const Json after = game.Do("play game {}", kRoundSeconds);
    EXPECT_GT(after["level"].AsInt(), before["level"].AsInt()) << before.Dump() << "\n" << after.Dump();
    ExpectNoErrors(game);
}

PrefTable PlayedSave(Game& game, int seconds) {
    game.Do("play game {}", seconds);
    // The database file is read directly, so the game has to quit first and leave its last changes
    // there.
    game.Quit();
    return PrefsDatabase(game.folder() / "prefs.db").ReadAll();
}

// Indexed by the enumerator's value, so the names must keep the order of Stage.
void PrintTo(Stage stage, std::ostream* out) {
    *out << std::array{"Fresh", "Middle", "Late", "Complete"}[static_cast<int>(stage)];
}

}  // namespace quindle
