/*
 * Lends out idle objects through raw pointers, which stay valid because `_owned` never lets go of
 * an adopted object.
 */
#include "Scripts/Framework/Pools/Pool.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"

namespace lk {

IPoolable* PoolStack::Pop() {
  if (_stack.empty()) return nullptr;
  IPoolable* item = _stack.back();
  _stack.pop_back();
  item->SetInPool(false);
  return item;
}

void PoolStack::Push(IPoolable& item) {
  if (item.InPool()) {
    Log::Error(Format("[Pool] Попытка повторного возврата в пул. Тип объекта: {0}", TypeName(typeid(item))));
    return;
  }
  item.SetInPool(true);
  // Cleaning happens with the flag set but before the item is on the stack, so it can be neither
  // returned twice nor rented half-cleaned.
  item.Clean();
  _stack.push_back(&item);
}

IPoolable* PoolStack::Adopt(std::shared_ptr<IPoolable> item) { return _owned.emplace_back(std::move(item)).get(); }

}  // namespace lk
