#include "play/saves.h"

#include <sqlite3.h>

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

namespace {

constexpr int kPageSize = 4096;

// A statement of SQLite's own interface on a file opened only for reading.
class Query {
public:
    Query(const std::filesystem::path& file, const char* sql) {
        sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(_db, sql, -1, &_statement, nullptr);
    }
    Query(const Query&) = delete;
    ~Query() {
        sqlite3_finalize(_statement);
        sqlite3_close(_db);
    }
    sqlite3_stmt* get() const { return _statement; }

private:
    sqlite3* _db = nullptr;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace

std::vector<int> TablePages(const std::filesystem::path& save) {
    const Query pages(save, "SELECT pageno FROM dbstat WHERE name = 'prefs' ORDER BY path");
    std::vector<int> numbers;
    while (sqlite3_step(pages.get()) == SQLITE_ROW) numbers.push_back(sqlite3_column_int(pages.get(), 0));
    return numbers;
}

void FlipInTable(const std::filesystem::path& save, std::string_view text, int bit) {
    std::string bytes = ReadFile(save).value();
    for (const int page : TablePages(save)) {
        const size_t at = bytes.find(text, (page - 1) * kPageSize);
        if (at + text.size() > static_cast<size_t>(page) * kPageSize) continue;
        bytes[at + bit / 8] ^= static_cast<char>(1 << bit % 8);
        WriteFile(save, bytes);
        return;
    }
    throw ContentError("no page of the table holds {}", text);
}

std::optional<PrefValue> LookUp(const std::filesystem::path& save, const std::string& key) {
    const Query lookup(save, "SELECT value FROM prefs WHERE key = ?1");
    sqlite3_bind_text(lookup.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(lookup.get()) != SQLITE_ROW) return std::nullopt;
    switch (sqlite3_column_type(lookup.get(), 0)) {
        case SQLITE_INTEGER:
            return int64_t{sqlite3_column_int64(lookup.get(), 0)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(lookup.get(), 0);
        case SQLITE_TEXT:
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(lookup.get(), 0)));
        default:
            return std::nullopt;
    }
}

void PrintTo(Stage stage, std::ostream* out) {
    *out << std::array{"Fresh", "Middle", "Late", "Complete"}[static_cast<int>(stage)];
}

}  // namespace quindle
