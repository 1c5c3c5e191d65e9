#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Tweens/Tween.h"
#include "Scripts/Framework/Pools/PoolableMono.h"
#include "Scripts/UI/Magic/KeyDirection.h"

namespace lk {

class Image;
class Sprite;

/// One pooled arrow of the row.
class ArrowItem final : public PoolableMono {
 public:
  static Ref<ArrowItem> Get(const Template<ArrowItem>& origin, KeyDirection direction);

  /// Leaves the arrow unlit, in its own colour.
  Ref<ArrowItem> Fill(KeyDirection direction);
  KeyDirection Direction() const { return _direction; }
  void SetSuccess(bool isSuccess);
  /// Flushes the colour of a miss, which fades over that time.
  void ShowMiss(float seconds);
  bool IsShowingMiss() const;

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
  Tween _missTween;
};

}  // namespace lk
