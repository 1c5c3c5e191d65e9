/*
 * Turns the entries of a dialog menu into rented answers. DialogLayer asks IsAvailable before
 * GetAnswers, and the base class does the same before IsHaveNewInternal, so both may rely on what
 * IsAvailable has tested. The click callbacks are made by the MenuContext and either start a
 * dialog or open another menu. A dialog counts as new until the DialogCash knows it as spoken; a
 * link to a menu passes that question on to the menu.
 */
#include "Scripts/Dialogs/DialogItems.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Dialogs/DialogLayer.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/GameSystems/CharsCore/DialogCash.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"

namespace lk {
namespace {

AnswerMarkType MarkOf(bool isQuest) { return isQuest ? AnswerMarkType::Quest : AnswerMarkType::None; }

}  // namespace

// May return fewer answers than there are dialogs, or none. With one spoken single-shot dialog,
// one spoken repeatable one and one unspoken, it gives two answers, and only the last is marked
// new.
AnswerItems DialogsGroup::GetAnswers(const MenuContext& menu) const {
  AnswerItems answers;
  for (const DialogPair& pair : _dialogs) {
    const bool isSpoken = menu.Cash.IsSpoken(pair.Dialog.Guid());
    if (pair.IsSingleShot && isSpoken) continue;
    answers.push_back(menu.Rent({.Text = pair.StartPhrase,
                                 .OnClick = menu.Starting(pair.Dialog),
                                 .IsNew = !isSpoken,
                                 .MarkType = MarkOf(pair.IsQuest)}));
  }
  return answers;
}

bool DialogsGroup::IsHaveNewInternal(GameCore& /*core*/, const DialogCash& cash) const {
  // An unspoken dialog is never skipped by GetAnswers, so news reported here has an entry to show
  // for it.
  return std::ranges::any_of(_dialogs, [&](const DialogPair& pair) { return !cash.IsSpoken(pair.Dialog.Guid()); });
}

void DialogsGroup::Describe(Fields& fields) {
  ADialogItem::Describe(fields);
  fields("_dialogs", _dialogs);
}

void DialogsGroup::DialogPair::Describe(Fields& fields) {
  fields("_startPhrase", StartPhrase);
  fields("_isQuest", IsQuest);
  fields("_isSingleShot", IsSingleShot);
  fields("_dialog", Dialog);
}

AnswerItems SimpleDialog::GetAnswers(const MenuContext& menu) const {
  return {menu.Rent({.Text = _startPhrase,
                     .OnClick = menu.Starting(_dialog),
                     .IsInteractable = IsSelectable(menu.Core),
                     .IsNew = IsHaveNewInternal(menu.Core, menu.Cash),
                     .MarkType = MarkOf(_isQuest)})};
}

bool SimpleDialog::IsHaveNewInternal(GameCore& /*core*/, const DialogCash& cash) const {
  return !cash.IsSpoken(_dialog.Guid());
}

void SimpleDialog::Describe(Fields& fields) {
  ADialogItem::Describe(fields);
  fields("_isQuest", _isQuest);
  fields("_startPhrase", _startPhrase);
  fields("_dialog", _dialog);
}

bool ResourceQuestDialog::IsAvailable(GameCore& core) const {
  // The stage of the task is tested outside the base class, so _showIfConditionsFalse cannot bring
  // up the entry of a task that is not active.
  return core.GetPart<StoryCore>()->GetTaskStage(_task) == StoryStage::Active && ADialogItem::IsAvailable(core);
}

AnswerItems ResourceQuestDialog::GetAnswers(const MenuContext& menu) const {
  // An entry whose cost cannot be met stays in the list, but it is not interactable and shows the
  // task's description as its tooltip.
  const bool isSelectable = IsConditionPass(menu.Core) && CanPay(menu.Core);
  // Pays first, so the dialog starts with the resources already taken. The callback holds `this`
  // as a plain pointer, so the item must outlive the answer.
  const auto payAndStart = [this, core = Ref(menu.Core), start = menu.Starting(_dialog)] {
    Pay(*core);
    start();
  };
  return {menu.Rent({.Text = _startPhrase,
                     .OnClick = payAndStart,
                     .IsInteractable = isSelectable,
                     .MarkType = AnswerMarkType::Quest,
                     .Tooltip = isSelectable ? "" : _task->GetDescription(*LocShortcuts::LocCoreOf(menu.Core))})};
}

bool ResourceQuestDialog::IsHaveNewInternal(GameCore& /*core*/, const DialogCash& cash) const {
  return !cash.IsSpoken(_dialog.Guid());
}

bool ResourceQuestDialog::CanPay(GameCore& core) const {
  const ResourcesContainer& held = core.GetGameSave()->Resources();
  // A task without a cost can always be paid, since all_of is true for an empty list.
  return std::ranges::all_of(_task->Cost(), [&](const ResourceValue& cost) { return held.IsHasResources(cost); });
}

void ResourceQuestDialog::Pay(GameCore& core) const {
  for (const ResourceValue& cost : _task->Cost()) core.GetGameSave()->Resources().DecreaseResourceCount(cost);
}

void ResourceQuestDialog::Describe(Fields& fields) {
  ADialogItem::Describe(fields);
  fields("_startPhrase", _startPhrase);
  fields("_task", _task);
  fields("_dialog", _dialog);
}

bool Dialogs::ChangeLayer::IsAvailable(GameCore& core) const {
  // The null test must stand before the call. The search in the next menu may lead back here;
  // DialogLayer ends such a circle.
  return ADialogItem::IsAvailable(core) && _nextLayer && _nextLayer->IsHaveAny(core);
}

AnswerItems Dialogs::ChangeLayer::GetAnswers(const MenuContext& menu) const {
  return {menu.Rent({.Text = _startPhrase,
                     .OnClick = menu.Opening(_nextLayer),
                     .IsInteractable = IsSelectable(menu.Core),
                     .IsNew = IsHaveNewInternal(menu.Core, menu.Cash)})};
}

bool Dialogs::ChangeLayer::IsHaveNewInternal(GameCore& core, const DialogCash& cash) const {
  // Needs no null test, because callers come here only after IsAvailable has found a next layer.
  return _nextLayer->IsHaveNew(core, cash);
}

void Dialogs::ChangeLayer::Describe(Fields& fields) {
  ADialogItem::Describe(fields);
  fields("_startPhrase", _startPhrase);
  fields("_nextLayer", _nextLayer);
}

}  // namespace lk
