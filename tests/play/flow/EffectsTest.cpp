// The board's effects: what each one shows, where, turned how and for how long, holding the running-
// effects test meanwhile; the removal bursts and their pool; the part a removal animation shows; the
// camera's shake.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/flow/GameManager.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/PropsHV.h"
#include "play/flow/fxLayer.h"
#include "play/flow/THVSKILL.h"
#include "play/flow/fxpool.h"
#include "play/flow/objparticle.h"
#include "play/pieces/Obj.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "shell/MyResources.h"
#include "support/BoardHarness.h"

namespace {

using game::FxGeneration;
using testsupport::BoardHarness;
using testsupport::Level;
using List = std::vector<std::string>;

// Looks the instance up on each call, which lets a table of lambdas be built before a board
// exists. It must not be called until a board has been made, as the pointer is not checked.
FxGeneration& Fx() { return *FxGeneration::instance; }

BoardHarness::Setup Quiet() { return {.level = BoardHarness::KeysLevel(BoardHarness::Roofed("A B C\nB C A\nC A B"))}; }

TEST(Effects, EachShowsItsTemplateAtItsPointTurnedAsAskedForItsLifetime) {
    // The coordinates differ in size and sign, so a swapped axis or a lost minus would show. Both
    // are exact as floats, which allows the comparison by plain equality below.
    const engine::Vec2 p{1.5f, -0.75f};
    // `shown` is the name of the template, `lasts` its lifetime in seconds and `turn` its rotation
    // in degrees. Row and column share the template Fx_HV_Skill and differ only in the turn, 0
    // against 90.
    const struct {
        const char* name;
        std::function<void()> show;
        const char* shown;
        float lasts;
        float turn;
    } cases[] = {
        {"colour bombs' burst", [p] { Fx().Fx_CC_Skill2(p); }, "Fx_CC_Skill2", 2, 0},
        {"colour bombs' build-up", [p] { Fx().Fx_CC_Play2(p); }, "Fx_CC_Play2", 2.8f, 0},
        {"colour bombs' end", [p] { Fx().Fx_CC_Skill3(p); }, "Fx_CC_Skill3", 2, 0},
        {"row", [p] { Fx().Fx_H_Skill(p, 3); }, "Fx_HV_Skill", 2, 0},
        {"column", [p] { Fx().Fx_V_Skill(p, 3); }, "Fx_HV_Skill", 2, 90},
        {"striped + wrapped", [p] { Fx().Fx_TH_Skill(p, 4); }, "THV_Skill", 3, 0},
        {"wrapped + wrapped", [p] { Fx().Fx_TT_Skill(p, 1); }, "Fx_TT_Skill", 2, 0},
        {"wrapped", [p] { Fx().Fx_T_Skill(p, 1); }, "Fx_T_Skill", 2, 0},
        {"plane up", [p] { Fx().Fx_Up_X_Skill(p); }, "Fx_Up_X_Skill", 2, 0},
        {"plane down", [p] { Fx().Fx_XDown_Skill(p); }, "Fx_XDown_Skill", 1, 0},
        {"swap", [p] { Fx().Fx_Swop(p, 90); }, "Fx_Swop", 0.7f, 90},
        {"row booster", [p] { Fx().Fx_PropsH_Skill(p, {3, 3}); }, "Fx_PropsH_Skill", 2, 0},
        {"column booster", [p] { Fx().Fx_PropsV_Skill(p, {3, 3}); }, "Fx_PropsV_Skill", 2, 0},
        {"hammer", [p] { Fx().Fx_PropsPointRemove_Skill(p); }, "Fx_PropsPointRemove_Skill", 0.9f, 0},
        {"potting", [p] { Fx().PottingFx(p); }, "PottingFx", 5, 0},
        {"flown special lands", [p] { Fx().Fx_MoveWinHit(p); }, "Fx_MoveWinHit", 2, 0},
        {"piece became special", [p] { Fx().RangeChangeSkillFx_Skill(p); }, "RangeChangeSkillFx", 2, 0},
        {"wrapped + wrapped build-up", [p] { Fx().Fx_TTMAxAni(p, 1.5f); }, "TTMAxAni", 1.5f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case, so that the only effect present is the one just asked for.
        BoardHarness board(Quiet());
        ASSERT_TRUE(board.Settle());
        c.show();
        const std::vector<BoardHarness::Effect> shown = board.Effects();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].name, c.shown);
        // No frame has run since the call, so the time left is still the whole lifetime.
        EXPECT_NEAR(shown[0].left, c.lasts, 1e-3);
        EXPECT_EQ(shown[0].at, (engine::Vec3{p.x, p.y, 0}));
        EXPECT_FLOAT_EQ(shown[0].turn, c.turn);
        // Looks 0.05 s before the end and again 0.05 s after it. The swap effect, lasting 0.7 s,
        // must still hold the test at 0.65 s and be gone at 0.75 s. Nothing else is moving, so the
        // effect alone keeps the board from counting as still.
        board.RunFor(c.lasts - 0.05f);
        EXPECT_FALSE(Fx().checkFxingisNull());
        EXPECT_FALSE(board.Still());
        board.RunFor(0.1f);
        EXPECT_TRUE(Fx().checkFxingisNull());
        EXPECT_TRUE(board.Effects().empty());
    }
}

