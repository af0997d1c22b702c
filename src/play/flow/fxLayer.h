#pragma once
// An effect made of parts of which one shows at a time (the removal animation of a key whose picture
// depends on its layer or colour).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

// The parts of an effect.
class fxLayer : public engine::Component {
public:
    using Parts = std::vector<engine::Ref<engine::GameObject>>;

    // Hides every part and shows the one at that index; an index without a part shows none and is
    // logged (once for each caller: the index comes from the tables).
    void ShowIndex(int index);
    void hideall();

    // The same over any list of parts, for `caller`.
    static void ShowOnly(const Parts& parts, int index, const std::string& caller);
    static void HideAll(const Parts& parts);

    Parts blast_partx;  // set in the template
};

} // namespace game
