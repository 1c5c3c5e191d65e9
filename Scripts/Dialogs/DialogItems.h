#pragma once

#include "Scripts/Dialogs/ADialogItem.h"

namespace lk {

class StoryTask;

/// Several dialogs under the same conditions.
class DialogsGroup final : public ADialogItem {
 public:
  AnswerItems GetAnswers(const MenuContext& menu) const override;
  void Describe(Fields& fields) override;

 private:
  struct DialogPair {
    void Describe(Fields& fields);

    std::string StartPhrase;
    bool IsQuest = false;
    /// It leaves the menu once it has been spoken.
    bool IsSingleShot = false;
    Asset<DialogSettings> Dialog;
  };

  bool IsHaveNewInternal(GameCore& core, const DialogCash& cash) const override;

  std::vector<DialogPair> _dialogs;
};

class SimpleDialog final : public ADialogItem {
 public:
  AnswerItems GetAnswers(const MenuContext& menu) const override;
  void Describe(Fields& fields) override;

 private:
  bool IsHaveNewInternal(GameCore& core, const DialogCash& cash) const override;

  bool _isQuest = false;
  std::string _startPhrase;
  Asset<DialogSettings> _dialog;
};

/// Hands over the cost of an active task and starts a dialog, which is expected to complete the task.
class ResourceQuestDialog final : public ADialogItem {
 public:
  bool IsAvailable(GameCore& core) const override;
  AnswerItems GetAnswers(const MenuContext& menu) const override;
  void Describe(Fields& fields) override;

 private:
  bool IsHaveNewInternal(GameCore& core, const DialogCash& cash) const override;
  bool CanPay(GameCore& core) const;
  void Pay(GameCore& core) const;

  std::string _startPhrase;
  Asset<StoryTask> _task;
  Asset<DialogSettings> _dialog;
};

namespace Dialogs {

/// Opens another menu, as long as that one has something to offer.
class ChangeLayer final : public ADialogItem {
 public:
  bool IsAvailable(GameCore& core) const override;
  AnswerItems GetAnswers(const MenuContext& menu) const override;
  void Describe(Fields& fields) override;

 private:
  bool IsHaveNewInternal(GameCore& core, const DialogCash& cash) const override;

  std::string _startPhrase;
  Asset<DialogLayer> _nextLayer;
};

}  // namespace Dialogs

}  // namespace lk
