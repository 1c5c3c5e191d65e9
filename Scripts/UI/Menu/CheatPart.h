#pragma once

#include <vector>

#include "Engine/UI/PointerEvent.h"
#include "Scripts/Cores/Resources/ResourceValue.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class UIRect;
class UIRoot;

/// A developer's gesture: a drag from one rectangle to another that never leaves this one adds resources to the game.
class CheatPart final : public AMonoPart<UIRoot>, public IDragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  std::vector<ResourceValue> _resources;
  Ref<UIRect> _startRect;
  Ref<UIRect> _endRect;
  bool _isSuccessDrag = false;
};

}  // namespace lk
