/*
 * Keeps one shared list of the drawables in all scenes and paints it by sorting order, then by
 * hierarchy order. OnActiveObjects refreshes the list and the hierarchy indices, which both
 * DrawAll and IsBehind compare.
 */
#include "Engine/Graphics/Drawable.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

std::span<Ref<Drawable>> Drawable::OnActiveObjects() {
  static std::vector<Ref<Drawable>> drawables;
  static std::optional<std::uint64_t> revision;
  // `revision` starts empty and so equals no number, which makes the first call build the list.
  if (std::exchange(revision, SceneGraph::Revision()) == SceneGraph::Revision()) return drawables;

  drawables.clear();
  for (const auto& scene : SceneGraph::Scenes()) scene->CollectComponentsInChildren(drawables);
  for (int index = 0; const Ref<Drawable>& drawable : drawables) drawable->_hierarchyOrder = index++;
  return drawables;
}

void Drawable::DrawAll(DrawList& list) {
  const std::span<Ref<Drawable>> drawables = OnActiveObjects();
  const auto order = [](const Ref<Drawable>& each) { return std::pair(each->_sortingOrder, each->_hierarchyOrder); };
  // The cached list stays sorted between calls, so usually the check is enough. Hierarchy indices
  // are unique, so the unstable sort has no ties to shuffle.
  if (!std::ranges::is_sorted(drawables, {}, order)) std::ranges::sort(drawables, {}, order);

  for (const Ref<Drawable>& drawable : drawables) {
    if (!drawable->IsLive()) continue;
    // Also drops clips left by a drawable that threw before its PopClip.
    list.ResetClip();
    list.SetTransform(drawable->Owner().LocalToWorld());
    if (!Log::Guarded(drawable.Get(), [&] { drawable->Draw(list); })) drawable->SetComponentEnabled(false);
  }
}

bool Drawable::IsBehind(const Drawable& a, const Drawable& b) {
  OnActiveObjects();
  return std::pair(a._sortingOrder, a._hierarchyOrder) < std::pair(b._sortingOrder, b._hierarchyOrder);
}

void Drawable::Describe(Fields& fields) { fields("Order", _sortingOrder); }

}  // namespace lk
