/*
 * Passes renting and returning on to `MonoPool`, using `_origin` as the template, so a copy made
 * from a copy shares the first template's pool.
 */
#include "Scripts/Framework/Pools/PoolableMono.h"

#include "Scripts/Framework/Pools/CacheList.h"
#include "Scripts/Framework/Pools/MonoPool.h"

namespace lk {

Ref<PoolableMono> PoolableMono::Pop() { return MonoPool::Get(_origin ? *_origin : *this); }

void PoolableMono::Return() { MonoPool::Return(_origin, *this); }

void PoolableMono::WarmingUp(int count) {
  // All copies are held before the first goes back, otherwise each `Pop` would get the same one
  // again. With 2 idle and a count of 5, three are created and five returned.
  auto copies = CacheList<Ref<PoolableMono>>::Get();
  while (std::ssize(copies) < count) copies.push_back(Pop());
  for (const auto& copy : copies) copy->Return();
}

bool PoolableMono::EqualsOrigin(const PoolableMono& other) const {
  return (_origin ? _origin.Get() : this) == (other._origin ? other._origin.Get() : &other);
}

bool MonoPoolExtention::IsOriginsEquals(Ref<const IMonoPoolable> source, Ref<const IMonoPoolable> other) {
  return source && other && source->PooledObject()->EqualsOrigin(*other->PooledObject());
}

}  // namespace lk
