#pragma once

#include <string>

#include "Scripts/Framework/UI/ISavablePage.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/InteractableScenes/InteractableSceneSettings.h"
#include "Scripts/InteractableScenes/InteractableState.h"
#include "Scripts/InteractableScenes/SceneStates.h"
#include "Scripts/InteractableScenes/Steps/ATransitionItem.h"
#include "Scripts/UI/Dialogs/AGameScenePanelData.h"
#include "Scripts/UI/InteractableScenes/InteractableVariant.h"
#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

class CanvasGroup;
class DecorationButton;
class DialogTextField;
class FullscreenDialog;
class GameCore;
class GameSceneSettings;
class Image;
class InputItem;
class Label;
class PointerHandler;
class SceneObject;
class UIRect;

struct InteractableScenePanelData : AGameScenePanelData {
  Asset<InteractableSceneSettings> Scene;
  /// One of the scene's main states; null for its first.
  const InteractableState* StartState = nullptr;
};

/// A scene in a save. Loading it plays the start steps again and then shows the state's choices.
class InteractableScenePanelSaveState final : public IPanelSaveState {
 public:
  InteractableScenePanelSaveState() = default;
  InteractableScenePanelSaveState(Asset<InteractableSceneSettings> scene, std::string stateGuid)
      : _savedStateGuid(std::move(stateGuid)), _sceneRef(std::move(scene)) {}

  Task<> LoadState(Ref<GameCore> core) override;
  void Describe(Fields& fields) override;

 private:
  std::string _savedStateGuid;
  Asset<InteractableSceneSettings> _sceneRef;
};

/// Plays an interactable scene. Closing the panel cancels whatever is playing, and nothing follows from it.
class InteractableScenePanel final : public PanelWithData<InteractableScenePanelData>, public ISavablePage {
 public:
  /// A click this soon after a step was reached is taken to have been meant for the one before.
  static constexpr float kMissClickDelay = 0.2F;

  /// Whether the scene is replayed from the gallery, with no game running.
  bool IsMemory() const;

  std::shared_ptr<IPanelSaveState> GetSaveState() override;
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  static constexpr float kCloseDuration = 0.3F;

  void OnAwoken() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnClick();
  void SetContentHidden(bool isHidden);
  void ClearStage();
  const InteractableSceneSettings& PlayedScene() const { return *Data()->Scene; }

  void ShowState();
  void AddChoices(const InteractableState& state, Ref<UIRect> parent);
  void OnSelect(const InteractableTransition& transition);

  /// Ends the scene when the flow fails, so that the player is never left without a way on.
  Task<> Guard(Task<> flow, CancellationToken token);
  Task<> StartScene(CancellationToken token);
  Task<> SkipScene(CancellationToken token);
  Task<> PrepareScene(CancellationToken token);
  Task<> WaitForFader(CancellationToken token);
  Task<> PlaySteps(TransitionItems steps, CancellationToken token);
  Task<> RunTransition(const InteractableTransition* transition, CancellationToken token);
  Task<> EndScene(CancellationToken token);
  Task<> HandOver(Asset<GameSceneSettings> next, CancellationToken token);
  /// Runs the step behind the fader unless the panel has been closed meanwhile, and lifts the fader in any case.
  Task<> BehindFader(Callback<Task<>()> step, CancellationToken token);
  void CloseAndGoOn();
  void RunFinalActions(const InteractableSceneSettings& scene);

  Ref<DecorationButton> _hideAllButton;
  Ref<CanvasGroup> _contentCanvasGroup;
  Ref<Image> _handlerImage;
  Ref<PointerHandler> _showContentHandler;
  Ref<CanvasGroup> _canvasGroup;
  Ref<UIRect> _sceneParent;
  Ref<UIRect> _variantsParent;
  Ref<UIRect> _subVariantsParent;
  Template<InteractableVariant> _variantOrigin;
  Ref<CanvasGroup> _dialogPart;
  Ref<Image> _fade;
  Ref<DialogTextField> _textField;
  Ref<Label> _speaker;
  Ref<PointerHandler> _nextHandler;
  Asset<InputItem> _submitKey;
  Ref<SceneObject> _awaitClickMark;
  /// Played in place of any scene under the censored setting.
  InteractableTransition _censoredState;

  PoolableItemView<InteractableVariant> _variants;
  SceneStates _states;
  double _startTime = 0;
  Ref<FullscreenDialog> _view;
  Ref<ATransitionItem> _currentTransitionItem;
  bool _isPlayingMusic = false;
  CancellationSource _cancellation{*this};
};

}  // namespace lk
