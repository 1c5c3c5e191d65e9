#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"

namespace lk {

class Sprite;
class SpriteRenderer;

/// Swaps a figure in the world between its dresses.
class DressView final : public Component {
 public:
  std::vector<std::string> DressVariants() const;
  /// An unknown name gives the default dress, if there is one.
  void SetDress(std::string_view name);

  void Describe(Fields& fields) override;

 private:
  struct DressVariant {
    void Describe(Fields& fields);

    std::string Name;
    Asset<Sprite> Picture;
    Asset<Sprite> Fade;
  };

  void Wear(const DressVariant& dress);

  Ref<SpriteRenderer> _renderer;
  Ref<SpriteRenderer> _fade;
  std::optional<DressVariant> _default;
  std::vector<DressVariant> _variants;
};

}  // namespace lk
