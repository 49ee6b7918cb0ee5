// The bases of classes that exist once. Both are reached as X::inst(), which is a pointer.
#pragma once

#include "engine/scene/scene.h"

namespace quindle {

// A plain manager or model: made on first use, from any thread, and never released. A class whose constructor is
// private makes SingletonBase<T> its friend.
template <class T>
class SingletonBase : public Object {
public:
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;

    static T* inst() {
        static T* const _inst = new T;
        return _inst;
    }

protected:
    SingletonBase() = default;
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
