/*
 * Reads prefs and JSON so that bad content ends in a warning and a default, not in an exception.
 * The JSON readers run their risky step inside Tolerate, while the numbers and amounts are tested
 * directly. Callers chain them: ReadJson, then MemberOf, then ItemsOf, each passing on null or an
 * empty list when the step before found nothing.
 */
#include "game/state/saved_values.h"

#include "engine/storage/prefs.h"

namespace quindle::Saved {
namespace {

// Only ContentError is caught. Whatever `read` changed before the throw stays, so a caller sets
// its result as the last step.
template <class Read>
void Tolerate(std::string_view what, Read read) {
    try {
        read();
    } catch (const ContentError& error) {
        Log::Warning("The saved {} is damaged ({}); using the default there", what, error.what());
    }
}

}  // namespace

int ReadInt(std::string_view key, int fallback, int min, int max) {
    return InRange(key, Prefs::GetInt(key, fallback), fallback, min, max);
}

BigInt ParseAmount(std::string_view what, std::string_view text, const BigInt& fallback) {
    if (text.empty()) return fallback;
    // Text that parses but is negative, such as "-5", takes the fallback as well.
    if (const auto amount = BigInt::TryParse(text); amount && amount->sign() >= 0) return *amount;
    Log::Warning("The saved {} is no amount (\"{:.40}\"); using {}", what, text, fallback);
    return fallback;
}

BigInt ReadAmount(std::string_view key, const BigInt& fallback) {
    return ParseAmount(key, Prefs::GetString(key), fallback);
}

Json ReadJson(std::string_view key) {
    Json json;
    if (const std::string text = Prefs::GetString(key); !text.empty()) Tolerate(key, [&] { json = Json::Parse(text); });
    return json;
}

const Json::Items& ItemsOf(std::string_view what, const Json& list) {
    // The result is a reference, so the empty list has to outlive the call. Otherwise it points
    // into `list`, which the caller must keep alive.
    static const Json::Items kNone;
    const Json::Items* items = &kNone;
    if (!list.IsNull()) Tolerate(what, [&] { items = &list.items(); });
    return *items;
}

const Json& MemberOf(std::string_view what, const Json& record, std::string_view name) {
    static const Json kNone;
    if (record.IsRecord()) return record[name];
    if (!record.IsNull()) Log::Warning("The saved {} is no record; using the default", what);
    return kNone;
}

std::vector<int> IntsOf(std::string_view what, const Json& list) {
    std::vector<int> numbers;
    // Each item is guarded on its own: [1, "x", 3] gives 1 and 3, so positions can shift.
    for (const Json& item : ItemsOf(what, list)) Tolerate(what, [&] { numbers.push_back(FromJson<int>(item)); });
    return numbers;
}

void ReadFields(std::string_view what, const Json& json, const Fields& fields) {
    if (json.IsNull()) return;
    Tolerate(what, [&] {
        for (const Json::Member& member : json.members()) {
            // Each member is read as a record of its own, so a bad one does not stop those after
            // it. A null member leaves the field's default.
            if (!member.value.IsNull()) Tolerate(what, [&] { fields.Read(Json::Record({member}), {.strict = false}); });
        }
    });
}

}  // namespace quindle::Saved
