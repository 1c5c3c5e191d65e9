#pragma once

#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Dialogs/MenuContext.h"

namespace lk {

/// An entry of a dialog menu, which offers one or more answers. DialogItems.h has its kinds.
class ADialogItem : public virtual Object {
 public:
  /// Whether it is listed; it may still be impossible to choose.
  virtual bool IsAvailable(GameCore& core) const { return _showIfConditionsFalse || IsConditionPass(core); }
  bool IsConditionPass(GameCore& core) const { return SafeExtensions::IsSafeAllPass(_conditions, core); }
  bool IsHaveNew(GameCore& core, const DialogCash& cash) const {
    return IsAvailable(core) && IsHaveNewInternal(core, cash);
  }
  virtual AnswerItems GetAnswers(const MenuContext& menu) const = 0;

  void Describe(Fields& fields) override {
    fields("_showIfConditionsFalse", _showIfConditionsFalse);
    fields("_conditions", _conditions);
  }

 protected:
  virtual bool IsHaveNewInternal(GameCore& core, const DialogCash& cash) const = 0;
  bool IsSelectable(GameCore& core) const { return !_showIfConditionsFalse || IsConditionPass(core); }

 private:
  bool _showIfConditionsFalse = false;
  Authored<IDialogCondition> _conditions;
};

}  // namespace lk
