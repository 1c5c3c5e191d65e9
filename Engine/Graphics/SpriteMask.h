#pragma once

#include <span>

#include "Engine/Core/Rect.h"
#include "Engine/Scene/Component.h"

namespace lk {

/// An upright rectangular window, centred on its object and scaled with it, through which masked sprites show. It is
/// invisible itself and counts only while it is live.
class SpriteMask final : public Component {
 public:
  static std::span<const Ref<SpriteMask>> Live();

  /// In local units.
  Rect Area() const { return Rect::FromCenter({}, _size); }

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Vec2 _size{1, 1};
};

}  // namespace lk
