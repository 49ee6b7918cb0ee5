/*
 * Builds, evaluates and writes curves, each held either as keys or as an ease, which Evaluate
 * looks at first. The builders give keys their slopes, and Evaluate joins two neighbours with a
 * cubic that meets both values and both slopes. It searches by time, so keys have to be sorted;
 * ReadKeys checks that for data.
 */
#include "engine/animation/curve.h"

#include "engine/core/fields.h"

namespace quindle {
namespace {

using Key = Curve::Key;

float SlopeBetween(const Key& from, const Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

// Level at a peak or a trough and gentle elsewhere, so that the curve never swings beyond its keys.
void Smooth(std::vector<Key>& keys, size_t index) {
    const size_t last = keys.size() - 1;
    if (last == 0) return;
    const size_t left = index == 0 ? 0 : index - 1;
    const size_t right = std::min(index, last - 1);
    const float before = SlopeBetween(keys[left], keys[left + 1]);
    const float after = SlopeBetween(keys[right], keys[right + 1]);
    // Harmonic mean, which leans to the flatter side: slopes 1 and 3 give 2 * 3 / 4 = 1.5. The
    // test also catches two zero slopes, which would divide by 0. At either end both slopes come
    // from the same segment, so the result is that segment's slope.
    keys[index].slopeIn = keys[index].slopeOut = before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

Curve Spread(const std::vector<float>& values) {
    std::vector<Key> keys;
    const auto steps = static_cast<float>(std::max<size_t>(values.size() - 1, 1));
    for (float value : values) keys.push_back({static_cast<float>(keys.size()) / steps, value});
    for (size_t i = 1; i + 1 < keys.size(); ++i) Smooth(keys, i);
    return Curve(std::move(keys));
}

Curve ReadKeys(const Json& json) {
    std::vector<Key> keys;
    for (const Json& item : json.items()) {
        Require(item.size() == 2 || item.size() == 4, "a key is [time, value] or [time, value, slope in, slope out]");
        Key key{item[0].AsFloat(), item[1].AsFloat()};
        Require(keys.empty() || key.time > keys.back().time, "the keys must be in order of time");
        if (item.size() == 4) key = {key.time, key.value, item[2].AsFloat(), item[3].AsFloat()};
        keys.push_back(key);
    }
    // Smoothing waits until all keys are read, since it needs the key after. Keys with four
    // numbers keep their own slopes.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (json[i].size() == 2) Smooth(keys, i);
    }
    return Curve(std::move(keys));
}

}  // namespace

Curve Curve::Linear(float time0, float value0, float time1, float value1) {
    const float slope = SlopeBetween({time0, value0}, {time1, value1});
    return Curve({{time0, value0, slope, slope}, {time1, value1, slope, slope}});
}

Curve Curve::EaseInOut(float time0, float value0, float time1, float value1) {
    return Curve({Key{time0, value0}, Key{time1, value1}});
}

Curve Curve::Cycle(const std::vector<float>& values) {
    // One key beyond each end gives the seam the same slope on both sides.
    const int count = static_cast<int>(values.size());
    std::vector<Key> keys;
    // Four values give seven keys, from -0.25 to 1.25. The keys at 0 and 1 then have equal
    // neighbours and get equal slopes. No values give no keys, and `count` is tested before
    // anything divides by it.
    for (int i = -1; count > 0 && i <= count + 1; ++i) {
        keys.push_back({static_cast<float>(i) / static_cast<float>(count), values[(i + count) % count]});
    }
    for (size_t i = 0; i < keys.size(); ++i) Smooth(keys, i);
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (_ease) return Eased(*_ease, time);
    if (_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& from = *std::prev(next);
    if (next == _keys.end()) return from.value;

    // Above 0, because from.time <= time < next->time.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Slopes are per unit of time, hence the factor `span`. From [0, 0, 0, 0] to [1, 1, 3, 0] at
    // 0.5 this is 0.5 + 0.25 * (0 - 1.5) = 0.125.
    return LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) +
           span * t * rest * (from.slopeOut * rest - next->slopeIn * t);
}

Curve Curve::FromJson(const Json& json) {
    if (json.IsNumber()) return Constant(json.AsFloat());
    if (json.IsString()) return Curve(quindle::FromJson<Ease>(json));
    if (json.items().empty()) return {};
    return json[0].IsNumber() ? Spread(quindle::FromJson<std::vector<float>>(json)) : ReadKeys(json);
}

Json Curve::ToJson() const {
    constexpr int kEaseSamples = 8;
    Json json = Json::Array();
    for (const Key& key : _keys) json.Push(Json::Array({key.time, key.value, key.slopeIn, key.slopeOut}));
    // An ease is written as nine plain values, so it reads back through Spread as keys that
    // approximate it.
    for (int i = 0; _ease && i <= kEaseSamples; ++i) json.Push(Evaluate(static_cast<float>(i) / kEaseSamples));
    return json;
}

}  // namespace quindle
