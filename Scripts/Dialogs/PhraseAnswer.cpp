/*
 * Turns one answer of a phrase into a menu entry and checks what the writer gave it. GetAnswers
 * decides whether the entry is left out, shown but disabled, or open to a click, and a click hands
 * this very answer to onSelect. The option tests each read one bit of _options, and both
 * GetAnswers and Describe go by them.
 */
#include "Scripts/Dialogs/PhraseAnswer.h"

#include "Engine/Core/Flags.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/UI/Dialogs/AnswerItem.h"

namespace lk {

bool PhraseAnswer::IsHasConditions() const { return HasFlag(_options, Options::HasConditions); }
bool PhraseAnswer::IsHasActions() const { return HasFlag(_options, Options::HasActions); }
bool PhraseAnswer::IsNotChangeBranch() const { return HasFlag(_options, Options::NotChangeBranch); }
bool PhraseAnswer::IsHasCharacterPoints() const { return HasFlag(_options, Options::CharacterPoints); }

AnswerItems PhraseAnswer::GetAnswers(GameCore& core, AnswerItem& origin,
                                     const Callback<void(const PhraseAnswer&)>& onSelect) const {
  // Without HasConditions the conditions are not asked at all, and the answer passes.
  const bool isPass = !IsHasConditions() || SafeExtensions::IsSafeAllPass(_showConditions, core);
  // A failed answer stays in the menu only with _showIfConditionFalse, and isPass then makes its
  // entry not interactable.
  if (!isPass && !_showIfConditionFalse) return {};
  // An answer is part of an asset, so it outlives every entry.
  const auto select = [this, onSelect] { onSelect(*this); };
  return {origin.Get(*LocShortcuts::LocCoreOf(core), {.Text = _text, .OnClick = select, .IsInteractable = isPass})};
}

void PhraseAnswer::Describe(Fields& fields) {
  fields("_options", _options);
  fields("_characterPoints", _characterPoints);
  fields("_showIfConditionFalse", _showIfConditionFalse);
  fields("_showConditions", _showConditions);
  fields("_selectActions", _selectActions);
  fields("_text", _text);
  fields("_branchKey", _branchKey);
  // An answer that stays in its branch needs no key. The test reads _options, so it must follow
  // the description of that field.
  if (!IsNotChangeBranch()) fields.Check("_branchKey", DialogSettings::CheckBranchKey(_branchKey));
  CheckSwitchedOn(fields, "_showConditions", !_showConditions.empty(), IsHasConditions(), "HasConditions",
                  "never asked");
  CheckSwitchedOn(fields, "_selectActions", !_selectActions.empty(), IsHasActions(), "HasActions", "never run");
}

}  // namespace lk
