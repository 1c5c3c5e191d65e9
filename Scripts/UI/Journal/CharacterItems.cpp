/*
 * Fills three kinds of journal row: a character button, a change with its reason, and a completion
 * mark. Only the character row reacts to clicks, by handing itself to the callback from Fill().
 */
#include "Scripts/UI/Journal/CharacterItems.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/GameSystems/CharsCore/CharacterState.h"

namespace lk {

void CharacterItem::Fill(Ref<CharacterState> state, const GameCore& core, Callback<void(Ref<CharacterItem>)> onClick) {
  _state = state;
  _onClick = std::move(onClick);
  _avatar->SetSprite(state->GetAsset()->AvatarSmall());
  _name->SetText(state->GetAsset()->GetName(core));
  _newMark->SetActive(state->IsHaveNew());
}

void CharacterItem::OnCreated() {
  // Added once and reads _onClick at the click, so a reused row calls its latest callback. Fill()
  // has to come before the first click.
  _button->AddListener(this, [this] {
    // Hides the mark on screen only. The character's state isn't changed here, so the next Fill()
    // shows the mark again if IsHaveNew() still holds.
    _newMark->SetActive(false);
    _onClick(this);
  });
}

void CharacterItem::Describe(Fields& fields) {
  fields("_avatar", _avatar);
  fields("_name", _name);
  fields("_newMark", _newMark);
  fields("_button", _button);
}

void Journal::RememberItem::Fill(std::string_view change, Color color, std::string_view reason) {
  _changeText->SetText(change);
  _changeText->SetColor(color);
  _reasonText->SetText(reason);
}

void Journal::RememberItem::Describe(Fields& fields) {
  fields("_changeText", _changeText);
  fields("_reasonText", _reasonText);
}

void RomanticItem::Fill(bool isComplete) { _completeMark->SetActive(isComplete); }

void RomanticItem::Describe(Fields& fields) { fields("_completeMark", _completeMark); }

}  // namespace lk
