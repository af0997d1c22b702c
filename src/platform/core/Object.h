#pragma once
// Base of everything that lives in a scene (objects and components), and the weak handle `Ref<T>`
// through which game code keeps hold of them: testing a Ref tells whether its object is alive, and
// using a dead one throws MissingObject.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/BlockPool.h"

namespace engine {

class MissingObject : public std::runtime_error {
public:
    explicit MissingObject(const std::string& what = "the object has been destroyed") : std::runtime_error(what) {}
};

namespace detail {
// Shared between an object and every Ref to it; cleared when the object dies.
struct Life {
    bool alive = true;
};
} // namespace detail

class Object {
public:
    Object() : life_(std::allocate_shared<detail::Life>(detail::PoolAllocator<detail::Life>())) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    const std::shared_ptr<detail::Life>& Life() const { return life_; }
    // True from the moment Destroy was called on it (the object still exists until the frame ends).
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    // Life blocks of one kind of object share a pool lane.
    template <detail::PoolLane Lane>
    struct LifeLane {};
    template <detail::PoolLane Lane>
    explicit Object(LifeLane<Lane>) : life_(std::allocate_shared<detail::Life>(detail::PoolAllocator<detail::Life, Lane>())) {}
    void MarkDead() { life_->alive = false; }
    friend class World;
    bool destroyPending_ = false;

private:
    std::shared_ptr<detail::Life> life_;
};

// A weak handle to an object or component.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p) {
        if (p) life_ = p->Life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : p_(other.TryGet()) {
        if (p_) life_ = p_->Life();
    }

    bool Alive() const { return life_ && life_->alive; }
    explicit operator bool() const { return Alive(); }
    T* Get() const {
        if (!Alive()) throw MissingObject(life_ ? "use of a destroyed object" : "use of an empty reference");
        return p_;
    }
    T* TryGet() const { return Alive() ? p_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        p_ = nullptr;
        life_.reset();
    }

    // Two references are equal when they name the same live object, or are both dead/empty.
    bool operator==(const Ref& o) const { return TryGet() == o.TryGet(); }
    bool operator==(std::nullptr_t) const { return !Alive(); }
    bool operator==(const T* o) const { return TryGet() == o; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(TryGet()));
    }

private:
    T* p_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

} // namespace engine
