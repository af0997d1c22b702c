/*
 * Puts named skeletons on scene objects and keeps their data in dic, so later requests for a name
 * skip the loading. Both getters end in Load, which tries the cache, then the template, then data
 * made from the name alone. RegisterTemplates records two builders per shipped name, and those
 * create the skeleton component when they are run.
 */
#include "shell/AnimSkeleton.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
engine::StaticReset reset_("AnimSkeleton", [] { AnimSkeleton::dic.clear(); });
} // namespace

// ---- adding skeletons

engine::SkeletonAnimation* AnimSkeleton::AddToObject(engine::GameObject& obj, const std::string& name) {
    auto* skeleton = obj.AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(GetSkeletonData(name));
    return skeleton;
}

engine::SkeletonGraphic* AnimSkeleton::AddToObject_UI(engine::GameObject& obj, const std::string& name) {
    engine::RectTransform::Ensure(obj);
    auto* skeleton = obj.AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonData(GetSkeletonData_UI(name));
    return skeleton;
}

// ---- the cache

engine::SkeletonDataRef AnimSkeleton::GetSkeletonData(const std::string& name) { return Load(name, TemplatePath(name)); }

engine::SkeletonDataRef AnimSkeleton::GetSkeletonData_UI(const std::string& name) {
    return Load(name, TemplatePath_UI(name));
}

engine::SkeletonDataRef AnimSkeleton::Load(const std::string& name, const std::string& path) {
    // A hit ignores path: once "dog" was loaded for the world, the UI getter returns that same
    // data.
    if (auto it = dic.find(name); it != dic.end()) return it->second;
    engine::SkeletonDataRef data;
    if (const engine::Template* t = engine::Resources::LoadTemplate(path))
        if (const auto* skeleton = t->Get<engine::SkeletonBase>()) data = skeleton->skeletonData();
    // Also reached when the template exists but carries no skeleton component, or one without
    // data.
    if (!data) {
        // The engine logs a name it finds no figure for (its animations last 1 s and nothing shows).
        data = engine::SkeletonData::Load(name);
        // Only a name with described slots is logged here; for the others the engine has already
        // written its line.
        if (!data->description().slots.empty())
            engine::Log::Warning("no skeleton at " + path + ": \"" + name + "\" is built from its description");
    }
    // The fallback is cached too, so its warning comes once per name, and a template registered
    // afterwards is not looked at until dic is cleared.
    dic[name] = data;
    return data;
}

// ---- templates

void AnimSkeleton::RegisterTemplates() {
    for (const char* name : kShipped) {
        const std::string n = name;
        // The builder holds its own copy of n, because it can run after this loop pass has ended.
        engine::Templates::Register(TemplatePath(n), [n](engine::GameObject& root) { BuildTemplate(root, n); });
        engine::Templates::Register(TemplatePath_UI(n), [n](engine::GameObject& root) { BuildTemplate_UI(root, n); });
    }
}

void AnimSkeleton::BuildTemplate(engine::GameObject& root, const std::string& name) {
    root.AddComponent<engine::SkeletonAnimation>()->Initialize(name);
}

void AnimSkeleton::BuildTemplate_UI(engine::GameObject& root, const std::string& name) {
    engine::RectTransform::Ensure(root);
    root.AddComponent<engine::SkeletonGraphic>()->Initialize(name);
}

} // namespace game
