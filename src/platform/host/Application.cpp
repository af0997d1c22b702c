/*
 * Keeps the platform name, the system language and the URL history in one shared state, and passes
 * quitting, frame rate and screen size on to Engine, Clock and Screen. The language is stored
 * twice, as the code received and as an English name worked out from it, and SetSystemLanguage is
 * where both change together. InitDesktop feeds it from the environment; without that call the
 * defaults of the state hold.
 */
#include "platform/host/Application.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Statics.h"

namespace engine {

namespace {
struct State {
    std::string platform = Application::kHeadless;
    std::string languageCode = "en";
    std::string languageName = "English";
    Application::UrlOpener opener;
    std::vector<std::string> opened;
};
// A local static is built on first use, so start-up code in other source files can call in here
// whatever order their statics are initialised in.
State& S() {
    static State s;
    return s;
}
// Assigning a fresh State brings back the headless defaults, drops the opener and empties the URL
// history.
StaticReset reset_("Application", [] { S() = State{}; });

// English language names by ISO 639-1 code.
const std::map<std::string, std::string>& LanguageNames() {
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
        {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
        {"es", "Spanish"},   {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},
        {"fo", "Faroese"},   {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
        {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},
        {"ko", "Korean"},    {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"ms", "Malay"},      {"nb", "Norwegian"},
        {"nl", "Dutch"},     {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},
        {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
        {"zh", "Chinese"},
    };
    return names;
}

// The parameter is unsigned char because tolower is undefined for negative values, which a plain
// char may hold for non-ASCII bytes.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
} // namespace

// ---- platform

const std::string& Application::platform() { return S().platform; }
void Application::SetPlatform(const std::string& platform) { S().platform = platform; }

void Application::InitDesktop() {
    SetPlatform(kDesktop);
    // The first variable that is set and not empty decides, even if its language turns out to be
    // unknown. When none is set, the language stays as it was.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string first(v);
        first = first.substr(0, first.find(':'));  // LANGUAGE may list several
        SetSystemLanguage(first);
        return;
    }
}

// ---- language

std::string Application::LanguageNameOf(const std::string& localeOrCode) {
    // "zh_TW.UTF-8@x" -> language "zh", region "tw", script "hant" when given as zh-Hant.
    std::string s = Lower(localeOrCode.substr(0, localeOrCode.find_first_of(".@")));
    // With one separator left, "zh-Hant-TW" becomes "zh_hant_tw", which splits into lang "zh" and
    // rest "hant_tw".
    std::replace(s.begin(), s.end(), '-', '_');
    const std::string lang = s.substr(0, s.find('_'));
    const std::string rest = s.find('_') == std::string::npos ? "" : s.substr(s.find('_') + 1);
    if (lang == "zh") {
        if (rest.empty()) return "Chinese";
        // Regions must match whole, while the script only has to come first, so "hant_tw" counts
        // as traditional. Anything else after "zh", such as "cn" or "hans_hk", gives the
        // simplified name.
        const bool traditional = rest == "tw" || rest == "hk" || rest == "mo" || rest.rfind("hant", 0) == 0;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    // The region plays no part outside Chinese: "pt_BR" is looked up as "pt". A locale such as
    // "C.UTF-8" is reduced to "c", which is not in the table, and gives "Unknown".
    auto it = LanguageNames().find(lang);
    return it == LanguageNames().end() ? "Unknown" : it->second;
}

// Both getters return references into the shared state, so the text behind them changes with the
// next SetSystemLanguage; copy it to keep it.
const std::string& Application::systemLanguageCode() { return S().languageCode; }
const std::string& Application::systemLanguage() { return S().languageName; }

void Application::SetSystemLanguage(const std::string& localeOrCode) {
    S().languageCode = localeOrCode;
    S().languageName = LanguageNameOf(localeOrCode);
}

// ---- quit and URLs

void Application::Quit() { Engine::Quit(); }

// An empty opener is allowed and takes OpenURL back to recording and logging.
void Application::SetUrlOpener(UrlOpener opener) { S().opener = std::move(opener); }

void Application::OpenURL(const std::string& url) {
    // Recorded before the opener is tried, so the history also holds URLs that had no opener or
    // whose opener threw.
    S().opened.push_back(url);
    if (!S().opener) {
        Log::Info("OpenURL (no opener): " + url);
        return;
    }
    try {
        S().opener(url);
    } catch (const std::exception& e) {
        Log::Error("OpenURL failed: " + std::string(e.what()));
    }
}

const std::vector<std::string>& Application::openedUrls() { return S().opened; }

// ---- frame rate and screen

int Application::targetFrameRate() { return Clock::TargetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { Clock::SetTargetFrameRate(fps); }
int Application::screenWidth() { return Screen::width(); }
int Application::screenHeight() { return Screen::height(); }

} // namespace engine
