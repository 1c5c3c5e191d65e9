#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Affine.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"
#include "Engine/Graphics/Bitmap.h"

namespace lk {

class Sprite;
class Texture;

/// A corner of a triangle. The position is in screen pixels from the bottom left, `Uv` from the texture's top left.
struct Vertex {
  Vec2 Position;
  Vec2 Uv;
  Pixel Tint;

  bool operator==(const Vertex&) const = default;
};

/// Additive drawing only brightens, as glows and sparks do.
enum class Blend { Normal, Additive };

/// One frame as triangles, in painting order. Neighbours with the same texture and clip share a batch. The list
/// keeps its memory from frame to frame, and keeps alive the textures that it mentions.
class DrawList {
 public:
  struct Batch {
    /// Empty for plain colour.
    std::shared_ptr<const Texture> Source;
    /// How many times the texture is halved, so that a picture shown small stays smooth.
    int Level = 0;
    Rect Clip;
    int FirstVertex = 0;
    int VertexCount = 0;

    bool operator==(const Batch&) const = default;
  };

  /// Empties the list for a frame that covers `viewport`, given in screen pixels.
  void Begin(const Affine& worldToScreen, Rect viewport);

  /// Everything added or clipped afterwards is given in this local space.
  void SetTransform(const Affine& localToWorld);
  const Affine& LocalToScreen() const { return _localToScreen; }

  /// Narrows drawing to the upright screen box around `area` until the matching PopClip.
  void PushClip(Rect area);
  void PopClip();
  /// Back to the whole viewport.
  void ResetClip() { _clips.resize(1); }
  /// Whether anything within `reach` pixels of that screen point could be seen.
  bool IsNearClip(Vec2 point, float reach) const;

  void AddRect(Rect area, Color color);
  /// Stretches the picture over `area`; an area whose corners are swapped mirrors it.
  void AddSprite(const Sprite& sprite, Rect area, Color color, Blend blend = Blend::Normal);
  /// Nine-slice: a pixel of the border takes `unitsPerPixel` local units, or less where `area` is too small.
  void AddSliced(const Sprite& sprite, Rect area, Color color, float unitsPerPixel = 1);
  /// The part of a picture stretched over `area` that a fan of triangles around `fan[0]` covers; this draws filled
  /// images. Without a sprite it is plain colour.
  void AddFan(const Sprite* sprite, Rect area, std::span<const Vec2> fan, Color color);
  /// Four corners in order around the shape, already in screen pixels.
  void AddQuad(const std::shared_ptr<const Texture>& texture, int level, const std::array<Vertex, 4>& corners);
  /// The texture level that suits the sprite shown at that local size.
  int LevelFor(const Sprite& sprite, Vec2 shownSize) const;

  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const Batch> Batches() const { return _batches; }
  bool LooksLike(const DrawList& other) const;

 private:
  void AddPatch(const std::shared_ptr<const Texture>& texture, int level, Rect area, Rect uv, Pixel tint);
  Rect ToScreen(Rect area) const;
  void Append(const std::shared_ptr<const Texture>& texture, int level, std::span<const Vertex> vertices);

  Affine _worldToScreen;
  Affine _localToScreen;
  std::vector<Rect> _clips;
  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;
};

}  // namespace lk
