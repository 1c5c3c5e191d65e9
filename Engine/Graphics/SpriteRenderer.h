#pragma once

#include <optional>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Color.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Sprite.h"

namespace lk {

/// Shows a sprite in the world with its pivot on the object. Without a sprite it shows nothing.
class SpriteRenderer final : public Drawable {
 public:
  const Asset<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(const Asset<Sprite>& sprite) { _sprite = sprite; }

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }

  /// In local units: the sprite's own size until one is set. A sprite with a border is nine-sliced to it.
  Vec2 Size() const;
  void SetSize(Vec2 size) { _size = size; }
  /// The box around what it draws, in world units; empty without a sprite.
  Rect WorldBounds() const;

  /// A masked sprite shows only inside the live sprite masks.
  bool IsMasked() const { return _isMasked; }
  void SetMasked(bool isMasked) { _isMasked = isMasked; }

  void Describe(Fields& fields) override;

 private:
  void Draw(DrawList& list) override;
  void Paint(DrawList& list) const;

  Asset<Sprite> _sprite;
  Color _color;
  std::optional<Vec2> _size;
  Blend _blend = Blend::Normal;
  bool _flipX = false;
  bool _flipY = false;
  bool _isMasked = false;
};

}  // namespace lk
