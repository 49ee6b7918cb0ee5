// A value over time, drawn through keys. As a data field it is one of:
//
//   0.5                            a constant
//   "OutBack"                      an ease over 0..1
//   [0, 1.2, 1]                    values spread evenly over 0..1, level at both ends
//   [[0, 0], [0.7, 1.2], [1, 1]]   [time, value] keys, joined smoothly; two keys give a straight line
//   [[0, 0, 0, 0], [1, 1, 3, 0]]   [time, value, slope in, slope out]
#pragma once

#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "engine/tween/ease.h"

namespace quindle {

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    // The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}
    explicit Curve(Ease ease) : _ease(ease) {}
    static Curve Constant(float value) { return Curve({Key{0, value}}); }
    static Curve Linear(float time0, float value0, float time1, float value1);
    static Curve EaseInOut(float time0, float value0, float time1, float value1);
    // Values spread evenly round a cycle of length 1, which ends where it began.
    static Curve Cycle(const std::vector<float>& values);

    // Before the first key and after the last the value stays put. An empty curve is 0.
    float Evaluate(float time) const;
    bool IsEmpty() const { return _keys.empty() && !_ease; }
    const std::vector<Key>& keys() const { return _keys; }

    static Curve FromJson(const Json& json);
    Json ToJson() const;

private:
    std::vector<Key> _keys;
    std::optional<Ease> _ease;
};

}  // namespace quindle
