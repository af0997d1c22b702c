/*
 * Maintains the object tree and derives world transforms from it. Transforms store local values
 * only and walk the parents on each query, so moving a parent needs no update below it. Roots are
 * listed by World and children by their parent, and a change of parent or active flag passes down
 * through RefreshActive, which runs the component hooks.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"

namespace engine {

// ---- Transform

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// Applies scale, then rotation, then position, then the same for each parent. With scale 2,
// rotation 90 and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 s = local.Scaled(localScale_);
    float r = localRotationZ_ * kDeg2Rad;
    float c = std::cos(r), sn = std::sin(r);
    Vec3 p{s.x * c - s.y * sn + localPosition_.x, s.x * sn + s.y * c + localPosition_.y, s.z + localPosition_.z};
    if (Transform* par = parent()) return par->TransformPoint(p);
    return p;
}

// Undoes TransformPoint in reverse order, outermost parent first. An axis with scale 0 cannot be
// recovered and yields 0 instead of a division by zero.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = world;
    if (Transform* par = parent()) p = par->InverseTransformPoint(world);
    p = p - localPosition_;
    float r = -localRotationZ_ * kDeg2Rad;
    float c = std::cos(r), sn = std::sin(r);
    Vec3 q{p.x * c - p.y * sn, p.x * sn + p.y * c, p.z};
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(q.x, localScale_.x), div(q.y, localScale_.y), div(q.z, localScale_.z)};
}

Vec3 Transform::position() const {
    if (Transform* par = parent()) return par->TransformPoint(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    if (Transform* par = parent()) localPosition_ = par->InverseTransformPoint(world);
    else localPosition_ = world;
}

float Transform::rotationZ() const {
    float r = localRotationZ_;
    for (Transform* p = parent(); p; p = p->parent()) r += p->localRotationZ_;
    return r;
}

void Transform::SetRotationZ(float degrees) {
    Transform* p = parent();
    // Angles simply add up along the parents: under a parent at 30 degrees, a world angle of 90 is
    // stored as 60. Nothing is wrapped to 360.
    localRotationZ_ = degrees - (p ? p->rotationZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s = s.Scaled(p->localScale_);
    return s;
}

// ---- GameObject

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    auto* g = new GameObject(name);
    World::Register(g);
    if (parent) {
        g->parent_ = parent;
        parent->children_.push_back(g);
        // The flag can be copied without RefreshActive because a new object has no components or
        // children to notify.
        g->activeInHierarchy_ = parent->activeInHierarchy_;
        World::JoinedTree(g);
    } else {
        World::AddRoot(g);
    }
    return g;
}

GameObject::~GameObject() = default;

void GameObject::Destroy(Object* target, float delay) { World::MarkForDestroy(target, delay); }

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->go_ = this;
    components_.push_back(std::move(c));
    // A remembered lookup may say that no such component exists, so it is dropped before World
    // hears of the new one.
    ForgetLookups();
    World::Attached(raw);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // An unchanged state ends the walk here, so an inactive child keeps its whole subtree
    // untouched when its parent is switched on.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Hooks may destroy objects or change the tree, so this method walks copies made of weak
    // references. If a hook flips the state again, the nested call has done the work and this one
    // stops.
    Ref<GameObject> self(this);
    // Components of this object first, then the children, as they stand now.
    std::vector<Ref<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.TryGet();
        if (!c || activeInHierarchy_ != now) continue;
        if (now) {
            if (!c->awoken_) World::Awaken(c);
            else if (c->enabled_ && !c->enabledCalled_) World::Enable(c);
        } else {
            World::Disable(c);
            // Deactivating the object also ends its components' routines, a step that
            // Component::SetEnabled does not take itself.
            c->StopAllRoutines();
        }
    }
    if (!self || activeInHierarchy_ != now) return;
    // A child that a hook has moved to another parent in the meantime is skipped.
    std::vector<Ref<GameObject>> kids(children_.begin(), children_.end());
    for (auto& k : kids)
        if (GameObject* g = k.TryGet(); g && g->parent_ == this) g->RefreshActive(activeInHierarchy_);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) {
        SetAsLastSibling();
        return;
    }
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // never under itself
    // World values must be read before the parent changes, as they are derived through it.
    Vec3 world = transform_.position();
    float worldRot = transform_.rotationZ();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        World::RemoveRoot(this);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        // Only a root keeps the survival mark; DontDestroyOnLoad must be called again after a move
        // under a parent.
        persistent_ = false;
        World::JoinedTree(this);
    } else {
        World::AddRoot(this);
    }
    // Position and rotation are converted to the new parent's space; the local scale stays, so the
    // world scale may change.
    if (keepWorld) {
        transform_.SetPosition(world);
        transform_.SetRotationZ(worldRot);
    }
    // Comes last, so that hooks see the final parent and position.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) throw std::out_of_range("child index out of range");
    return children_[size_t(index)];
}

GameObject* GameObject::FindChild(const std::string& nameOrPath) const {
    auto slash = nameOrPath.find('/');
    std::string head = nameOrPath.substr(0, slash);
    for (auto* ch : children_) {
        if (ch->name_ != head || ch->destroyPending_) continue;
        if (slash == std::string::npos) return ch;
        // When the rest of the path is missing under one match, the search goes on: with two
        // children "a", "a/b" finds a "b" under the second.
        if (auto* found = ch->FindChild(nameOrPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

int GameObject::SiblingIndex() const {
    const auto& sib = parent_ ? parent_->children_ : World::Roots();
    auto it = std::find(sib.begin(), sib.end(), this);
    return it == sib.end() ? -1 : int(it - sib.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) {
        World::MoveRoot(this, index);
        return;
    }
    auto& sib = parent_->children_;
    auto it = std::find(sib.begin(), sib.end(), this);
    if (it == sib.end()) return;
    sib.erase(it);
    // The index counts positions after the removal: moving A to 1 in A, B, C gives B, A, C. The
    // clamp also lets SetAsLastSibling pass a huge index.
    index = std::clamp(index, 0, int(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

void GameObject::DontDestroyOnLoad() {
    if (parent_) SetParent(nullptr, true);
    persistent_ = true;
}

bool GameObject::SendMessage(const std::string& method, const std::string& argument) {
    bool any = false;
    std::vector<Ref<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.TryGet()) any = c->CallMethod(method, argument) || any;
    return any;
}

} // namespace engine
