/*
 * Gives UI components their object's rectangle, which is looked up or added on creation and then
 * kept in _rect.
 */
#include "Engine/UI/UIComponent.h"

namespace lk {

UIRect& UIComponent::Rectangle() const {
  if (!_rect) _rect = UIRect::Of(Owner());
  return *_rect;
}

void UIComponent::OnCreated() { Rectangle(); }

}  // namespace lk
