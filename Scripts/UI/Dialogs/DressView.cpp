/*
 * Looks a dress up by name and puts its two sprites on the figure's two renderers, always as a
 * pair.
 */
#include "Scripts/UI/Dialogs/DressView.h"

#include <algorithm>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"

namespace lk {

std::vector<std::string> DressView::DressVariants() const {
  std::vector<std::string> names;
  std::ranges::transform(_variants, std::back_inserter(names), &DressVariant::Name);
  return names;
}

// Names must match exactly, and the first of two equal ones wins. With neither a match nor a
// default, the figure keeps what it wears.
void DressView::SetDress(std::string_view name) {
  const auto dress = std::ranges::find(_variants, name, &DressVariant::Name);
  if (dress != _variants.end()) {
    Wear(*dress);
  } else if (_default) {
    Wear(*_default);
  }
}

void DressView::Wear(const DressVariant& dress) {
  _renderer->SetSprite(dress.Picture);
  _fade->SetSprite(dress.Fade);
}

void DressView::Describe(Fields& fields) {
  fields("_renderer", _renderer);
  fields("_fade", _fade);
  fields("_default", _default);
  fields("_variants", _variants);
}

void DressView::DressVariant::Describe(Fields& fields) {
  // The stored names differ from the members' names, so data is matched by these strings.
  fields("_name", Name);
  fields("_sprite", Picture);
  fields("_fade", Fade);
}

}  // namespace lk
