#pragma once
// The data of a skeleton by name, from its animation description: its animations (lengths, events,
// timelines), its figure's bones and slots and its skins; a name without a figure is logged once here. A "default" skin always exists (empty when none is described).
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationDescriptions.h"
#include "platform/anim/Skin.h"

namespace engine {

class SkeletonData;
using SkeletonDataRef = std::shared_ptr<const SkeletonData>;

class SkeletonData {
public:
    // Built from assets/anim/<name>.json (or a registered description); never fails.
    static SkeletonDataRef Load(const std::string& name);
    explicit SkeletonData(AnimationDescriptions::Ptr description);

    const std::string& name() const { return description_->assetName; }
    const AnimationDescription& description() const { return *description_; }
    // The described animation, or the 1 s default of that name.
    AnimationClipInfo FindAnimation(const std::string& animation) const { return description_->Clip(animation); }
    bool HasAnimation(const std::string& animation) const { return description_->HasClip(animation); }

    // The figure's slots in drawing order, then those only the skins name; -1 for an unknown slot.
    const std::vector<std::string>& slots() const { return slots_; }
    int FindSlotIndex(const std::string& slot) const;
    // A skin of the data by name, or none.
    SkinRef FindSkin(const std::string& name) const;
    const SkinRef& defaultSkin() const { return defaultSkin_; }
    const std::vector<SkinRef>& skins() const { return skins_; }

private:
    AnimationDescriptions::Ptr description_;
    std::vector<std::string> slots_;
    std::vector<SkinRef> skins_;
    SkinRef defaultSkin_;
};

} // namespace engine