TEST(Effects, TheComponentsOfAnEffectTakeWhatTheCallerGives) {
    BoardHarness board(Quiet());
    ASSERT_TRUE(board.Settle());
    Fx().Fx_TH_Skill({0, 0}, 3);
    const game::THVSKILL* thv = board.Effects().back().object->GetComponent<game::THVSKILL>();
    ASSERT_NE(thv, nullptr);
    // The second argument of the call reaches the animator as its integer "dir".
    EXPECT_EQ(thv->THVAnimator->GetInteger("dir"), 3);
    // The row booster's marker sits on the effect, the column booster's where it is told (above its
    // column).
    Fx().Fx_PropsH_Skill({1, 2}, {5, 5});
    Fx().Fx_PropsV_Skill({1, 2}, {1, 4.5f});
    const std::vector<BoardHarness::Effect> shown = board.Effects();
    ASSERT_EQ(shown.size(), 3u);
    // No time has passed, so all three effects are alive and listed in the order they were
    // started: index 0 is the striped and wrapped one, 1 the row booster. Its marker stands at (1,
    // 2), the point of the effect, although (5, 5) was passed as well.
    EXPECT_EQ(shown[1].object->GetComponent<game::PropsHV>()->_v->transform().position(), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(shown[2].object->GetComponent<game::PropsHV>()->_v->transform().position(), (engine::Vec3{1, 4.5f, 0}));
    // Waffles and drop-down goals show nothing.
    Fx().JamFx({0, 0});
    // The count has to stay at the three effects started above.
    EXPECT_EQ(board.Effects().size(), 3u);
}

TEST(Effects, APortalPassShowsItsExit0Point3SecondsAfterItsEntryAndEndsAfter1Point3) {
    BoardHarness board(Quiet());
    ASSERT_TRUE(board.Settle());
    const double t0 = engine::Clock::Time();
    // Runs to a time measured from `t0`, not for a further span, so the overshoot of one call does
    // not add to the next. The small tolerance absorbs rounding in the summed frame times.
    const auto until = [&](double t) { board.game().RunUntil([&] { return engine::Clock::Time() >= t0 + t - 1e-6; }, 5); };
    Fx().Fx_ChuangsongUp({0, -1}, {0, 1});
    List names;
    for (const auto& e : board.Effects()) names.push_back(e.name);
    EXPECT_EQ(names, List{"Fx_ChuangsongUp"});
    // Sampled just before 0.3 s and then just after, to pin the moment the exit appears to within
    // a frame or two.
    until(0.28);
    EXPECT_EQ(board.Effects().size(), 1u);
    until(0.31);
    ASSERT_EQ(board.Effects().size(), 2u);
    EXPECT_EQ(board.Effects()[1].name, "Fx_ChuangsongDown");
    EXPECT_EQ(board.Effects()[1].at, (engine::Vec3{0, 1, 0}));
    // The exit began at 0.3 s and lasts one second, so at 1.28 s it is the only effect left and
    // still holds the running-effects test.
    until(1.28);
    EXPECT_EQ(board.Effects().size(), 1u);  // the entry went at 1 s
    EXPECT_FALSE(Fx().checkFxingisNull());
    until(1.31);
    EXPECT_TRUE(Fx().checkFxingisNull());
}

// A colour bomb's effect that cannot start (made inactive, or without its bomb) takes itself away at
// once instead of holding the running-effects test for ever.
TEST(Effects, AColourBombsEffectThatStartsNothingGoesAtOnce) {
    for (const bool inactive : {true, false}) {
        SCOPED_TRACE(inactive ? "made inactive" : "no bomb");
        BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed("G*C A B\nB C A\nA B C")));
        ASSERT_TRUE(board.Settle());
        game::Obj* bomb = board.PieceAt(2, 0);
        // An effect created under an inactive parent is inactive itself, so it cannot start. The
        // parent is switched on again right after the call, before the checks.
        if (inactive) Fx().fxParent->SetActive(false);
        Fx().Fx_C_Skill(inactive ? bomb : nullptr, {board.PieceAt(0, 0)}, game::SkilltarvinType::None, nullptr);
        Fx().fxParent->SetActive(true);
        EXPECT_TRUE(board.Effects().empty());
        EXPECT_TRUE(Fx().checkFxingisNull());
        // Long enough for a late hit to show. The target was the A at (0, 0), the bottom left
        // cell, and the unchanged picture proves that neither it nor the bomb was touched.
        board.RunFor(1.5f);
        EXPECT_EQ(board.Picture(), BoardHarness::Roofed("G*C A B\nB C A\nA B C"));  // nothing was hit
    }
}

