/*
 * Handles the opening, closing, input, choice buttons and save record of an interactable scene.
 * Opening clears the stage and starts one guarded flow, which plays the start steps and then calls
 * ShowState() to build the buttons. A choice removes the buttons and starts the next flow, so
 * steps and choices take turns. _currentTransitionItem tells the two apart: it is set while steps
 * play and null while choices wait. The flows share one cancellation source, restarted on opening
 * and cancelled on closing.
 */
#include "Scripts/UI/InteractableScenes/InteractableScenePanel.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Clock.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Audio/AudioCore.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Data/SaveExtensions.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Input/InputCoreShortcuts.h"
#include "Scripts/Cores/Input/InputItem.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/Dialogs/GameSceneSettings.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/PointerHandler.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/InteractableScenes/View/FullscreenDialog.h"
#include "Scripts/UI/Dialogs/DialogTextField.h"

namespace lk {

// A scene that can't be found opens nothing. A guid that matches none of its states becomes a null
// StartState.
Task<> InteractableScenePanelSaveState::LoadState(Ref<GameCore> core) {
  const Asset<InteractableSceneSettings> scene = co_await SaveExtensions::GetAssetAsync(_sceneRef);
  if (!scene) co_return;
  const auto state = std::ranges::find(scene->States(), _savedStateGuid, &InteractableState::Guid);
  GameCoreShortcuts::UIRoot(core)->Open<InteractableScenePanel>(
      {.Scene = scene, .StartState = state == scene->States().end() ? nullptr : &*state});
}

void InteractableScenePanelSaveState::Describe(Fields& fields) {
  fields("_savedStateGuid", _savedStateGuid);
  fields("_sceneRef", _sceneRef);
}

bool InteractableScenePanel::IsMemory() const { return !Core()->IsEnabled(); }

std::shared_ptr<IPanelSaveState> InteractableScenePanel::GetSaveState() {
  // While a loaded scene repeats its start steps, the state that it is on its way to is the one to keep.
  const InteractableState* state = _states.Current() ? _states.Current() : Data()->StartState;
  // With no state known yet, an empty guid is saved.
  return std::make_shared<InteractableScenePanelSaveState>(Data()->Scene, state ? state->Guid : "");
}

// One key serves both halves of a scene. While a step plays, the press is used up even if
// OnClick() then ignores it as too early; with no choice to take, it is left unused.
void InteractableScenePanel::Tick(float /*delta*/) {
  if (!InputCoreShortcuts::IsPressedThisFrame(_submitKey, Origin())) return;
  if (_currentTransitionItem) {
    InputCoreShortcuts::Use(_submitKey, Origin());
    // The handler image blocks raycasts exactly while the content is hidden, so it serves as the
    // flag for that. The first press then only brings the content back, and the next one moves the
    // scene on.
    _handlerImage->BlocksRaycasts() ? SetContentHidden(false) : OnClick();
    return;
  }
  // The key that moves the scene on takes the highlighted choice too, whichever of its keys it is.
  const Ref<Selectable> highlighted = Selectable::Current();
  // The selection is shared by the whole UI, so a highlighted button that isn't one of this
  // panel's choices must not be submitted here.
  const auto isHighlighted = [&](const auto& variant) { return variant->GetSelectable() == highlighted; };
  if (!highlighted || !highlighted->IsInteractable() || std::ranges::none_of(_variants.Items(), isHighlighted)) return;
  InputCoreShortcuts::Use(_submitKey, Origin());
  highlighted->OnSubmit();
}

void InteractableScenePanel::OnAwoken() {
  _variants = {_variantsParent, _variantOrigin};
  _hideAllButton->AddListener(this, [this] { SetContentHidden(true); });
  _showContentHandler->OnClickEvent.Add(this, [this](const PointerEvent&) { SetContentHidden(false); });
  _nextHandler->OnClickEvent.Add(this, [this](const PointerEvent&) { OnClick(); });
}

void InteractableScenePanel::OnActivated() {
  // EndScene() may have faded the panel to 0 the last time it was open.
  _canvasGroup->SetAlpha(1);
  if (!Data() || !Data()->Scene) return Close();
  const CancellationToken token = _cancellation.Restart();
  ClearStage();
  // Has to follow ClearStage(), which empties _states.
  _states = SceneStates(PlayedScene());
  _textField->SubscribeLogic();
  const bool isCensored = Origin()->Origin()->Settings()->IsCensored();
  Guard(isCensored ? SkipScene(token) : StartScene(token), token).Forget();
}

void InteractableScenePanel::OnDeactivated() {
  // The exchange resets the flag, so the source is switched back only if PrepareScene() started
  // music, and once for each start.
  if (std::exchange(_isPlayingMusic, false)) AudioCoreExtension::SwitchSource(Origin(), MusicSource::Regular);
  _cancellation.Cancel();
  _textField->UnsubscribeLogic();
  ClearStage();
}

// The delay counts from the moment a step was reached, before its own start delay. For a step
// reached at 10.0, a click at 10.15 is dropped and one at 10.3 is passed on. A click can therefore
// reach a step that is still waiting for its Play().
void InteractableScenePanel::OnClick() {
  if (_currentTransitionItem && Clock::Now() - _startTime > kMissClickDelay) _currentTransitionItem->OnClick();
}

// The content turns transparent but stays active, and the flow isn't paused. The handler image
// catches clicks meanwhile, so that one on it restores the content. Dropping the selection keeps
// the submit key from taking a choice that can't be seen.
void InteractableScenePanel::SetContentHidden(bool isHidden) {
  _contentCanvasGroup->SetAlpha(isHidden ? 0 : 1);
  _handlerImage->SetBlocksRaycasts(isHidden);
  if (isHidden) Selectable::SetCurrent({});
}

// Runs on opening as well as on closing, so nothing left from an earlier scene shows before the
// first step sets the stage.
void InteractableScenePanel::ClearStage() {
  _variants.Clear();
  if (_view) _view->Owner().Destroy();
  _states = {};
  _currentTransitionItem = nullptr;
  _dialogPart->SetAlpha(0);
  _fade->SetAlpha(0);
  _speaker->Owner().Parent()->SetActive(false);
  SetContentHidden(false);
}

void InteractableScenePanel::ShowState() {
  AddChoices(*_states.Current(), _variantsParent);
  for (const std::string& name : _states.Current()->SubStateNames) {
    if (const InteractableState* member = _states.CurrentOf(name)) AddChoices(*member, _subVariantsParent);
  }
  // Highlights the first choice that can be taken, with the main state's before those of the
  // sub-states, as they were added in that order.
  for (const Ref<InteractableVariant>& variant : _variants.Items()) {
    if (variant->GetSelectable()->Interactable()) return Selectable::SetCurrent(variant->GetSelectable());
  }
}

void InteractableScenePanel::AddChoices(const InteractableState& state, Ref<UIRect> parent) {
  _view->PlayAnimation(state.StateAnimations);
  for (const InteractableTransition& transition : state.Transitions) {
    const Ref<InteractableVariant> variant = _variants.AddItem();
    // The list is bound to _variantsParent, so a sub-state's button has to be moved, and a reused
    // one may still sit under the other parent.
    variant->Owner().SetParent(parent->Owner());
    variant->Fill(LocShortcuts::LocCoreOf(Origin()), transition, Bind(this, &InteractableScenePanel::OnSelect));
  }
}

void InteractableScenePanel::OnSelect(const InteractableTransition& transition) {
  Selectable::SetCurrent({});
  // The transition lives in the scene's asset and not in the button, so its address stays good for
  // the flow started below.
  _variants.Clear();
  const CancellationToken token = _cancellation.Token();
  Guard(RunTransition(&transition, token), token).Forget();
}

void InteractableScenePanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_hideAllButton", _hideAllButton);
  fields("_contentCanvasGroup", _contentCanvasGroup);
  fields("_handlerImage", _handlerImage);
  fields("_showContentHandler", _showContentHandler);
  fields("_canvasGroup", _canvasGroup);
  fields("_sceneParent", _sceneParent);
  fields("_variantsParent", _variantsParent);
  fields("_subVariantsParent", _subVariantsParent);
  fields("_variantOrigin", _variantOrigin);
  fields("_dialogPart", _dialogPart);
  fields("_fade", _fade);
  fields("_textField", _textField);
  fields("_speaker", _speaker);
  fields("_nextHandler", _nextHandler);
  fields("_submitKey", _submitKey);
  fields("_awaitClickMark", _awaitClickMark);
  fields("_censoredState", _censoredState);
}

}  // namespace lk
