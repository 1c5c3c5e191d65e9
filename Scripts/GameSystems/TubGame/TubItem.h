/*
 * Declares the view that TubContainer stacks, fades and highlights, and that carries the item type
 * from one tub to the next.
 */
#pragma once

#include "Engine/Tweens/Tween.h"
#include "Scripts/Framework/Pools/PoolableMono.h"
#include "Scripts/GameSystems/TubGame/TubGameLevel.h"

namespace lk {

class CanvasGroup;
class Image;

/// The pooled view of one thing in a tub.
class TubItem final : public PoolableMono {
 public:
  void Fill(const Asset<TubItemType>& type);
  const Asset<TubItemType>& ItemType() const { return _itemType; }
  void SetSelected(bool isSelected);
  Tween Fade(float from, float to);

  void Clear() override;
  void Describe(Fields& fields) override;

 private:
  Ref<CanvasGroup> _group;
  Ref<Image> _itemView;
  Ref<Image> _selectedImage;

  // Set by Fill and null after Clear. The panel compares it with the wanted sequence.
  Asset<TubItemType> _itemType;
};

}  // namespace lk
