#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class AudioClip;
class GameCore;

/// Keeps random tracks of a playlist on the regular music layer while a game is played.
class MainMusicPlayer final : public AMonoPart<GameCore> {
 public:
  void Describe(Fields& fields) override;

 private:
  void Enable() override { PlayTracks(_tokenSource.Restart()).Forget(); }
  void Disable() override { _tokenSource.Cancel(); }

  Task<> PlayTracks(CancellationToken token);

  std::vector<Asset<AudioClip>> _clips;
  /// How long before a track's end the next one is started.
  float _fade = 0.4f;
  CancellationSource _tokenSource{*this};
};

}  // namespace lk
