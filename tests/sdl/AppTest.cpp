// The window app's frame loop and services, run offscreen in the test process: quitting commits every
// stored value, input events become the engine's input, the mixer device plays and stays silent.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "SdlTestSupport.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/io/Prefs.h"
#include "platform/core/Screen.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "platform/core/World.h"
#include "platform/sdl/DemoScene.h"
#include "platform/sdl/MixerAudioDevice.h"
#include "platform/sdl/PlayArea.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPaths.h"
#include "support/TestEnvironment.h"

using engine::Engine;
using engine::FramePhase;
using engine::Prefs;

namespace {
// Writes a stored value as it is destroyed (at shutdown), after the last frame's commit.
class WritesOnDestroy : public engine::Component {
protected:
    void OnDestroy() override { Prefs::SetString("written-on-destroy", "yes"); }
};

// Waits until a watched object is renamed; once the object is destroyed, checking the wait throws.
class WaitsOnAnObject : public engine::Component {
public:
    // The test sets this right after AddComponent and before the loop runs, because Start copies
    // it and would miss a later assignment.
    engine::Ref<engine::GameObject> watched;

protected:
    void Start() override {
        // The lambda captures this local copy by value, so the wait does not reach through the
        // component; the copy still refers to the same object, which is how its destruction is
        // noticed.
        engine::Ref<engine::GameObject> w = watched;
        StartRoutine(Watch([w] { return w->name() == "renamed"; }));
    }
    // The predicate is taken by value because a coroutine copies its value parameters into its
    // frame; a reference would dangle once Start returned, while the wait is still being checked
    // frame after frame.
    static engine::Routine Watch(std::function<bool()> done) { co_await engine::WaitUntil(done); }
};

class SdlAppTest : public ::testing::Test {
protected:
    // The app is not made here: each test adjusts `options` first and then builds its own SdlApp
    // from them. The scratch folder carries the test's name, which keeps the tests' stores apart.
    void SetUp() override {
        testsupport::ResetEngineServices();
        Engine::Reset();
        options.offscreen = true;
        options.width = 90;
        options.height = 160;
        options.userFolder = sdltest::ScratchFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override {
        // The hook's lambda refers to locals of a test body that has already returned, so it must
        // be gone before another frame can run. Only the Tweens hook is covered; a test that hooks
        // another phase removes it itself.
        Engine::RemovePhaseHook(FramePhase::Tweens, "test");
        Prefs::UseMemory();
        Engine::Reset();
    }
    // The stored values as a fresh process would find them.
    std::string Stored(const std::string& key) {
        Prefs::OpenFile(options.userFolder + "prefs.db");
        // The fallback tells a key that was never stored from one stored with an empty value.
        std::string v = Prefs::GetString(key, "<none>");
        Prefs::Close();
        return v;
    }
    int StoredInt(const std::string& key) {
        Prefs::OpenFile(options.userFolder + "prefs.db");
        // Frame counts start at 1, so -1 can only mean that nothing was stored.
        int v = Prefs::GetInt(key, -1);
        Prefs::Close();
        return v;
    }
    engine::sdl::AppOptions options;
};
} // namespace

TEST_F(SdlAppTest, QuittingCommitsTheLastFrameAndShutdownWrites) {
    engine::sdl::SdlApp app(options);
    ASSERT_TRUE(app.Open()) << app.error();
    engine::GameObject::Create("keeper")->AddComponent<WritesOnDestroy>();
    int frames = 0;
    // The value is written in the same frame that asks to quit, so it reaches the file only if
    // that frame's work is still committed. The count of 3 checked below shows that no fourth
    // frame starts.
    Engine::SetPhaseHook(FramePhase::Tweens, "test", [&] {
        if (++frames == 3) {
            Prefs::SetString("last-frame", "kept");
            Engine::Quit();
        }
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(Stored("last-frame"), "kept");
    // `app` is still alive here, so the objects must have been destroyed, and their writes
    // committed, before Run returned, not in the app's destructor.
    EXPECT_EQ(Stored("written-on-destroy"), "yes");
}

TEST_F(SdlAppTest, AFaultyCallbackEndsNeitherTheLoopNorTheCommitAtQuit) {
    engine::sdl::SdlApp app(options);
    ASSERT_TRUE(app.Open()) << app.error();
    engine::GameObject* watched = engine::GameObject::Create("watched");
    engine::GameObject::Create("waiter")->AddComponent<WaitsOnAnObject>()->watched = watched;
    int frames = 0;
    Engine::SetPhaseHook(FramePhase::BetweenFrames, "test", [&] {
        ++frames;
        if (frames == 2) engine::GameObject::Destroy(watched);  // the wait throws from frame 3 on
        // Quitting waits until frame 5 so that the loop has to get through several frames after
        // the watched object is gone; a loop ended by the exception would leave `frames` short of
        // 5.
        if (frames == 5) {
            Prefs::SetString("after-the-fault", "kept");
            Engine::Quit();
        }
    });
    // Only lines logged during this run may count, so older ones are dropped first.
    engine::Log::ClearRecent();
    EXPECT_EQ(app.Run(), 0);
    Engine::RemovePhaseHook(FramePhase::BetweenFrames, "test");
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(Stored("after-the-fault"), "kept");
    bool logged = false;
    for (const auto& line : engine::Log::Recent()) logged = logged || line.find("destroyed object") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SdlAppTest, AStoreSetAsideIsNamedByTheWallClock) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the app opens the store.
    std::ofstream(options.userFolder + "prefs.db") << std::string(4096, 'x');  // not a database
    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
    const int64_t before = now();
    {
        // The app lives only between the two clock readings, so a name stamped with the system
        // clock in milliseconds must fall between `before` and `after`. A clock counting from the
        // start of the process would give a far smaller number.
        engine::sdl::SdlApp app(options);
        ASSERT_TRUE(app.Open()) << app.error();
    }
    const int64_t after = now();
    int asides = 0;
    for (const auto& entry : std::filesystem::directory_iterator(options.userFolder)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 can match only at the start of the name, so this is a prefix test
        // that skips the folder's other files.
        if (name.rfind("prefs.db.broken-", 0) != 0) continue;
        ++asides;
        const int64_t stamp = std::stoll(name.substr(std::strlen("prefs.db.broken-")));
        EXPECT_GE(stamp, before) << name;
        EXPECT_LE(stamp, after) << name;
    }
    EXPECT_EQ(asides, 1);
}

TEST_F(SdlAppTest, ClosingTheWindowEndsTheLoopAndKeepsTheValues) {
    options.screenshot = options.userFolder + "shot.png";
    engine::sdl::SdlApp app(options);
    ASSERT_TRUE(app.Open()) << app.error();
    EXPECT_EQ(engine::Screen::width(), 90);
    EXPECT_EQ(engine::Screen::height(), 160);
    int frames = 0;
    Engine::SetPhaseHook(FramePhase::Tweens, "test", [&] {
        // The counter is stored anew in each frame, so the stored number names the last frame
        // whose values were committed: 5, the frame that also pushes the close.
        Prefs::SetInt("frames", ++frames);
        if (frames == 5) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            // SDL copies the event into its queue, so the local may go out of scope at once.
            SDL_PushEvent(&quit);
        }
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(frames, 5);  // the close is seen before the sixth frame
    EXPECT_EQ(StoredInt("frames"), 5);
}

TEST_F(SdlAppTest, AFrameCountStopsTheLoopWithAScreenshotOfTheLastFrame) {
    options.frames = 4;
    options.screenshot = options.userFolder + "shot.png";
    engine::sdl::SdlApp app(options);
    ASSERT_TRUE(app.Open()) << app.error();
    int frames = 0;
    // Frames 1 to 3 are cleared to red and frame 4 to green, so a green picture can only come from
    // the last frame. The count also shows that taking the screenshot builds no further list: a
    // fifth call would be red again and leave `frames` at 5.
    app.SetListBuilder([&](engine::DrawList& list) {
        ++frames;
        list.clearColor = frames == 4 ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(frames, 4);
    SDL_Surface* shot = IMG_Load(options.screenshot.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 90);
    EXPECT_EQ(shot->h, 160);
    EXPECT_TRUE(sdltest::PixelAt(shot, 45, 80).Near({0, 255, 0}, 0));
    SDL_FreeSurface(shot);
}

TEST_F(SdlAppTest, MouseEventsClickTheDemoButton) {
    // The click positions below are pixels of a window of this size and must change with it.
    options.width = 540;
    options.height = 960;
    engine::sdl::SdlApp app(options);
    ASSERT_TRUE(app.Open()) << app.error();
    engine::sdl::DemoScene::Register();
    engine::SceneManager::LoadSceneNow(engine::sdl::DemoScene::kName);
    auto push = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
        SDL_PushEvent(&e);
    };
    int frames = 0;
    std::string caption;
    Engine::SetPhaseHook(FramePhase::Tweens, "test", [&] {
        ++frames;
        // Press and release are pushed in different frames, so the engine sees one frame with the
        // button going down and a later one with it going up. The release lies 2 pixels right and
        // 4 up, a small slip that still has to count as a click.
        if (frames == 2) push(SDL_MOUSEBUTTONDOWN, 270, 904);  // the button's middle
        if (frames == 3) push(SDL_MOUSEBUTTONUP, 272, 900);
        if (frames == 5) push(SDL_MOUSEBUTTONDOWN, 270, 100);  // the title: not the button
        if (frames == 6) push(SDL_MOUSEBUTTONUP, 270, 100);
        if (frames == 8) {
            // The caption is read two frames after the second release, late enough for a wrongly
            // counted click to show. If the object is not found the caption stays empty and the
            // check after the loop fails without a null access.
            if (auto* go = engine::World::Find("Canvas/button/text")) caption = go->GetComponent<engine::Text>()->text();
            Engine::Quit();
        }
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(caption, "Played 1");
}

TEST(SdlPaths, EnvironmentFoldersComeFirst) {
    using engine::sdl::SdlPaths;
    auto dir = sdltest::ScratchFolder("paths");
    setenv("GAME_ASSETS", dir.c_str(), 1);
    EXPECT_EQ(SdlPaths::FindAssetsRoot(), dir);
    // GAME_DATA is taken as given, or refused: never silently replaced by another folder.
    std::ofstream(dir + "a-file") << "x";
    // Two ways to be refused: a path that does not exist and one that is a plain file. Both must
    // give an empty folder and an error that names the path.
    for (const std::string& bad : {dir + "nonexistent", dir + "a-file"}) {
        setenv("GAME_DATA", bad.c_str(), 1);
        auto data = SdlPaths::FindDataRoot();
        EXPECT_EQ(data.folder, "");
        EXPECT_NE(data.error.find(bad), std::string::npos) << data.error;
    }
    // The trailing slash is cut off here, yet the result must equal `dir` with it: callers append
    // file names directly, so the returned folder has to end in one.
    setenv("GAME_DATA", dir.substr(0, dir.size() - 1).c_str(), 1);
    EXPECT_EQ(SdlPaths::FindDataRoot().folder, dir);
    EXPECT_EQ(SdlPaths::FindDataRoot().from, "GAME_DATA");
    unsetenv("GAME_DATA");
    // The expected value depends on whether a data folder lies in the base folder, so it is worked
    // out here the same way; with none, the result is empty.
    EXPECT_EQ(SdlPaths::FindDataRoot().folder,
              SdlPaths::IsDirectory(SdlPaths::BaseFolder() + "data") ? SdlPaths::BaseFolder() + "data/" : "");
    unsetenv("GAME_ASSETS");
    // Without it, the build folder's source tree: its assets hold the sprites.
    EXPECT_TRUE(SdlPaths::IsDirectory(SdlPaths::FindAssetsRoot() + "sprites"));
    // Nothing in the test creates this folder, so the directory check below shows that UserFolder
    // makes it, besides adding the slash.
    setenv("GAME_USER_DIR", (dir + "user").c_str(), 1);
    EXPECT_EQ(SdlPaths::UserFolder(), dir + "user/");
    EXPECT_TRUE(SdlPaths::IsDirectory(dir + "user"));
    unsetenv("GAME_USER_DIR");
}

TEST(SdlInput, KeysMapToTheEngineNames) {
    using engine::sdl::SdlInput;
    // Several keys may share one name, such as the back key with escape and the keypad digits with
    // the main row; a key the engine has no name for gives an empty string.
    struct Case {
        SDL_Keycode key;
        const char* name;
    } cases[] = {{SDLK_ESCAPE, "escape"}, {SDLK_AC_BACK, "escape"}, {SDLK_a, "a"},        {SDLK_z, "z"},
                 {SDLK_0, "0"},           {SDLK_9, "9"},           {SDLK_KP_0, "0"},      {SDLK_KP_7, "7"},
                 {SDLK_SPACE, "space"},   {SDLK_RETURN, "return"}, {SDLK_KP_ENTER, "return"},
                 {SDLK_BACKSPACE, "backspace"}, {SDLK_F1, ""},     {SDLK_LSHIFT, ""}};
    for (auto& c : cases) EXPECT_EQ(SdlInput::KeyName(c.key), c.name) << SDL_GetKeyName(c.key);
    // The names a scripted key may use are the names keys give.
    for (SDL_Keycode key = 0; key < 0x400; ++key)
        if (const std::string name = SdlInput::KeyName(key); !name.empty()) EXPECT_TRUE(SdlInput::IsKeyName(name)) << name;
    // Names are matched exactly and with case: "escape" and "a" are names, "Escape" and "A" are
    // not.
    for (const char* name : {"", "esc", "Escape", "f1", "ab", "A", "-"}) EXPECT_FALSE(SdlInput::IsKeyName(name)) << name;
}

TEST(SdlInput, MouseAndFirstTouchDriveThePointer) {
    using engine::Input;
    testsupport::ResetEngineServices();
    Input::Reset();
    engine::sdl::SdlInput input;
    input.SetScale(2, 2);           // a high-density window: 2 pixels per window point
    input.SetOutputSize(1080, 1920);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100, e.button.y = 50;
    input.Handle(e);
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), engine::Vec2(200, 100));
    // The same event is reused, so the release keeps the button and position of the press.
    e.type = SDL_MOUSEBUTTONUP;
    input.Handle(e);
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerUp());

    // A mouse event made from a touch is ignored; the touch itself counts, in output pixels.
    SDL_Event fake{};
    fake.type = SDL_MOUSEBUTTONDOWN;
    fake.button.button = SDL_BUTTON_LEFT;
    // SDL marks the mouse events it makes from touches with this id. If they were handled too, one
    // tap would reach the pointer twice.
    fake.button.which = SDL_TOUCH_MOUSEID;
    input.Handle(fake);
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerDown());
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.fingerId = 7;
    // Touch coordinates run from 0 to 1 across the window, so they are multiplied by the output
    // size and not by the scale: 0.5 x 1080 = 540 and 0.25 x 1920 = 480.
    touch.tfinger.x = 0.5f, touch.tfinger.y = 0.25f;
    input.Handle(touch);
    SDL_Event second = touch;  // a second finger is not the pointer
    second.tfinger.fingerId = 8;
    second.tfinger.x = 0.9f;
    input.Handle(second);
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), engine::Vec2(540, 480));
    // This is still finger 7, the one that began the press. Finger 8 is never lifted, so the
    // release must follow the first finger alone.
    touch.type = SDL_FINGERUP;
    input.Handle(touch);
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerUp());

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK;
    input.Handle(key);
    // Only the repeated event is sent for this key, with no first press before it, so any "q" seen
    // below would come from the repeat.
    key.key.repeat = 1;  // held keys do not repeat
    key.key.keysym.sym = SDLK_q;
    input.Handle(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "é");
    input.Handle(text);
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyDown("escape"));
    EXPECT_FALSE(Input::KeyDown("q"));
    EXPECT_EQ(Input::TextTyped(), "é");
    Input::Reset();
}

