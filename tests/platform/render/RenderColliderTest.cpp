// 2D point queries: shapes, the layer mask and the topmost collider.
#include <gtest/gtest.h>

#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/CircleCollider2D.h"
#include "platform/core/GameObject.h"
#include "platform/render/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {
constexpr int kPieceLayer = 8;
// Masks hold one bit per layer number: layer 8 is bit 8, so the mask is 256.
constexpr int kPieceMask = 1 << kPieceLayer;

// An object with a unit box collider at (x, y, z), optionally with a sprite renderer of that order.
BoxCollider2D* Box(const std::string& name, Vec3 at, int layer, const int* sortingOrder = nullptr) {
    // A null sortingOrder leaves the renderer out altogether, which is a different case from a
    // renderer with order 0. The pointer is read before this function returns, so callers may pass
    // the address of a local.
    auto* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition(at);
    if (sortingOrder) go->AddComponent<SpriteRenderer>()->SetSortingOrder(*sortingOrder);
    return go->AddComponent<BoxCollider2D>();
}

// Keeps the order of the hits, since the tests compare the sequence from topmost to lowest and not
// just the set.
std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
    std::vector<std::string> out;
    for (auto* c : hits) out.push_back(c->gameObject().name());
    return out;
}
} // namespace

TEST(RenderColliderTest, BoxAndCircleShapesFollowTheirTransform) {
    testsupport::GameHarness game;
    auto* parent = GameObject::Create("board");
    // The parent's scale of 2 applies both to the child's offset and to its box, so the test
    // covers inherited transforms as well as the object's own.
    parent->transform().SetLocalScale({2, 2, 1});
    auto* boxObj = GameObject::Create("box", parent);
    boxObj->transform().SetLocalPosition({1, 0, 0});  // world (2, 0)
    boxObj->transform().SetLocalRotationZ(45);
    auto* box = boxObj->AddComponent<BoxCollider2D>();
    box->SetSize({1, 1});  // a 2 x 2 world square turned by 45 degrees: its corners reach sqrt(2) out
    auto* circleObj = GameObject::Create("circle");
    circleObj->transform().SetPosition({-5, 0, 0});
    circleObj->transform().SetLocalScale({1, 3, 1});
    auto* circle = circleObj->AddComponent<CircleCollider2D>();
    circle->SetOffset({0, 1});  // centre at (-5, 3) in the world
    circle->SetRadius(0.5f);    // 1.5 after the larger scale

    struct Case {
        Collider2D* c;
        Vec2 p;
        bool inside;
    };
    // The turned box reaches 1.414 along each axis, so 1.40 is in and 1.45 is out. For a point
    // 0.99 off on both axes, 0.99 + 0.99 = 1.98 exceeds 1.414, so it is outside. The circle spans
    // y 1.5 to 4.5 with its edge included; its object's own position (-5, 0) is therefore outside.
    const Case cases[] = {
        {box, {2, 0}, true},         {box, {2 + 1.40f, 0}, true},  {box, {2 + 1.45f, 0}, false},
        {box, {2.99f, 0.99f}, false}, // inside the unturned square, outside the turned one
        {box, {2, 1.40f}, true},     {circle, {-5, 3}, true},      {circle, {-5, 4.5f}, true},
        {circle, {-5, 4.6f}, false}, {circle, {-5, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.c->OverlapPoint(c.p), c.inside) << c.c->gameObject().name() << " at " << c.p.x << "," << c.p.y;

    // With x scale 0 the box has no world width, so even its centre, which was inside above, must
    // be refused.
    boxObj->transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(box->OverlapPoint({2, 0}));  // a flattened box holds nothing
}

TEST(RenderColliderTest, LayerMaskChoosesWhatCanBeFound) {
    testsupport::GameHarness game;
    auto* floor = Box("floor", {0, 0, 0}, 0);
    auto* piece = Box("piece", {0, 0, 0}, kPieceLayer);
    auto* cover = Box("cover", {0, 0, 0}, 9);

    // The three boxes coincide, so the mask alone decides which one is returned.
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}, kPieceMask), piece);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.2f, 0.2f}, kPieceMask)), std::vector<std::string>{"piece"});
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}, 1 << 9), cover);
    // Mask 1 is bit 0, which means layer 0 and not layer 1.
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}, 1), floor);
    // Without a mask argument the query finds layers 0, 8 and 9 alike.
    EXPECT_EQ(Physics2D::OverlapPointAll({0.2f, 0.2f}).size(), 3u);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}, 1 << 3), nullptr);
    // The mask matches here, but the unit box ends 0.5 from the origin, so the point misses it.
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}, kPieceMask), nullptr);
}

TEST(RenderColliderTest, TopmostIsWhatIsDrawnLast) {
    testsupport::GameHarness game;
    const int low = -9, high = 5, zero = 0;
    Box("low", {0, 0, 0}, kPieceLayer, &low);
    Box("high", {0, 0, 0}, kPieceLayer, &high);
    Box("bare", {0, 0, 0}, kPieceLayer);          // no renderer: counts as order 0
    Box("zeroFar", {0, 0, 5}, kPieceLayer, &zero); // order 0 but farther away
    Box("zeroLate", {0, 0, 0}, kPieceLayer, &zero); // order 0, same depth as "bare", created later

    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, kPieceMask)->gameObject().name(), "high");
    // Hits sort the reverse of drawing: order 5 first and -9 last. Among those with order 0, the
    // nearer z 0 comes before z 5, and at equal depth the later created comes first.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, kPieceMask)),
              (std::vector<std::string>{"high", "zeroLate", "bare", "zeroFar", "low"}));
}

TEST(RenderColliderTest, InactiveDisabledAndDestroyedCollidersAreNotFound) {
    testsupport::GameHarness game;
    auto* a = Box("a", {0, 0, 0}, kPieceLayer);
    auto* b = Box("b", {0, 0, 0}, kPieceLayer);
    auto* c = Box("c", {0, 0, 0}, kPieceLayer);
    // One collider is switched off through its component and the next through its object; either
    // must be enough to hide it from queries.
    b->SetEnabled(false);
    c->gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, kPieceMask), a);
    GameObject::Destroy(&a->gameObject());
    // No frame has run since Destroy, so a pending destruction must already count for queries.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, kPieceMask), nullptr);
    game.RunFrames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, kPieceMask), nullptr);
    // An inactive collider is skipped, not forgotten: it is found again as soon as its object is
    // active.
    c->gameObject().SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, kPieceMask), c);
}

TEST(RenderColliderTest, ATapFindsThePieceUnderItThroughTheMainCamera) {
    testsupport::GameHarness game;
    auto* camObj = GameObject::Create("Main Camera");
    camObj->transform().SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->SetMain(true);
    cam->SetOrthographicSize(6.4f);  // 100 pixels per unit on 720 x 1280
    auto* piece = Box("piece", {1, 1, 0}, kPieceLayer);
    // Pixel (460, 540) is 100 right of and 100 above the centre (360, 640). The result has the
    // camera's z of -10, which does not matter because xy() drops it for the 2D query.
    const Vec3 world = Camera::main()->ScreenToWorldPoint({460, 540, 0});  // 1 unit right, 1 up
    EXPECT_EQ(Physics2D::OverlapPoint(world.xy(), kPieceMask), piece);
    // The centre pixel maps to world (0, 0), outside the piece, whose box covers 0.5 to 1.5 on
    // both axes.
    EXPECT_EQ(Physics2D::OverlapPoint(Camera::main()->ScreenToWorldPoint({360, 640, 0}).xy(), kPieceMask), nullptr);
}
