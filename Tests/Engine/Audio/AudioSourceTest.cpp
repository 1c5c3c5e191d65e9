#include "Engine/Audio/AudioSource.h"

#include "Engine/Assets/Catalog.h"
#include "Engine/Scene/Instantiate.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Loudspeaker.h"

namespace lk {
namespace {

// Levels below this count as silence.
constexpr double kSilent = 1e-4;

class AudioSourceTest : public EngineTest {
 protected:
  // The template names a clip and a mixer group it does not define, so the game's assets are
  // mounted first. The radio is not yet playing when returned.
  Ref<AudioSource> MakeRadio() {
    MountGameAssets();
    MountFiles({{"radio", "!Template\nAudioSource: {Clip: tone.long, Output: mixer.music, Loop: true}"}});
    return Instantiate(Catalog::Load<AudioSource>("radio"));
  }

  const Asset<AudioClip> beep{"tone.short"};
};

TEST_F(AudioSourceTest, TheGroupsDecibelsAndTheSourcesVolumeSetWhatIsHeard) {
  const Loudspeaker speaker;
  const Ref<AudioSource> radio = MakeRadio();
  // The first 0.1 seconds are dropped, so that a change made just before has taken effect in the
  // part that is measured.
  const auto level = [&] { return speaker.Listen(0.1f), speaker.Listen(0.2f); };
  auto& mixer = Catalog::Load<AudioMixer>("mixer.main");
  radio->Play();
  const double full = level();
  EXPECT_GT(full, 0.1);

  // The radio plays into the music group, so the other group's parameter must not matter. A change
  // of -20 dB is a factor of 10^(-20/20) = 0.1; the volume of 0.5 then makes it 0.05.
  mixer.SetParameter("SoundVol", -80);
  mixer.SetParameter("MusicVol", -20);
  EXPECT_NEAR(level() / full, 0.1, 0.005);
  radio->SetVolume(0.5f);
  EXPECT_NEAR(level() / full, 0.05, 0.003);
  // As a mere factor, -80 dB would leave at least 0.1 * 0.0001 * 0.5 = 5e-6, so the limit also
  // demands that this setting mutes.
  mixer.SetParameter("MusicVol", -80);
  EXPECT_LT(level(), 1e-6);
  EXPECT_THROW(mixer.SetParameter("VoiceVol", 0), std::out_of_range);
}

TEST_F(AudioSourceTest, AStreamLoopsWithoutAGapOutlastsAStallAndEndsWithItsObject) {
  const Loudspeaker speaker;
  const Ref<AudioSource> radio = MakeRadio();
  EXPECT_EQ(radio->Clip()->Length(), 6);
  radio->Play();
  const double full = speaker.Listen(1);
  // 600 slices of 0.02 seconds are 12 seconds, which cross the end of the 6-second clip twice.
  // Slices this short would show a gap that a longer average hides.
  for (int slice = 0; slice < 600; ++slice) ASSERT_GT(speaker.Listen(0.02f), full * 0.8) << slice;

  speaker.Listen(5, 5);
  EXPECT_GT(speaker.Listen(0.2f), full * 0.8);

  radio->Owner().Destroy();
  speaker.Listen(0.2f);
  EXPECT_LT(speaker.Listen(0.2f), kSilent);
}

TEST_F(AudioSourceTest, OneShotsAddUpAndEnd) {
  const Loudspeaker speaker;
  const Ref<AudioSource> radio = MakeRadio();
  radio->PlayOneShot(beep);
  const double one = speaker.Listen(0.8f);
  EXPECT_LT(speaker.Listen(0.2f), kSilent);
  EXPECT_EQ(radio->OneShotCount(), 0);

  radio->PlayOneShot(beep);
  radio->PlayOneShot(beep);
  // Two equal beeps started together double the amplitude over the same 0.8 seconds.
  EXPECT_NEAR(speaker.Listen(0.8f) / one, 2, 0.05);
}

TEST_F(AudioSourceTest, WithoutAnOutputSoundsLastTheirLengthInSilence) {
  const Ref<AudioSource> radio = MakeRadio();
  radio->Play();
  radio->PlayOneShot(beep);
  RunSeconds(0.4f);
  EXPECT_EQ(radio->OneShotCount(), 1);
  // 7.4 seconds have now passed, more than the clip's 6: the looping radio still plays, the beep
  // is done.
  RunSeconds(7);
  EXPECT_EQ(radio->OneShotCount(), 0);
  EXPECT_TRUE(radio->IsPlaying());
}

TEST_F(AudioSourceTest, AFileThatIsNoSoundIsADataError) {
  folder.Write("Sounds/noise.ogg", "not a sound");
  Catalog::Mount(folder.Path() / "Sounds");
  EXPECT_THROW(Catalog::Load<AudioClip>("noise"), DataError);
}

}  // namespace
}  // namespace lk
