/*
 * Keeps idle copies in stacks keyed by their template's lifetime handle, which can still be asked
 * whether the template is alive after it is gone. The first `Get` for a template creates its
 * stack, and `Return` relies on that to recognise a live template.
 */
#include "Scripts/Framework/Pools/MonoPool.h"

#include <vector>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Instantiate.h"

namespace lk {
namespace {

using Stack = std::vector<Ref<PoolableMono>>;

/// The idle copies by their template's lifetime.
OrderedMap<Handle, Stack>& Pools() {
  static Immortal<OrderedMap<Handle, Stack>> pools;
  return *pools;
}

SceneObject& PoolParent() {
  static Ref<SceneObject> root;
  if (!root) {
    root = SceneObject::Create("MonoPoolRoot");
    root->KeepAcrossScenes();
  }
  return *root;
}

void DropPoolsWithoutTemplate() {
  // The orphans are copied out and their entries removed before the first is destroyed, so code
  // that runs on destruction never meets the map in mid-walk.
  Stack orphans;
  for (const auto& [origin, stack] : Pools()) {
    if (!origin.IsAlive()) orphans.insert(orphans.end(), stack.begin(), stack.end());
  }
  Pools().RemoveIf([](const auto& pool) { return !pool.first.IsAlive(); });
  for (const auto& orphan : orphans) {
    if (orphan) orphan->Owner().Destroy();
  }
}

Ref<PoolableMono> TakeIdle(const PoolableMono& origin) {
  if (!Pools().Contains(origin.Lifetime())) DropPoolsWithoutTemplate();
  Ref<PoolableMono> item;
  // The pop also runs after a live copy is found, which takes that copy off the stack. With a
  // destroyed copy on top of a live one, the first round discards the former and the second takes
  // the latter.
  for (Stack& stack = Pools()[origin.Lifetime()]; !item && !stack.empty(); stack.pop_back()) item = stack.back();
  return item;
}

}  // namespace

Ref<PoolableMono> MonoPool::Get(PoolableMono& origin) {
  Ref<PoolableMono> item = TakeIdle(origin);
  if (!item) item = Instantiate(origin);
  item->_origin = origin;
  item->_inPool = false;
  item->Owner().SetActive(true);
  return item;
}

void MonoPool::Return(Ref<PoolableMono> origin, PoolableMono& item) {
  // A copy whose template has died still passes: it is parked under the dead key until the next
  // sweep destroys it.
  if (!origin.Lifetime().WasOpened() || (origin && !Pools().Contains(origin.Lifetime()))) return;
  if (item.IsDestroyed()) return;
  if (item._inPool) {
    Log::Error("[MonoPool] Попытка повторного возврата в пул. Объект: " + item.Owner().Name(), &item);
    return;
  }
  item.Clear();
  // Set before deactivation, so that a `Return` made by code reacting to it counts as a repeat.
  // Such code may also destroy the item, hence the second test below.
  item._inPool = true;
  item.Owner().SetActive(false);
  if (item.IsDestroyed()) return;
  item.Owner().SetParent(PoolParent(), Placement::KeepLocal);
  Pools()[origin.Lifetime()].emplace_back(item);
}

}  // namespace lk
