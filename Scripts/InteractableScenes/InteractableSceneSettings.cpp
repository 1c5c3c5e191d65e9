/*
 * Opens a scene's panel with the asset itself as its argument, supplies the scene's view, and
 * gathers its action steps. The view comes from the direct template if there is one, otherwise
 * from the reference, which is loaded only when needed. The bubble queries are narrower and look
 * at the direct template alone.
 */
#include "Scripts/InteractableScenes/InteractableSceneSettings.h"

#include "Engine/Assets/Catalog.h"
#include "Engine/Audio/AudioClip.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/InteractableScenes/Steps/SimpleSteps.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/InteractableScenes/InteractableScenePanel.h"

namespace lk {

void InteractableSceneSettings::PlayScene(MainCore& core) const {
  core.GetPart<UIRoot>()->Open<InteractableScenePanel>({.Scene = this});
}

Task<Template<FullscreenDialog>> InteractableSceneSettings::GetView(Ref<UIRoot> uiRoot) const {
  if (!_view.IsEmpty()) co_return _view;
  // A reference that is already loaded is returned at once, so the fader appears only for a real
  // load.
  if (_viewRef.IsLoaded()) co_return _viewRef;
  co_return co_await FadePanelShortcuts::FadePanel(uiRoot)->LoadAsset(Catalog::LoadAsync(_viewRef));
}

std::vector<std::string> InteractableSceneSettings::BubbleGuids() const {
  // A scene that has only `_viewRef` gives an empty list here, even when that view is loaded.
  return _view ? _view->Bubbles() : std::vector<std::string>();
}

std::vector<TextBubble> InteractableSceneSettings::BubblesObj() const {
  return _view ? _view->BubblesObj() : std::vector<TextBubble>();
}

void InteractableSceneSettings::Describe(Fields& fields) {
  GameSceneSettings::Describe(fields);
  fields("_sceneMusic", _sceneMusic);
  fields("_mainThemeDescription", _mainThemeDescription);
  fields("_withFade", _withFade);
  fields("_closeWithFade", _closeWithFade);
  fields("_isFadedOnStart", _isFadedOnStart);
  fields("_view", _view);
  fields("_viewRef", _viewRef);
  fields("_startAnimations", _startAnimations);
  fields("_startTransitions", _startTransitions);
  fields("_states", _states);
  fields("_subStates", _subStates);
  fields("_finalActions", _finalActions);
  fields("_nextScene", _nextScene);
}

std::vector<Ref<ActionsTransition>> InteractableSceneSettingsExtension::GetAllActions(
    const InteractableSceneSettings& asset) {
  std::vector<Ref<ActionsTransition>> found;
  const auto collect = [&](const TransitionItems& steps) {
    for (const Ref<ATransitionItem> step : steps) {
      // Steps of other kinds give an empty reference and are left out.
      if (const auto actions = step.As<ActionsTransition>()) found.push_back(actions);
    }
  };
  collect(asset.StartTransitions());
  // The start steps come first, then states and their choices as authored: one action in the start
  // steps and one in each of two states give three entries in that order.
  for (const InteractableState& state : asset.States()) {
    for (const InteractableTransition& choice : state.Transitions) collect(choice.Items);
  }
  return found;
}

}  // namespace lk
