#pragma once

#include <string_view>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace lk {

class DecorationButton;
class Label;
class SceneObject;

/// A row that offers a value's next step for a price, or shows that it has reached its last.
class UpgradeWidget final : public Component {
 public:
  void Fill(std::string_view currentValue, std::string_view nextValue, std::string_view cost, bool isInteractable,
            Callback<void()> onClick);
  void AsComplete(std::string_view finalValue);

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnClick() { _onUpgradeClick(); }
  void SetFinal(bool isFinal);

  Ref<SceneObject> _upgradableObject;
  Ref<SceneObject> _finalObject;
  Ref<Label> _current;
  Ref<Label> _next;
  Ref<Label> _cost;
  Ref<Label> _finalValue;
  Ref<DecorationButton> _upgradeButton;

  Callback<void()> _onUpgradeClick;
};

}  // namespace lk
