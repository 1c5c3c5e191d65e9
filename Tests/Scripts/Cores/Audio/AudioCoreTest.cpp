/*
 * Checks the music layers, the playlist and single sounds, partly by the volume and clip of each
 * source and partly by the loudness that Loudspeaker measures. The tests advance time themselves
 * with RunFrames, RunSeconds or Listen, so a fade can be examined at a chosen moment. A change of
 * layer or clip takes about 0.4 seconds to fade out and as long again to fade in.
 */
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Audio/MainMusicPlayer.h"
#include "Tests/Support/Loudspeaker.h"
#include "Tests/Support/ServicesTest.h"

namespace lk {
namespace {

using enum MusicSource;
using testing::ElementsAre;
using testing::FloatNear;

class AudioCoreTest : public ServicesTest {
 protected:
  Ref<AudioCore> Audio() const { return AudioCoreExtension::AudioCoreOf(root); }
  Asset<AudioClip> RegularClip() const { return Audio()->GetSource(Regular)->Clip(); }
  std::vector<float> Volumes() const {
    std::vector<float> volumes;
    // The order of the layers here is the order of the values in the ElementsAre checks.
    for (const auto layer : {Regular, SpecialLayer0, SpecialLayer1})
      volumes.push_back(Audio()->GetSource(layer)->Volume());
    return volumes;
  }

