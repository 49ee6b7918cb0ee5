// An animation asset (docs/animation.md): clips baked into frames, and the states that choose among them.
#pragma once

#include <array>

#include "engine/assets/assets.h"

namespace quindle {

// A bone's offset from its rest pose.
struct BonePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    void BlendTowards(const BonePose& other, float weight);
};

struct AnimClip {
    struct Track {
        int bone;
        // Evenly spaced from the clip's start to its end.
        std::vector<BonePose> frames;
    };
    struct Event {
        float phase;
        std::string name;
    };

    // Sets the bones that the clip moves, as they are after that many cycles.
    void Sample(float cycles, std::span<BonePose> pose) const;

    float length = 1;
    bool loop = true;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

struct AnimState {
    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };
        int parameter;
        Test test;
        float value;
    };
    // A clip, and the value of the blend parameter at which it shows alone.
    struct Stop {
        float at;
        std::shared_ptr<const AnimClip> clip;
    };
    struct Blend {
        const AnimClip& low;
        const AnimClip& high;
        float weight;
    };

    Blend BlendFor(std::span<const float> parameters) const;

    std::string name;
    std::vector<Condition> conditions;
    std::vector<Stop> stops;
    int blendParameter = -1;
    // A state with a trigger plays `times` cycles and ends.
    int trigger = -1;
    float times = 1;
    float fade = 0.15f;
};

class AnimController : public Asset {
public:
    // The whole body, and an overlay that replaces the bones it moves.
    static constexpr int kLayerCount = 2;

    struct Bone {
        std::string name;
        bool moves = false, turns = false, scales = false;
    };

    static AssetRef<AnimController> Load(const AssetData& data);
    // -1 when no state uses it.
    int ParameterIndex(std::string_view name) const;

    std::vector<std::string> parameters;
    std::vector<int> triggers;
    std::vector<Bone> bones;
    // In each layer the first state that holds is played.
    std::array<std::vector<AnimState>, kLayerCount> layers;
    bool lazy = false;
};

}  // namespace quindle
