// The flights to the targets: where a goal token, a bonus coin, a special's icon, a key and a candy
// fly, on which curve, for how long, and what their landing counts or changes; the stamps of the coin
// flights; a delayed goal flight whose owner goes first; a special flown onto a piece that has left.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board_ui/GameUI.h"
#include "play/BoardHud.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/FxGeneration.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_WJJ.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BoardHarness.h"

namespace {

using game::BoardHud;
using game::FlyGenervelmoraation;
using game::LevelsType;
using game::SkilltarvinType;
using testsupport::BoardHarness;
using testsupport::Level;
using Counts = std::vector<std::pair<std::string, int>>;
using List = std::vector<std::string>;

// Valid only while a board exists, as the pointer is used unchecked.
FlyGenervelmoraation& Fly() { return *FlyGenervelmoraation::instance; }

// A quiet 9 x 9 board of level type 9 whose targets are A and the grass cover "NHTOP" (which never flies).
BoardHarness::Setup NineHigh(int type = 9, const std::string& targets = R"([{"A": 5}, {"NHTOP": 3}])") {
    // Rows repeat three letters and neighbouring rows start on different ones, so no three equal
    // pieces stand in line. The letter A is not on the board at all, so its goal can change only
    // through what a test does itself.
    std::string rows;
    for (int r = 0; r < 9; ++r) rows += std::string(r % 2 ? "B C D B C D B C D" : "C D B C D B C D B") + (r < 8 ? "\n" : "");
    return {.level = BoardHarness::KeysLevel(rows, Level(type, 20, targets))};
}

// Returns a copy, and the index must exist. Tests hand the address of that copy to a flight, so
// they keep it in a local variable that outlives the landing.
BoardHud::Target TargetAt(int index) { return *game::BoardHud::Get().TargetAt(index); }

// The one token in the air.
engine::GameObject& Token() {
    // Skips entries whose object is already gone and keeps the last live one, which with several
    // in the air is the newest. At least one token must be flying, since the result is
    // dereferenced without a check.
    engine::GameObject* last = nullptr;
    for (const auto& t : Fly().Tokens())
        if (t.TryGet()) last = t.TryGet();
    return *last;
}
std::string ImgOf(engine::GameObject& token, const char* child = "Img") {
    // The named child and its renderer must exist; only a missing sprite is tolerated, and it
    // gives an empty name.
    const auto* r = token.FindChild(child)->GetComponent<engine::SpriteRenderer>();
    return r->sprite() ? r->sprite()->name : "";
}

// Runs the clock until the goal counts change from `before`; the seconds that took (-1: not in 5 s).
double UntilCounted(BoardHarness& board, const Counts& before) {
    // Game time, not real time, so the result does not depend on how fast the test runs. -1 makes
    // a check for a positive duration fail when nothing was counted.
    const double from = engine::Clock::Time();
    if (!board.game().RunUntil([&] { return board.Targets() != before; }, 5)) return -1;
    return engine::Clock::Time() - from;
}

TEST(Flights, AGoalCallCountsByItsKeyLevelTypeAndTheBonus) {
    BoardHarness board(NineHigh());
    ASSERT_TRUE(board.Settle());
    // Index 1 is the second target of the level, the grass cover, whose count starts at 3.
    const BoardHud::Target grass = TargetAt(1);
    {
        SCOPED_TRACE("a key that never flies counts at once, with no token and no sound");
        Fly().NewFlyObj(LevelsType::_9, {0, 0}, nullptr, "NHTOP", &grass, nullptr, 0);
        EXPECT_EQ(board.Targets(), (Counts{{"A", 5}, {"NHTOP", 2}}));
        EXPECT_EQ(board.Tokens(), 0);
        EXPECT_TRUE(board.AllSounds().empty());
    }
    {
        SCOPED_TRACE("another level type: nothing, no count either");
        Fly().NewFlyObj(LevelsType::_4, {0, 0}, nullptr, "A", nullptr, nullptr, 0);
        // Even the key that counts at once elsewhere is ignored, because the level type is
        // compared first: 10 is not this level's 9.
        Fly().NewFlyObj(LevelsType::_10, {0, 0}, nullptr, "NHTOP", &grass, nullptr, 0);
        EXPECT_EQ(board.Targets(), (Counts{{"A", 5}, {"NHTOP", 2}}));
        EXPECT_EQ(board.Tokens(), 0);
    }
    {
        SCOPED_TRACE("while the bonus runs every call is a coin, whatever its key and level type");
        // This flag alone turns the calls into coins. The first call below has the level type that
        // was refused a moment ago, and now it flies.
        board.ui().bwinsendskill = true;
        Fly().NewFlyObj(LevelsType::_4, {0, 0}, nullptr, "A", nullptr, nullptr, 0);
        Fly().NewFlyObj(LevelsType::_9, {0, 0}, nullptr, "NHTOP", &grass, nullptr, 0);
        EXPECT_EQ(board.Tokens(), 2);
        EXPECT_EQ(ImgOf(Token()), "reward_coin");
        ASSERT_TRUE(board.game().RunUntil([&] { return board.Tokens() == 0; }, 3));
        // Checked after both coins have landed, since a wrong count would come with the landing
        // and not with the launch.
        EXPECT_EQ(board.Targets(), (Counts{{"A", 5}, {"NHTOP", 2}}));
        // The bonus flag is still set, so the skip has to take precedence over it: the call counts
        // as a goal again and NHTOP goes from 2 to 1.
        board.ui().isSkip = true;  // skipped: goals again
        Fly().NewFlyObj(LevelsType::_9, {0, 0}, nullptr, "NHTOP", &grass, nullptr, 0);
        EXPECT_EQ(board.Targets(), (Counts{{"A", 5}, {"NHTOP", 1}}));
    }
}

TEST(Flights, APlainCandysTokenFliesFromItsCellForItsTimeWithItsColourTile) {
    BoardHarness board(NineHigh());
    ASSERT_TRUE(board.Settle());
    // The board has no A of its own, so one is put at row 2, column 3. The cell matters, because
    // the flight time is worked out from it.
    game::Obj& candy = board.PutPiece(2, 3, "A");
    const BoardHud::Target a = TargetAt(0);
    Fly().NewFlyObj(LevelsType::_9, candy.transform().position().xy(), nullptr, "A", &a, &candy, 0);
    engine::GameObject& token = Token();
    EXPECT_EQ(ImgOf(token), "candy_red");
    EXPECT_EQ(ImgOf(token, "Img2"), "target_bg_red");
    EXPECT_EQ(board.AllSounds(), (List{"target_fly", "madness_collect_fly"}));
    board.RunFor(0.2f);  // the tile has slid out, the token leans
    EXPECT_NEAR(token.transform().rotationZ(), 10, 0.5);
    EXPECT_NEAR(token.FindChild("Img2")->transform().localPosition().x, 0.3f, 0.02f);
    // Column 3, row 2 of a board 9 high, first in its cascade: (0.6 + 1.4 + 1.2) x 0.45 = 1.44 s.
    const double landed = 0.2 + UntilCounted(board, {{"A", 5}, {"NHTOP", 3}});
    // `landed` adds the 0.2 s already run to the time measured from there. The tolerance of 0.02 s
    // is a little over one frame.
    EXPECT_NEAR(landed, 1.44, 0.02);
    EXPECT_EQ(board.Tokens(), 0);
    EXPECT_EQ(board.AllSounds().back(), "rw0");
}

TEST(Flights, EachStepOfTheCascadeShortensTheFlightAndNoTimeLeftLandsInTheSameFrame) {
    BoardHarness board(NineHigh());
    ASSERT_TRUE(board.Settle());
    // Each step of the cascade takes 0.13 s off. Step 2 shortens the 1.44 s of this cell to 1.18
    // s, and step 1 shortens the coin's 1.35 s to 1.22 s.
    EXPECT_NEAR(FlyGenervelmoraation::GoalTime(2, 3, 9, 2), 1.44 - 0.26, 1e-5);
    EXPECT_NEAR(FlyGenervelmoraation::CoinTime(9, 1), 3.0 * 0.45 - 0.13, 1e-5);
    game::Obj& candy = board.PutPiece(8, 0, "A");
    const BoardHud::Target a = TargetAt(0);
    int64_t asked = -1;
    // Asked within a frame, as a removal asks: it lands before the frame ends.
    Fly().CallLater(0, [&] {
        asked = engine::Clock::FrameCount();
        // Step 9 takes off 9 x 0.13 = 1.17 s, which leaves nothing of the flight from row 8,
        // column 0.
        Fly().NewFlyObj(LevelsType::_9, {0, 0}, nullptr, "A", &a, &candy, 9);
    });
    // Stops after the very frame in which the call was made. The goal is already down to 4 and no
    // token is left, so the landing did not wait for a later frame.
    ASSERT_TRUE(board.game().RunUntil([&] { return asked >= 0; }, 1));
    EXPECT_EQ(board.Targets(), (Counts{{"A", 4}, {"NHTOP", 3}}));
    EXPECT_EQ(board.Tokens(), 0);
}

TEST(Flights, OnASingleTargetLevelATokenWithoutASpriteShowsTheLevelTypesTarget) {
    BoardHarness board(NineHigh(4, R"([{"H": 5}])"));
    ASSERT_TRUE(board.Settle());
    // Nothing in this call names a picture, so the level type is all the token can take its sprite
    // from.
    Fly().NewFlyObj(LevelsType::_4, {0, 0}, nullptr, "", nullptr, nullptr, 0);
    EXPECT_EQ(ImgOf(Token()), "target_type4");
    // The token must also land and count within the 5 seconds allowed, as -1 would fail here.
    ASSERT_GT(UntilCounted(board, {{"", 5}}), 0);
}

TEST(Flights, ACoinStampsTheBonusWaitWithItsTimeAtLaunchAndWithNoneAtLanding) {
    BoardHarness board(NineHigh());
    ASSERT_TRUE(board.Settle());
    game::GameUI& ui = board.ui();
    ui.bwinsendskill = true;
    const int counter = ui.NewTargetWinNumber;
    // Read before the call, as the stamp is worked out from the clock at launch.
    const double launch = engine::Clock::GameMs();
    Fly().NewFlyObj(LevelsType::_9, {0, -2}, nullptr, "", nullptr, nullptr, 2);
    const double D = FlyGenervelmoraation::CoinTime(9, 2);
    // The stamp holds whole milliseconds, so the fraction is cut off here in the same way. For a
    // board 9 high and step 2 the flight takes 1.35 - 0.26 = 1.09 s.
    EXPECT_EQ(ui.winflytime, launch + double(int(D * 1000)));
    ASSERT_TRUE(board.game().RunUntil([&] { return board.Tokens() == 0; }, 3));
    // A landing falls on a frame, so it may be up to one frame (about 17 ms) off the computed
    // time.
    EXPECT_NEAR(engine::Clock::GameMs() - launch, D * 1000, 17);
    EXPECT_EQ(ui.winflytime, engine::Clock::GameMs());  // landed in this frame: nothing more to wait for
    // The counter goes up once, on landing, for the one coin sent.
    EXPECT_EQ(ui.NewTargetWinNumber, counter + 1);
}

// ---- the curves

TEST(Flights, TheCurvePointLiesBesideTheMidpointOnTheSideAskedFor) {
    const engine::Vec3 S{0, 0, 0}, E{4, 2, 0};
    // Half the way is (2, 1): pushed sideways by a half (r 2) of it, left of the way or right.
    EXPECT_EQ(game::SkillManager::GetCenterPost(S, E, 2, true), (engine::Vec3{1.5f, 2, 0}));
    EXPECT_EQ(game::SkillManager::GetCenterPost(S, E, 2, false), (engine::Vec3{2.5f, 0, 0}));
    // A larger r gives a flatter curve: with 4 the push is only (-0.25, 0.5), so the point is
    // (1.75, 1.5).
    EXPECT_EQ(game::SkillManager::GetCenterPost(S, E, 4, true), (engine::Vec3{1.75f, 1.5f, 0}));
}

TEST(Flights, AKeyFliesBelowTheWayToItsLockAndComesInFromBelowOnItsSide) {
    using V = std::vector<engine::Vec3>;
    // Rightwards the bend is right of the way and the last point below left of the lock; leftwards
    // the other way round.
    EXPECT_EQ(FlyGenervelmoraation::KeyPath({0, 0}, {4, 2}), (V{{0, 0, 0}, {2.5f, 0, 0}, {3.6f, 1.2f, 0}, {4, 2, 0}}));
    // Both directions get the same bend, (2.5, 0), because the side changes with the direction and
    // so stays below the line. The last but one point is 0.8 under the lock and 0.4 to the side
    // the key comes from.
    EXPECT_EQ(FlyGenervelmoraation::KeyPath({4, 2}, {0, 0}), (V{{4, 2, 0}, {2.5f, 0, 0}, {0.4f, -0.8f, 0}, {0, 0, 0}}));
    // A way straight up has no left or right of its own and is treated as rightwards: the bend
    // lies to the right and the approach to the left, at (1 - 0.4, 3 - 0.8).
    EXPECT_EQ(FlyGenervelmoraation::KeyPath({1, 1}, {1, 3}), (V{{1, 1, 0}, {1.5f, 2, 0}, {0.6f, 2.2f, 0}, {1, 3, 0}}));
}

TEST(Flights, AKeyTokenShrinksInItsLastMomentAndBreaksOnItsLock) {
    BoardHarness board(BoardHarness::KeysLevel("A B C\nB C A\nC A B", {.floor = "", .cover = "N N N\nN N N\nN N B"}));
    ASSERT_TRUE(board.Settle());
    // Row 0 is the bottom line of the cover picture, so this is its single "B".
    game::TopObj* lock = board.covers().TopObjAt(0, 2);
    ASSERT_NE(lock, nullptr);
    // An offset other than zero shows that the key aims at the lock's position plus this vector
    // and not at the lock itself. The distances below are all measured from that point.
    lock->myTopSuoAddVectore = {0.2f, -0.3f, 0};
    const engine::Vec2 T = lock->transform().localPosition().xy() + engine::Vec2{0.2f, -0.3f};
    {
        SCOPED_TRACE("4 units away: 1 s, full size until 0.7 s");
        const engine::Vec2 S = T + engine::Vec2{-4, 0};
        Fly().topflytop(S, "D", lock);
        engine::GameObject& token = Token();
        EXPECT_EQ(ImgOf(token), "candy_green");
        EXPECT_TRUE(board.AllSounds().empty());
        // Flights take 0.25 s per unit and the shrinking fills the last 0.3 s. The checks at 0.65
        // s and 0.75 s lie on either side of its start, and the sound comes with the shrinking,
        // not with the launch.
        board.RunFor(0.65f);
        EXPECT_FLOAT_EQ(token.transform().localScale().x, 1);
        board.RunFor(0.1f);
        EXPECT_EQ(board.AllSounds(), List{"madness_collect_fly"});
        EXPECT_LT(token.transform().localScale().x, 1);
        ASSERT_TRUE(board.game().RunUntil([&] { return board.Tokens() == 0; }, 1));
        const std::string landed = board.AllSounds().back();
        // Either of the two breaking sounds may play, so both are accepted.
        EXPECT_TRUE(landed == "potion_bottle_break1" || landed == "potion_bottle_break2") << landed;
    }
    {
        SCOPED_TRACE("1 unit away: 0.25 s, it shrinks at once");
        board.ClearLogs();
        Fly().topflytop(T + engine::Vec2{0, -1}, "D", lock);
        engine::GameObject& token = Token();
        board.game().RunFrames(3);
        // The whole flight of 0.25 s is shorter than the 0.3 s of shrinking, so there is no
        // stretch at full size and the sound comes in the first frames.
        EXPECT_LT(token.transform().localScale().x, 1);
        EXPECT_EQ(board.AllSounds(), List{"madness_collect_fly"});
        ASSERT_TRUE(board.game().RunUntil([&] { return board.Tokens() == 0; }, 1));
    }
    {
        SCOPED_TRACE("a lock gone meanwhile: the token just goes");
        Fly().topflytop(T + engine::Vec2{0, -2}, "D", lock);
        // Destroyed while the token is still on its 0.5 s way, so the landing has no lock to act
        // on. This block has to come last because the lock is not restored.
        engine::GameObject::Destroy(&lock->gameObject());
        ASSERT_TRUE(board.game().RunUntil([&] { return board.Tokens() == 0; }, 1));
    }
}

TEST(Flights, ACandyFliesToItsLaunchersCounterAnnouncedAtLaunch) {
    BoardHarness board(NineHigh());
    ASSERT_TRUE(board.Settle());
    engine::GameObject* holder = engine::GameObject::Create("launcher");
    auto* launcher = holder->AddComponent<game::Obj_WJJ>();
    // The token starts at (0, 1), two units to the left, which gives the half second expected
    // below.
    holder->transform().SetPosition({2, 1, 0});  // its counter
    Fly().wjjfly({0, 1}, "B", launcher);
    engine::GameObject& token = Token();
    EXPECT_EQ(ImgOf(token), "candy_orange");
    EXPECT_EQ(board.AllSounds(), List{"madness_collect_fly"});
    const double from = engine::Clock::Time();
    ASSERT_TRUE(board.game().RunUntil([&] { return board.Tokens() == 0; }, 1));
    EXPECT_NEAR(engine::Clock::Time() - from, 0.5, 0.02);  // 0.25 x 2 units
    // No second flight sound as it shrinks; the launcher counts it as it lands.
    const List sounds = board.AllSounds();
    // Asserted first, so that the two entries can be read by index. An extra flight sound during
    // the shrinking would make it three.
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "madness_collect_fly");
    // rfind with position 0 matches only at the start, so this accepts any breaking sound whatever
    // its number.
    EXPECT_EQ(sounds[1].rfind("potion_bottle_break", 0), 0u) << sounds[1];
}

