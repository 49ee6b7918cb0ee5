// Runs a tree of tasks, read from content, for its object. It is ticked while it is enabled; disabling it interrupts
// what it was doing, and enabled again it begins at the root with its variables as they were.
#pragma once

#include "engine/behaviour/task.h"

namespace quindle {

// {"variables": {...}, "root": task}, from content/trees.
struct TreeAsset : Asset {
    Json variables;
    Json root;

    static AssetRef<TreeAsset> Load(const AssetData& data);
};

class BehaviourTree : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    // A name that the tree does not declare, or a value of another kind, is logged as an error.
    template <class T>
    void SetVariable(std::string_view name, const T& value) {
        SetValue(name, ToTreeValue(value));
    }
    // Throws on such a mistake.
    template <class T>
    T Variable(std::string_view name) {
        return FromTreeValue<T>(Built().variables.Find(name));
    }

    // Does nothing while it is disabled.
    void Tick();
    // Ticks every enabled tree, in the order of their enabling.
    static void TickAll();
    // Until this is set, the frame loop calls TickAll once a frame.
    static void SetManualTicking(bool manual);

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Task;

    struct Instance {
        TreeVariables variables;
        std::vector<std::unique_ptr<Task>> tasks;  // the root first
    };

    std::unique_ptr<Instance> Build() const;
    Task& BuildTask(const Json& node, Instance& instance) const;
    Instance& Built();
    void SetValue(std::string_view name, TreeValue value);
    void Complete();

    AssetRef<TreeAsset> _tree;
    std::map<std::string, Ref<SceneObject>> _objects;
    bool _restart = true;

    std::unique_ptr<Instance> _instance;
    bool _hasAwoken = false;
    bool _isTicking = false;
    bool _stopsAfterTick = false;
};

}  // namespace quindle
