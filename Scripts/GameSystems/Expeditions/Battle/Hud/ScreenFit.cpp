/*
 * Finds where an overlay can stand by moving boxes about. The drawn bounds, the screen and the
 * HUD's areas supply the rectangles; `ClearShift` then searches for the shortest move among them,
 * and `Shift` falls back on merely staying inside.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Hud/ScreenFit.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/WorldLabel.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"

namespace lk::ScreenFit {

namespace {

/// Each push starts a new search from there; the overlays of a battle never need more than two.
constexpr int kPushes = 3;
// Caps the moves queued for one round, since each can add four for each box it meets; further ones
// are dropped.
constexpr size_t kMostTries = 64;
/// So that a box pushed up to an edge is not still found on it by rounding.
constexpr float kSlack = 0.001F;

// A rotated space can make any corner the outermost, so all four are carried over before the box
// is taken.
Rect Around(const Affine& space, const Rect& local) {
  Rect box{space.Point(local.min), space.Point(local.min)};
  for (const Vec2 corner : {local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
    box.min = Min(box.min, space.Point(corner));
    box.max = Max(box.max, space.Point(corner));
  }
  return box;
}

Rect DrawnBy(const Component& component) {
  if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&component); sprite && sprite->GetSprite()) {
    const Vec2 size = sprite->Size();
    const Vec2 corner = -size * sprite->GetSprite()->Pivot();
    return Around(sprite->Owner().LocalToWorld(), {corner, corner + size});
  }
  Rect box;
  if (const auto* label = dynamic_cast<const WorldLabel*>(&component); label && !label->Text().empty()) {
    const Affine space = label->Owner().LocalToWorld() * Affine::From({}, 0, Vec2{1, 1} / WorldLabel::kPixelsPerUnit);
    for (const TextLine& line : label->Layout().Lines()) box = Union(box, Around(space, line.Box));
  }
  return box;
}

// A range that fits needs at most one of the two terms: 9 to 12 within 0 to 10 gives 0 - 2 = -2.
// One that is too long is aligned with the low end.
float IntoRange(float min, float max, float low, float high) {
  if (max - min > high - low) return low - min;
  return std::max(low - min, 0.0F) + std::min(high - max, 0.0F);
}

Vec2 Inside(const Rect& box, const Rect& area) {
  // Too tall a box keeps its top on the screen, where its first lines are.
  const float y =
      box.Height() > area.Height() ? area.max.y - box.max.y : IntoRange(box.min.y, box.max.y, area.min.y, area.max.y);
  return {IntoRange(box.min.x, box.max.x, area.min.x, area.max.x), y};
}

bool IsInside(const Rect& box, const Rect& area) {
  return box.min.x >= area.min.x - kSlack && box.max.x <= area.max.x + kSlack && box.min.y >= area.min.y - kSlack &&
         box.max.y <= area.max.y + kSlack;
}

Rect Grown(const Rect& box, float by) { return {box.min - Vec2{by, by}, box.max + Vec2{by, by}}; }

}  // namespace

Rect Screen() {
  const Rect world = Camera::MainView().World;
  return Grown(world, -kMargin);
}

CacheList<Rect> HudAreas(const UIRoot& ui) {
  auto areas = CacheList<Rect>::Get();
  if (ui.IsOpened<BattleHUDPanel>()) ui.GetPart<BattleHUDPanel>()->CoveredAreas(areas);
  return areas;
}

Rect DrawnBounds(const SceneObject& root) {
  // Starts empty, so an object that draws nothing adds nothing to its parent's box.
  Rect bounds;
  for (const auto& component : root.Components()) {
    if (component->IsLive()) bounds = Union(bounds, DrawnBy(*component));
  }
  for (const auto& child : root.Children()) {
    if (child->IsActiveInScene()) bounds = Union(bounds, DrawnBounds(*child));
  }
  return bounds;
}

Rect Union(const Rect& a, const Rect& b) {
  // Without these checks the corners of an empty box would stretch the result towards them.
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {Min(a.min, b.min), Max(a.max, b.max)};
}

Rect Moved(const Rect& box, Vec2 shift) { return {box.min + shift, box.max + shift}; }

Vec2 Shift(const Rect& box, const Rect& area, std::span<const Rect> avoid) {
  return ClearShift(box, area, avoid).value_or(Inside(box, area));
}

bool IsNearest(const Rect& box, const Belonging& belonging) {
  const Vec2 center = box.Center();
  // Measured to the nearest point of the other box, and 0 when the centre lies within it.
  const auto distance = [&](const Rect& other) { return (Min(Max(center, other.min), other.max) - center).Length(); };
  const float own = distance(belonging.owner);
  // A tie counts as failure, so a centre inside both the owner and a rival belongs to neither.
  return std::ranges::all_of(belonging.rivals, [&](const Rect& rival) { return own < distance(rival); });
}

// Searches in rounds. The first tries the move into the area; each later one tries the pushes that
// free a blocked box from an obstacle on one of its four sides. Moves add up from the original
// place, so their lengths compare directly.
std::optional<Vec2> ClearShift(const Rect& box, const Rect& area, std::span<const Rect> avoid,
                               const Belonging* belonging) {
  const Vec2 inside = Inside(box, area);
  std::optional<Vec2> best;
  float bestLength = std::numeric_limits<float>::infinity();
  auto tries = CacheList<Vec2>::Get();
  auto next = CacheList<Vec2>::Get();
  tries.push_back(inside);
  for (int push = 0; push <= kPushes && !tries.empty(); ++push) {
    next.clear();
    for (const Vec2 shift : tries) {
      const Rect moved = Moved(box, shift);
      bool isClear = true;
      for (const Rect& other : avoid) {
        if (other.IsEmpty() || !moved.Overlaps(Grown(other, kGap))) continue;
        isClear = false;
        // The extra slack keeps the pushed box from touching the grown obstacle again. A box from
        // 0 to 2 against one from 1 to 3 goes left by 1.081 or right by 3.081.
        const Rect away = Grown(other, kGap + kSlack);
        for (const Vec2 step : std::array<Vec2, 4>{{{away.min.x - moved.max.x, 0},
                                                    {away.max.x - moved.min.x, 0},
                                                    {0, away.min.y - moved.max.y},
                                                    {0, away.max.y - moved.min.y}}}) {
          // Pushes that leave the area are dropped at once, so a box too big for it gets no more
          // than the first try.
          if (next.size() < kMostTries && IsInside(Moved(moved, step), area)) next.push_back(shift + step);
        }
      }
      // The search goes on after a hit, because a later try may be shorter. A clear place nearer a
      // rival is passed over and not pushed further.
      if (isClear && shift.Length() < bestLength && (!belonging || IsNearest(moved, *belonging))) {
        best = shift;
        bestLength = shift.Length();
      }
    }
    tries.swap(next);
  }
  return best;
}

}  // namespace lk::ScreenFit
