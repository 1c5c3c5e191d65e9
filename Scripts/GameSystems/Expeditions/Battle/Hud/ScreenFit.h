#pragma once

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

/// The shortest move that brings `box` inside `area` and at least `kGap` away from each of `avoid`. When no move
/// within a few pushes manages both, the one that brings it inside.
Vec2 Shift(const Rect& box, const Rect& area, std::span<const Rect> avoid);

}  // namespace ScreenFit

}  // namespace lk
