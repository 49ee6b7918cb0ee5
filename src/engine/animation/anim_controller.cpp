/*
 * Turns a controller's JSON into layers of states with baked clips, and works out poses from them.
 * ControllerReader first gathers the texts of the clips, then reads the states, which parse a
 * named clip when one first asks for it. Each clip's curves become evenly spaced frames per bone,
 * so that playing needs no curve evaluation. BlendFor then picks two clips and a weight, and
 * Sample mixes two neighbouring frames. Parameters and bones are known by their index in the
 * controller's lists, given in the order they are first met.
 */
#include "engine/animation/anim_controller.h"

#include <sstream>

#include "engine/animation/curve.h"

namespace quindle {
namespace {

constexpr float kFramesPerSecond = 30;
// A clip of 0.5 s would get 15 steps and is raised to 24; one of 2 s gets 60.
constexpr int kFewestFrames = 24;

// The order is relied on: it matches kChannelNames, Bake reads x, y and z as three in a row, and
// Bone tells moves, turns and scales apart by comparing.
enum Channel { kX, kY, kZ, kTurnX, kTurnY, kTurnZ, kScaleX, kScaleY, kScaleZ, kScale, kChannelCount };
constexpr std::string_view kChannelNames[kChannelCount] = {"x", "y", "z", "rx", "ry", "rz", "sx", "sy", "sz", "s"};

struct ChannelCurve {
    Curve curve;
    float sign = 1;
    bool lagsHalfACycle = false;

    float ValueAt(float phase, float fallback) const {
        if (curve.IsEmpty()) return fallback;
        // With the lag, phase 0.7 becomes 1.2 and wraps to 0.2.
        return sign * curve.Evaluate(lagsHalfACycle ? Wrap(phase + 0.5f, 1) : phase);
    }
};
using BoneCurves = std::array<ChannelCurve, kChannelCount>;

AnimClip::Track Bake(int bone, const BoneCurves& curves, float length) {
    AnimClip::Track track{bone, {}};
    const int steps = std::max(kFewestFrames, static_cast<int>(length * kFramesPerSecond));
    // One frame more than there are steps, so that phase 1 has its own. The tracks of a clip share
    // its length and so have equally many frames, which Sample counts on.
    for (int step = 0; step <= steps; ++step) {
        const float phase = static_cast<float>(step) / static_cast<float>(steps);
        // A channel without a curve gives the fallback: 0 for moves and turns, 1 for scales, so
        // that it changes nothing.
        const auto three = [&](int first, float fallback) {
            return Vec3(curves[first].ValueAt(phase, fallback), curves[first + 1].ValueAt(phase, fallback),
                        curves[first + 2].ValueAt(phase, fallback));
        };
        track.frames.push_back(
            {three(kX, 0), FromEuler(three(kTurnX, 0)), three(kScaleX, 1) * curves[kScale].ValueAt(phase, 1)});
    }
    return track;
}

class ControllerReader {
public:
    explicit ControllerReader(AnimController& controller) : _controller(controller) {}

    void Read(const Json& file) {
        file.AllowOnly({"include", "lazy", "clips", "states", "overlay"});
        // The included file goes first, so that this file's clips of the same name, and its
        // "lazy", win. Only these two are taken from it, not its states.
        if (file.Has("include")) TakeClips(Assets::Require<JsonAsset>(file["include"].AsString())->json);
        TakeClips(file);
        ReadLayer(file["states"], _controller.layers[0]);
        ReadLayer(file["overlay"], _controller.layers[1]);
    }

private:
    void TakeClips(const Json& file) {
        _controller.lazy = file.Get("lazy", _controller.lazy);
        if (!file.Has("clips")) return;
        for (const auto& [name, clip] : file["clips"].members()) _clipTexts.Set(name, clip);
    }

    void ReadLayer(const Json& json, std::vector<AnimState>& states) {
        for (size_t i = 0; i < json.size(); ++i) {
            At(fmt::format("state {}", i), [&] { states.push_back(ReadState(json[i])); });
        }
    }

