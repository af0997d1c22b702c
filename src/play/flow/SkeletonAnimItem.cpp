/*
 * Looks up the object's name in the skeleton table once, on Awake, and attaches and starts the
 * matching world or UI skeleton.
 */
#include "play/flow/SkeletonAnimItem.h"

#include "data/DataSkeleton.h"
#include "shell/AnimSkeleton.h"
#include "platform/core/GameObject.h"

namespace game {

void SkeletonAnimItem::Awake() {
    std::string key = gameObject().name();
    // Each "(Clone)" is cut out, 7 characters at a time, so "Box(Clone)(Clone)" is looked up as
    // "Box".
    for (size_t at; (at = key.find("(Clone)")) != std::string::npos;) key.erase(at, 7);
    const DataSkeleton& table = DataSkeleton::Instance();
    const std::string skeletonName = table.GetKeyAndType(key, DataSkeletonType::SkeletonAnimName);
    // The animation, loop flag and layer are read as the table stores them.
    const std::string anim = table.GetStoredCell(key, DataSkeletonType::Anim);
    const bool loop = table.GetStoredCell(key, DataSkeletonType::Loop) == "1";
    const std::string layer = table.GetStoredCell(key, DataSkeletonType::Layer);

    if (isUi) {
        engine::SkeletonGraphic* skeleton = AnimSkeleton::AddToObject_UI(gameObject(), skeletonName);
        if (!anim.empty()) skeleton->SetAnimation(0, anim, loop);
        if (boxui) transform().SetLocalScale({0.6f, 0.6f, 0.6f});
        // UI skeletons leave here, so the layer and dijiStr have no effect on them.
        return;
    }
    engine::SkeletonAnimation* skeleton = AnimSkeleton::AddToObject(gameObject(), skeletonName);
    // Without a first animation, the sorting order and the queued animation are skipped as well.
    if (anim.empty()) return;
    skeleton->SetAnimation(0, anim, loop);
    if (!layer.empty()) skeleton->SetSortingOrder(std::stoi(layer));
    if (!dijiStr.empty()) skeleton->AddAnimation(0, dijiStr, true, 0);
}

} // namespace game
