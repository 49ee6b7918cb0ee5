// Callback is one handler bound to an owner; Delegate is a list of them. Once the owner is gone a handler does nothing.
//
//   event.Add(this, &Bus::OnCrashed);          event.Remove(this, &Bus::OnCrashed);
//   LoadPack(name, {this, [this] { ... }});    event(payload);
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace quindle {

// Who a callback belongs to and what it calls: what two callbacks are compared by.
struct CallbackIdentity {
    Lifetime owner;
    std::array<std::uintptr_t, 2> code{};

    template <class Pointer>
    static CallbackIdentity Of(Lifetime owner, Pointer pointer) {
        CallbackIdentity identity{std::move(owner)};
        static_assert(sizeof pointer <= sizeof identity.code);
        std::memcpy(identity.code.data(), &pointer, sizeof pointer);
        return identity;
    }
    // A lambda equals only its own copies.
    static CallbackIdentity Unique(Lifetime owner);

    bool operator==(const CallbackIdentity&) const = default;
};

template <class Signature>
class Callback;

template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    // A method of its owner.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
        : _identity(CallbackIdentity::Of(owner->lifetime(), method)), _function(Keep([owner, method](Args... args) {
              return static_cast<Result>((owner->*method)(std::forward<Args>(args)...));
          })) {}

    // A lambda that lives as long as its owner; with a null owner, for ever.
    Callback(const Object* owner, std::function<Result(Args...)> function)
        : _identity(CallbackIdentity::Unique(owner ? owner->lifetime() : Lifetime())),
          _function(Keep(std::move(function))) {}

    // A static function, or a lambda that captures nothing and so needs no owner.
    template <class Function>
    requires std::is_convertible_v<Function, Result (*)(Args...)> Callback(Function function) {
        Result (*pointer)(Args...) = function;
        _identity = CallbackIdentity::Of({}, pointer);
        _function = Keep(pointer);
    }

    // True while calling it would do something.
    explicit operator bool() const { return _function && !_identity.owner.HasEnded(); }
    bool operator==(const Callback& other) const { return _identity == other._identity; }
    bool IsOwnedBy(const Object* owner) const { return owner && _identity.owner == owner->lifetime(); }

    // The handler may replace or destroy the callback that it was called through.
    Result operator()(Args... args) const {
        if (!*this) return Result();
        const Kept running = _function;
        return (*running)(std::forward<Args>(args)...);
    }

private:
    using Kept = std::shared_ptr<const std::function<Result(Args...)>>;

    static Kept Keep(std::function<Result(Args...)> function) {
        return function ? std::make_shared<const std::function<Result(Args...)>>(std::move(function)) : nullptr;
    }

    CallbackIdentity _identity;
    Kept _function;
};

using Action = Callback<void()>;

template <class Signature>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
public:
    using Handler = Callback<void(Args...)>;

    Delegate() = default;
    template <class Source>
    requires(!std::is_same_v<Source, Delegate> && std::is_convertible_v<Source, Handler>) Delegate(Source handler) {
        Add(std::move(handler));
    }
    template <class Owner, class Function>
    Delegate(Owner owner, Function function) {
        Add(owner, std::move(function));
    }

    void Add(Handler handler) {
        if (!handler) return;
        List handlers = Living();
        handlers.push_back(std::move(handler));
        Store(std::move(handlers));
    }
    template <class Owner, class Function>
    void Add(Owner owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }
    // Appends every handler of another delegate.
    void AddAll(const Delegate& other) {
        for (Handler& handler : other.Living()) Add(std::move(handler));
    }

    // Removes the last handler with the same object and method.
    void Remove(const Handler& handler) {
        List handlers = Living();
        const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (found != handlers.rend()) handlers.erase(std::next(found).base());
        Store(std::move(handlers));
    }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Handler(owner, method));
    }
    void RemoveAll(const Object* owner) {
        List handlers = Living();
        std::erase_if(handlers, [owner](const Handler& handler) { return handler.IsOwnedBy(owner); });
        Store(std::move(handlers));
    }
    void Clear() { _handlers.reset(); }

    // True when somebody listens.
    explicit operator bool() const {
        return _handlers && std::any_of(_handlers->begin(), _handlers->end(), [](auto& each) { return bool(each); });
    }

    // Calls the handlers as the list stood when the raise began. One that throws is logged and the rest still run.
    void operator()(Args... args) const {
        if (const auto handlers = _handlers) {
            for (const Handler& handler : *handlers) Guarded("An event handler", [&] { handler(args...); });
        }
    }

private:
    using List = std::vector<Handler>;

    List Living() const {
        List living = _handlers ? *_handlers : List();
        std::erase_if(living, [](const Handler& handler) { return !handler; });
        return living;
    }
    void Store(List handlers) { _handlers = std::make_shared<const List>(std::move(handlers)); }

    // Replaced, never changed, so that a raise can keep the list that it began with.
    std::shared_ptr<const List> _handlers;
};

}  // namespace quindle
