/*
 * Binds one answer to a pooled button and reports a click by handing the answer's pointer back to
 * the callback given in Fill. The listener follows the enabled state, while the answer and
 * callback last from Fill to Clear.
 */
#include "Scripts/UI/Expeditions/Events/JourneyEventAnswer.h"

#include <utility>

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/IGameCondition.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/GameSystems/Expeditions/Events/ExpeditionEvent.h"

namespace lk {

void JourneyEventAnswer::Fill(GameCore& core, const EventAnswer& answer, OnSelect onSelect) {
  _answer = &answer;
  _onSelect = std::move(onSelect);
  // The conditions are tested once, here, so a later change in the game shows only after another
  // Fill.
  _button->SetInteractable(SafeExtensions::IsSafeAllPass(answer._conditions, core, this));
  _text->SetText(LocShortcuts::GetLoc(core, answer._text));
}

void JourneyEventAnswer::Clear() {
  _answer = nullptr;
  _onSelect = nullptr;
}

void JourneyEventAnswer::OnEnabled() { _button->AddListener(this, &JourneyEventAnswer::OnClick); }

void JourneyEventAnswer::OnDisabled() { _button->RemoveListeners(this); }

void JourneyEventAnswer::Describe(Fields& fields) {
  fields("_button", _button);
  fields("_text", _text);
}

}  // namespace lk
