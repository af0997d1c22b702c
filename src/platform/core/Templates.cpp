#include "platform/core/Templates.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/World.h"

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<Template>>& Registry() {
    static std::map<std::string, std::unique_ptr<Template>> r;
    return r;
}
// Parent of every prototype: inactive and surviving scene loads, so prototypes never wake.
GameObject* PrototypeHolder() {
    static Ref<GameObject> holder;
    if (!holder) {
        GameObject* g = GameObject::Create("[templates]");
        g->SetActive(false);
        g->DontDestroyOnLoad();
        holder = g;
    }
    return holder.Get();
}
} // namespace

std::string Template::name() const {
    auto slash = path_.find_last_of('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

GameObject& Template::Prototype() const {
    if (!prototype_) {
        World::BuildScope scope;
        GameObject* g = GameObject::Create(name(), PrototypeHolder());
        builder_(*g);
        prototype_ = g;
    }
    return *prototype_.Get();
}

GameObject* Template::Instantiate(GameObject* parent) const {
    World::BuildScope scope;
    GameObject* g = GameObject::Create(name() + "(Clone)", parent);
    builder_(*g);
    return g;
}

void Templates::Register(const std::string& path, Template::Builder builder) {
    std::unique_ptr<Template>& slot = Registry()[path];
    if (!slot) {
        slot = std::make_unique<Template>(path, std::move(builder));
        return;
    }
    // Registered again (every boot registers all): the template object stays, since components keep
    // pointers to it; it builds with the new builder, and its prototype is made again from that.
    slot->builder_ = std::move(builder);
    if (GameObject* old = slot->prototype_.TryGet()) GameObject::Destroy(old);
    slot->prototype_.Reset();
}

const Template* Templates::Find(const std::string& path) {
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : it->second.get();
}

GameObject* Templates::Instantiate(const std::string& path, GameObject* parent) {
    const Template* t = Find(path);
    if (!t) {
        Log::Error("no template at " + path);
        return nullptr;
    }
    return t->Instantiate(parent);
}

void Templates::DropPrototypes() {
    for (auto& [path, t] : Registry()) t->prototype_.Reset();
}

} // namespace engine
