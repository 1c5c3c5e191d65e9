/*
 * Plays small clips on a two-part rig through Animator and RigPlayer and compares poses, states
 * and logged mistakes with exact values. The fixture mounts its assets as text, Spawn creates a
 * rig and sets body and arm, and the tests then move time by hand or run frames. Blending is off
 * except in one test, so poses can be worked out from the clips alone.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/RigPlayer.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Platform/MainLoop.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Serialization/Kinds.h"
#include "Tests/Support/AllocationCounter.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

// The recorder is created from the template's data, out of a test's reach, so it writes here.
// Nothing clears this between tests; only one of them enters the wave state.
std::string stateEvents;

class StateRecorder final : public StateBehaviour {
  void OnStateEnter(const AnimatorStateInfo& state) override { stateEvents += Format("+{}", state.NormalizedTime); }
  void OnStateExit(const AnimatorStateInfo& state) override { stateEvents += Format("-{}", state.NormalizedTime); }
};
const KindList<StateRecorder> kKinds;

class AnimationTest : public EngineTest {
 protected:
  AnimationTest() {
    // Body rests at (1, 10). The bob clip lifts it by 4 a second and starts over after 2 seconds,
    // duck holds it 4 below its rest, and wave turns Arm by 90 degrees and ends with it hidden.
    // The upright state has no clip, so it leaves the pose to layer 0.
    MountFiles({
        {"bob", "!AnimationClip {Length: 2, Loop: true, Tracks: {Body: {Y: {Linear: [0, 8]}, Scale: [2]}}}"},
        {"wave", "!AnimationClip {Tracks: {Body/Arm: {Rotation: {Linear: [0, 90]}, Alpha: [0.5], Active: [1, 0]}}}"},
        {"duck", "!AnimationClip {Tracks: {Body: {Y: [-4]}}}"},
        {"rig", "!Template\nChildren: [{Name: Body, Position: [1, 10], Children: [{Name: Arm, SpriteRenderer: {}}]}]"},
        {"puppet", "!Template {Use: rig, RigPlayer: {Blend: 0}}"},
        {"keeper", R"(!Template
Use: rig
Animator:
  Blend: 0
  States:
    idle: {Clip: bob}
    wave: {Clip: wave, Speed: 2, Next: idle, Behaviours: [!StateRecorder {}]}
    upright: {Layer: 1}
    ducking: {Layer: 1, Clip: duck}
  Transitions:
    - {From: idle, To: wave, Trigger: greet}
    - {To: ducking, Flag: storm}
    - {To: upright, Flag: storm, Is: false})"},
    });
  }

  template <class T>
  Ref<T> Spawn(std::string_view guid) {
    const Ref<T> player = Instantiate(Catalog::Load<T>(guid));
    // Both point into the latest rig: a second Spawn in a test replaces them.
    body = player->Owner().Find("Body");
    arm = body->Find("Arm");
    return player;
  }

  Ref<SceneObject> body;
  Ref<SceneObject> arm;
};

TEST_F(AnimationTest, ALoopMovesObjectsAroundTheirRestWhereverCodePutsIt) {
  const auto animator = Spawn<Animator>("keeper");
  // 2.5 seconds are 0.5 into the second round: 10 + 4 * 0.5 = 12. The normalized time keeps the
  // full rounds, 2.5 / 2 = 1.25.
  animator->Advance(2.5f);
  EXPECT_EQ(body->LocalPosition(), (Vec2{1, 12}));
  EXPECT_EQ(body->LocalScale(), (Vec2{2, 2}));
  EXPECT_EQ(animator->CurrentState().NormalizedTime, 1.25f);
  EXPECT_TRUE(animator->CurrentState().IsLooping);

  body->SetLocalScale({-1, 1});
  // Here x is new but y is the animated 12 written back, which must not become the rest: a full
  // second into the round gives 10 + 4 = 14, not 16.
  body->SetLocalPosition({5, body->LocalPosition().y});
  animator->Advance(0.5f);
  EXPECT_EQ(body->LocalPosition(), (Vec2{5, 14}));
  EXPECT_EQ(body->LocalScale(), (Vec2{-2, 2}));

  // Two frames go by uncounted, then 200 must not allocate at all.
  RunFrames(2);
  const AllocationCounter allocations;
  RunFrames(200);
  EXPECT_EQ(allocations.Count(), 0U);
}

TEST_F(AnimationTest, ATriggerPlaysAStateOnceAndEverythingGoesBackToRest) {
  const auto animator = Spawn<Animator>("keeper");
  animator->Advance(1);
  animator->SetTrigger("greet");
  // At speed 2 this is a quarter of the wave, 90 / 4 = 22.5 degrees. The wave does not move Body,
  // which drops from 14 to its rest.
  animator->Advance(0.125f);
  EXPECT_EQ(animator->CurrentState().NameHash, Animator::HashOf("wave"));
  EXPECT_EQ(arm->LocalRotation(), 22.5f);
  EXPECT_EQ(arm->GetComponent<SpriteRenderer>()->Alpha(), 0.5f);
  EXPECT_EQ(body->LocalPosition().y, 10);
  // Together 0.5 seconds at speed 2, the wave's very end, where Arm is hidden.
  animator->Advance(0.375f);
  EXPECT_FALSE(arm->IsActive());

  RunFrames(5);
  EXPECT_EQ(animator->CurrentState().NameHash, Animator::HashOf("idle"));
  EXPECT_EQ(stateEvents, "+0-1");
  EXPECT_TRUE(arm->IsActive());
  EXPECT_EQ(arm->LocalRotation(), 0);
  EXPECT_EQ(arm->GetComponent<SpriteRenderer>()->Alpha(), 1);
}

TEST_F(AnimationTest, AFlagHoldsAHigherLayerThatWinsOnlyWhatItMoves) {
  const auto animator = Spawn<Animator>("keeper");
  animator->SetFlag("storm", true);
  animator->Advance(0.5f);
  animator->Advance(0.5f);
  EXPECT_EQ(animator->CurrentState(1).NormalizedTime, 1);
  // Layer 1 wins Y with 10 - 4 = 6 over the 14 of bob, but the scale still comes from layer 0.
  EXPECT_EQ(body->LocalPosition().y, 6);
  EXPECT_EQ(body->LocalScale().y, 2);

  animator->SetFlag("storm", false);
  animator->Advance(0.5f);
  // Layer 0 ran on underneath: 1.5 seconds of bob give 10 + 6 = 16.
  EXPECT_EQ(body->LocalPosition().y, 16);
}

TEST_F(AnimationTest, AChangeOfStateGlides) {
  MountFiles({{"soft", "!Template {Use: keeper, Animator: {Blend: 1}}"}});
  const auto animator = Spawn<Animator>("soft");
  animator->Advance(1);
  animator->SetFlag("storm", true);
  animator->Advance(0.5f);
  // Halfway from 14, the height when the change began, to the 6 of duck. Measured from bob's
  // running 16 it would be 11.
  EXPECT_EQ(body->LocalPosition().y, 10);
}

TEST_F(AnimationTest, TheRigPlayerHeedsPriorityLoopAndSpeed) {
  const auto player = Spawn<RigPlayer>("puppet");
  const Asset<AnimationClip> wave("wave");
  player->Play({.Clip = Asset<AnimationClip>("bob"), .Priority = 3, .Speed = 2});
  player->Play({.Clip = wave, .Priority = 2});
  // Bob at speed 2 is 1 second in, 10 + 4 = 14; the wave of lower priority was turned down.
  MainLoop::Update(0.5f);
  EXPECT_EQ(body->LocalPosition().y, 14);
  EXPECT_TRUE(player->IsPlaying(0));
  EXPECT_FALSE(player->IsPlaying(1));
  MainLoop::Update(3);
  // The clip's own Loop does not count here: without IsLooping in the call, bob stops at its end,
  // 10 + 8 = 18.
  EXPECT_EQ(body->LocalPosition().y, 18);
  EXPECT_FALSE(player->IsPlaying(0));

  player->Play({.Clip = wave, .Priority = 2, .IsLooping = true});
  // With bob over, the lower priority is accepted. 5.5 rounds of the wave end at half of 90
  // degrees.
  MainLoop::Update(5.5f);
  EXPECT_EQ(arm->LocalRotation(), 45);
  // Losing the clip's only target must not stop the player.
  arm->Destroy();
  RunFrames(2);
  EXPECT_TRUE(player->IsPlaying(0));
}

TEST_F(AnimationTest, MistakesAreNamed) {
  // The misspelt track name is the mistake under test and has to stay.
  MountFiles({{"typo", "!AnimationClip {Tracks: {Body: {Rotatoin: [1]}}}"},
              {"dead_end", "!Template {Animator: {States: {idle: {Next: sleep}}}}"},
              {"tail", "!AnimationClip {Tracks: {Tail: {X: [1]}, Body: {Alpha: [1]}}}"}});
  EXPECT_THROW(Catalog::Load<AnimationClip>("typo"), DataError);
  EXPECT_THROW(Catalog::Load<Animator>("dead_end"), DataError);

  Spawn<Animator>("keeper")->Play("ducking");
  // The state exists, but on layer 1, and Play without a layer looks on layer 0.
  EXPECT_EQ(log.Take("no state 'ducking' on layer 0"), 1);
  Spawn<RigPlayer>("puppet")->Play({.Clip = Asset<AnimationClip>("tail")});
  RunFrames(3);
  // One entry for the absent Tail and one for Alpha on Body, which has no SpriteRenderer; three
  // frames do not repeat them.
  EXPECT_EQ(log.Take("tail: no '"), 2);
}

}  // namespace
}  // namespace lk
