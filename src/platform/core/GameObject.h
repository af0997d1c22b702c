#pragma once
// Scene objects: a name, an active flag, a parent with ordered children, a transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class GameObject;

// Position, rotation about z (degrees) and per-axis scale of an object, local to its parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    // World values, derived through the parents.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotationZ() const;
    void SetRotationZ(float degrees);
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const;

private:
    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotationZ_ = 0;
    Vec3 localScale_{1, 1, 1};
};

class GameObject : public Object, public detail::PooledNew<detail::PoolLane::Objects> {
public:
    using ComponentList = std::vector<std::unique_ptr<Component>, detail::PoolAllocator<std::unique_ptr<Component>>>;

    // Creates an active object under parent (none = a root of the current scene).
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    // Destroys an object or a component at the end of this frame, or after `delay` seconds of game time.
    static void Destroy(Object* target, float delay = 0);
    static void Destroy(GameObject* target, float delay = 0) { Destroy(static_cast<Object*>(target), delay); }

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    // Moves this object under parent (none = root), last among its new siblings. With keepWorld the
    // world position is kept; otherwise the local values are.
    void SetParent(GameObject* parent, bool keepWorld = false);
    const std::vector<GameObject*>& children() const { return children_; }
    int ChildCount() const { return int(children_.size()); }
    GameObject* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'; none when missing.
    GameObject* FindChild(const std::string& nameOrPath) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Survives scene loads (moved to the root first, as the engine requires).
    void DontDestroyOnLoad();
    bool survivesSceneLoad() const { return persistent_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // The first component that is a T and not being destroyed; remembered until the components change.
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (uint8_t i = 0; i < lookupCount_; ++i)
            if (lookups_[i].type == type) return static_cast<T*>(lookups_[i].found);
        T* found = nullptr;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) {
                found = t;
                break;
            }
        Remember(type, found);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const ComponentList& components() const { return components_; }

    // Calls the named method on every component of this object that has one.
    bool SendMessage(const std::string& method, const std::string& argument = "");

    int64_t id() const { return id_; }

private:
    friend class World;
    friend class Transform;
    explicit GameObject(const std::string& name) : Object(LifeLane<detail::PoolLane::ObjectLives>()), name_(name) {}
    void Attach(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);
    // GetComponent's answers, by type; forgotten whenever a component comes, goes or is being destroyed.
    void Remember(const std::type_info* type, void* found) const {
        Lookup& slot = lookupCount_ < kLookups ? lookups_[lookupCount_++] : lookups_[lookupNext_++ % kLookups];
        slot = {type, found};
    }
    void ForgetLookups() { lookupCount_ = 0; }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        for (auto* ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    int64_t id_ = 0;
    size_t worldIndex_ = 0;
    size_t rootIndex_ = 0;  // slot in the world's root list while a root
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    ComponentList components_;
    Transform transform_{*this};
    struct Lookup {
        const std::type_info* type = nullptr;
        void* found = nullptr;
    };
    static constexpr uint8_t kLookups = 4;
    mutable Lookup lookups_[kLookups];
    mutable uint8_t lookupCount_ = 0, lookupNext_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return go_->GetComponent<T>();
}

} // namespace engine
