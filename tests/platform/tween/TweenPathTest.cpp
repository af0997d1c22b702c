// Paths: Catmull-Rom curves pass through their points, lines run straight, progress goes by length
// (measured in x and y only in top-down 2D), and path tweens end on the last point.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/Tweens.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

// Compares by straight distance, not axis by axis; the last argument names the case in the failure
// message.
void ExpectNear(Vec3 a, Vec3 b, float tolerance, const char* what) {
    EXPECT_LT(Vec3::Distance(a, b), tolerance) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                               << ", " << b.y << ", " << b.z << ")";
}

TEST(TweenPathTest, CatmullRomPassesThroughEveryPointAndBends) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 2, -1}, {3, 2, -3}, {4, 0, 0}};
    // At resolution 1 the length is measured very coarsely, yet the path must still pass through
    // its points, because ProgressAtPoint and Evaluate have to agree on the same measure.
    for (int resolution : {1, 4, 10}) {
        TweenPath path(points, PathType::CatmullRom, PathMode::Full3D, resolution);
        for (int i = 0; i < int(points.size()); ++i)
            ExpectNear(path.Evaluate(path.ProgressAtPoint(i)), points[size_t(i)], 1e-4f, "through a point");
        ExpectNear(path.Evaluate(0), points.front(), 1e-6f, "start");
        ExpectNear(path.Evaluate(1), points.back(), 1e-6f, "end");
    }
    // Between the middle two points the curve is no chord: it bulges above y = 2.
    TweenPath path(points, PathType::CatmullRom, PathMode::Full3D, 10);
    // Halfway by length between points 1 and 2, which both have y 2: a straight line would stay at
    // 2, so any rise comes from the curve.
    const float mid = (path.ProgressAtPoint(1) + path.ProgressAtPoint(2)) / 2;
    EXPECT_GT(path.Evaluate(mid).y, 2.05f);
}

TEST(TweenPathTest, LinearPathRunsAlongItsChordsAtEvenSpeed) {
    TweenPath path({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, PathType::Linear, PathMode::Full3D, 10);
    EXPECT_FLOAT_EQ(path.Length(), 4.0f);
    // The chords are 3 and 1 long. Progress 0.5 is 2 units along the first; 0.875 is 3.5 units,
    // which is 0.5 into the second.
    ExpectNear(path.Evaluate(0.5f), {2, 0, 0}, 1e-5f, "half the length");
    ExpectNear(path.Evaluate(0.875f), {3, 0.5f, 0}, 1e-5f, "on the second chord");
    EXPECT_FLOAT_EQ(path.ProgressAtPoint(1), 0.75f);
}

TEST(TweenPathTest, TopDownModeMeasuresLengthInThePlane) {
    const std::vector<Vec3> points{{0, 0, 0}, {3, 0, -8}, {3, 4, 0}};
    TweenPath flat(points, PathType::Linear, PathMode::TopDown2D, 1);
    TweenPath full(points, PathType::Linear, PathMode::Full3D, 1);
    // In the plane the chords are 3 and 4, since the step to z -8 and back is not counted. In full
    // 3D they are about 8.5 and 8.9.
    EXPECT_FLOAT_EQ(flat.Length(), 7.0f);
    EXPECT_GT(full.Length(), 7.0f);
    EXPECT_FLOAT_EQ(flat.ProgressAtPoint(1), 3.0f / 7.0f);
    // Depth is left out of the measure but not out of the result: at point 1 the path must really
    // be at z -8.
    ExpectNear(flat.Evaluate(3.0f / 7.0f), points[1], 1e-5f, "depth still moves");
}

TEST(TweenPathTest, ResolutionSetsHowFinelyACurveIsMeasured) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 3, 0}, {2, 0, 0}, {6, 0, 0}};
    TweenPath coarse(points, PathType::CatmullRom, PathMode::Full3D, 1);
    TweenPath fine(points, PathType::CatmullRom, PathMode::Full3D, 20);
    // One sample per segment measures chords, which are shorter than the curve.
    EXPECT_LT(coarse.Length(), fine.Length());
    // The last chord runs from x 2 to x 6, which is the 4; the other two are sqrt(10) each, so the
    // sum is about 10.32.
    const float chords = Vec3::Distance(points[0], points[1]) + Vec3::Distance(points[1], points[2]) + 4;
    EXPECT_FLOAT_EQ(coarse.Length(), chords);
}

