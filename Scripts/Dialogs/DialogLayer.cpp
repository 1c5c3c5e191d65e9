/*
 * Collects the answers of one menu and tells whether it has anything to offer or anything new.
 * Both searches ask the entries, and an entry that links to another menu asks that menu in turn,
 * so a search can come back to where it began. A flag in the layer for each kind of search stops
 * it there.
 */
#include "Scripts/Dialogs/DialogLayer.h"

#include "Engine/Core/ScopeExit.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/GameSystems/CharsCore/CharacterStorySettings.h"
#include "Scripts/GameSystems/CharsCore/QuestsLineSettings.h"

namespace lk {
namespace {

template <class Test>
bool AnyUnlessOnWalk(const Authored<ADialogItem>& items, bool& isOnWalk, Test test) {
  // An old value of true means the search has come round, so this visit leaves the flag to the
  // outer call that set it. If A links to B and B back to A, the inner question to A gives false,
  // and B is judged by its other entries.
  if (std::exchange(isOnWalk, true)) return false;
  // Clears the flag on every way out, exceptions included; left set, it would make the menu look
  // empty in later searches.
  const ScopeExit leave([&] { isOnWalk = false; });
  return std::ranges::any_of(items, [&](const auto& item) { return item && test(*item); });
}

}  // namespace

bool DialogLayer::IsHaveAny(GameCore& core) const {
  return AnyUnlessOnWalk(_dialogVariants, _isSearchedForAny,
                         [&](const ADialogItem& item) { return item.IsAvailable(core); });
}

bool DialogLayer::IsHaveNew(GameCore& core, const DialogCash& cash) const {
  return AnyUnlessOnWalk(_dialogVariants, _isSearchedForNew,
                         [&](const ADialogItem& item) { return item.IsHaveNew(core, cash); });
}

AnswerItems DialogLayer::GetAnswers(const MenuContext& menu) const {
  if (!_speaker) return {};
  AnswerItems answers;
  const auto append = [&](const AnswerItems& more) { answers.insert(answers.end(), more.begin(), more.end()); };
  const Asset<CharacterStorySettings>& conflict = _speaker->InnerConflict();
  if (conflict && conflict->GetQuestsLineSettings())
    append(conflict->GetQuestsLineSettings()->GetQuestLineAnswer(menu));
  if (_speaker->Romantic()) append(_speaker->Romantic()->GetQuestLineAnswer(menu));
  for (const auto& item : _dialogVariants) {
    // Entries are asked for answers only once available, which the link to another menu relies on
    // for its layer.
    if (item && item->IsAvailable(menu.Core)) append(item->GetAnswers(menu));
  }
  return answers;
}

void DialogLayer::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_canExit", _canExit);
  fields("_previewLayer", _previewLayer);
  fields("_firstPhraseText", _firstPhraseText);
  fields("_speaker", _speaker);
  fields("_startSpeakers", _startSpeakers);
  fields("_dialogVariants", _dialogVariants);
}

}  // namespace lk
