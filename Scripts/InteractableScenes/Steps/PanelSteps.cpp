/*
 * Plays the steps that open another panel and wait for its answer. The shared Play hides the text
 * field and reopens the panel until an answer clears `_isAwait`; each step supplies its panel
 * through OpenPanel and passes a callback that leads to SetAnswered.
 */
#include "Scripts/InteractableScenes/Steps/PanelSteps.h"

#include "Engine/Core/ScopeExit.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Dialogs/DialogTextField.h"
#include "Scripts/UI/Magic/MagicPanel.h"
#include "Scripts/UI/Shared/InputTextPanel.h"

namespace lk {

Task<> APanelTransition::Play(InteractableScenePlayData data, CancellationToken token) {
  Ref<PanelBase> panel;
  data.TextField->Owner().SetActive(false);
  // Runs on cancellation as well as on a normal end. `_isAwait` is still true only when no answer
  // came, and then the open panel is closed too.
  const ScopeExit restore([&] {
    if (data.TextField) data.TextField->Owner().SetActive(true);
    if (_isAwait && panel) panel->Close();
  });
  _isAwait = true;
  while (_isAwait) {
    panel = OpenPanel(*GameCoreShortcuts::UIRoot(data.Core));
    co_await WaitUntil([&] { return !_isAwait || !panel->IsActive(); }, token);
    // The panel may close just before its answer arrives, so a late one gets this time before the
    // loop opens the panel again.
    if (_isAwait) co_await Delay(kLateAnswerTime, token);
  }
}

Task<> InputValueTransition::Play(InteractableScenePlayData data, CancellationToken token) {
  // Kept for OnEntered, which receives nothing but the text.
  _save = data.Core->GetGameSave();
  return APanelTransition::Play(data, token);
}

Ref<PanelBase> InputValueTransition::OpenPanel(UIRoot& ui) {
  ui.Open<InputTextPanel>({.Header = _header, .OnComplete = Bind(this, &InputValueTransition::OnEntered)});
  return ui.GetPart<InputTextPanel>();
}

void InputValueTransition::OnEntered(std::string text) {
  if (_save) _save->AddSpecialWord(_key, std::move(text));
  // The step is answered even if the save is gone, or the panel would keep coming back.
  SetAnswered();
}

void InputValueTransition::Describe(Fields& fields) {
  ATransitionItem::Describe(fields);
  fields("_key", _key);
  fields("_header", _header);
}

Task<> MagicTransition::Play(InteractableScenePlayData data, CancellationToken token) {
  // In a memory the step opens no panel and hands back an empty task.
  return data.IsMemory ? Task<>() : APanelTransition::Play(data, token);
}

Ref<PanelBase> MagicTransition::OpenPanel(UIRoot& ui) {
  ui.Open<MagicPanel>({.Difficulty = _difficulty, .CompleteCallback = Bind(this, &MagicTransition::SetAnswered)});
  return ui.GetPart<MagicPanel>();
}

void MagicTransition::Describe(Fields& fields) {
  ATransitionItem::Describe(fields);
  fields("_difficulty", _difficulty);
}

}  // namespace lk
