#pragma once
// The map pet button's notice below the pet's unlock level: the pet comes at that level.
#include "shell/MyUIBase.h"

namespace game {

class CatWarnPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "CatWarnPanel";

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace game
