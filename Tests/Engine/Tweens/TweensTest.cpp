/*
 * Drives tweens and sequences through the main loop and compares the box's position, scale and
 * rotation with values worked out by hand. Callbacks add a letter to a shared string, so one
 * comparison shows which of them ran, how often and in what order. Linear easing is chosen where a
 * test needs an exact halfway value.
 */
#include "Engine/Tweens/Tweens.h"

#include "Engine/Platform/MainLoop.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/AllocationCounter.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

class TweensTest : public EngineTest {
 protected:
  // Passes the whole time as a single frame, so one call can jump over several steps of a
  // sequence.
  static void Pass(float seconds) {
    MainLoop::Update(seconds);
    MainLoop::EndFrame();
  }
  Tween Slide(float x, float seconds) { return Tweens::MoveLocal(box, {x, 0}, seconds).SetEase(Ease::Linear); }
  Callback<void()> Note(char mark) {
    return [this, mark] { notes += mark; };
  }
  float X() const { return box->LocalPosition().x; }

  Ref<SceneObject> box = SceneObject::Create("Box");
  std::string notes;
};

TEST(EaseTest, ShapesFollowTheirFormulas) {
  const std::pair<Ease, float> atOneQuarter[] = {
      {Ease::Linear, 0.25f},      {Ease::OutQuad, 0.4375f},    {Ease::InQuart, 0.0039f},
      {Ease::InOutSine, 0.1464f}, {Ease::InOutCubic, 0.0625f}, {Ease::OutBack, 0.8174f},
  };
  for (const auto& [ease, value] : atOneQuarter) EXPECT_NEAR(ApplyEase(ease, 0.25f), value, 1e-4);
  // These are the usual formulas: with an overshoot of 1.1, OutBack at 0.5 gives 1 - 2.1 × 0.125 +
  // 1.1 × 0.25 = 1.0125.
  EXPECT_NEAR(ApplyEase(Ease::InOutSine, 0.75f), 0.8536f, 1e-4);
  EXPECT_NEAR(ApplyEase(Ease::OutBack, 0.5f, 1.1f), 1.0125f, 1e-4);
}

TEST_F(TweensTest, ASequencePlaysEachTweenFromWhereTheLastLeftOff) {
  const Sequence sequence = Tweens::NewSequence();
  // The joined scale makes the first step last 2 seconds. The delay ends at 3, where "b" is noted,
  // and the second slide waits until 4 and ends at 5. So X is halfway from 10 to 20 at 4.5
  // seconds.
  sequence.Append(Slide(10, 1).OnComplete(Note('a'))).Join(Tweens::Scale(box, {3, 3}, 2).SetEase(Ease::Linear));
  sequence.AppendDelay(1).AppendCallback(Note('b')).Append(Slide(20, 1).SetDelay(1)).OnComplete(Note('c'));

  Pass(0.5f);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(box->LocalScale().x, 1.5f);
  Pass(2.25f);
  EXPECT_EQ(notes, "a");
  Pass(1.75f);
  EXPECT_EQ(X(), 15);
  Pass(9);
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(notes, "abc");
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweensTest, CompleteRunsEveryCallbackOnceAndKillRunsNone) {
  const Sequence sequence = Tweens::NewSequence();
  // The first slide's callback completes the sequence again while it is already completing. That
  // inner call must change nothing: "a" still comes once for each of the two loops, and "b" once
  // at the end.
  sequence.Append(Slide(1, 1).OnComplete([&] { sequence.Complete(); })).Append(Slide(7, 1).OnComplete(Note('a')));
  sequence.SetLoops(2).OnComplete(Note('b'));
  sequence.Complete();
  sequence.Complete();
  EXPECT_EQ(X(), 7);
  EXPECT_EQ(notes, "aab");

  const Tween killed = Slide(9, 1).OnComplete(Note('k'));
  Pass(0.5f);
  killed.Kill();
  killed.Complete();
  Pass(1);
  // The slide went from 7 towards 9 and was killed halfway, at 8, so the later Complete must not
  // move it.
  EXPECT_EQ(X(), 8);
  EXPECT_EQ(notes, "aab");
}

TEST_F(TweensTest, AnEndlessBounceNeitherDriftsNorAllocatesAndCanStopOnAWholeLoop) {
  const Sequence bounce = Tweens::NewSequence();
  bounce.Append(Tweens::MoveLocalBy(box, {-1, 0}, 0.3f)).Append(Tweens::MoveLocalBy(box, {1, 0}, 0.3f));
  bounce.SetLoops(Tween::kForever);
  RunFrames();
  const AllocationCounter allocations;
  // A loop takes 0.6 seconds, so 60.3 seconds are 100 loops and a half, which leaves the box near
  // -1.
  RunSeconds(60.3f);
  EXPECT_EQ(allocations.Count(), 0U);
  EXPECT_NEAR(X(), -1, 0.2f);

  // Killing at the end of a loop, about 0.3 seconds later, leaves the box exactly where it began.
  bounce.OnLoopEnd([bounce] { bounce.Kill(); });
  RunSeconds(0.4f);
  EXPECT_FALSE(bounce.IsActive());
  EXPECT_EQ(X(), 0);
}

