#pragma once

#include "Scripts/Dialogs/AnswerData.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

class DecorationButton;
class Image;
class Label;
class LocCore;
class MainCoreTooltipRect;

/// One pooled entry of the answer list. Its click usually sends it back to the pool.
class AnswerItem final : public PoolableMono {
 public:
  /// Called on the template: rents a copy and fills it.
  Ref<AnswerItem> Get(LocCore& locCore, AnswerData data);
  /// The text follows the language until the item goes back to the pool.
  void Fill(LocCore& locCore, AnswerData data);
  /// The number that chooses it.
  void SetInputIndex(int number);
  Ref<DecorationButton> Button() const { return _button; }
  void Click() { _onClick(); }

  void Clear() override;
  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<DecorationButton> _button;
  Ref<Label> _text;
  Ref<Label> _inputIndex;
  Ref<Image> _newDecoration;
  Ref<Image> _importantMark;
  Ref<Image> _romanticMark;
  Ref<Image> _innerConflictMark;
  Ref<MainCoreTooltipRect> _tooltip;
  Ref<LocCore> _locCore;

  Callback<void()> _onClick;
};

}  // namespace lk
