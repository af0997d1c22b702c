/*
 * Stores a skin's attachments in a map and makes changed copies of single attachments.
 */
#include "platform/anim/Skin.h"

namespace engine {

std::shared_ptr<SkinAttachment> SkinAttachment::RemappedCopy(SpriteRef newSprite, const std::string& newMaterial) const {
    auto copy = std::make_shared<SkinAttachment>(*this);
    copy->sprite = std::move(newSprite);
    // An empty material name keeps the one copied from the template.
    if (!newMaterial.empty()) copy->material = newMaterial;
    return copy;
}

void Skin::SetAttachment(int slotIndex, const std::string& key, AttachmentRef attachment) {
    // A null attachment erases the entry, so lookups need not tell a stored null from a missing
    // key.
    if (attachment) attachments_[{slotIndex, key}] = std::move(attachment);
    else RemoveAttachment(slotIndex, key);
}

AttachmentRef Skin::GetAttachment(int slotIndex, const std::string& key) const {
    auto it = attachments_.find({slotIndex, key});
    return it == attachments_.end() ? nullptr : it->second;
}

void Skin::RemoveAttachment(int slotIndex, const std::string& key) { attachments_.erase({slotIndex, key}); }

void Skin::AddSkin(const Skin& other) {
    // Both skins then share the same attachment objects; only the pointers are copied.
    for (const auto& [k, a] : other.attachments_) attachments_[k] = a;
}

} // namespace engine
