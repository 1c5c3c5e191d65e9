#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/Dialogs/GameSceneSettings.h"
#include "Scripts/Dialogs/PlayFrameAnimation.h"
#include "Scripts/InteractableScenes/InteractableState.h"
#include "Scripts/InteractableScenes/Steps/ATransitionItem.h"
#include "Scripts/InteractableScenes/View/FullscreenDialog.h"

namespace lk {

class ActionsTransition;
class AudioClip;
class MainCore;
class UIRoot;

/// A full-screen illustrated scene: start steps, then a small graph of states and choices.
class InteractableSceneSettings final : public GameSceneSettings {
 public:
  void PlayScene(MainCore& core) const override;
  /// Empty when the view cannot be had.
  Task<Template<FullscreenDialog>> GetView(Ref<UIRoot> uiRoot) const;

  const Asset<AudioClip>& SceneMusic() const { return _sceneMusic; }
  bool WithFade() const { return _withFade; }
  bool IsCloseWithFade() const { return _closeWithFade; }
  bool IsFadedOnStart() const { return _withFade && _isFadedOnStart; }
  const Template<FullscreenDialog>& EditorView() const { return _view; }
  /// The view that GetView gives, without loading it.
  const Template<FullscreenDialog>& View() const { return _view.IsEmpty() ? _viewRef : _view; }
  const std::vector<PlayFrameAnimation>& StartAnimations() const { return _startAnimations; }
  const TransitionItems& StartTransitions() const { return _startTransitions; }
  /// The first is the start state.
  const std::vector<InteractableState>& States() const { return _states; }
  const std::vector<SubState>& SubStates() const { return _subStates; }
  const Authored<IDialogAction>& FinalActions() const { return _finalActions; }
  const std::optional<ConditionalNextDialog>& NextScene() const { return _nextScene; }

  /// The bubbles of `EditorView`, for checking the steps that name them.
  std::vector<std::string> BubbleGuids() const;
  std::vector<TextBubble> BubblesObj() const;

  std::string_view LocalizationPackName() const override { return "interactable_scenes.csv"; }
  void Describe(Fields& fields) override;

 private:
  Asset<AudioClip> _sceneMusic;
  /// A note for authors.
  std::string _mainThemeDescription;
  bool _withFade = true;
  bool _closeWithFade = true;
  bool _isFadedOnStart = false;
  Template<FullscreenDialog> _view;
  /// Loaded behind the fader, and only when `_view` is left out.
  Template<FullscreenDialog> _viewRef;
  std::vector<PlayFrameAnimation> _startAnimations;
  TransitionItems _startTransitions;
  std::vector<InteractableState> _states;
  std::vector<SubState> _subStates;
  Authored<IDialogAction> _finalActions;
  std::optional<ConditionalNextDialog> _nextScene;
};

namespace InteractableSceneSettingsExtension {

/// The action steps among the start steps and the choices of the main states, in order.
std::vector<Ref<ActionsTransition>> GetAllActions(const InteractableSceneSettings& asset);

}  // namespace InteractableSceneSettingsExtension

}  // namespace lk
