#pragma once
// The settings panel of the map: music and sound-effect switches with their off marks, the language
// choice, a support mail link, and two hidden controls that switch the debug mode on and off (a tap
// counter kept by the panel object). The debug tools' two buttons show only in debug mode.
#include <string>

#include "platform/core/GameObject.h"
#include "shell/MyUIBase.h"

namespace game {

class SettingPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "SettingPanel";
    static inline engine::Ref<SettingPanel> action;

    // The support address the mail link writes to (a placeholder until release).
    static inline std::string supportAddress = "support@example.com";
    // Taps on the first hidden control that switch the debug mode on.
    static constexpr int kDebugTaps = 10;
    static constexpr const char* kDebugToolsKey = "Velmoragmdbg";

    void Show(const UIArgs& objs) override;

    void ClickE();
    void ClickS();
    void ClickUs();
    void ClickLanguage();
    void clickgm10();
    void clickgm100close();
    void debugkai();
    void debugkai1();

    // The mailto link of the support button.
    static std::string SupportUrl();
    // Percent-encodes as a form value, a space as "%20".
    static std::string MyEscapeURL(const std::string& url);

    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::GameObject> pausedERed, pausedSRed, Obj1, Obj2;
    int iiiiii = 0;

private:
    static void SetDebug(const std::string& on);
};

} // namespace game
