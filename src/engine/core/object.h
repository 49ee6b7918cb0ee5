// Object is the base of everything that can die while others still point at it; Ref is how they point at it.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace quindle {

class Object;

// A share in the knowledge of whether one object still lives.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _block(other._block) {
        if (_block) _block->shares.fetch_add(1, std::memory_order_relaxed);
    }
    Lifetime(Lifetime&& other) noexcept : _block(std::exchange(other._block, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_block, other._block);
        return *this;
    }
    ~Lifetime() {
        if (_block) Release();
    }

    bool IsAlive() const { return _block && _block->alive; }
    // True when it watches an object that has died; one that watches nothing never ends.
    bool HasEnded() const { return _block && !_block->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    struct Block {
        std::atomic<int> shares = 1;
        bool alive = true;
    };
    void Release();

    Block* _block = nullptr;
};

class Object {
public:
    Object() { _lifetime._block = new Lifetime::Block; }
    // A copy is another object: handles keep pointing at the first.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    bool IsAlive() const { return _lifetime.IsAlive(); }
    const Lifetime& lifetime() const { return _lifetime; }

protected:
    // From here on handles read as empty and bound callbacks do nothing, although the memory may live on.
    void MarkDead() { _lifetime._block->alive = false; }

private:
    Lifetime _lifetime;
};

// Keeps a dead object's memory until the frame ends, for the code that is still running inside it.
void FreeAtFrameEnd(std::unique_ptr<Object> object);
void FreeDeadObjects();

// The class name without namespaces, for messages.
std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowEmptyRef(const char* function);

// A weak handle: it reads as null once its target is destroyed. Using an empty one throws, which the frame logs.
// T may be incomplete where the handle is declared, and may be an interface that some Object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            _lifetime = target->lifetime();
        } else {
            _lifetime = dynamic_cast<const Object&>(*target).lifetime();
        }
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const {
        if (!_lifetime.IsAlive()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return _target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

}  // namespace quindle
