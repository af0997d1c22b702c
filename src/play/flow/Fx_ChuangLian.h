#pragma once
// The curtain over a column of covers, hanging from its head: a skeleton (named in the skeleton table
// by this object's name) shows the head and its segments; each hit from beside plays the curtain
// shortening by one, takes the lowest segment's cover away and, with no segment left, the head.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class TopObj;

// A curtain.
class Fx_ChuangLian : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "board/Fx_ChuangLian";
    static constexpr const char* kSkeleton = "velmorachuanglian";  // the skeleton table's name for it
    static constexpr int kOrder = 2;  // over the covers at rest
    static constexpr float kHeadLasts = 1.0f;
    static void BuildTemplate(engine::GameObject& g);
    // The animation of a length: "03", or "03_static" for the curtain at rest.
    static std::string AnimName(int length, bool resting);

    // The curtain of `length` cells: its segments, topmost first, and its head; it shows at rest.
    void Init(int length, std::vector<engine::Ref<TopObj>> downTop, engine::Ref<TopObj> top);
    // One hit: the lowest segment goes; with none left, the head goes.
    void Sub();

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::vector<engine::Ref<TopObj>> downTop;
    engine::Ref<TopObj> top;
    int length = 0;
};

} // namespace game
