#pragma once

#include "Scripts/Cores/Audio/AudioCore.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/UI/Tutorial/TutorialData.h"

namespace lk {

/// Shows a tutorial, once in a game.
class ShowTutor final : public IDialogAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override { fields("_data", _data); }

 private:
  TutorialData _data;
};

/// Shows a tutorial, every time.
class ShowTutorial final : public ITriggerAction {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override { fields("_tutorial", _tutorial); }

 private:
  TutorialData _tutorial;
};

/// Marks the place for a tutorial that has not been written, and does nothing.
class OpenTutorialPanel final : public ITriggerAction {
 public:
  void Invoke(GameCore& /*core*/) override {}
};

namespace System {

class SwitchMusicSource final : public IDialogAction, public IAvailInMemory {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override { fields("_musicSource", _musicSource); }

 private:
  MusicSource _musicSource = MusicSource::Regular;
};

}  // namespace System

class DoShakeCamera final : public IDialogAction, public IAvailInMemory {
 public:
  void Invoke(GameCore& core) override;
  void Describe(Fields& fields) override;

 private:
  float _distance = 0.05F;
  float _duration = 0.2F;
};

}  // namespace lk
