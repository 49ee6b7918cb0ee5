/*
 * Replaces the playing scene in three stages: the tree is read and expanded, its objects are built
 * in a store of their own, and only then do the old roots go and the new objects move in and wake.
 * Since whatever can fail on bad content comes before the takeover, a failed load leaves the old
 * scene as it was. Load does all this in one call, LoadOverFrames spreads it over a routine.
 * Lookups and messages to components walk the same store of objects.
 */
#include "engine/scene/scene.h"

#include "engine/core/routine.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/tree_expansion.h"

namespace quindle::Scene {
namespace {

std::string sceneName;
std::vector<Ref<SceneObject>> survivors;

std::string PathOf(std::string_view name) {
    return fmt::format("scenes/{}", name);
}

Json ReadTree(std::string_view name) {
    const auto file = Assets::Require<JsonAsset>(PathOf(name));
    return At(PathOf(name), [&] { return ExpandTree(file->json); });
}

void Build(std::string_view name, const Json& tree, SceneObject::Store& objects) {
    At(PathOf(name), [&] { ObjectBuilder::Read(objects, tree); });
}

void TakeOver(std::string_view name, SceneObject::Store& objects) {
    // Collected first, because Destroy erases from the store that this loop walks. Only roots are
    // listed: children go with their parent.
    std::vector<SceneObject*> leaving;
    for (const auto& object : Objects()) {
        if (!object->parent() && std::count(survivors.begin(), survivors.end(), object.get()) == 0) {
            leaving.push_back(object.get());
        }
    }
    for (SceneObject* object : leaving) object->Destroy();

    // Set between the two halves, so that destroy steps still read the old name and waking
    // components the new one.
    sceneName = name;
    SceneObject& root = *objects.front();
    ObjectBuilder::MoveToScene(objects);
    ObjectBuilder::Wake(root);
}

// The name and the load are taken by value, because the routine outlives the call that began it.
Routine LoadInSteps(std::string name, std::shared_ptr<SceneLoad> load) {
    Json tree;
    SceneObject::Store objects;
    co_await NextFrame();
    load->failed = !Guarded("Loading a scene", [&] { tree = ReadTree(name); });
    load->progress = 0.4f;
    co_await NextFrame();
    // A failed read skips the build but still passes through the same progress, so a failed load
    // ends at 0.9 with isDone set.
    load->failed = load->failed || !Guarded("Loading a scene", [&] { Build(name, tree, objects); });
    load->progress = 0.9f;
    if (!load->failed) {
        // Waits at least one frame before the takeover, even when it is already allowed.
        do {
            co_await NextFrame();
        } while (!load->mayTakeOver);
        TakeOver(name, objects);
        load->progress = 1;
        // Whoever waits for the scene finds it started.
        co_await NextFrame();
    }
    load->isDone = true;
    load->onDone();
}

// Calls the step on a copy of the list, since a step may create or destroy objects. IsAlive is
// asked again just before each call, for a listener that an earlier one destroyed.
template <class Step>
void Send(Step step) {
    std::vector<Component*> listeners;
    for (const auto& object : Objects()) {
        for (const auto& component : object->components()) {
            if (component->HasStarted()) listeners.push_back(component.get());
        }
    }
    for (Component* listener : listeners) {
        if (listener->IsAlive()) Guarded(listener->componentType().name, [&] { step(*listener); });
    }
}

template <class Matches>
SceneObject* FindObject(Matches matches) {
    const auto found = std::ranges::find_if(Objects(), [&](const auto& object) { return matches(*object); });
    return found == Objects().end() ? nullptr : found->get();
}

}  // namespace

void Load(std::string_view name) {
    SceneObject::Store objects;
    Build(name, ReadTree(name), objects);
    TakeOver(name, objects);
}

std::shared_ptr<SceneLoad> LoadOverFrames(std::string name) {
    // Shared by the caller and the routine, so either may let go of it first.
    auto load = std::make_shared<SceneLoad>();
    StartRoutine(nullptr, LoadInSteps(std::move(name), load));
    return load;
}

const std::string& Name() {
    return sceneName;
}

void KeepAcrossLoads(SceneObject* object) {
    // TakeOver spares only roots; as a child, the object would be destroyed along with its parent.
    object->SetParent(nullptr);
    std::erase(survivors, nullptr);
    survivors.emplace_back(object);
}

const SceneObject::Store& Objects() {
    return ObjectBuilder::SceneStore();
}

SceneObject* Find(std::string_view name) {
    return FindObject([name](const SceneObject& object) { return object.name == name; });
}

// Unlike Find, this passes over inactive objects.
SceneObject* FindWithTag(std::string_view tag) {
    return FindObject([tag](const SceneObject& object) { return object.IsActive() && object.HasTag(tag); });
}

void SendFocus(bool focused) {
    Send([focused](Component& component) { component.OnFocus(focused); });
}

void SendPause(bool paused) {
    Send([paused](Component& component) { component.OnPause(paused); });
}

void SendQuit() {
    Send([](Component& component) { component.OnQuit(); });
}

}  // namespace quindle::Scene
