/*
 * Puts shapes of known size into a scene and asks which of them lie under a point or meet a box.
 * The answers follow the exact outline, so some queries fall inside a shape's bounding box and
 * still have to miss.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Assets/Scenes.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

class Colliders : public EngineTest {
 protected:
  void SetUp() override {
    MountFiles({{"shapes", R"(!Scene
Children:
  - {Name: Diamond, Position: [10, 0], Rotation: 45, BoxCollider: {Size: [2, 2]}}
  - {Name: Oval, Position: [20, 0], Scale: [2, 1], CircleCollider: {Radius: 1, Offset: [0, 5]}}
  - {Name: Hook, Layer: 2, PolygonCollider: {Points: [[0, 0], [3, 0], [3, 1], [1, 1], [1, 3], [0, 3]]}}
  - {Name: Pebble, Position: [30, 0], BoxCollider: {}}
  - {Name: Ground, Position: [30, 0], BoxCollider: {Size: 6}}
  - {Name: Roof, Position: [30, 5], BoxCollider: {Size: 8, Order: 1}}
  - {Name: Gone, Position: [40, 0], BoxCollider: {Enabled: false}}
  - {Name: Flat, Position: [50, 0], Scale: 0, BoxCollider: {}}
)"}});
    Scenes::LoadFirst("shapes");
  }

  static std::string At(Vec2 point, LayerMask mask = kAllLayers) {
    const Ref<Collider> hit = Physics::Raycast(point, mask);
    return hit ? hit->Owner().Name() : "";
  }
};

TEST_F(Colliders, ARayFindsTheFrontShape) {
  // Diamond's corners are sqrt(2), about 1.41, from its centre: 1.3 along an axis is inside, but
  // 0.9 + 0.9 = 1.8 is outside. Oval's scale makes its circle an ellipse with half-axes 2 and 1
  // around (20, 5). Ground and Roof both cover (30, 2), where Roof's higher Order wins.
  const std::pair<Vec2, const char*> cases[] = {
      {{11.3F, 0}, "Diamond"}, {{10.9F, 0.9F}, ""}, {{21.9F, 5}, "Oval"}, {{21.6F, 5.8F}, ""},
      {{0.5F, 2}, "Hook"},     {{2, 2}, ""},        {{30, 0}, "Pebble"},  {{32, 0}, "Ground"},
      {{30, 2}, "Roof"},       {{40, 0}, ""},
  };
  for (const auto& [point, name] : cases) EXPECT_EQ(At(point), name) << point.x << ", " << point.y;
  EXPECT_EQ(At({0.5F, 2}, 1), "");
  EXPECT_NEAR(Physics::Raycast({20, 5})->Bounds().Width(), 4, 0.001);
}

TEST_F(Colliders, ABoxFindsWhatItTouchesHoldsOrLiesIn) {
  // The second argument is the full size: 1.8 around (2, 2) spans 1.1 to 2.9, which stays within
  // Hook's notch.
  EXPECT_EQ(Physics::OverlapBox({2, 2}, {1.8F, 1.8F}).size(), 0U);
  EXPECT_EQ(Physics::OverlapBox({2, 2}, {2.2F, 0.1F}).size(), 1U);
  EXPECT_EQ(Physics::OverlapBox({11, 1}, {0.4F, 0.4F}).size(), 0U);
  EXPECT_EQ(Physics::OverlapBox({10, 0}, {5, 5}).size(), 1U);
  EXPECT_EQ(Physics::OverlapBox({30, 0}, {0.1F, 0.1F}).size(), 2U);
}

}  // namespace
}  // namespace lk
