/*
 * Turns an animation description into the slot and skin tables that the rest of the code indexes.
 * The constructor lists the figure's slots first, then walks the skins and appends slots that only
 * they name, so an index never changes once an attachment is keyed by it. Both lookups are linear
 * scans returning the first match.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

SkeletonDataRef SkeletonData::Load(const std::string& name) {
    return std::make_shared<SkeletonData>(AnimationDescriptions::Get(name));
}

SkeletonData::SkeletonData(AnimationDescriptions::Ptr description) : description_(std::move(description)) {
    if (!name().empty() && !description_->found)
        Log::Warning("skeleton \"" + name() + "\" is not described: its animations last 1 s and it shows nothing");
    else if (!name().empty() && description_->slots.empty())
        Log::Info("skeleton \"" + name() + "\" describes no figure: it plays its animations and shows nothing");
    for (const SlotInfo& slot : description_->slots) slots_.push_back(slot.name);
    for (const SkinInfo& info : description_->skins) {
        auto skin = std::make_shared<Skin>(info.name);
        for (const auto& slot : info.slots) {
            int index = FindSlotIndex(slot.name);
            if (index < 0) {
                // With three figure slots, the first slot only a skin names gets index 3; a later
                // skin naming it finds 3 again.
                index = int(slots_.size());
                slots_.push_back(slot.name);
            }
            for (const std::string& key : slot.attachments) {
                // Only the name is filled in here; the sprite stays empty.
                auto a = std::make_shared<SkinAttachment>();
                a->name = key;
                skin->SetAttachment(index, key, std::move(a));
            }
        }
        skins_.push_back(std::move(skin));
    }
    defaultSkin_ = FindSkin("default");
    if (!defaultSkin_) {
        defaultSkin_ = std::make_shared<Skin>("default");
        // An added default goes to the front of the list; a described one keeps its place.
        skins_.insert(skins_.begin(), defaultSkin_);
    }
}

int SkeletonData::FindSlotIndex(const std::string& slot) const {
    auto it = std::find(slots_.begin(), slots_.end(), slot);
    return it == slots_.end() ? -1 : int(it - slots_.begin());
}

SkinRef SkeletonData::FindSkin(const std::string& name) const {
    for (const auto& s : skins_)
        if (s->name() == name) return s;
    return nullptr;
}

} // namespace engine
