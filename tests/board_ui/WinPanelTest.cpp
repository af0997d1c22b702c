// The win panel: its coins flying to the counter, the advert that doubles them (once, and only for the
// advert the panel asked for, on the phone too, where a video may never pay), and where its closing
// leads: a booster's introduction, the rating request, the next level at once or its start panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "board_ui/GameUI.h"
#include "board_ui/PanelTestSupport.h"
#include "board_ui/WinPanel.h"
#include "bridge/velmorapaymanagers.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Prefs.h"
#include "shell/MyUiManager.h"
#include "support/PhoneSide.h"

namespace {

using game::GameManager;
using game::MyUiManager;
using game::PropsSkillType;
using game::UserData;
using game::WinPanel;
using testsupport::BoardHarness;

// A won level's panel with c coins to give, on a board where the levels after `played` exist.
struct Won {
    BoardHarness board;
    WinPanel* panel = nullptr;
    explicit Won(int coins, int played = 1, int pass = 2) : Won(paneltest::At(played), coins, played, pass) {}
    Won(BoardHarness::Setup setup, int coins, int played, int pass) : board(std::move(setup)) {
        UserData::DB_Coin(1000);
        UserData::DB_PassLevel(pass);
        GameManager::gameEndData.coin = coins;
        GameManager::gameEndData.star = 3;
        board.ui().nowplaylevel = played;
        panel = MyUiManager::OpenUI<WinPanel>();
        board.RunFor(0.4f);
        board.ClearLogs();
    }
    int Flying() const {
        int n = 0;
        for (engine::GameObject* g : panel->coinTemplate->parent()->children()) n += g->name() == "flyCoin(Clone)";
        return n;
    }
    std::vector<std::string> FlySounds() const {
        std::vector<std::string> out;
        for (const std::string& s : board.AllSounds())
            if (s.rfind("ui_star_fly", 0) == 0) out.push_back(s);
        return out;
    }
};

TEST(WinPanel, ContinueFliesThreeCoinsForFewCoinsAndTheCounterCountsUpAsTheyLand) {
    Won won(30);
    ASSERT_TRUE(won.board.ClickUi("continuebtn"));
    EXPECT_EQ(UserData::DB_Coin(), 1030);  // credited at once, all of it
    EXPECT_EQ(won.panel->coinText->text(), "1000");
    const struct {
        float at;
        int coins;
    } steps[] = {{0.45f, 0}, {0.6f, 1}, {0.8f, 2}, {1.0f, 3}};
    float now = 0;
    for (const auto& s : steps) {
        won.board.RunFor(s.at - now);
        now = s.at;
        EXPECT_EQ(won.Flying(), s.coins) << s.at;
    }
    EXPECT_EQ(won.FlySounds(), (std::vector<std::string>{"ui_star_fly0", "ui_star_fly1", "ui_star_fly2"}));
    won.board.RunFor(1.4f);
    EXPECT_EQ(won.panel->coinText->text(), "1030");
    EXPECT_EQ(UserData::DB_Coin(), 1030);
}

TEST(WinPanel, TheAdvertDoublesTheCoinsOnceAndAGrantItDidNotAskForGivesNothing) {
    Won won(120, 1, 5);
    won.panel->Reward();  // no advert asked for
    EXPECT_EQ(GameManager::gameEndData.coin, 120);
    EXPECT_EQ(UserData::DB_Coin(), 1000);

    paneltest::VideoReady(true);  // granted at once
    MyUiManager::CloseUI(won.panel);
    MyUiManager::OpenUI<WinPanel>();
    won.board.RunFor(0.4f);
    ASSERT_TRUE(won.panel->btAdObj->activeSelf());
    EXPECT_EQ(won.panel->reward2text->text(), "+240");
    ASSERT_TRUE(won.board.ClickUi("btAdObj"));
    EXPECT_EQ(GameManager::gameEndData.coin, 240);
    EXPECT_EQ(won.panel->overtext->text(), "+240");
    EXPECT_EQ(UserData::DB_Coin(), 1240);
    // A duplicate or late grant, and the continue button, add nothing more.
    won.panel->Reward();
    game::velmorapaymanagers::VideoCallBack("WinAd");
    won.panel->clickcontinue();
    EXPECT_EQ(UserData::DB_Coin(), 1240);
    EXPECT_EQ(GameManager::gameEndData.coin, 240);
    // 24 coins are due 0.2 s apart from 0.5 s; the panel closes at 3 s, before the last of them.
    won.board.RunFor(2.9f);
    EXPECT_GE(won.FlySounds().size(), 12u);
    EXPECT_LT(won.FlySounds().size(), 24u);
    won.board.RunFor(0.5f);
    EXPECT_FALSE(won.board.PanelShown(WinPanel::kUIName));
}

// The phone: the video is shown by the phone side and may pay late, or never.
struct OnThePhone {
    testsupport::PhoneSide phone;
    std::optional<Won> won;
    explicit OnThePhone(bool videoReady = true) {
        phone.Videos(videoReady);
        won.emplace(phone.Before(paneltest::At(1)), 50, 1, 5);
    }
    void Watched() {
        phone.Watched();
        won->board.game().RunFrames(1);
    }
};

TEST(WinPanel, OnThePhoneAnAdvertThatDoesNotPayGivesContinueBackAfterThreeSecondsAndPaysOnlyWhileAwaited) {
    for (const bool continueFirst : {false, true}) {
        SCOPED_TRACE(continueFirst ? "continue tapped, then the video pays" : "the video pays at 4 s");
        OnThePhone p;
        ASSERT_TRUE(p.won->panel->btAdObj->activeSelf());
        ASSERT_TRUE(p.won->board.ClickUi("btAdObj"));
        EXPECT_EQ(p.phone.Calls("ShowAdVideo"), 1);
        EXPECT_FALSE(p.won->panel->continuebtn->activeSelf());
        p.won->board.RunFor(2.8f);
        EXPECT_FALSE(p.won->panel->continuebtn->activeSelf());
        p.won->board.RunFor(0.3f);
        EXPECT_TRUE(p.won->panel->continuebtn->activeSelf());  // 3 s without the video's grant
        EXPECT_EQ(UserData::DB_Coin(), 1000);
        if (continueFirst) {
            ASSERT_TRUE(p.won->board.ClickUi("continuebtn"));
            EXPECT_EQ(UserData::DB_Coin(), 1050);
        }
        p.won->board.RunFor(0.8f);
        p.Watched();  // about 4 s after the request
        EXPECT_EQ(UserData::DB_Coin(), continueFirst ? 1050 : 1100);
        EXPECT_EQ(p.won->panel->overtext->text(), continueFirst ? "+50" : "+100");
        p.Watched();  // a second callback for the same video
        EXPECT_EQ(UserData::DB_Coin(), continueFirst ? 1050 : 1100);
        EXPECT_EQ(engine::Prefs::GetInt("vcount", 0), 2);
    }
}

TEST(WinPanel, OnThePhoneWithoutAVideoReadyTheAdvertButtonIsHiddenAndARequestShowsTheToast) {
    OnThePhone p(false);
    EXPECT_FALSE(p.won->panel->btAdObj->activeSelf());
    p.won->panel->clickreward();  // asked for all the same
    EXPECT_EQ(p.phone.Calls("ShowAdVideo"), 0);
    EXPECT_EQ(game::MyUiManager::_3().count("braskWarnUI"), 1u);
    EXPECT_EQ(game::velmorapaymanagers::pendingVideo, "");
    p.Watched();  // nothing was asked for: nothing is granted
    EXPECT_EQ(UserData::DB_Coin(), 1000);
}

TEST(WinPanel, ItsClosingIntroducesABoosterAsksForARatingOrLeadsToTheNextLevel) {
    const auto introduced = [](std::initializer_list<PropsSkillType> types) {
        for (const PropsSkillType t : types) UserData::DB_PropsSkill_OpenState_UI(t, true, true);
    };
    const std::initializer_list<PropsSkillType> all = {PropsSkillType::PropsSkill_0, PropsSkillType::PropsSkill_1,
                                                       PropsSkillType::PropsSkill_2, PropsSkillType::PropsSkill_3};
    const struct {
        std::string what;
        int played, pass;
        std::function<void()> set;
        std::string panel;  // what opens ("" : the next level loads on the board)
        int next;
    } cases[] = {
        {"pass level 8, the hammer not introduced", 7, 8, [] {}, "UnlockPanel", 8},
        {"pass level 14 after the hammer", 13, 14, [&] { introduced({PropsSkillType::PropsSkill_0}); }, "UnlockPanel", 14},
        {"pass level 20, all introduced", 19, 20, [&] { introduced(all); }, "HaoPing1Pane", 20},
        {"pass level 200, rated today already", 199, 200, [&] {
             introduced(all);
             engine::Prefs::SetInt("VelmoratodayHaoping" + game::Ulti::GetNowTime_Day(), 1);
         }, "HaoPing1Pane", 200},
        {"pass level 35, not rated today", 34, 35, [&] { introduced(all); }, "HaoPing1Pane", 35},
        {"pass level 35, rated today", 34, 35, [&] {
             introduced(all);
             engine::Prefs::SetInt("VelmoratodayHaoping" + game::Ulti::GetNowTime_Day(), 1);
         }, "PlayPanel", 35},
        {"pass level 25", 24, 25, [&] { introduced(all); }, "PlayPanel", 25},
        {"level 5 replayed at pass level 12", 5, 12, [&] { introduced({PropsSkillType::PropsSkill_0}); }, "", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Won won(30, c.played, c.pass);
        c.set();
        won.panel->myclose();
        EXPECT_EQ(UserData::DB_SelectLevel(), c.next);
        won.board.RunFor(0.5f);
        EXPECT_FALSE(won.board.PanelShown(WinPanel::kUIName));
        if (c.panel.empty()) {
            ASSERT_TRUE(won.board.WaitForLevel(c.next));
            EXPECT_EQ(won.board.OpenPanel(), "");
            continue;
        }
        EXPECT_EQ(won.board.OpenPanel(), c.panel);
        EXPECT_FALSE(engine::SceneManager::LoadRequested());
        if (c.panel == "UnlockPanel") {
            const auto sounds = won.board.AllSounds();
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), "ui_sign7"), sounds.end());
            ASSERT_TRUE(won.board.ClickUi("Close"));  // on the board the start panel follows
            won.board.RunFor(0.5f);
            EXPECT_EQ(won.board.OpenPanel(), "PlayPanel");
        }
    }
}

} // namespace
