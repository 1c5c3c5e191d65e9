#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/UI/Raycasters.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class InputItem;
class Selectable;
class UIRoot;

/// Keyboard navigation round a group of controls, such as a dialog's answers.
class NavigationModule final : public AMonoPart<UIRoot>, public IUpdatable {
 public:
  /// Links the controls into a ring, in place of the previous group.
  void PushGroup(std::vector<Ref<Selectable>> selectables);
  void ClearGroup();

  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;

  Ref<UIRaycaster> _raycaster;
  LayerMask _activeSelectionMask{};
  Asset<InputItem> _up;
  Asset<InputItem> _down;

  std::vector<Ref<Selectable>> _selectables;
  LayerMask _defaultMask{};
};

}  // namespace lk
