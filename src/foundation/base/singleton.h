// The bases of classes that exist once. Both are reached as X::inst(), which is a pointer.
#pragma once

#include <atomic>
#include <mutex>

#include "engine/core/static_state.h"
#include "engine/scene/scene.h"

namespace quindle {

// A plain manager or model: made on first use, from any thread, and released only by a reset of the static state
// (which the tests make between tests). A class whose constructor is private makes SingletonBase<T> its friend.
template <class T>
class SingletonBase : public Object {
public:
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;

    static T* inst() {
        if (T* made = _inst.load(std::memory_order_acquire)) return made;
        return Make();
    }

protected:
    SingletonBase() = default;

private:
    static T* Make() {
        static std::mutex making;
        const std::lock_guard lock(making);
        if (T* made = _inst.load(std::memory_order_acquire)) return made;
        [[maybe_unused]] static const bool resettable =
            (StaticState::OnReset(StaticState::Order::Services, [] { delete _inst.exchange(nullptr); }), true);
        T* made = new T;
        _inst.store(made, std::memory_order_release);
        return made;
    }

    static inline std::atomic<T*> _inst = nullptr;
};

// A scene component that registers itself as it wakes. The last to wake wins, unless it is exclusive: then the first
// wins and survives scene loads, and a later one destroys its own object. Overrides call the base's steps.
template <class T>
class SingletonMonoBase : public Component {
public:
    // Null before one has woken and after it is destroyed.
    static T* inst() { return static_cast<T*>(_inst.get()); }

    void Describe(Fields& fields) override { FIELDS(_isHegemony); }

    void OnWake() override {
        if (_isHegemony) {
            ExclusiveCheck();
        } else {
            _inst = this;
        }
    }

    void OnDestroy() override {
        if (_inst == this) _inst = nullptr;
    }

protected:
    void ExclusiveCheck() {
        if (_inst && _inst != this) {
            object()->Destroy();
            return;
        }
        _inst = this;
        Scene::KeepAcrossLoads(object());
    }

    bool _isHegemony = false;

private:
    static inline Ref<Component> _inst;
};

}  // namespace quindle
