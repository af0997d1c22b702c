#pragma once
// A skeleton skin: the attachments (pictures) its slots show, keyed by slot index and attachment name.
// Skins of the skeleton data are shared and read-only; a figure dressed in code builds a new skin from
// copies of template attachments re-mapped to other sprites.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/Sprite.h"

namespace engine {

struct SkinAttachment {
    std::string name;
    SpriteRef sprite;  // none: shown as the stand-in's own picture
    std::string material;

    // A copy showing another sprite (and material, when one is given).
    std::shared_ptr<SkinAttachment> RemappedCopy(SpriteRef newSprite, const std::string& newMaterial = "") const;
};

using AttachmentRef = std::shared_ptr<const SkinAttachment>;

class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetAttachment(int slotIndex, const std::string& key, AttachmentRef attachment);
    // None when the skin has no attachment under that slot and key.
    AttachmentRef GetAttachment(int slotIndex, const std::string& key) const;
    void RemoveAttachment(int slotIndex, const std::string& key);
    // Takes every attachment of another skin (replacing equal keys).
    void AddSkin(const Skin& other);
    size_t attachmentCount() const { return attachments_.size(); }
    const std::map<std::pair<int, std::string>, AttachmentRef>& attachments() const { return attachments_; }

private:
    std::string name_;
    std::map<std::pair<int, std::string>, AttachmentRef> attachments_;
};

using SkinRef = std::shared_ptr<const Skin>;

} // namespace engine
