/*
 * Places a sprite by its pivot and adds it to the draw list, plain or nine-sliced. Draw decides
 * how often and under which clip, and Paint adds the picture under the transform then set in the
 * list.
 */
#include "Engine/Graphics/SpriteRenderer.h"

#include "Engine/Graphics/SpriteMask.h"
#include "Engine/Scene/SceneObject.h"

namespace lk {

Vec2 SpriteRenderer::Size() const {
  if (_size) return *_size;
  return _sprite ? _sprite->Size() / _sprite->PixelsPerUnit() : Vec2{};
}

Rect SpriteRenderer::WorldBounds() const {
  if (!_sprite) return {};
  const Vec2 corner = -Size() * _sprite->Pivot();
  const Affine& space = Owner().LocalToWorld();
  Rect bounds{space.Point(corner), space.Point(corner)};
  // All four corners are needed, since rotation can put any of them at an extreme.
  for (const Vec2 point : {corner + Size(), corner + Vec2{Size().x, 0}, corner + Vec2{0, Size().y}}) {
    bounds = {Min(bounds.min, space.Point(point)), Max(bounds.max, space.Point(point))};
  }
  return bounds;
}

void SpriteRenderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("Sprite", _sprite);
  fields("Color", _color);
  fields("Size", _size);
  fields("Blend", _blend);
  fields("FlipX", _flipX);
  fields("FlipY", _flipY);
  fields("Masked", _isMasked);
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!_sprite) return;
  if (!_isMasked) return Paint(list);
  for (const Ref<SpriteMask>& mask : SpriteMask::Live()) {
    // The clip is given in the mask's local units, so the mask's transform must be set before it
    // and the sprite's own before painting.
    list.SetTransform(mask->Owner().LocalToWorld());
    list.PushClip(mask->Area());
    list.SetTransform(Owner().LocalToWorld());
    Paint(list);
    list.PopClip();
  }
}

void SpriteRenderer::Paint(DrawList& list) const {
  // A negative size mirrors around the pivot: width 2 with pivot 0.25 runs from -0.5 to 1.5, and
  // flipped from 0.5 to -1.5.
  const Vec2 size = Size() * Vec2{_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f};
  const Vec2 corner = -size * _sprite->Pivot();
  if (_sprite->Border().IsEmpty()) {
    list.AddSprite(*_sprite, {corner, corner + size}, _color, _blend);
  } else {
    list.AddSliced(*_sprite, {corner, corner + size}, _color, 1 / _sprite->PixelsPerUnit());
  }
}

}  // namespace lk
