#pragma once

#include "Engine/Core/Callback.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

class DecorationButton;
struct InteractableTransition;
class Label;
class LocCore;

/// The button of one choice. The transition belongs to the scene's asset, which outlives it.
class InteractableVariant final : public PoolableMono {
 public:
  using OnChosen = Callback<void(const InteractableTransition&)>;

  void Fill(Ref<LocCore> locCore, const InteractableTransition& state, OnChosen onClick);
  Ref<DecorationButton> GetSelectable() const { return _button; }

  void Clear() override;
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  Ref<Label> _text;
  Ref<DecorationButton> _button;
  Ref<LocCore> _locCore;
  const InteractableTransition* _state = nullptr;
  OnChosen _onClick;
};

}  // namespace lk