    AnimState ReadState(const Json& json) {
        json.AllowOnly({"name", "when", "trigger", "times", "fade", "clip", "blend", "clips"});
        AnimState state;
        state.name = json.Get("name", "");
        state.times = json.Get("times", state.times);
        state.fade = json.Get("fade", state.fade);
        // "isSit, speed > 0.5" gives two conditions, and an empty text gives none.
        std::istringstream conditions(json.Get("when", ""));
        for (std::string text; std::getline(conditions, text, ',');) state.conditions.push_back(ReadCondition(text));
        if (json.Has("trigger")) {
            // Triggers share the parameters' indices; the controller's list records which of them
            // are triggers.
            state.trigger = _controller.triggers.emplace_back(Parameter(json["trigger"].AsString()));
        }
        if (!json.Has("blend")) {
            // With a single stop, BlendFor answers this clip whatever the value.
            state.stops.push_back({0, Clip(json["clip"])});
            return state;
        }
        state.blendParameter = Parameter(json["blend"].AsString());
        for (const Json& stop : json["clips"].items()) state.stops.push_back({stop[0].AsFloat(), Clip(stop[1])});
        // BlendFor searches the stops by halving and reads one without checking that there is any.
        Require(!state.stops.empty() && std::ranges::is_sorted(state.stops, {}, &AnimState::Stop::at),
                "a blend needs clips in rising order");
        return state;
    }

    // "isSit", "!isSit" or "speed > 0.5".
    AnimState::Condition ReadCondition(const std::string& text) {
        using enum AnimState::Condition::Test;
        static const std::map<std::string, AnimState::Condition::Test> kTests = {
            {"==", Equal}, {"!=", Unequal}, {"<", Less}, {">", Greater}};
        // Words are split at spaces, so "speed>0.5" arrives whole as a name, and Parameter refuses
        // it for its ">".
        std::istringstream words(text);
        std::string name, test;
        float value = 0;
        words >> name >> test;
        if (test.empty() && name.starts_with('!')) return {Parameter(name.substr(1)), Equal, 0};
        if (test.empty()) return {Parameter(name), Unequal, 0};
        if (!kTests.contains(test) || !(words >> value)) throw ContentError("bad condition \"{}\"", text);
        return {Parameter(name), kTests.at(test), value};
    }

    // Finds the parameter or adds it at the end, so an index once given stays valid.
    int Parameter(const std::string& name) {
        if (name.empty() || name.find_first_of("<>=!") != name.npos) throw ContentError("bad parameter \"{}\"", name);
        if (_controller.ParameterIndex(name) < 0) _controller.parameters.push_back(name);
        return _controller.ParameterIndex(name);
    }

    // By name, written in place, or absent for the rest pose.
    std::shared_ptr<const AnimClip> Clip(const Json& json) {
        // An absent clip is read as an empty record and has no tracks, so Sample leaves the pose
        // as it finds it.
        if (!json.IsString()) return ReadClip(json.IsNull() ? Json::Record() : json);
        const std::string& name = json.AsString();
        if (!_clipTexts.Has(name)) throw ContentError("there is no clip \"{}\"", name);
        // Parsed once and then shared, which also lets BlendFor see by pointer that two stops use
        // the same clip.
        if (!_clips[name]) _clips[name] = At(name, [&] { return ReadClip(_clipTexts[name]); });
        return _clips[name];
    }

    std::shared_ptr<const AnimClip> ReadClip(const Json& json) {
        auto clip = std::make_shared<AnimClip>();
        clip->length = json.Get("length", clip->length);
        clip->loop = json.Get("loop", clip->loop);
        Require(clip->length > 0, "the length must be above 0");
        // A bone's channels come as separate members, so they are gathered here before any bone is
        // baked.
        std::map<int, BoneCurves> curves;
        for (const Json::Member& member : json.members()) {
            if (member.key == "events") {
                for (const Json& event : member.value.items()) {
                    clip->events.push_back({event[0].AsFloat(), event[1].AsString()});
                }
            } else if (member.key != "length" && member.key != "loop") {
                // Any other key must be a channel, so a misspelt "length" is an error and not
                // ignored.
                At(member.key, [&] { ReadChannel(member.key, member.value, clip->loop, curves); });
            }
        }
        for (const auto& [bone, boneCurves] : curves) clip->tracks.push_back(Bake(bone, boneCurves, clip->length));
        return clip;
    }