// ---- removal bursts

// The colour parts a burst shows ("..x.." for part 2).
std::string Parts(const engine::GameObject& burst) {
    // Reads each part's own active flag in list order. A burst has five parts, one for each colour
    // from 0 to 4.
    std::string out;
    for (const auto& part : burst.GetComponent<game::objparticle>()->blast_partx) out += part->activeSelf() ? "x" : ".";
    return out;
}

TEST(Effects, ACandysRemovalBurstsInItsColourForASecondAndOtherColoursShowNothing) {
    BoardHarness board(Quiet());
    ASSERT_TRUE(board.Settle());
    // 5 and 6 lie just past the last colour and -1 below the first. None of them may show a burst
    // or play the sound.
    for (int colour : {5, 6, -1}) {
        SCOPED_TRACE(colour);
        Fx().Fx_ObjRemove({1, 1, 0}, colour);
        EXPECT_TRUE(board.Effects().empty());
        EXPECT_TRUE(board.Sounds().empty());
    }
    // The z of 4 is there to be dropped: the burst has to appear at the same x and y but at z 0.
    Fx().Fx_ObjRemove({1.25f, -2, 4}, 2);
    const std::vector<BoardHarness::Effect> shown = board.Effects();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Parts(*shown[0].object), "..x..");
    EXPECT_EQ(shown[0].object->transform().position(), (engine::Vec3{1.25f, -2, 0}));
    EXPECT_EQ(board.Sounds(), List{"combo_sound1"});
    // A showing burst holds the running-effects test like any effect, then waits in its pool again.
    board.RunFor(0.95f);
    EXPECT_FALSE(Fx().checkFxingisNull());
    board.RunFor(0.1f);
    EXPECT_TRUE(Fx().checkFxingisNull());
    // The idle count is back at the starting size, so the burst was returned to the pool, neither
    // destroyed nor replaced by a new copy.
    EXPECT_EQ(board.EffectsIdle(), game::fxpool::kInitialCapacity);
}

TEST(Effects, ThePoolGrowsToTheMostBurstsShownAtOnceAndThenMakesNoMore) {
    BoardHarness board(Quiet());
    ASSERT_TRUE(board.Settle());
    engine::GameObject& parent = *Fx().fxParent;
    EXPECT_EQ(board.EffectsIdle(), 10);  // made before the first removal
    EXPECT_EQ(parent.ChildCount(), 10);
    // Eleven in one frame: the ten waiting ones, and one made, at its point.
    for (int i = 0; i < 11; ++i) Fx().Fx_ObjRemove({float(i), 3, 0}, i % 5);
    EXPECT_EQ(board.EffectsIdle(), 0);
    EXPECT_EQ(parent.ChildCount(), 11);
    // The last effect listed is the eleventh burst (i = 10). A copy made on demand must be placed
    // like one taken from the pool.
    EXPECT_EQ(board.Effects().back().object->transform().position(), (engine::Vec3{10, 3, 0}));
    board.RunFor(1.02f);
    EXPECT_EQ(board.EffectsIdle(), 11);
    // Eleven every second for ten seconds: never a new copy.
    for (int frame = 0; frame < 600; ++frame) {
        if (frame % 60 == 0)
            for (int i = 0; i < 11; ++i) Fx().Fx_ObjRemove({0, 0, 0}, 0);
        board.game().RunFrames(1);
        // Checked on every frame, and as an assertion, so that the first frame with an extra copy
        // ends the test instead of repeating the failure hundreds of times.
        ASSERT_EQ(parent.ChildCount(), 11) << frame;
    }
}

