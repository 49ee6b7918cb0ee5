#include "engine/behaviour/behaviour_tree.h"

#include "engine/scene/parameters.h"

namespace quindle {
namespace {

// A tree that is disabled leaves a hole until the list is next walked.
std::vector<BehaviourTree*> runningTrees;
bool isTickedByHand = false;

FRAME_STEP(Phase::Behaviour, [] {
    if (!isTickedByHand) BehaviourTree::TickAll();
});

// A subtree's root with the values of its user's "with" filled in.
Json WithParameters(const Json& root, const Json& use) {
    if (!use.Has("with")) return root;
    RandomStream chance(0);
    Parameters parameters(chance);
    for (const auto& [name, value] : use["with"].members()) parameters.Set(name, value);
    return parameters.Apply(root);
}

}  // namespace

REGISTER_COMPONENT(BehaviourTree);

AssetRef<TreeAsset> TreeAsset::Load(const AssetData& data) {
    const Json json = data.ParseJson();
    json.AllowOnly({"variables", "root"});
    auto tree = std::make_shared<TreeAsset>();
    tree->variables = json["variables"];
    tree->root = json["root"];
    return tree;
}

void BehaviourTree::Describe(Fields& fields) {
    fields("tree", _tree)("objects", _objects)("restart", _restart);
}

void BehaviourTree::Validate() const {
    Build();
}

std::unique_ptr<BehaviourTree::Instance> BehaviourTree::Build() const {
    auto instance = std::make_unique<Instance>();
    if (!_tree) return instance;
    At(_tree->path, [&] {
        instance->variables.Declare(_tree->variables);
        const TreeVariables::Binding binding(instance->variables);
        BuildTask(_tree->root, *instance);
        for (const auto& [name, object] : _objects) instance->variables.Set(name, object);
    });
    return instance;
}

// A node is "Name", {"Name": fields}, {"Name": children, fields...}, or a list, which is a sequence.
Task& BehaviourTree::BuildTask(const Json& node, Instance& instance) const {
    if (node.IsArray()) return BuildTask(Json::Record({{"Sequence", node}}), instance);
    Require(node.IsString() || (node.IsRecord() && node.size() > 0), "expected a task");
    const std::string& name = node.IsString() ? node.AsString() : node.members().front().key;

    return At(name, [&]() -> Task& {
        if (name == "Subtree" && node.IsRecord()) {
            const auto subtree = Assets::Require<TreeAsset>(node["Subtree"].AsString());
            instance.variables.Declare(subtree->variables);
            return BuildTask(WithParameters(subtree->root, node), instance);
        }
        Task& task = *instance.tasks.emplace_back(TaskType::Make(name));
        const bool isParent = dynamic_cast<ParentTask*>(&task);
        Require(!isParent || node.IsRecord(), "it needs children");
        if (node.IsString()) return task;

        const Json& value = node.members().front().value;
        const Fields fields = Fields::Of(task);
        if (isParent) {
            for (const Json& child : value.IsArray() ? value.items() : Json::Items{value}) {
                task._children.push_back(&BuildTask(child, instance));
            }
        } else {
            fields.Read(value, {object()});
        }
        if (node.size() > 1) {
            Json moreFields = node;
            moreFields.Erase(name);
            fields.Read(moreFields, {object()});
        }
        return task;
    });
}

// Its neighbours may set variables before it has woken.
BehaviourTree::Instance& BehaviourTree::Built() {
    if (!_instance) {
        _instance = std::make_unique<Instance>();  // what stays when the tree cannot be built
        _instance = Build();
        for (const auto& task : _instance->tasks) task->_tree = this;
    }
    return *_instance;
}

void BehaviourTree::SetValue(std::string_view name, TreeValue value) {
    if (_tree) Guarded(_tree->path, [&] { Built().variables.Set(name, std::move(value)); });
}

void BehaviourTree::OnWake() {
    Built();
}

void BehaviourTree::OnEnable() {
    runningTrees.push_back(this);
}

void BehaviourTree::OnDisable() {
    std::ranges::replace(runningTrees, this, nullptr);
    if (_isTicking) {
        _stopsAfterTick = true;
    } else {
        Complete();
    }
}

void BehaviourTree::Tick() {
    if (!IsRunning() || _isTicking || Built().tasks.empty()) return;

    TaskResult status = TaskResult::Failure;
    _isTicking = true;
    Guarded(_tree->path, [&] {
        if (!std::exchange(_hasAwoken, true)) {
            for (const auto& task : _instance->tasks) task->OnAwake();
        }
        status = _instance->tasks.front()->Tick();
    });
    _isTicking = false;

    if (std::exchange(_stopsAfterTick, false)) {
        Complete();
    } else if (status != TaskResult::Running) {
        _restart ? Complete() : SetEnabled(false);
    }
}

void BehaviourTree::Complete() {
    if (!_hasAwoken) return;
    Guarded(_tree->path, [this] {
        _instance->tasks.front()->Interrupt();
        for (const auto& task : _instance->tasks) task->OnTreeComplete();
    });
}

void BehaviourTree::TickAll() {
    std::erase(runningTrees, nullptr);
    for (size_t i = 0, count = runningTrees.size(); i < count; ++i) {
        if (runningTrees[i]) runningTrees[i]->Tick();
    }
}

void BehaviourTree::SetManualTicking(bool manual) {
    isTickedByHand = manual;
}

}  // namespace quindle