    // "Head.rx"; "Arm=.rz" for ArmR and its mirror image ArmL; "Leg~.rx" for the same with the left half a cycle late.
    void ReadChannel(const std::string& key, const Json& json, bool loop, std::map<int, BoneCurves>& curves) {
        const size_t dot = key.rfind('.');
        // Without a dot, npos + 1 wraps to 0 and the whole key is looked up; an unknown name gives
        // kChannelCount. The next line refuses both.
        const auto channel = Channel(std::ranges::find(kChannelNames, key.substr(dot + 1)) - kChannelNames);
        Require(dot != key.npos && channel != kChannelCount, "expected a bone and a channel, such as \"Head.rx\"");
        // Only a looping clip's list of bare numbers is taken as a cycle; other forms go to
        // Curve::FromJson.
        const bool isCycle = loop && json.IsArray() && json.size() > 0 && json[0].IsNumber();
        const Curve curve = isCycle ? Curve::Cycle(FromJson<std::vector<float>>(json)) : Curve::FromJson(json);

        const std::string name = key.substr(0, dot);
        if (!name.ends_with('=') && !name.ends_with('~')) {
            curves[Bone(name, channel)][channel] = {curve};
            return;
        }
        const std::string stem = name.substr(0, name.size() - 1);
        // Mirroring left and right reverses moves along x and turns about y and z: with "Arm=.rz"
        // at 30, ArmR gets 30 and ArmL -30.
        const bool flips = channel == kX || channel == kTurnY || channel == kTurnZ;
        curves[Bone(stem + "R", channel)][channel] = {curve};
        curves[Bone(stem + "L", channel)][channel] = {curve, flips ? -1.0f : 1.0f, name.ends_with('~')};
    }

    // Finds or adds the bone, and marks which kind of change some clip makes to it. The marks add
    // up over all the clips read.
    int Bone(const std::string& name, Channel channel) {
        auto& bones = _controller.bones;
        const size_t index = std::ranges::find(bones, name, &AnimController::Bone::name) - bones.begin();
        if (index == bones.size()) bones.push_back({name});
        (channel < kTurnX ? bones[index].moves : channel < kScaleX ? bones[index].turns : bones[index].scales) = true;
        return static_cast<int>(index);
    }

    AnimController& _controller;
    Json _clipTexts = Json::Record();
    std::map<std::string, std::shared_ptr<const AnimClip>> _clips;
};

}  // namespace

void BonePose::BlendTowards(const BonePose& other, float weight) {
    position += (other.position - position) * weight;
    scale += (other.scale - scale) * weight;
    // A quaternion and its negative are the same turn. Where the two point apart, the other is
    // negated, so that the blend goes the shorter way round.
    const float towards = glm::dot(rotation, other.rotation) < 0 ? -weight : weight;
    // The weighted sum is generally shorter than a unit quaternion, so it is brought back to
    // length 1.
    rotation = glm::normalize(rotation * (1 - weight) + other.rotation * towards);
}

// Cycles count whole lengths of the clip, not seconds. Only bones with a track are written, and
// the pose must have room for the highest bone index.
void AnimClip::Sample(float cycles, std::span<BonePose> pose) const {
    if (tracks.empty()) return;
    const size_t steps = tracks.front().frames.size() - 1;
    const float place = (loop ? Wrap(cycles, 1) : Clamp01(cycles)) * static_cast<float>(steps);
    // The last frame has no successor. With 30 steps, the end of a clip that does not loop is
    // place 30: frame 29 is taken, and blended fully into frame 30.
    const size_t frame = std::min(static_cast<size_t>(place), steps - 1);
    for (const Track& track : tracks) {
        pose[track.bone] = track.frames[frame];
        pose[track.bone].BlendTowards(track.frames[frame + 1], place - static_cast<float>(frame));
    }
}

AnimState::Blend AnimState::BlendFor(std::span<const float> parameters) const {
    const float value = blendParameter < 0 ? 0 : parameters[blendParameter];
    // Finds the first stop above the value. With stops at 1 and 3, a value of 2 blends them by
    // 0.5; below the first stop or from the last one on, a single clip is used with weight 0.
    const auto high = std::ranges::upper_bound(stops, value, {}, &Stop::at);
    const Stop& low = high == stops.begin() ? *high : *std::prev(high);
    if (high == stops.end() || high->clip == low.clip) return {*low.clip, *low.clip, 0};
    return {*low.clip, *high->clip, InverseLerp(low.at, high->at, value)};
}

AssetRef<AnimController> AnimController::Load(const AssetData& data) {
    auto controller = std::make_shared<AnimController>();
    ControllerReader(*controller).Read(data.ParseJson());
    return controller;
}

int AnimController::ParameterIndex(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

}  // namespace quindle
