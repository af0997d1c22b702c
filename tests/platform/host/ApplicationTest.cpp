// Application services: platform identity, system language names, quit and URL opening.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/host/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "support/GameHarness.h"

using namespace engine;

// Exercises the Application services through the values they report back. The locale table calls a
// plain function and needs no engine. The other tests build a GameHarness first, because they
// change shared static state: the language, the platform, the URL opener, the quit flag and the
// frame rate. Each of those goes in through one call and is read back through a getter, sometimes
// on Clock, Engine or Screen instead.
TEST(ApplicationTest, LanguageNamesFromLocales) {
    // Language, script and region all count for Chinese: "zh" alone stays "Chinese", while a Hans
    // or CN part makes it simplified and Hant, TW or HK traditional. Both separators occur, and
    // "ID_id" shows that case does not matter.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "English"},      {"de_DE.UTF-8", "German"},           {"fr", "French"},
        {"pt-BR", "Portuguese"},         {"ja_JP", "Japanese"},               {"ko", "Korean"},
        {"zh", "Chinese"},               {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh-Hans", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"}, {"zh-Hant-HK", "ChineseTraditional"}, {"zh_HK.Big5", "ChineseTraditional"},
        {"C", "Unknown"},                {"", "Unknown"},                     {"xx_YY", "Unknown"},
        {"ID_id", "Indonesian"},
    };
    for (auto [locale, name] : cases) EXPECT_EQ(Application::LanguageNameOf(locale), name) << locale;
}

TEST(ApplicationTest, HeadlessDefaultsAndDesktopStartUp) {
    {
        // The inner block ends this harness before the next one is built, so the checks after it
        // see what a following test would see.
        testsupport::GameHarness game;
        EXPECT_EQ(Application::platform(), "Headless");
        EXPECT_EQ(Application::systemLanguage(), "English");
        Application::SetSystemLanguage("ru_RU");
        EXPECT_EQ(Application::systemLanguageCode(), "ru_RU");
        EXPECT_EQ(Application::systemLanguage(), "Russian");

        const char* saved = std::getenv("LANGUAGE");
        // The text is copied because setenv may invalidate what getenv returned; afterwards the
        // old pointer only tells set from unset.
        const std::string keep = saved ? saved : "";
        // The variable holds a list parted by colons, and its first entry decides: "it_IT:en"
        // gives Italian.
        setenv("LANGUAGE", "it_IT:en", 1);
        Application::InitDesktop();
        if (saved) setenv("LANGUAGE", keep.c_str(), 1);
        else unsetenv("LANGUAGE");
        EXPECT_TRUE(Application::IsPlatform(Application::kDesktop));
        EXPECT_EQ(Application::systemLanguage(), "Italian");
    }
    testsupport::GameHarness next;  // statics go back for the next test
    EXPECT_EQ(Application::platform(), "Headless");
    EXPECT_EQ(Application::systemLanguage(), "English");
}

TEST(ApplicationTest, OpenUrlHandsTheTextOverUntouched) {
    testsupport::GameHarness game;
    const std::string url = "mailto:help@example.com?subject=a b;rm -rf /&body=\"x\"";
    Application::OpenURL(url);  // headless: recorded only
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& u) { opened.push_back(u); });
    Application::OpenURL(url);
    EXPECT_EQ(opened, std::vector<std::string>{url});
    // The record holds both calls, the one before an opener was set and the one after, while the
    // opener saw just the second.
    EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{url, url}));
    Application::SetUrlOpener([](const std::string&) { throw std::runtime_error("no browser"); });
    game.ExpectError("OpenURL failed: no browser");
    EXPECT_NO_THROW(Application::OpenURL("https://example.com"));
}

TEST(ApplicationTest, QuitFrameRateAndScreen) {
    testsupport::GameHarness game;
    EXPECT_FALSE(Engine::QuitRequested());
    Application::Quit();
    // Quit raises a request and returns, so the lines below still run.
    EXPECT_TRUE(Engine::QuitRequested());
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(Clock::TargetFrameRate(), 30);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Application::screenWidth(), 1080);
    EXPECT_EQ(Application::screenHeight(), 1920);
}