  const Asset<AudioClip> hum{"tone.long"};
  const Asset<AudioClip> beep{"tone.short"};
};

TEST_F(AudioCoreTest, TheSettingsAndTheSlidersSetHowLoudItIs) {
  const Loudspeaker speaker;
  Start();
  EXPECT_LT(speaker.Listen(0.2f), 1e-6) << "a layer that is not selected is heard";
  Audio()->PlayLoopClipOnSource(hum, Regular);
  // The comma drops the first reading: one second passes for the fade to finish, and only the next
  // 0.2 seconds are measured.
  const auto level = [&] { return speaker.Listen(1), speaker.Listen(0.2f); };
  const double atSixty = level();
  Audio()->SetMusicVolume(3);
  // The first level is divided by the new one, so -16 dB means that the music was quieter before,
  // at about 0.16 of the new amplitude (10^(-16/20) = 0.158).
  EXPECT_NEAR(20 * std::log10(atSixty / level()), -16, 0.3);

  Audio()->SetMusicVolume(0);
  EXPECT_LT(level(), 1e-6);
  // An empty clip must be passed over quietly; the real one after it is heard although the music
  // is at 0.
  AudioCoreExtension::PlayOneShot({}, root);
  AudioCoreExtension::PlayOneShot(beep, root);
  EXPECT_GT(speaker.Listen(0.2f), 0.01);
}

TEST_F(AudioCoreTest, TheOldLayerFadesOutBeforeTheNewOneFadesIn) {
  Start();
  Audio()->PlayLoopClipOnSource(hum, SpecialLayer0);
  RunSeconds(0.2f);
  // At 0.2 seconds the old layer is halfway out. The reading at 0.6 seconds finds the new one
  // halfway in, and by 0.9 seconds the change is over.
  EXPECT_THAT(Volumes(), ElementsAre(FloatNear(0.5f, 0.1f), 0, 0));
  // The new clip is not put on its source until the old layer has faded out.
  EXPECT_NE(Audio()->GetSource(SpecialLayer0)->Clip(), hum);
  RunSeconds(0.4f);
  EXPECT_THAT(Volumes(), ElementsAre(0, FloatNear(0.5f, 0.1f), 0));
  RunSeconds(0.3f);

  // This layer and clip are already playing, so asking for them again must not start a fade.
  // Setting a clip on Regular starts that source but leaves it at volume 0.
  Audio()->SwitchSource(SpecialLayer0);
  Audio()->PlayLoopClipOnSource(hum, SpecialLayer0);
  Audio()->SetLoopClipOnSource(beep, Regular);
  RunFrames(5);
  EXPECT_THAT(Volumes(), ElementsAre(0, 1, 0));
  EXPECT_TRUE(Audio()->GetSource(Regular)->IsPlaying());
  EXPECT_THROW(Audio()->SwitchSource(static_cast<MusicSource>(3)), std::out_of_range);
  EXPECT_EQ(Audio()->CurrentSource(), SpecialLayer0);
}

TEST_F(AudioCoreTest, ASecondChangeSnapsTheFirstAndDisablingStopsEverything) {
  Start();
  Audio()->PlayLoopClipOnSource(hum, SpecialLayer0);
  RunFrames(3);
  // The first change is only three frames old. It has to jump to its end, with the clip in place
  // and the layer at full volume, before the second starts to fade.
  Audio()->SwitchSource(SpecialLayer1);
  EXPECT_THAT(Volumes(), ElementsAre(0, FloatNear(1, 0.05f), 0));
  EXPECT_EQ(Audio()->GetSource(SpecialLayer0)->Clip(), hum);
  RunSeconds(1);
  EXPECT_THAT(Volumes(), ElementsAre(0, 0, 1));

  Audio()->PlayLoopClipOnSource(beep, Regular);
  // The fade to the other clip is still under way here, and it must not start a source again
  // afterwards.
  root->Holder().Disable();
  RunSeconds(1);
  for (const auto layer : {Regular, SpecialLayer0, SpecialLayer1}) EXPECT_FALSE(Audio()->GetSource(layer)->IsPlaying());
}

TEST_F(AudioCoreTest, AskingForTheOldClipWhileItFadesOutBringsItBack) {
  Start();
  Audio()->PlayLoopClipOnSource(hum, Regular);
  RunSeconds(1);
  Audio()->PlayLoopClipOnSource(beep, Regular);
  RunFrames(3);
  // The old clip is still on the source and fading out, so this request must also cancel the clip
  // that was waiting to follow.
  Audio()->PlayLoopClipOnSource(hum, Regular);
  RunSeconds(1);
  EXPECT_EQ(RegularClip(), hum);
  EXPECT_THAT(Volumes(), ElementsAre(1, 0, 0));
}

TEST_F(AudioCoreTest, ThePlaylistGoesOnWhileItsGameDoes) {
  struct Session final : AMonoPart<MainCore>, StandInOrigin<GameCore> {};
  MountFiles({{"session", "!Template\nMainMusicPlayer: {_clips: [tone.long, tone.short]}"}});
  Start();
  const auto session = Instantiate(Catalog::Load<SceneObject>("session"))->AddComponent<Session>();
  root->Holder().Add(session);
  // The parts on the session's object have to be collected before Enable can reach them.
  session->Holder().Collect(session->Owner());
  const auto tracksHeard = [&] {
    OrderedSet<Asset<AudioClip>> tracks;
    // The run must be long enough for the playlist to pass from one clip to the other. The set
    // counts different clips, so repeats add nothing.
    for (int frame = 0; frame < 20'000; ++frame) {
      RunFrames();
      if (RegularClip()) tracks.Add(RegularClip());
    }
    return tracks.size();
  };

  session->Holder().Enable();
  EXPECT_EQ(tracksHeard(), 2U);
  session->Holder().Disable();
  RunSeconds(1);
  // Once disabled, the playlist changes nothing more, and the clip that was last set is the only
  // one seen.
  EXPECT_EQ(tracksHeard(), 1U);
}

TEST_F(AudioCoreTest, ADelayedSoundPlaysOnceAfterItsDelay) {
  MountFiles({{"spark", "!Template\nAudioSource: {Clip: tone.short, PlayOnEnabled: true}\nFxSoundDelay: {_delay: 1}"}});
  const Loudspeaker speaker;
  Instantiate(Catalog::Load<SceneObject>("spark"));
  // With a delay of 1 second it is silent up to 0.96, heard between 0.96 and 1.76, and must not
  // sound again in the 2 seconds after that.
  EXPECT_LT(speaker.Listen(0.96f), 1e-6);
  EXPECT_GT(speaker.Listen(0.8f), 0.01);
  EXPECT_LT(speaker.Listen(2), 1e-4);
}

}  // namespace
}  // namespace lk
