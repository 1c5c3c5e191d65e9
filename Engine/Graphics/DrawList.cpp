/*
 * Turns rectangles, sprites, nine-slices and triangle fans into one flat run of screen-space
 * triangles, cut into batches. Shapes given in local space pass through `_localToScreen` and end
 * in Append, which drops what is colourless or outside the current clip and otherwise extends the
 * last batch or opens a new one. Begin has to come first, because it puts the viewport at the
 * bottom of `_clips`, and adding and clipping both read the top of that stack. A transform set
 * later does not move vertices already stored.
 */
#include "Engine/Graphics/DrawList.h"

#include <algorithm>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"

namespace lk {
namespace {

constexpr int kMaxLevel = 6;
/// Bilinear filtering starts to skip texels when a screen pixel covers more than about this many of them.
constexpr float kMaxTexelsPerPixel = 1.9f;

/// Where the three bands of a nine-slice start and end along one axis.
std::array<float, 4> Bands(float from, float to, float firstBorder, float lastBorder) {
  const float borders = firstBorder + lastBorder;
  // Borders too wide for the space shrink together: from 0 to 10 with borders 8 and 12, `fit` is
  // 0.5 and the bands are 0, 4, 4, 10. A span that runs backwards gives a negative `fit`, so the
  // borders run backwards too: 10 to 0 with 2 and 3 gives 10, 8, 3, 0.
  const float fit = borders > 0 ? std::clamp((to - from) / borders, -1.0f, 1.0f) : 0;
  return {from, from + firstBorder * fit, to - lastBorder * fit, to};
}

}  // namespace

void DrawList::Begin(const Affine& worldToScreen, Rect viewport) {
  _worldToScreen = _localToScreen = worldToScreen;
  _clips.assign(1, viewport);
  _vertices.clear();
  _batches.clear();
}

// Starts from `_worldToScreen` each time, so transforms replace one another and do not pile up.
void DrawList::SetTransform(const Affine& localToWorld) { _localToScreen = _worldToScreen * localToWorld; }

// The box is fixed in screen space under the transform of this moment; a later SetTransform does
// not move it.
void DrawList::PushClip(Rect area) { _clips.push_back(_clips.back().Intersection(ToScreen(area))); }

// Needs a matching PushClip, since the viewport entry has to stay for the back() calls elsewhere.
void DrawList::PopClip() { _clips.pop_back(); }

bool DrawList::IsNearClip(Vec2 point, float reach) const {
  return Rect{_clips.back().min - Vec2{reach, reach}, _clips.back().max + Vec2{reach, reach}}.Contains(point);
}

void DrawList::AddRect(Rect area, Color color) { AddPatch(nullptr, 0, area, {}, Pixel::From(color)); }

void DrawList::AddSprite(const Sprite& sprite, Rect area, Color color, Blend blend) {
  Pixel tint = Pixel::From(color);
  // With premultiplied colours, light that covers nothing is simply added.
  if (blend == Blend::Additive) tint.a = 0;
  // The v coordinate runs from 1 to 0 because positions count upwards from the bottom and texture
  // coordinates downwards from the top.
  AddPatch(sprite.GetTexture(), LevelFor(sprite, area.Size()), area, {{0, 1}, {1, 0}}, tint);
}

void DrawList::AddSliced(const Sprite& sprite, Rect area, Color color, float unitsPerPixel) {
  const SpriteBorder& border = sprite.Border();
  if (border.IsEmpty()) return AddSprite(sprite, area, color);

  const auto x = Bands(area.min.x, area.max.x, border.Left * unitsPerPixel, border.Right * unitsPerPixel);
  const auto y = Bands(area.min.y, area.max.y, border.Bottom * unitsPerPixel, border.Top * unitsPerPixel);
  // The same borders as shares of the picture; `v` runs backwards from 1, which Bands handles
  // through its negative `fit`.
  const auto u = Bands(0, 1, border.Left / sprite.Size().x, border.Right / sprite.Size().x);
  const auto v = Bands(1, 0, border.Bottom / sprite.Size().y, border.Top / sprite.Size().y);
  // Judged by the scale of the unstretched corners and not by the size of `area`. One level for
  // all nine patches also lets them share a batch.
  const int level = LevelFor(sprite, sprite.Size() * unitsPerPixel);
  const Pixel tint = Pixel::From(color);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      AddPatch(sprite.GetTexture(), level, {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
               {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, tint);
    }
  }
}

void DrawList::AddFan(const Sprite* sprite, Rect area, std::span<const Vec2> fan, Color color) {
  // `corner` divides by the area's size.
  if (area.IsEmpty()) return;
  const int level = sprite ? LevelFor(*sprite, area.Size()) : 0;
  const auto corner = [&, tint = Pixel::From(color)](Vec2 point) {
    // In an area from (0, 0) to (10, 20) the point (5, 5) has the share (0.5, 0.25) and so the
    // texture coordinate (0.5, 0.75).
    const Vec2 share = (point - area.min) / area.Size();
    return Vertex{_localToScreen.Point(point), {Clamp01(share.x), 1 - Clamp01(share.y)}, tint};
  };
  // Fewer than three points draw nothing; five points make three triangles.
  for (size_t i = 2; i < fan.size(); ++i) {
    Append(sprite ? sprite->GetTexture() : nullptr, level,
           std::array{corner(fan[0]), corner(fan[i - 1]), corner(fan[i])});
  }
}

void DrawList::AddQuad(const std::shared_ptr<const Texture>& texture, int level, const std::array<Vertex, 4>& corners) {
  // Splits along the diagonal from corner 0 to corner 2, which is why the corners must go around
  // the shape in order.
  Append(texture, level, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

// Batches compare the texture by pointer, so new pixels inside the same texture do not count as a
// difference.
bool DrawList::LooksLike(const DrawList& other) const {
  return _batches == other._batches && _vertices == other._vertices;
}

int DrawList::LevelFor(const Sprite& sprite, Vec2 shownSize) const {
  const Texture& texture = *sprite.GetTexture();
  const Vec2 pixels{std::abs(shownSize.x) * _localToScreen.right.Length(),
                    std::abs(shownSize.y) * _localToScreen.up.Length()};
  // At least one pixel per axis keeps the division finite for a sprite scaled to nothing.
  const Vec2 texelsPerPixel = ToVec2({texture.Width(), texture.Height()}) / Max(pixels, {1, 1});
  int level = 0;
  // The axis with fewer texels per pixel decides, so a picture squashed one way stays sharp the
  // other way. A ratio of 5.12 halves to 2.56 and then 1.28, which gives level 2.
  for (float ratio = std::min(texelsPerPixel.x, texelsPerPixel.y); ratio > kMaxTexelsPerPixel && level < kMaxLevel;
       ratio /= 2) {
    ++level;
  }
  return level;
}

void DrawList::AddPatch(const std::shared_ptr<const Texture>& texture, int level, Rect area, Rect uv, Pixel tint) {
  AddQuad(texture, level,
          {Vertex{_localToScreen.Point(area.min), uv.min, tint},
           Vertex{_localToScreen.Point({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, tint},
           Vertex{_localToScreen.Point(area.max), uv.max, tint},
           Vertex{_localToScreen.Point({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, tint}});
}

// All four corners are needed because a rotation can make any of them the outermost.
Rect DrawList::ToScreen(Rect area) const {
  const Vec2 a = _localToScreen.Point(area.min);
  const Vec2 b = _localToScreen.Point({area.max.x, area.min.y});
  const Vec2 c = _localToScreen.Point(area.max);
  const Vec2 d = _localToScreen.Point({area.min.x, area.max.y});
  return {Min(Min(a, b), Min(c, d)), Max(Max(a, b), Max(c, d))};
}

void DrawList::Append(const std::shared_ptr<const Texture>& texture, int level, std::span<const Vertex> vertices) {
  const Rect& clip = _clips.back();
  // `vertices` must not be empty.
  Rect bounds{vertices[0].Position, vertices[0].Position};
  bool hasColor = false;
  for (const Vertex& vertex : vertices) {
    bounds = {Min(bounds.min, vertex.Position), Max(bounds.max, vertex.Position)};
    // Compares the whole tint and not just its alpha, since additive sprites have an alpha of 0
    // and still show.
    hasColor |= vertex.Tint != Pixel{};
  }
  if (!hasColor || !bounds.Overlaps(clip)) return;

  // Only the last batch may grow; joining an earlier one would change the painting order.
  if (_batches.empty() || _batches.back().Source != texture || _batches.back().Level != level ||
      _batches.back().Clip != clip) {
    _batches.push_back({texture, level, clip, static_cast<int>(_vertices.size()), 0});
  }
  _batches.back().VertexCount += static_cast<int>(vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

}  // namespace lk
