#pragma once
// The dialog the shop, unlock and rating panels show until their own layouts come: a title over an
// icon, and the close button.
#include <functional>
#include <string>

#include "platform/ui/Image.h"
#include "shell/MyUIBase.h"

namespace game {

class StandInDialog {
public:
    StandInDialog() = delete;
    // Builds it on the panel's root; answers the icon.
    static engine::Image* Build(engine::GameObject& root, MyUIBase& panel, const std::string& titleKey,
                                const std::string& icon, std::function<void()> onClose);
};

} // namespace game
