/*
 * Loads a scene with one emitter from inline YAML, runs frames for a set time and counts the
 * particles still alive.
 */
#include "Engine/Graphics/ParticleEmitter.h"

#include "Engine/Assets/Scenes.h"
#include "Engine/Scene/SceneGraph.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

class ParticleEmitterTest : public EngineTest {
 protected:
  Ref<ParticleEmitter> Load(std::string_view settings) {
    MountFiles({{"scene", Format("!Scene\nChildren: [{{ParticleEmitter: {}}}]", settings)}});
    Scenes::LoadFirst("scene");
    return SceneGraph::MainScene().GetComponentInChildren<ParticleEmitter>();
  }
};

TEST_F(ParticleEmitterTest, RunEmitsItsBurstAndRateThenDiesOutAndCanBeRepeated) {
  const Ref<ParticleEmitter> emitter = Load("{Burst: 5, Rate: 20, Duration: 0.5, Lifetime: 1}");
  RunSeconds(0.9F);
  // The burst gives 5 and the rate 20 * 0.5 = 10, and no particle has reached its lifetime of one
  // second.
  EXPECT_NEAR(emitter->ParticleCount(), 15, 1);
  EXPECT_FALSE(emitter->IsEmitting());
  RunSeconds(0.7F);
  EXPECT_EQ(emitter->ParticleCount(), 0);

  emitter->Play();
  RunFrames();
  EXPECT_EQ(emitter->ParticleCount(), 5);
}

TEST_F(ParticleEmitterTest, ResumingAfterAPauseDoesNotRestartAStoppedRun) {
  const Ref<ParticleEmitter> emitter = Load("{Burst: 3, Loop: true, Duration: 0.2, Lifetime: 1}");
  RunSeconds(0.3F);
  emitter->StopEmitting();
  emitter->Pause();
  RunSeconds(2);
  // Bursts at 0 s and 0.2 s gave 3 + 3, and the pause stops ageing, so all six outlast the two
  // seconds.
  EXPECT_EQ(emitter->ParticleCount(), 6);

  // Play only lifts the pause here. If it restarted the run, the loop would keep adding bursts and
  // the count would not fall to 0.
  emitter->Play();
  RunSeconds(1.1F);
  EXPECT_EQ(emitter->ParticleCount(), 0);
}

TEST_F(ParticleEmitterTest, AbsurdRateIsCappedAndSwitchingOffClears) {
  const Ref<ParticleEmitter> emitter = Load("{Rate: 1e30}");
  RunFrames(2);
  EXPECT_EQ(emitter->ParticleCount(), ParticleEmitter::kMaxParticles);
  emitter->Owner().SetActive(false);
  EXPECT_EQ(emitter->ParticleCount(), 0);
}

}  // namespace
}  // namespace lk
