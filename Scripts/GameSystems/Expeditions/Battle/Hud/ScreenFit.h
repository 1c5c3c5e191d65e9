#pragma once

#include <optional>
#include <span>

#include "Engine/Core/Rect.h"
#include "Scripts/Framework/Pools/CacheList.h"

namespace lk {

class SceneObject;
class UIRoot;

/// Where the battle's overlays may go: on the screen, and off the HUD's controls. All in world units.
namespace ScreenFit {

/// The room left around an overlay at the screen's edges, and between it and what it keeps clear of.
inline constexpr float kMargin = 0.16F;
inline constexpr float kGap = 0.08F;

/// The camera's picture, less the margin.
Rect Screen();
/// Where the open battle HUD has its controls; nothing when it is closed.
CacheList<Rect> HudAreas(const UIRoot& ui);

/// The upright box around the sprites and texts drawn by the object and those in it; empty when nothing is drawn.
Rect DrawnBounds(const SceneObject& root);
/// The smallest box that holds both; an empty one adds nothing.
Rect Union(const Rect& a, const Rect& b);
Rect Moved(const Rect& box, Vec2 shift);

/// What an overlay explains, among others like it that it must not be taken for.
struct Belonging {
  Rect owner;
  std::span<const Rect> rivals;
};
/// Whether the middle of the box is nearer the owner than any rival.
bool IsNearest(const Rect& box, const Belonging& belonging);

/// The shortest move that brings `box` inside `area` and at least `kGap` away from each of `avoid`, and nearest its
/// owner when it has one; or nothing when no move within a few pushes manages that.
std::optional<Vec2> ClearShift(const Rect& box, const Rect& area, std::span<const Rect> avoid,
                               const Belonging* belonging = nullptr);
/// As `ClearShift`, and failing that the move that brings it inside.
Vec2 Shift(const Rect& box, const Rect& area, std::span<const Rect> avoid);

}  // namespace ScreenFit

}  // namespace lk