// ---- specials flown onto pieces

TEST(Flights, ASpecialsIconFliesOntoItsPieceWhichBecomesThatSpecial) {
    const struct {
        SkilltarvinType kind;
        const char* icon;
        int changeEffects;
    } cases[] = {
        {SkilltarvinType::H_SKILL, "icon_special_row", 1},
        {SkilltarvinType::L_SKILL, "icon_special_square", 1},  // the wrapped special's icon
        {SkilltarvinType::C_SKILL, "special_colorbomb", 0},    // no change effect for a colour bomb
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(game::SkilltarvinTypeName(c.kind));
        BoardHarness board(NineHigh());
        ASSERT_TRUE(board.Settle());
        game::Obj& piece = *board.PieceAt(4, 4);
        Fly().sendSkill(board.ui().NewTargetWinGB.Get(), &piece, c.kind);
        EXPECT_EQ(ImgOf(Token()), c.icon);
        // Both points are read before a frame moves the token, so their distance is the full way.
        // At 40 units per second, 8 units would take 0.2 s.
        const engine::Vec3 from = Token().transform().position(), to = piece.transform().position();
        const double start = engine::Clock::Time();
        ASSERT_TRUE(board.game().RunUntil([&] { return board.Tokens() == 0; }, 3));
        EXPECT_NEAR(engine::Clock::Time() - start, engine::Vec3::Distance(from, to) / 40, 0.02);
        EXPECT_EQ(piece.data.skillType, c.kind);
        // The two effects are counted apart because both can start on the same landing: the hit
        // comes for each kind, the change effect not for a colour bomb.
        int hits = 0, changes = 0;
        for (const auto& e : board.Effects()) {
            hits += e.name == "Fx_MoveWinHit";
            changes += e.name == "RangeChangeSkillFx";
        }
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(changes, c.changeEffects);
    }
}

