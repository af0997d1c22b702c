/*
 * Builds the settings dialog and reacts to its buttons. The music and effect switches flip a flag
 * held by AudioManage and show an off mark for the opposite value; the panel keeps no copy, so
 * Show reads the flags afresh. Two unseen buttons move one tap counter up and down and, at its
 * limits, write the debug settings and load a scene. BuildTemplate fills the object references
 * that Show and the switches use.
 */
#include "meta/SettingPanel.h"

#include <cstdio>

#include "bridge/velmorasdk.h"
#include "platform/host/Application.h"
#include "platform/io/Prefs.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"

namespace game {

void SettingPanel::Show(const UIArgs& objs) {
    action = this;
    MyUIBase::Show(objs);
    if (pausedERed) pausedERed->SetActive(!AudioManage::orMusic());
    if (pausedSRed) pausedSRed->SetActive(!AudioManage::orMusicEffect());
    const bool debug = velmorasdk::getDebug() != 0;
    if (Obj1) Obj1->SetActive(debug);
    if (Obj2) Obj2->SetActive(debug);
}

void SettingPanel::ClickE() {
    AudioManage::Bt();
    const bool on = !AudioManage::orMusic();
    AudioManage::orMusic(on);
    if (on) AudioManage::PlayCurrentMg();
    else AudioManage::StopAllMg();
    if (pausedERed) pausedERed->SetActive(!on);
}

void SettingPanel::ClickS() {
    const bool on = !AudioManage::orMusicEffect();
    AudioManage::orMusicEffect(on);
    AudioManage::Bt();  // heard only when the effects are now on
    if (pausedSRed) pausedSRed->SetActive(!on);
}

void SettingPanel::ClickLanguage() {
    AudioManage::Bt();
    MyUiManager::OpenUI("LanguagePanel");
}

// Works byte by byte, so a letter of two bytes in UTF-8 becomes two escapes: é gives %C3%A9.
std::string SettingPanel::MyEscapeURL(const std::string& url) {
    std::string out;
    // Unsigned matters: a byte above 127 held as a negative char would widen to a negative int,
    // and %02X would then produce more than two digits.
    for (unsigned char c : url) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '*') {
            out += char(c);
        } else if (c == ' ') {
            out += "%20";  // a form's "+", then "+" written as "%20"
        } else {
            // Room for the percent sign, two hex digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string SettingPanel::SupportUrl() {
    // The body's dashes pass unchanged, its space becomes %20 and its line end %0D%0A. The address
    // itself goes in unescaped, so it must already be valid in a link.
    return "mailto:" + supportAddress + "?subject=" + MyEscapeURL("") + "&body=" +
           MyEscapeURL("------------------------------ --\r\n");
}

void SettingPanel::ClickUs() {
    AudioManage::Bt();
    engine::Application::OpenURL(SupportUrl());
}

// Debug mode

void SettingPanel::SetDebug(const std::string& on) {
    // Debug mode and its tools are switched together here, whereas debugkai and debugkai1 change
    // the tools key alone.
    engine::Prefs::SetString(velmorasdk::kDebugKey, on);
    engine::Prefs::SetString(kDebugToolsKey, on);
    Transition::LoadLevel(SceneType::velmoraditu, 1, nullptr, true);
}

void SettingPanel::clickgm10() {
    // With equality, only the tap that brings the counter to 10 switches; an eleventh does
    // nothing.
    if (++iiiiii == kDebugTaps) SetDebug("1");
}

void SettingPanel::clickgm100close() {
    // Uses the same counter as clickgm10: after 4 taps there, the fourth tap here reaches 0 and
    // switches off. At a count of 0 the first tap is enough. The counter can go below 0, and then
    // clickgm10 needs more than 10 taps.
    if (--iiiiii <= 0) SetDebug("0");
}

void SettingPanel::debugkai() {
    engine::Prefs::SetString(kDebugToolsKey, "1");
    Transition::LoadLevel(SceneType::velmoraditu, 1, nullptr, true);
}

void SettingPanel::debugkai1() {
    engine::Prefs::SetString(kDebugToolsKey, "0");
    Transition::LoadLevel(SceneType::velmoraditu, 1, nullptr, true);
}

// Template

void SettingPanel::BuildTemplate(engine::GameObject& root) {
    constexpr engine::Vec2 kSize{620, 800};
    const auto [panel, content] = ui::MakeDialogPanel<SettingPanel>(root, kSize);
    const engine::Ref<SettingPanel> ref = panel;
    // Listeners hold a Ref and not the raw panel pointer, so a click after the panel is gone does
    // nothing.
    const auto on = [ref](void (SettingPanel::*fn)()) {
        return [ref, fn] {
            if (ref) (ref.Get()->*fn)();
        };
    };
    engine::Text* title = ui::MakeRibbonTitle(content, kSize, "Settings");
    std::vector<engine::Text*> translated{title};

    // The two switches, each with its off mark.
    const struct {
        const char* name;
        const char* icon;
        const char* label;
        float x;
        void (SettingPanel::*click)();
        // A pointer to the member, which lets the loop store each off mark in the field its click
        // handler reads.
        engine::Ref<engine::GameObject> SettingPanel::*mark;
    } switches[] = {{"MusicBt", "set_music", "Music", -140, &SettingPanel::ClickE, &SettingPanel::pausedERed},
                    {"SoundBt", "set_sound", "Sound effects", 140, &SettingPanel::ClickS, &SettingPanel::pausedSRed}};
    for (const auto& s : switches) {
        engine::Button* b = ui::MakeButton(content, s.name, "", {190, 190}, {s.x, 170}, "pet_round");
        b->AddListener(on(s.click));
        // Icon and off mark are no raycast targets, so taps on them reach the button beneath.
        ui::MakeImage(&b->gameObject(), "Icon", s.icon, {120, 120}, {0, 6})->SetRaycastTarget(false);
        engine::Image* off = ui::MakeImage(&b->gameObject(), "Off", "set_off", {150, 150}, {0, 6});
        off->SetRaycastTarget(false);
        panel->*s.mark = &off->gameObject();
        engine::Text* label = ui::MakeText(content, std::string(s.name) + "Label", s.label, {240, 44}, {s.x, 48}, 30, ui::kPanelInk);
        label->SetBestFit(true);
        translated.push_back(label);
    }
    engine::Button* language = ui::MakeButton(content, "LanguageBt", "Language", {420, 100}, {0, -50});
    language->AddListener(on(&SettingPanel::ClickLanguage));
    engine::Button* us = ui::MakeButton(content, "UsBt", "Contact us", {420, 100}, {0, -170}, "button_orange");
    us->AddListener(on(&SettingPanel::ClickUs));
    translated.insert(translated.end(), {ui::LabelOf(language), ui::LabelOf(us)});

    // The debug tools' switches, shown only in debug mode.
    engine::Button* toolsOn = ui::MakeButton(content, "Obj1", "Debug on", {250, 80}, {-135, -275}, "button_red");
    toolsOn->AddListener(on(&SettingPanel::debugkai));
    panel->Obj1 = &toolsOn->gameObject();
    engine::Button* toolsOff = ui::MakeButton(content, "Obj2", "Debug off", {250, 80}, {135, -275}, "button_red");
    toolsOff->AddListener(on(&SettingPanel::debugkai1));
    panel->Obj2 = &toolsOff->gameObject();
    translated.insert(translated.end(), {ui::LabelOf(toolsOn), ui::LabelOf(toolsOff)});

    // The hidden controls: over the ribbon, and in the panel's bottom left corner.
    engine::Image* up = ui::MakeImage(content, "clickgm10", "", {300, 110}, {0, kSize.y / 2 - 6}, engine::Color(1, 1, 1, 0));
    // Alpha 0 hides the image, yet it still gives the button an area to hit.
    up->gameObject().AddComponent<engine::Button>()->AddListener(on(&SettingPanel::clickgm10));
    // The centre lies half a side in from the corner, at -265, -355, so the square reaches exactly
    // to the panel's edges.
    engine::Image* down = ui::MakeImage(content, "clickgm100close", "", {90, 90}, {-kSize.x / 2 + 45, -kSize.y / 2 + 45},
                                        engine::Color(1, 1, 1, 0));
    down->gameObject().AddComponent<engine::Button>()->AddListener(on(&SettingPanel::clickgm100close));

    ui::MakePanelCloseButton(content, kSize, *panel);
    ui::Translate(root, translated);
}

} // namespace game
