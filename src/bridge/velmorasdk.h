#pragma once
// The phone bridge: the one object that talks to the phone's own code (its host activity). Outgoing,
// the game's static calls below reach host methods by name; incoming, the phone side calls methods of
// the root object "velmorasdk" by name, delivered between frames. The platform is read at every
// decision: Android is the phone (every host call is made there, and only when the activity was
// obtained), the iPhone makes no host call, the editor answers as a developer's tool, and the window
// and headless runs are the desktop player. Its analytics lines are built in velmorasdkLines.cpp.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class velmorasdk : public engine::Component {
public:
    static inline engine::Ref<velmorasdk> Instance;
    // Makes the single persistent bridge when there is none.
    static velmorasdk& Ensure();

    // The platforms the bridge tells apart, read at every decision. Desktop is the window and headless
    // runs; Other any platform the game does not know.
    enum class Platform { Android, IPhone, Editor, Desktop, Other };
    static Platform CurrentPlatform();

    // Whether the host activity was obtained: taken once, when the first bridge is made, on Android
    // only; never refreshed.
    static inline bool hostActivity = false;
    // The advert key remembered for the next watched-video callback ("a": none).
    static inline std::string lastid = "a";

    // A remembered answer of the phone side that a rewarded video is ready.
    bool isvideo = false;
    // The iPhone's debug switch, set by the phone side.
    bool iosdebug = false;
    // The player id of the leaderboard: empty until the phone side sends one in this run.
    std::string useriddb;
    // The city the phone side may send; nothing reads it.
    std::string mycity = "world1";

    // ---- the debug switch: 1 turns the developer tools on, else 0. The editor: on. Android: on when
    // the stored "Caegmopen1" is "1", else the phone's answer (off without the host activity). The
    // iPhone: on by "Caegmopen1", else the phone's switch. The desktop and every other platform: on
    // only by "Caegmopen1".
    static int getDebug();
    // The stored switch that forces the developer tools on ("1"), set by the settings' hidden control.
    static constexpr const char* kDebugKey = "Caegmopen1";

    // Hooks of a counted target and of the win poll; they do nothing on any platform.
    static void dd1() {}
    static void dd2() {}
    static void dd3() {}  // a plane's landing hit

    // An event counted once per install (Android only): its flag is stored under its name, and the
    // host method of that name is called when the activity exists.
    static void googleeventone(const std::string& name);

    // ---- analytics lines: "name:value|" fields after a kind prefix, with the base block of the
    // install, the run and the moment. A level started, won or failed (the selected level):
    static void GAengterlevel(int level);
    static void GACompletelevel(int level);
    static void GAFaillevel(int level);
    // A level left or lost, with its reason ("Exit", "Lose"), the coins and the four booster stocks.
    static void ExitAndLose(const std::string& type);
    // A named value of the game's own.
    static void clog(const std::string& name, const std::string& value);
    // The start panel's way back from the board: moves used, moves left and the play time.
    static void candylogs(const std::string& count, const std::string& over, const std::string& usetime);
    // Sends one line: the editor logs it, Android with its activity hands it to "braskaliylumo",
    // elsewhere it is dropped.
    static void UpdataALY(const std::string& line);
    // Whether lines leave the game here: the editor's log, or Android with its host activity.
    static bool SendsLines();
    // The base block of a line; building one numbers it (the counter advances on every platform). The
    // first-use second and day are stored only where lines leave the game: elsewhere a line is
    // dropped, and nothing of it is kept.
    static std::string BaseData();

    // The run's analytics state, read once and kept for the run: the line counter, whether its stored
    // start was read, whether the run tag was drawn, the tag, the cached first-use UTC second and day,
    // and the run's day.
    static inline int wyid = 1;
    static inline bool bgetwyid = true;
    static inline bool bgetwyid2 = true;
    static inline std::string ra1;
    static inline int ritime = 0;
    static inline std::string nrtime;
    static inline std::string stimetemp;

    // ---- interstitial adverts, paced here on every platform (only Android then shows one).
    // showinscandy2: a request at a place ("Win", "Lose", "ReStart", "Exit"); not for a new player,
    // not within the gap since the last one, and the map's entry ("Exit") at most four times a day.
    static void showinscandy2(const std::string& local);
    // The gap test: true when at least `miao` seconds passed since the stored last time, which then
    // becomes now.
    static bool adtime(int miao);

    // ---- rewarded videos. checkad: can one be shown now (the editor: yes; off Android: no; Android:
    // a remembered ready answer, else the phone is asked). ShowVideoAd remembers the key and, on
    // Android, shows the video or, when none is ready, the warning toast; true when "ShowAdVideo" was
    // called, so that a video is on its way.
    static bool checkad();
    static bool ShowVideoAd(const std::string& zoneId);

    // ---- purchases. Pay asks the phone to buy shop key ID with its store product id (applekey is not
    // used); only Android buys, and each request it makes is counted as pending for its key (stored,
    // so that a confirmation in a later run still grants).
    static void Pay(const std::string& ID, const std::string& googlePay, const std::string& applekey = "");
    // The display price of a store product id: "..." until the phone sent one, "$..." for an empty one.
    static std::string GetPayPrice(const std::string& paykeys);
    // The purchases of a shop key asked for and not yet confirmed.
    static int PendingPurchases(const std::string& ID);

    // ---- plain host calls, no answer.
    static void readPay();         // the store's purchase information is read again
    static void haoping1();        // the first rating request
    static void haoping2();        // the second rating request
    static void debugi();          // an interstitial now
    static void debugv();          // a rewarded video now, with no request of the game's
    static void debugadmobtest();  // the advert network's test

    // What the bridge opens to warn the player ("ADS is loading..."); the board interface sets it at
    // boot (the toast is one of its panels).
    static inline std::function<void(const std::string&)> ShowWarn;
    static constexpr const char* kAdsLoading = "ADS is loading...";

    // ---- the phone side's callbacks (also methods by name of the bridge's object).
    // A purchase succeeded: granted once per pending request of its key; others are logged and ignored.
    void velmorapayok(const std::string& key);
    // A purchase failed or was cancelled: nothing changes (the request stays pending).
    void PayFailureCallBack(const std::string& key);
    // A rewarded video was watched to the end: counted, and the advert waited for is granted.
    void candyvideoreward();
    // A watched video reported with its key: granted only when that key is the advert waited for.
    void VideoAdCallBackTest(const std::string& key);
    // The store's prices: items "product id#price" separated by "|".
    void googlejiage(const std::string& key);
    void VelmoraSity(const std::string& city);
    // The player id: the first one stored stays for good (the phone's id + "_" + a number).
    void setuserid(const std::string& id);
    void setiosdebug();

protected:
    void Awake() override;
    void Start() override;

private:
    void Adopt();
    // The watched-video callback for an advert key.
    void Watched(const std::string& key);
};

} // namespace game
