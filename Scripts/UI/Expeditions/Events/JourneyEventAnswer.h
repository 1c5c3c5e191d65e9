#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

class DecorationButton;
class GameCore;
class Label;
struct EventAnswer;

/// The button of one answer.
class JourneyEventAnswer final : public PoolableMono {
 public:
  using OnSelect = Callback<void(const EventAnswer*)>;

  /// The answer is greyed out unless its conditions pass now. It must outlive the button's use.
  void Fill(GameCore& core, const EventAnswer& answer, OnSelect onSelect);
  void Clear() override;

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnClick() { _onSelect(_answer); }

  Ref<DecorationButton> _button;
  Ref<Label> _text;

  OnSelect _onSelect;
  const EventAnswer* _answer = nullptr;
};

}  // namespace lk
