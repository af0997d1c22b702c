#pragma once
// Application services: which platform runs the game, the system language, quitting, opening a URL,
// the target frame rate and the screen size. Headless runs report the platform "Headless" and the
// language English; the window backend calls InitDesktop.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Application {
public:
    // Platform identity texts.
    static constexpr const char* kHeadless = "Headless";
    static constexpr const char* kDesktop = "Desktop";
    static constexpr const char* kEditor = "Editor";
    static constexpr const char* kAndroid = "Android";
    static constexpr const char* kIPhone = "iPhone";

    static const std::string& platform();
    static void SetPlatform(const std::string& platform);
    static bool IsPlatform(const char* platform) { return Application::platform() == platform; }
    // Desktop start-up: platform "Desktop" and the language of the environment (LANGUAGE, LC_ALL, LANG).
    static void InitDesktop();

    // System language: a locale or code as the system gives it ("de_DE.UTF-8", "zh-TW", "fr") and the
    // English name of its language ("German", "ChineseTraditional", "French"; "Unknown" when unknown).
    static const std::string& systemLanguageCode();
    static const std::string& systemLanguage();
    static void SetSystemLanguage(const std::string& localeOrCode);
    static std::string LanguageNameOf(const std::string& localeOrCode);

    // Quitting: the frame loop stops after this frame.
    static void Quit();

    // Hands the URL to the opener as one argument (never through a shell). Headless: only recorded.
    using UrlOpener = std::function<void(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();

    // Frame rate and screen.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int screenWidth();
    static int screenHeight();
};

} // namespace engine