// The play area: the window's own shape between the tallest phone's (9:19.5) and a tablet's (3:4),
// else the largest rectangle of the nearest of them, centred.
TEST(SdlPlayArea, KeepsTheShapesTheGameIsLaidOutFor) {
    using engine::sdl::PlayArea;
    // Worked cases: 1280x720 is wider than 3:4, so the width becomes 720 x 3/4 = 540 and x is
    // (1280 - 540) / 2 = 370. 600x1400 is narrower than 9:19.5, so the height becomes 600 x 19.5/9
    // = 1300 and y is 50. 960x540 leaves 555 pixels for the bars, and x is 277.5 cut to 277. In
    // 64x8192 the height 138.67 is rounded to 139.
    const struct {
        int w, h;
        SDL_Rect area;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},     {1080, 1920, {0, 0, 1080, 1920}}, {768, 1024, {0, 0, 768, 1024}},
        {1280, 720, {370, 0, 540, 720}},  {960, 540, {277, 0, 405, 540}},   {1000, 1000, {125, 0, 750, 1000}},
        {600, 1400, {0, 50, 600, 1300}},  {540, 1170, {0, 0, 540, 1170}},   {64, 8192, {0, 4026, 64, 139}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const SDL_Rect a = PlayArea::Fit(c.w, c.h, PlayArea::ShapeFor(c.w, c.h));
        EXPECT_EQ(a.x, c.area.x);
        EXPECT_EQ(a.y, c.area.y);
        EXPECT_EQ(a.w, c.area.w);
        EXPECT_EQ(a.h, c.area.h);
        SDL_Rect bars[2];
        PlayArea::Bars(c.w, c.h, a, bars);
        // The two bars may differ by a pixel, as with 277 and 278 beside the area of 960x540, and
        // must have no area when the play area fills the window.
        EXPECT_EQ(bars[0].w * bars[0].h + bars[1].w * bars[1].h + a.w * a.h, c.w * c.h);  // the bars fill the rest
    }
    // A window resized keeps the shape it opened with: the same layout, scaled.
    const float phone = PlayArea::ShapeFor(540, 960);
    // The 9:16 shape is passed in, not worked out again: 720 x 9/16 = 405 wide in 1280x720, where
    // ShapeFor would have led to the 540 of the table above.
    const SDL_Rect wide = PlayArea::Fit(1280, 720, phone), tall = PlayArea::Fit(540, 1400, phone);
    EXPECT_EQ((std::vector<int>{wide.x, wide.y, wide.w, wide.h}), (std::vector<int>{437, 0, 405, 720}));
    EXPECT_EQ((std::vector<int>{tall.x, tall.y, tall.w, tall.h}), (std::vector<int>{0, 220, 540, 960}));
}