TEST(Flights, ASpecialFlownOntoAPieceThatLeftInFlightChangesNothing) {
    // Sends either kind of special the same way, so the two flights go through identical steps
    // below.
    const auto send = [](BoardHarness& board, game::Obj& piece, bool bonus) {
        if (bonus) Fly().sendSkillWin(board.ui().NewTargetWinGB.Get(), &piece);
        else Fly().sendSkill(board.ui().NewTargetWinGB.Get(), &piece, SkilltarvinType::V_SKILL);
    };
    for (const bool bonus : {false, true}) {
        SCOPED_TRACE(bonus ? "a bonus special" : "a crown special");
        BoardHarness board(NineHigh());
        ASSERT_TRUE(board.Settle());
        game::Obj& piece = *board.PieceAt(4, 4);
        send(board, piece, bonus);
        board.RunFor(0.05f);
        // Cascaded away, and its pooled object set up anew for another cell.
        board.removal().KillObj(&piece);
        game::Obj& other = board.PutPiece(4, 4, "B");
        ASSERT_TRUE(board.game().RunUntil([&] { return board.Tokens() == 0; }, 3));
        // The new piece stays plain, and the missing effects show that the landing was dropped as
        // a whole.
        EXPECT_EQ(other.data.skillType, SkilltarvinType::None);
        EXPECT_TRUE(board.Effects().empty());
    }
}

TEST(Flights, ADelayedGoalFlightOfAnOwnerThatWentFirstNeverFlies) {
    for (const bool ownerGoes : {false, true}) {
        SCOPED_TRACE(ownerGoes ? "owner gone" : "owner stays");
        BoardHarness board(NineHigh(4, R"([{"H": 5}])"));
        ASSERT_TRUE(board.Settle());
        engine::GameObject* owner = engine::GameObject::Create("owner");
        auto* host = owner->AddComponent<game::Obj_WJJ>();
        // The wait runs as a routine of the owner, so it ends with the owner and the flight is
        // never asked for.
        host->StartRoutine(FlyGenervelmoraation::Wait(LevelsType::_4, {0, 0}, nullptr));
        // The wait is still running at 0.4 s, so the owner goes before the flight starts. The case
        // where it stays proves that the wait is over by 0.6 s, so the empty list in the other
        // case is due to the owner's going and not to looking too early.
        board.RunFor(0.4f);
        if (ownerGoes) engine::GameObject::Destroy(owner);
        board.RunFor(0.2f);
        EXPECT_EQ(board.Credits(), ownerGoes ? List{} : List{"4 - - 0"});
    }
}

} // namespace
