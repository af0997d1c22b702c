/*
 * Carries calls to the phone's host and takes its callbacks. Adopt makes one object the bridge and
 * registers the methods the phone calls by name; outgoing calls pass through Host, which yields
 * nothing off Android or without an activity. A rewarded video is tied to its key by lastid,
 * because the phone's callback brings none, and its grant goes on to velmorapaymanagers. A
 * purchase is tied to its confirmation by a count in Prefs, so it survives a restart. Prices sent
 * by the phone are kept in Prefs too, where GetPayPrice reads them.
 */
#include "bridge/velmorasdk.h"

#include <set>
#include <vector>

#include "bridge/velmorapaymanagers.h"
#include "data/DataShop.h"
#include "data/Ulti.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Statics.h"
#include "platform/host/Application.h"
#include "platform/host/PhoneHost.h"
#include "platform/io/Prefs.h"

namespace game {

namespace {
engine::StaticReset reset_("velmorasdk", [] {
    velmorasdk::Instance.Reset();
    velmorasdk::hostActivity = false;
    // The same value that Watched leaves after a grant: no video's key is remembered.
    velmorasdk::lastid = "a";
    velmorasdk::wyid = 1;
    velmorasdk::bgetwyid = true;
    velmorasdk::bgetwyid2 = true;
    velmorasdk::ra1.clear();
    velmorasdk::ritime = 0;
    velmorasdk::nrtime.clear();
    velmorasdk::stimetemp.clear();
});

using Platform = velmorasdk::Platform;

bool Android() { return velmorasdk::CurrentPlatform() == Platform::Android; }

// The host is called on Android only, and only when its activity was obtained.
engine::PhoneHost* Host() {
    // Both conditions are tested here, so callers need just a null check before using the host.
    return Android() && velmorasdk::hostActivity ? &engine::PhoneHost::Current() : nullptr;
}

void Call(const std::string& method, const engine::PhoneHost::Args& args = {}) {
    // Without a host the call is dropped silently, which lets the plain calls below run on any
    // platform.
    if (engine::PhoneHost* host = Host()) host->CallVoid(method, args);
}

// The stored count of purchases of a shop key that the phone was asked for and has not confirmed.
std::string PendingKey(const std::string& ID) { return "Velmorapaywait_" + ID; }

// The store product ids the game reads prices of: the shop table's column of them.
std::set<std::string> ProductIds() {
    std::set<std::string> ids;
    const DataShop& shop = DataShop::Instance();
    for (const auto& entry : *shop.dDataObj) {
        const std::string& id = entry.row->at(size_t(DataShopType::GooglePay));
        // Rows without a store product have an empty cell. Left in, it would make the empty id
        // count as a known product.
        if (!id.empty()) ids.insert(id);
    }
    return ids;
}
} // namespace

// ---- the object

velmorasdk::Platform velmorasdk::CurrentPlatform() {
    using engine::Application;
    if (Application::IsPlatform(Application::kAndroid)) return Platform::Android;
    if (Application::IsPlatform(Application::kIPhone)) return Platform::IPhone;
    if (Application::IsPlatform(Application::kEditor)) return Platform::Editor;
    if (Application::IsPlatform(Application::kDesktop) || Application::IsPlatform(Application::kHeadless))
        return Platform::Desktop;
    return Platform::Other;
}

velmorasdk& velmorasdk::Ensure() {
    if (!Instance) {
        // Adopted here too: inside a scene build the component wakes only when the build ends.
        auto* bridge = engine::GameObject::Create("velmorasdk")->AddComponent<velmorasdk>();
        // Outside a scene build, AddComponent has already run Awake, which adopted the object. The
        // test keeps Adopt from running a second time.
        if (!Instance) bridge->Adopt();
    }
    return *Instance.Get();
}

void velmorasdk::Adopt() {
    Instance = this;
    gameObject().DontDestroyOnLoad();
    // Looked up once, at adoption. Until then Host returns null even on Android.
    hostActivity = Android() && engine::PhoneHost::Current().HasActivity();

    // These names are the contract with the phone side, so a rename here must be matched there.
    // The handlers capture this object, which is kept across scene loads.
    DefineMethod("velmorapayok", [this](const std::string& key) { velmorapayok(key); });
    DefineMethod("PayFailureCallBack", [this](const std::string& key) { PayFailureCallBack(key); });
    // The phone sends it with or without an argument; either way it is ignored.
    DefineMethod("candyvideoreward", [this] { candyvideoreward(); });
    DefineMethod("VideoAdCallBackTest", [this](const std::string& key) { VideoAdCallBackTest(key); });
    DefineMethod("googlejiage", [this](const std::string& list) { googlejiage(list); });
    DefineMethod("VelmoraSity", [this](const std::string& city) { VelmoraSity(city); });
    DefineMethod("setuserid", [this](const std::string& id) { setuserid(id); });
    DefineMethod("setiosdebug", [this] { setiosdebug(); });
    // Accepted, with no effect.
    for (const char* name : {"toDDBcitycode", "googlewin", "initpayprice", "changeNewCrush", "ioshaoping"})
        DefineMethod(name, [] {});
}

void velmorasdk::Awake() {
    engine::Application::SetTargetFrameRate(60);  // in every copy, also one about to go
    // Three cases: another bridge exists and this copy goes; this one was adopted by Ensure and
    // nothing is left to do; or there is none yet and it is adopted below.
    if (Instance && Instance.Get() != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    if (!Instance) Adopt();
}

void velmorasdk::Start() {
    // A copy on its way out must not ask the phone as well.
    if (Instance.Get() == this) Call("velmoragetcycode");
}

// ---- the debug switch

int velmorasdk::getDebug() {
    const Platform platform = CurrentPlatform();
    if (platform == Platform::Editor) return 1;
    // The stored switch comes before the platform tests, so "1" turns debugging on everywhere,
    // also where the phone is not asked.
    if (engine::Prefs::GetString(kDebugKey, "0") == "1") return 1;
    if (platform == Platform::IPhone) return Ensure().iosdebug ? 1 : 0;
    if (platform != Platform::Android) return 0;
    engine::PhoneHost* host = Host();
    // Without a host the answer is 0.
    return host && host->CallInt("velmorabraskGetDebug") != 0 ? 1 : 0;
}

// ---- events and lines

void velmorasdk::googleeventone(const std::string& name) {
    // The event's name serves three times: as the Prefs flag, as the host method and as the
    // argument. Once flagged, it is not sent again while that flag is stored.
    if (!Android() || engine::Prefs::GetInt(name, 0) != 0) return;
    engine::Prefs::SetInt(name, 1);  // flagged even when it cannot be sent
    Call(name);
}

// Matches the two ways out of UpdataALY: the log in the editor, the host on Android.
bool velmorasdk::SendsLines() { return CurrentPlatform() == Platform::Editor || Host() != nullptr; }

void velmorasdk::UpdataALY(const std::string& line) {
    if (CurrentPlatform() == Platform::Editor) engine::Log::Info("UpdataALY " + line);
    else Call("braskaliylumo", {line});
}

// ---- rewarded videos

bool velmorasdk::checkad() {
    const Platform platform = CurrentPlatform();
    if (platform == Platform::Editor) return true;
    if (platform != Platform::Android) return false;
    velmorasdk& self = Ensure();
    // A yes from the phone is remembered, so panels may ask often without a host call. A no is
    // not, and the next call asks again.
    if (self.isvideo) return true;
    engine::PhoneHost* host = Host();
    if (!host) return false;
    self.isvideo = host->CallBool("velmorackv");
    return self.isvideo;
}

bool velmorasdk::ShowVideoAd(const std::string& zoneId) {
    // Noted before any test, because candyvideoreward comes without a key and credits the one
    // stored here.
    lastid = zoneId;
    if (!Android()) return false;
    if (!checkad()) {
        // The toast belongs to a higher layer and reaches this one as a hook, which may be unset.
        if (ShowWarn) ShowWarn(kAdsLoading);
        return false;
    }
    // The remembered video is used up by this showing, so the next checkad has to ask the phone
    // again.
    Ensure().isvideo = false;
    engine::PhoneHost* host = Host();
    if (!host) return false;
    host->CallVoid("ShowAdVideo");
    return true;
}

void velmorasdk::candyvideoreward() { Watched(lastid); }

// This callback brings its own key, which is stripped in the same way as the pending one so that
// the two can match.
void velmorasdk::VideoAdCallBackTest(const std::string& key) { Watched(velmorapaymanagers::AdvertKey(key)); }

void velmorasdk::Watched(const std::string& key) {
    const int c = engine::Prefs::GetInt("vcount", 0);
    engine::Prefs::SetInt("vcount", c + 1);
    // c is the count before this video: 4 means the fifth has just been watched and sends
    // "shipprynd5". The others mark the 10th, 20th and 50th. The count includes videos that grant
    // nothing.
    if (c == 4 || c == 9 || c == 19 || c == 49) googleeventone("shipprynd" + std::to_string(c + 1));
    clog("VideoAdCallBack", key);
    // Only the advert the game waits for is granted, once; after it the key is forgotten.
    const bool awaited = !velmorapaymanagers::pendingVideo.empty() && key == velmorapaymanagers::pendingVideo;
    velmorapaymanagers::VideoCallBack(key);
    // awaited is worked out before VideoCallBack, which clears pendingVideo. From
    // candyvideoreward, key is a reference to lastid itself, so this assignment changes it too and
    // must follow the last use of key.
    if (awaited) lastid = "a";
}

// ---- purchases

void velmorasdk::Pay(const std::string& ID, const std::string& googlePay, const std::string&) {
    googleeventone("wulfpayclick");
    clog("click_pay", ID);
    // Off Android nothing is bought: no store stands behind the other platforms.
    engine::PhoneHost* host = Host();
    if (!host) return;
    // Counted and stored before the phone is asked, so the confirmation finds its request even if
    // the game was restarted in between. Two requests make 2, and one confirmation brings that to
    // 1.
    engine::Prefs::SetInt(PendingKey(ID), PendingPurchases(ID) + 1);
    host->CallVoid("androidpay", {ID, googlePay});
}

int velmorasdk::PendingPurchases(const std::string& ID) { return engine::Prefs::GetInt(PendingKey(ID), 0); }

void velmorasdk::velmorapayok(const std::string& key) {
    const int pending = PendingPurchases(key);
    // A confirmation needs an open request for the same key. A repeated one finds 0 and grants
    // nothing.
    if (pending <= 0) {
        engine::Log::Warning("purchase confirmation of \"" + key + "\" ignored: none was asked for");
        return;
    }
    // Taken off before the grant, so one request cannot pay twice.
    engine::Prefs::SetInt(PendingKey(key), pending - 1);
    clog("payok", key);
    googleeventone("wulfpay");
    velmorapaymanagers::ResultPay(key);
}

void velmorasdk::PayFailureCallBack(const std::string&) {}

std::string velmorasdk::GetPayPrice(const std::string& paykeys) {
    // Off Android the price is read under a prefixed key, on Android under the bare product id
    // that googlejiage writes. An id with no stored price shows "...", and a price stored empty on
    // Android shows "$...".
    if (!Android()) return engine::Prefs::GetString("VelmoraVelmoraprice_" + paykeys, "...");
    const std::string price = engine::Prefs::GetString(paykeys, "...");
    return price.empty() ? "$..." : price;
}

void velmorasdk::googlejiage(const std::string& key) {
    const std::set<std::string> products = ProductIds();
    // The list has the form "product#price|product#price". From "coins_a#$0.99|coins_b#$1.99" two
    // prices are stored, each under its product id. Pieces of 4 characters or fewer, such as the
    // empty one after a closing "|", are passed over without a warning.
    for (const std::string_view item : Ulti::Split(key, '|')) {
        if (item.size() <= 4) continue;
        const std::vector<std::string_view> parts = Ulti::Split(item, '#');
        const std::string product(parts[0]);
        // The product id becomes a Prefs key, so an id outside the shop table is refused: written
        // as it came, it could replace some other stored value.
        if (parts.size() < 2 || product.empty() || !products.count(product)) {
            engine::Log::Warning("price \"" + std::string(item) + "\" skipped: no product id of the shop before a \"#\"");
            continue;
        }
        // Text after a second "#" is ignored.
        engine::Prefs::SetString(product, std::string(parts[1]));
    }
}

// ---- plain host calls

void velmorasdk::readPay() { Call("candyreads"); }
void velmorasdk::haoping1() { Call("velmorahp1"); }
void velmorasdk::haoping2() { Call("velmorahaoping2"); }
void velmorasdk::debugi() { Call("CandyShowins"); }
// Starts the video directly: unlike ShowVideoAd it leaves lastid, isvideo and the pending key as
// they were.
void velmorasdk::debugv() { Call("ShowAdVideo"); }
void velmorasdk::debugadmobtest() { Call("velmoradebugadmobtest"); }

// ---- the other callbacks

void velmorasdk::VelmoraSity(const std::string& city) { mycity = city; }

void velmorasdk::setuserid(const std::string& id) {
    useriddb = engine::Prefs::GetString("Velmorauseriddb", "");
    // The id stored first wins, and later calls with another id change nothing.
    if (!useriddb.empty()) return;
    // The random number is added once and stored with the id, so "abc" may become "abc_482" and
    // stay that on later starts.
    useriddb = id + "_" + std::to_string(engine::Random::Range(100, 999));
    engine::Prefs::SetString("Velmorauseriddb", useriddb);
}

// Read by getDebug on the iPhone; it lives in the object and is not stored.
void velmorasdk::setiosdebug() { iosdebug = true; }

} // namespace game
