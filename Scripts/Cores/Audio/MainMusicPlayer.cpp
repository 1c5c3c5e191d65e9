/*
 * Loops for as long as the part is enabled, putting a random clip on the regular layer and
 * sleeping until shortly before its end.
 */
#include "Scripts/Cores/Audio/MainMusicPlayer.h"

#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Framework/Collections/RandomPickers.h"

namespace lk {

void MainMusicPlayer::Describe(Fields& fields) {
  fields("_clips", _clips);
  fields("_fade", _fade);
  fields.Require(!_clips.empty(), "the playlist needs a clip");
}

Task<> MainMusicPlayer::PlayTracks(CancellationToken token) {
  Random random;
  while (true) {
    const Asset<AudioClip> clip = GetRandomOrDefault(_clips, random);
    // If the same clip is drawn again, this call changes nothing and the layer plays on.
    AudioCoreExtension::SetLoopClipOnSource(clip, UntypedOrigin(), MusicSource::Regular);
    // A clip of 180 seconds with a _fade of 0.4 waits 179.6 seconds.
    co_await Delay(clip->Length() - _fade, token);
  }
}

}  // namespace lk