TEST(Effects, APartIndexOutsideTheEffectsPartsShowsNoneAndIsLoggedOnce) {
    BoardHarness board(Quiet());
    ASSERT_TRUE(board.Settle());
    // Announces the error that the calls below cause on purpose.
    board.ExpectError("no part");
    Fx().Fx_ObjRemove({0, 0, 0}, 1);
    auto* burst = board.Effects().back().object->GetComponent<game::objparticle>();
    burst->InitColor(7);
    EXPECT_EQ(Parts(burst->gameObject()), ".....");
    // A good index after a bad one has to show its part again, so the failed call leaves the burst
    // usable.
    burst->InitColor(3);
    EXPECT_EQ(Parts(burst->gameObject()), "...x.");
    burst->InitColor(-2);
    EXPECT_EQ(Parts(burst->gameObject()), ".....");
    int logged = 0;
    // Both 7 and -2 are out of range, yet only one matching line may be in the log. The comparison
    // adds 1 for each line that names the method.
    for (const std::string& e : board.game().Errors()) logged += e.find("objparticle::InitColor") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

// A removal animation whose picture has a part per layer or colour shows the part of the table's
// `fxindex`, and none for an index past its parts.
TEST(Effects, ARemovalAnimationShowsThePartOfItsIndexAndNoneForOnePastItsParts) {
    // A small stand-alone template with three parts. They are made as children in the same order
    // as they enter the list, so child i further down is part i.
    engine::Templates::Register("test/obj_AnimParts", [](engine::GameObject& g) {
        auto* layers = g.AddComponent<game::fxLayer>();
        for (int i = 0; i < 3; ++i) layers->blast_partx.push_back(engine::GameObject::Create("part" + std::to_string(i), &g));
    });
    BoardHarness board({.level = BoardHarness::KeysLevel("A"),
                        .rows = {{"DataGameObj", "ST9|30|ST9||st|9|100|0|0|0|1|1|1|0|1||x|"}}});
    board.ExpectError("fxLayer::ShowIndex: no part 8 among 3");
    auto& anims = game::MyResources::instance->obj_Anims;
    // Index 30 needs a list of 31 entries; the ones added by the resize stay null, and only the
    // last is filled in.
    anims.resize(31, nullptr);
    anims[30] = engine::Templates::Find("test/obj_AnimParts");
    board.pieces().FxRemoveObjEspecially("ST9", {0, 0});
    const engine::GameObject& fx = *board.Effects().back().object;
    // The animation asks for part 8 and only 0 to 2 exist, so all three must be off: an index past
    // the end is not turned into the nearest part.
    std::string shown;
    for (int i = 0; i < 3; ++i) shown += fx.GetChild(i)->activeSelf() ? "x" : ".";
    EXPECT_EQ(shown, "...");
}

// ---- the camera

TEST(Effects, AWrappedBlastShakesTheCameraOnceAndTheCameraComesBackToItsPlace) {
    BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed("A B C A\nB A*L B C\nC B A B")));
    ASSERT_TRUE(board.Settle());
    engine::GameObject& camera = board.manager().cameraAnim->gameObject();
    // Taken before the blast and not assumed to be the origin, because both later checks compare
    // with it.
    const engine::Vec3 rest = camera.transform().localPosition();
    EXPECT_EQ(board.Shakes(), 0);
    ASSERT_TRUE(board.Tap(1, 1));
    // Looks in the middle of the shake, while the camera is displaced; at the end the position
    // alone could not show that it ever moved.
    board.RunFor(0.1f);
    EXPECT_EQ(board.Shakes(), 1);
    EXPECT_TRUE(board.manager().cameraAnim->IsInState("Shake"));
    EXPECT_NE(camera.transform().localPosition(), rest);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Shakes(), 1);
    // Plain equality: the camera has to return to exactly its old place, so that repeated shakes
    // cannot make it drift.
    EXPECT_EQ(camera.transform().localPosition(), rest);
}

// The counterpart of the test before: the same board with A*H in place of A*L, so the kind of
// special is the only difference that can explain the missing shake.
TEST(Effects, ALineClearDoesNotShakeTheCamera) {
    BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed("A B C A\nB A*H B C\nC B A B")));
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Tap(1, 1));
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Shakes(), 0);
}

} // namespace
