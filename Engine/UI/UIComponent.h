#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/UIRect.h"

namespace lk {

/// A component that lives on a rectangle, and adds one to its object if there is none.
class UIComponent : public Component {
 public:
  UIRect& Rectangle() const;

 protected:
  void OnCreated() override;

 private:
  mutable Ref<UIRect> _rect;
};

/// Whether there is such a component and its own switch is on.
template <class T>
bool IsSwitchedOn(const Ref<T>& component) {
  return component && component->IsComponentEnabled();
}

}  // namespace lk
