#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Scripts/Framework/Pools/PoolableMono.h"
#include "Scripts/UI/Magic/KeyDirection.h"

namespace lk {

class Image;
class Sprite;

/// One pooled arrow of the row.
class ArrowItem final : public PoolableMono {
 public:
  static Ref<ArrowItem> Get(const Template<ArrowItem>& origin, KeyDirection direction);

  /// Leaves the arrow unlit.
  Ref<ArrowItem> Fill(KeyDirection direction);
  KeyDirection Direction() const { return _direction; }
  void SetSuccess(bool isSuccess);

  void Describe(Fields& fields) override;

 private:
  struct IconItem {
    void Describe(Fields& fields);

    KeyDirection Direction = KeyDirection::Up;
    Asset<Sprite> PressedSprite;
    Asset<Sprite> DefaultSprite;
  };

  Ref<Image> _icon;
  std::vector<IconItem> _items;

  KeyDirection _direction = KeyDirection::Up;
};

}  // namespace lk
