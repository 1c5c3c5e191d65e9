/*
 * Binds a pooled button to one transition and releases it again in Clear(). The click listener is
 * added once, on creation, and reads whatever is bound at that moment, so refilling adds no second
 * listener.
 */
#include "Scripts/UI/InteractableScenes/InteractableVariant.h"

#include "Engine/UI/Label.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/InteractableScenes/InteractableState.h"

namespace lk {

void InteractableVariant::Fill(Ref<LocCore> locCore, const InteractableTransition& state, OnChosen onClick) {
  _locCore = locCore;
  _state = &state;
  _onClick = std::move(onClick);
  // A choice whose conditions fail is still shown but can't be pressed. They are tested only here,
  // not again while the button is visible.
  _button->SetInteractable(
      SafeExtensions::IsSafeAllPass(state.Conditions, *GameCoreShortcuts::GameCore(locCore->Origin())));
  _locCore->Subscribe(_text, state.Text);
}

void InteractableVariant::Clear() {
  // Lets Clear() run on a button that was never filled.
  if (_locCore) _locCore->Unsubscribe(_text);
  _locCore = nullptr;
  _state = nullptr;
  _onClick = nullptr;
}

void InteractableVariant::OnCreated() {
  _button->AddListener(this, [this] {
    if (_state) _onClick(*_state);
  });
}

void InteractableVariant::Describe(Fields& fields) {
  fields("_text", _text);
  fields("_button", _button);
}

}  // namespace lk