TEST(TweenPathTest, DegeneratePathsStayPut) {
    // A path with no points has nothing to interpolate and gives the origin.
    TweenPath none;
    ExpectNear(none.Evaluate(0.5f), {0, 0, 0}, 1e-6f, "empty");
    TweenPath one({{2, 3, 4}}, PathType::CatmullRom, PathMode::Full3D, 10);
    ExpectNear(one.Evaluate(0.5f), {2, 3, 4}, 1e-6f, "one point");
    // Two equal points give a total length of 0, so progress by length cannot be worked out by
    // division; the path must give the point and not NaN.
    TweenPath same({{1, 1, 1}, {1, 1, 1}}, PathType::CatmullRom, PathMode::Full3D, 10);
    ExpectNear(same.Evaluate(0.5f), {1, 1, 1}, 1e-6f, "no length");
}

class PathTweenTest : public ::testing::Test {
protected:
    testsupport::GameHarness game;
};

TEST_F(PathTweenTest, ObjectFollowsTheCurveFromWhereItIsThroughEachWaypoint) {
    GameObject* obj = GameObject::Create("token");
    obj->transform().SetPosition({-2, -1, 0});
    // The object's own position is not among the waypoints; the tween adds it as the start when it
    // runs.
    const std::vector<Vec3> waypoints{{-1.5f, 0, -3}, {0.5f, 1, -1}, {2, 3, 0}};
    bool landed = false;
    Tweens::Path(obj, waypoints, 1.0f, PathType::CatmullRom, PathMode::Full3D, 10)
        .SetEase(Ease::Linear)
        .OnComplete([&] { landed = true; });
    std::vector<Vec3> seen;
    // Sixty frames of 1/60 s make up the tween's full second.
    for (int i = 0; i < 60; ++i) {
        game.RunFrames(1);
        seen.push_back(obj->transform().position());
    }
    EXPECT_TRUE(landed);
    // Exact equality is intended: the last frame must set the end point itself and not a rounded
    // value near it.
    EXPECT_EQ(seen.back(), waypoints.back());
    for (const Vec3& w : waypoints) {
        float nearest = 1e9f;
        for (const Vec3& p : seen) nearest = std::min(nearest, Vec3::Distance(p, w));
        // The chords add up to about 8.9 units, so one frame moves about 0.15. Some sampled
        // position therefore lies within about half of that from each waypoint, which fits under
        // 0.1.
        EXPECT_LT(nearest, 0.1f) << "passes near (" << w.x << ", " << w.y << ", " << w.z << ")";
    }
}

TEST_F(PathTweenTest, LocalPathInTopDownModeAndAZeroDurationPathArrivesAtOnce) {
    GameObject* parent = GameObject::Create("parent");
    // The offset tells local from world coordinates: the local path must ignore it, and the world
    // path at the end of the test must make up for it.
    parent->transform().SetLocalPosition({10, 0, 0});
    GameObject* obj = GameObject::Create("piece", parent);
    Tweens::LocalPath(obj, {{0, -1, 0}, {0, -2, 0}}, 0.5f, PathType::Linear, PathMode::TopDown2D, 10)
        .SetEase(Ease::Linear);
    // The path is 2 units long and takes 30 frames, so 15 frames cover 1 unit and reach the first
    // waypoint.
    game.RunFrames(15);
    ExpectNear(obj->transform().localPosition(), {0, -1, 0}, 1e-3f, "halfway, at the first waypoint");
    game.RunFrames(15);
    EXPECT_EQ(obj->transform().localPosition(), Vec3(0, -2, 0));

    bool arrived = false;
    // A negative duration counts as zero. The callback still waits for the next frame, and the
    // intermediate waypoint is passed over.
    Tweens::Path(obj, {{1, 1, 0}, {5, 5, 0}}, -0.3f).OnComplete([&] { arrived = true; });
    game.RunFrames(1);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(obj->transform().position(), Vec3(5, 5, 0));
}

} // namespace
