#pragma once
// The frame-rate counter of the release scenes: it also holds the game at 30 frames per second.
#include "shell/ShowFPS.h"

namespace game {

// Frame-rate counter that fixes the target frame rate at 30.
class jyshowfpsx : public ShowFPS {
public:
    static constexpr int kTargetFrameRate = 30;

protected:
    void Start() override;
};

} // namespace game
