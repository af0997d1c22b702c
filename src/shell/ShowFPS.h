#pragma once
// On-screen frame rate: counts frames and, every f_UpdateInterval seconds of real time, measures the
// rate since the last measurement; the text (when one is assigned) shows it with two decimals.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace game {

// Frame-rate counter.
class ShowFPS : public engine::Component {
public:
    float f_UpdateInterval = 0.5f;  // seconds between measurements (set in the scene)
    float f_LastInterval = 0;       // real time of the last measurement
    int i_Frames = 0;               // frames since then
    float f_Fps = 0;                // the last measured rate
    engine::Ref<engine::Text> FPSTEXT;  // optional

    // The rate as shown: two decimals.
    static std::string Format(float fps);

protected:
    void Start() override;
    void Update() override;
    // Last hook before the frame is drawn: the text is refreshed for every drawing pass.
    void LateUpdate() override;
};

} // namespace game
