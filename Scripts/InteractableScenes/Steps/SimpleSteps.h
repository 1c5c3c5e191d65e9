#pragma once

#include <vector>

#include "Scripts/Cores/Audio/AudioCore.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Dialogs/PlayFrameAnimation.h"
#include "Scripts/InteractableScenes/Steps/ATransitionItem.h"

namespace lk {

/// Runs actions, all of them in a memory too.
class ActionsTransition final : public ATransitionItem {
 public:
  Task<> Play(InteractableScenePlayData data, CancellationToken token) override;
  void Describe(Fields& fields) override;

 private:
  Authored<IDialogAction> _actions;
};

/// Shows the click mark and waits for the click.
class AwaitClickTransition : public ATransitionItem {
 public:
  Task<> Play(InteractableScenePlayData data, CancellationToken token) override;
  void OnClick() final { _isAwait = false; }

 private:
  bool _isAwait = false;
};

/// Plays animations to their end and then, if asked, waits for a click.
class AnimationTransition final : public AwaitClickTransition {
 public:
  Task<> Play(InteractableScenePlayData data, CancellationToken token) override;
  void Describe(Fields& fields) override;

 private:
  bool _awaitClick = false;
  std::vector<PlayFrameAnimation> _animations;
};

/// Lowers or raises the scene's own black cover.
class FadeTransition final : public ATransitionItem {
 public:
  enum class Logic { Fade, UnFade };

  Task<> Play(InteractableScenePlayData data, CancellationToken token) override;
  void Describe(Fields& fields) override;

 private:
  float _duration = 0.3F;
  Logic _logic = Logic::Fade;
};

/// Makes another music layer heard.
class SwitchMusicSource final : public ATransitionItem {
 public:
  Task<> Play(InteractableScenePlayData data, CancellationToken token) override;
  void Describe(Fields& fields) override;

 private:
  MusicSource _musicSource = MusicSource::Regular;
};

}  // namespace lk
