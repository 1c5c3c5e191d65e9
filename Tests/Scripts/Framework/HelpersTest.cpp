/*
 * Exercises small engine helpers and components on objects built from short YAML templates. Most
 * cases follow one pattern: build the object, start an effect, let simulated time run and compare
 * the state just before and just after the expected moment. The numbers in the templates fix those
 * moments, so a changed duration, distance or speed means new waiting times as well.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Instantiate.h"
#include "Scripts/Cores/Data/DataUtility.h"
#include "Scripts/Cores/Data/SerializableList.h"
#include "Scripts/Framework/Components/AspectRatioManager.h"
#include "Scripts/Framework/Components/FxTester.h"
#include "Scripts/Framework/Components/LineDrawer.h"
#include "Scripts/Framework/Components/MonoSingleton.h"
#include "Scripts/Framework/Components/SMBProxy.h"
#include "Scripts/Framework/Components/ShakeTransform.h"
#include "Scripts/Framework/Components/SpriteAlphaGroup.h"
#include "Scripts/Framework/Helpers/Cloning.h"
#include "Scripts/Framework/Helpers/EngineExtentions.h"
#include "Scripts/Framework/Helpers/TextureExt.h"
#include "Scripts/Framework/Values/FloatMultValue.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

class HelpersTest : public EngineTest {
 protected:
  // Mounts the text as the template named subject and returns an instance of it. The components
  // must be top-level YAML keys, because they are put straight after the tag.
  Ref<SceneObject> Make(const std::string& components) {
    MountFiles({{"subject", "!Template\n" + components}});
    return Instantiate(*Template<SceneObject>("subject"));
  }
};

TEST_F(HelpersTest, NumbersAreComparedAndRoundedAsPromised) {
  // The tolerance scales with the values: a gap of 0.0000005 passes next to 1, but 0.000001 is too
  // much next to 0.
  EXPECT_TRUE(Approximately(1, 1.0000005F) && Approximately(0, 0));
  EXPECT_FALSE(Approximately(0, 1e-6F) || Approximately(1, 1.00001F));
  // Each part is divided by the second argument and rounded up: -2.1 gives -2, and 10 / 4 = 2.5
  // gives 3.
  EXPECT_EQ(ToVectorInt({2.1F, -2.1F}, 1), (Vec2Int{3, -2}));
  EXPECT_EQ(ToVectorInt({10, 8}, 4), (Vec2Int{3, 2}));
}

TEST_F(HelpersTest, AComponentIsFilledInOnlyWhenItIsTheOnlyOne) {
  struct Lamp final : MonoSingleton<Lamp> {};
  const auto root = SceneObject::Create("Root");
  const auto own = root->AddComponent<Lamp>();
  const auto below = SceneObject::Create("Child", root)->AddComponent<Lamp>();
  // The instance added last wins.
  EXPECT_EQ(Lamp::Inst(), below);
  EXPECT_EQ(ValidateComponent<Lamp>(*own, {}, false), own);
  // Counting the children too finds two lamps, and an ambiguous result stays empty. A reference
  // that is already set is returned unchanged.
  EXPECT_FALSE(ValidateComponent<Lamp>(*own, {}, true));
  EXPECT_EQ(ValidateComponent(*own, below, true), below);
}

TEST_F(HelpersTest, CopiesKeepTheirKindAndShareNothing) {
  using Change = std::shared_ptr<FloatMultChange>;
  const auto origin = Serializer::FromYaml<Change>("!ChangeMultiplier {_value: 2}");
  std::array<Change, 2> copies;
  Fill(copies, JsonClone(origin));
  // Each slot must get its own clone, not the same pointer twice.
  EXPECT_NE(copies[0], copies[1]);
  EXPECT_FALSE(BlobClone(Change()));

  // The folder new is not created here, so saving has to do it.
  const auto file = folder.Path() / "new" / "changes.json";
  DataUtility::SaveData(file, SerializableList<Change>(copies));
  const auto stored = DataUtility::GetData<SerializableList<Change>>(file);
  FloatMultValue value(10);
  for (const Change& change : stored.Items()) change->Apply(value);
  // Multipliers add up before they apply: 10 * (1 + 2 + 2) = 50, where chaining them would give
  // 40. It also shows that both entries kept their derived type in the file.
  EXPECT_EQ(value.Value(), 50);
}

TEST_F(HelpersTest, AThumbnailIsTheCentredSquare) {
  constexpr Pixel kMark{255, 0, 0, 255};
  Bitmap tall(2, 5);
  tall.At(0, 2) = kMark;
  // Three of the five rows are cut away. The cut starts at row 2, so the mark moves from (0, 2) to
  // (0, 0).
  TextureExt::Scale(tall, 2, 5);
  EXPECT_EQ(tall.Height(), 2);
  EXPECT_EQ(tall.At(0, 0), kMark);
}

TEST_F(HelpersTest, AShakeEndsAtRestEvenWhenRestartedUnderAMovedParent) {
  const auto root = Make("Position: [5, 5]\nChildren: [{Name: Eye, Position: [1, 0], ShakeTransform: {}}]");
  const auto shake = root->GetComponentInChildren<ShakeTransform>();
  shake->Begin(2);
  RunSeconds(0.1F);
  // Restarting while the object is displaced must keep the original place as the rest position.
  // Otherwise the shake would end at the offset of that moment.
  shake->Begin({}, 0.5F);
  RunSeconds(0.4F);
  const float offset = Distance(shake->Owner().LocalPosition(), {1, 0});
  // After 0.4 of 0.5 seconds the object must still be off its place, measured locally so that the
  // parent's position does not count.
  EXPECT_TRUE(offset > 0 && offset <= 0.1F) << offset;
  RunSeconds(0.2F);
  EXPECT_EQ(shake->Owner().LocalPosition(), (Vec2{1, 0}));

  shake->Begin();
  // Frames go on after the object is destroyed in the middle of a shake, so the running effect
  // must cope with its owner being gone.
  root->Destroy();
  RunFrames(2);
}

TEST_F(HelpersTest, ACurtainFadesFromItsOwnEnd) {
  const auto root = Make("SpriteRenderer: {}\nSpriteAlphaGroup: {_fadeDuration: 1, _hideCurtain: .}");
  const auto curtain = root->GetComponent<SpriteRenderer>();
  const auto group = root->GetComponent<SpriteAlphaGroup>();
  group->SetVisible(true);
  RunSeconds(0.25F);
  // Repeating the current target must not restart the fade, which would put alpha back to 0.
  group->SetVisible(true);
  EXPECT_NEAR(curtain->Alpha(), 0.25F, 0.03F);
  const Task<> hidden = group->SetVisibleAsync(false);
  // Hiding starts from full alpha at once, not from the 0.25 reached so far, and so takes the
  // whole second.
  EXPECT_EQ(curtain->Alpha(), 1);
  RunSeconds(0.9F);
  EXPECT_FALSE(hidden.IsDone());
  RunSeconds(0.2F);
  EXPECT_TRUE(hidden.IsDone());
  EXPECT_EQ(curtain->Alpha(), 0);
}

TEST_F(HelpersTest, AFloatingObjectDriftsAroundItsPlace) {
  const auto root = Make("Position: [3, 4]\nFloatingScript: {_duration: 1, _distance: 2}");
  // The distance is the full travel, centred on the placed height: 4 - 1 = 3 up to 4 + 1 = 5. The
  // duration covers one direction.
  EXPECT_EQ(root->LocalPosition(), (Vec2{3, 3}));
  RunSeconds(1);
  EXPECT_NEAR(root->LocalPosition().y, 5, 0.01F);
  RunSeconds(1);
  EXPECT_NEAR(root->LocalPosition().y, 3, 0.01F);
}

TEST_F(HelpersTest, TheViewportKeepsItsShapeAsTheScreenChanges) {
  Screen::SetSize({1200, 900});
  const auto root = Make("Camera: {}\nAspectRatioManager: {_aspectRatio: [16, 9]}");
  const auto camera = root->GetComponent<Camera>();
  // At 16:9 a width of 1200 needs a height of 675, which is 0.75 of 900 and leaves bars of 0.125
  // above and below.
  EXPECT_EQ(camera->Viewport(), (Rect{{0, 0.125F}, {1, 0.875F}}));
  Screen::SetSize({3200, 900});
  RunFrames();
  // A height of 900 needs a width of 1600, half of 3200, so each side bar takes 0.25. The new size
  // is picked up in a frame, hence the call before.
  EXPECT_EQ(camera->Viewport(), (Rect{{0.25F, 0}, {0.75F, 1}}));
  root->GetComponent<AspectRatioManager>()->SetComponentEnabled(false);
  EXPECT_EQ(camera->Viewport(), (Rect{{0, 0}, {1, 1}}));
}

TEST_F(HelpersTest, TheBenchShowsTheHitWhenTheLastProjectileLands) {
  const auto root = Make(
      "FxTester: {_projectile: Bolt, _hitFx: Hit, _from: [0, 0], _to: [3, 4], _velocity: 10}\n"
      "Children: [{Name: Bolt}, {Name: Hit}]");
  // The path is 5 long and takes 0.5 seconds at speed 10. The launches at 0 and 0.4 land at 0.5
  // and 0.9, so at 0.8 the first has landed but the hit must stay hidden until the second does.
  for (int launch = 0; launch < 2; ++launch) {
    root->GetComponent<FxTester>()->Launch();
    RunSeconds(0.4F);
  }
  EXPECT_FALSE(root->Find("Hit")->IsActive());
  RunSeconds(0.2F);
  EXPECT_TRUE(root->Find("Hit")->IsActive());
  EXPECT_EQ(root->Find("Bolt")->Position(), (Vec2{3, 4}));
}

TEST_F(HelpersTest, AProxyReportsOnlyTheStateThatListsIt) {
  const auto animator =
      Make("Animator: {States: {idle: {}, wave: {Behaviours: [!SMBProxy {}]}}}")->GetComponent<Animator>();
  std::string trail;
  const Ref<SMBProxy> proxy = animator->GetBehaviour<SMBProxy>();
  proxy->OnStateEnterEvent.Add(animator.Get(), [&](const AnimatorStateInfo&) { trail += "in "; });
  proxy->OnStateExitEvent.Add(animator.Get(), [&](const AnimatorStateInfo&) { trail += "out "; });
  for (const char* state : {"idle", "wave", "idle"}) animator->Play(state);
  // Both visits to idle leave no trace, as only wave lists the behaviour.
  EXPECT_EQ(trail, "in out ");
}

TEST_F(HelpersTest, ADrawnLineReplacesWhateverItsRendererHeld) {
  const auto object = Make("LineRenderer: {}\nLineDrawer: {_renderer: .}");
  const auto line = object->GetComponent<LineRenderer>();
  // Five old points show that drawing sets the count to two instead of overwriting the first ones.
  line->SetPointCount(5);
  const Color red{1, 0, 0, 1};
  object->GetComponent<LineDrawer>()->DrawLine({0, 1}, {2, 3}, red);
  EXPECT_EQ(line->PointCount(), 2);
  EXPECT_EQ(line->Point(1), (Vec2{2, 3}));
  EXPECT_TRUE(line->StartColor() == red && line->EndColor() == red);
}

}  // namespace
}  // namespace lk
