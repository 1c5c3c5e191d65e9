/*
 * Records the hooks that a component receives as a line of text and compares it with the expected
 * order, then checks placement and searches in the object tree. Each Probe writes to the trail of
 * the fixture and then calls onHook, through which a test destroys objects or throws in the middle
 * of a hook. A Ref turns false once its object is destroyed, while a weak_ptr shows when the
 * memory is freed.
 */
#include "Engine/Core/Callback.h"
#include "Engine/Scene/SceneGraph.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

class SceneObjects : public EngineTest {
 protected:
  struct Probe : Component {
    explicit Probe(std::string& target) : trail(target) {}
    // onHook comes last because it may throw or destroy this probe, and by then the call is on
    // record.
    void Note(std::string_view hook) {
      trail += Format("{}{}.{}", trail.empty() ? "" : " ", Owner().Name(), hook);
      onHook(hook);
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame(float /*delta*/) override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    std::string& trail;
    Callback<void(std::string_view)> onHook;
  };

  Ref<Probe> Make(std::string name, Ref<SceneObject> parent = {}) {
    return SceneObject::Create(std::move(name), parent)->AddComponent<Probe>(trail);
  }
  std::string TakeTrail() { return std::exchange(trail, {}); }

  std::string trail;
};

TEST_F(SceneObjects, HooksRunInTheDocumentedOrder) {
  // Built outside the scene, so no hook runs until Adopt.
  const auto parent = std::make_shared<SceneObject>("P");
  parent->AddComponent<Probe>(trail);
  Make("A", parent);
  Make("B", parent)->Owner().SetActive(false);
  EXPECT_EQ(TakeTrail(), "");

  SceneGraph::MainScene().Adopt(parent);
  // Creation goes from the children up to the parent, enabling from the parent down. B is
  // inactive, so it is created without being enabled, and at the end it is destroyed without being
  // disabled.
  EXPECT_EQ(TakeTrail(), "A.created B.created P.created P.enabled A.enabled");
  RunFrames(2);
  EXPECT_EQ(TakeTrail(), "P.first A.first P.frame A.frame P.frame A.frame");
  parent->SetActive(false);
  RunFrames();
  parent->SetActive(true);
  RunFrames();
  EXPECT_EQ(TakeTrail(), "P.disabled A.disabled P.enabled A.enabled P.frame A.frame");
  parent->Destroy();
  EXPECT_EQ(TakeTrail(), "P.disabled A.disabled P.destroyed A.destroyed B.destroyed");
}

TEST_F(SceneObjects, AnyHookMayDestroyItsOwnCallerOrItsParent) {
  for (const std::string_view fatalHook : {"enabled", "first", "frame", "disabled", "destroyed"}) {
    const Ref<SceneObject> parent = Make("P")->Owner();
    const Ref<Probe> child = Make("C", parent);
    const std::weak_ptr<Object> memory = child->weak_from_this();
    // Disabled here so that enabling it below calls the hook again, this time with onHook set.
    child->SetComponentEnabled(false);
    TakeTrail();
    child->onHook = [&](std::string_view hook) {
      if (hook == fatalHook) parent->Destroy();
    };

    child->SetComponentEnabled(true);
    RunFrames();
    // In the enabled, first and frame rounds the child is already gone. The other two rounds reach
    // their hook only through this call.
    if (child) child->Owner().Destroy();
    EXPECT_FALSE(parent) << fatalHook;
    EXPECT_FALSE(child) << fatalHook;
    EXPECT_THAT(TakeTrail(), testing::AllOf(testing::HasSubstr("C.destroyed"), testing::HasSubstr("P.destroyed"),
                                            testing::Not(testing::ContainsRegex("C.destroyed.*C\\."))));
    RunFrames();
    EXPECT_TRUE(memory.expired()) << fatalHook;
  }
}

TEST_F(SceneObjects, AFailingHookIsLoggedAndTheOthersStillRun) {
  Make("A")->onHook = [](std::string_view hook) {
    if (hook == "frame") throw std::runtime_error("broken hook");
  };
  Make("B");
  RunFrames();
  EXPECT_THAT(trail, testing::EndsWith("B.frame"));
  EXPECT_EQ(log.Take("broken hook"), 1);
}

TEST_F(SceneObjects, ReparentingKeepsTheLocalOrTheWorldPlacement) {
  const Ref<SceneObject> parent = SceneObject::Create("Parent");
  parent->SetLocalPosition({10, 0});
  parent->SetLocalRotation(90);
  parent->SetLocalScale({2, 2});
  const Ref<SceneObject> child = SceneObject::Create("Child");
  child->SetLocalPosition({1, 0});

  child->SetParent(parent, Placement::KeepWorld);
  // The child keeps its place at (1, 0), unturned and unscaled, so its local (1, 1) is still (2,
  // 1) in the world.
  EXPECT_LT(Distance(child->ToWorld({1, 1}), {2, 1}), 1e-4);
  child->SetParent({}, Placement::KeepWorld);
  child->SetParent(parent, Placement::KeepLocal);
  // Now the local (1, 0) is kept: doubled to (2, 0), turned by 90 degrees to (0, 2), then moved to
  // (10, 2).
  EXPECT_LT(Distance(child->Position(), {10, 2}), 1e-4);
  parent->SetLocalPosition({});
  EXPECT_LT(Distance(child->Position(), {0, 2}), 1e-4);
  EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
}

TEST_F(SceneObjects, SearchesFollowSiblingOrderAndActivity) {
  const Ref<SceneObject> root = SceneObject::Create("Root");
  const Ref<Probe> a = Make("A", root);
  const Ref<Probe> b = Make("B", root);
  const Ref<Probe> deep = Make("A", b->Owner());
  b->Owner().SetAsFirstSibling();
  EXPECT_THAT(root->GetComponentsInChildren<Probe>(), testing::ElementsAre(b, deep, a));
  b->Owner().SetActive(false);
  // deep is active itself, but its inactive parent hides it.
  EXPECT_THAT(root->GetComponentsInChildren<Probe>(), testing::ElementsAre(a));
  EXPECT_EQ(root->GetComponentInChildren<Probe>(Search::IncludeInactive), b);
  // Find follows a path from the direct children, so it passes over the deeper A although B now
  // comes first. It also goes through the inactive B.
  EXPECT_EQ(root->Find("A"), &a->Owner());
  EXPECT_EQ(root->Find("B/A"), &deep->Owner());
}

}  // namespace
}  // namespace lk