// The pointer is read from the play area's corner; a press on a bar is not the game's, and a press
// held while the pointer leaves the area follows it along the area's edge.
TEST(SdlInput, ThePointerIsReadThroughThePlayArea) {
    using engine::Input;
    testsupport::ResetEngineServices();
    Input::Reset();
    engine::sdl::SdlInput input;
    input.SetOutputSize(1280, 720);
    input.SetArea({370, 0, 540, 720});
    input.Press({100, 300});  // on the left bar
    input.Move({400, 300});
    // Both the move and the release lie inside the area, yet neither counts: where a press begins
    // decides for the whole gesture.
    input.Release({400, 300});
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_FALSE(Input::PointerUp());
    input.Press({400, 300});
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), engine::Vec2(30, 300));
    // Relative to the area this is (830, 800), held to its far corner (540, 720). The release
    // there must still arrive, or the game would go on seeing a held pointer.
    input.Move({1200, 800});  // out over the right bar and below the window
    Input::BeginFrame();
    EXPECT_EQ(Input::PointerPosition(), engine::Vec2(540, 720));
    input.Release({1200, 800});
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), engine::Vec2(540, 720));
    // A touch, in normalised window coordinates, goes the same way.
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    // The middle of the window is (640, 360) in output pixels; less the area's left edge of 370,
    // that is (270, 360).
    touch.tfinger.x = 0.5f, touch.tfinger.y = 0.5f;
    input.Handle(touch);
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_EQ(Input::PointerPosition(), engine::Vec2(270, 360));
    Input::Reset();
}