TEST_F(TweensTest, NonsenseDurationsEndAtOnce) {
  for (const float seconds : {0.0f, -1.0f, NAN, INFINITY}) {
    box->SetLocalPosition({});
    // Even endless loops must end here, since a loop without a usable length could never be played
    // through.
    const Tween tween = Slide(4, seconds).SetLoops(Tween::kForever);
    RunFrames();
    EXPECT_EQ(X(), 4);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweensTest, TweensOfADestroyedTargetEndQuietly) {
  const Ref<SceneObject> other = SceneObject::Create("Other");
  Slide(1, 1).OnComplete([&] { box->Destroy(); });
  const Task<> waiter = Tweens::Scale(box, {2, 2}, 2).OnComplete(Note('x')).Await();
  const Tween alone = Tweens::NewSequence().Append(Slide(1, 2)).AppendCallback(Note('y')).SetLoops(Tween::kForever);
  // This sequence outlives the box, because its second step moves another object: it is over after
  // 2 + 1 seconds, within the 3.1 that pass.
  Tweens::NewSequence().Append(Slide(1, 2)).Append(Tweens::MoveLocal(other, {5, 0}, 1)).OnComplete(Note('a'));

  RunSeconds(1.1f);
  EXPECT_TRUE(waiter.IsDone());
  EXPECT_FALSE(alone.IsActive());
  RunSeconds(2);
  EXPECT_EQ(notes, "a");
  EXPECT_EQ(other->LocalPosition().x, 5);
}

TEST_F(TweensTest, CancellingAnAwaitKillsOrCompletes) {
  CancellationSource source;
  const Task<> killed = Slide(10, 1).OnComplete(Note('k')).Await(source.Token());
  const Task<> completed =
      Tweens::Scale(box, {3, 3}, 1).OnComplete(Note('c')).Await(source.Token(), OnCancel::Complete);
  Pass(0.5f);
  source.Cancel();
  // Time goes on after the cancellation to show that the killed slide stays at 5.
  Pass(0.25f);

  EXPECT_THROW(killed.Result(), CancelledError);
  EXPECT_EQ(X(), 5);
  ASSERT_TRUE(completed.IsDone());
  EXPECT_NO_THROW(completed.Result());
  EXPECT_EQ(box->LocalScale().x, 3);
  EXPECT_EQ(notes, "c");
}

TEST_F(TweensTest, AFailingCallbackIsLoggedAndTheRestGoesOn) {
  Tweens::NewSequence().AppendCallback([] { throw std::runtime_error("snapped"); }).Append(Slide(3, 1));
  Pass(1);
  EXPECT_EQ(log.Take("snapped"), 1);
  EXPECT_EQ(X(), 3);
}

TEST_F(TweensTest, APunchSwingsBothWaysAndComesBack) {
  Tweens::PunchScale(box, {0.4f, 0.4f}, 0.3f);
  for (const float scale : {1.4f, 0.8f, 1.0f}) {
    // Slightly more than a third of the duration, so three frames surely reach its end.
    Pass(0.1001f);
    EXPECT_NEAR(box->LocalScale().x, scale, 0.01f);
  }
}

TEST_F(TweensTest, RotationTakesTheShorterWay) {
  Tweens::Rotate(box, 270, 1).SetEase(Ease::Linear);
  Pass(0.5f);
  // From 0 to 270 the short way is -90 degrees, half of which is -45. The remainder makes 315
  // count as the same angle.
  EXPECT_EQ(std::remainder(box->LocalRotation(), 360), -45);
}

TEST_F(TweensTest, FadingLeavesTheRestOfAColourToOthers) {
  struct Lamp : Component {
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    Color color;
  };
  const Ref<Lamp> lamp = box->AddComponent<Lamp>();
  Tweens::Fade(lamp, 0, 1);
  Pass(0.5f);
  // Changing the colour in the middle of the fade must last, as the fade writes alpha and leaves
  // the other channels as it finds them.
  lamp->color = Palette::kLantern;
  Pass(0.5f);
  EXPECT_EQ(lamp->color, Palette::kLantern.WithAlpha(0));
  Tweens::Tint(lamp, Palette::kGood, 1).Complete();
  EXPECT_EQ(lamp->color, Palette::kGood);
}

}  // namespace
}  // namespace lk