TEST(SdlMixerAudio, PlaysClipsAndStaysSilentWithoutThem) {
    auto dir = sdltest::ScratchFolder("mixer");
    // A tenth of a second of silence as a WAV file.
    std::string wav = dir + "tick.wav";
    {
        const int rate = 22050, samples = rate / 10;
        std::ofstream f(wav, std::ios::binary);
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        // The header is 44 bytes for 16-bit mono. The samples take 2205 x 2 = 4410 bytes, and the
        // RIFF size is 36 more, 4446, as it leaves out the first 8 bytes of the file. The byte
        // rate is 22050 x 2, with 2 bytes a frame.
        f.write("RIFF", 4), u32(36 + samples * 2), f.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate),
            u32(rate * 2), u16(2), u16(16), f.write("data", 4), u32(samples * 2);
        for (int i = 0; i < samples; ++i) u16(0);
    }
    // SDL picks its audio driver when audio is initialised, so this has to be set before the
    // device is made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        engine::sdl::MixerAudioDevice device;
        if (!device.open()) GTEST_SKIP() << "no dummy audio driver in this SDL";
        engine::AudioClip clip{"tick", wav, 0.1f};
        int voice = device.Play(clip, true, 0.5f);
        EXPECT_GT(voice, 0);
        EXPECT_TRUE(device.IsPlaying(voice));
        // A paused voice counts as not playing but keeps its number, and Resume takes it up again.
        device.Pause(voice);
        EXPECT_FALSE(device.IsPlaying(voice));
        device.Resume(voice);
        EXPECT_TRUE(device.IsPlaying(voice));
        device.Stop(voice);
        EXPECT_FALSE(device.IsPlaying(voice));
        int other = device.Play(clip, false, 1);
        // A new sound gets a number of its own, so one kept from the stopped voice does not reach
        // it.
        EXPECT_NE(other, voice);
        EXPECT_EQ(device.Play({"missing", dir + "missing.ogg", 1}, false, 1), 0);
        EXPECT_EQ(device.Play({"nofile", "", 1}, false, 1), 0);
    }
    unsetenv("SDL_AUDIODRIVER");
    engine::sdl::MixerAudioDevice silent(false);
    EXPECT_FALSE(silent.open());
    // The file is the one that played above, so the 0 comes from the closed device and not from
    // the clip.
    EXPECT_EQ(silent.Play({"tick", wav, 0.1f}, false, 1), 0);
    EXPECT_FALSE(silent.IsPlaying(1));
}
