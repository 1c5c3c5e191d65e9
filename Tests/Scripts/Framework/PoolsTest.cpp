/*
 * Checks the object pool, the pooled collections, the index-like enumeration and the pool of scene
 * objects. Rentals come back either by hand or when their handle leaves scope, and a second return
 * has to be reported or rejected without storing the object twice. Scene rows are copied from a
 * template, parked inactive under a common root and handed out again from there. The allocation
 * test relies on a first run that fills the pools before anything is counted.
 */
#include "Scripts/Framework/Pools/CacheDictionary.h"
#include "Scripts/Framework/Pools/CacheList.h"
#include "Scripts/Framework/Pools/CacheSet.h"
#include "Scripts/Framework/Pools/CacheStringBuilder.h"
#include "Scripts/Framework/Pools/PEnumerable.h"
#include "Scripts/Framework/Pools/PoolableMono.h"
#include "Tests/Support/AllocationCounter.h"
#include "Tests/Support/EngineTest.h"

#include "Engine/Serialization/Kinds.h"

namespace lk {
namespace {

using testing::ElementsAre;
using PoolsTest = EngineTest;

struct PooledToken final : IPoolable {
  void Clean() override { ++cleanings; }
  int cleanings = 0;
};

struct PooledRow final : PoolableMono {
  void Clear() override { ++clearings; }
  int clearings = 0;
};

const KindList<PooledRow> kKinds;

Ref<PooledRow> MakeTemplate() { return SceneObject::Create("Row")->AddComponent<PooledRow>(); }

TEST_F(PoolsTest, AnObjectGoesBackOnceAndIsRentedAgainClean) {
  // Release takes the object out of its handle, so no automatic return follows and the two calls
  // below are the only ones.
  PooledToken& token = Pool<PooledToken>::Get().Release();
  Pool<PooledToken>::Return(token);
  Pool<PooledToken>::Return(token);
  EXPECT_EQ(log.Take("Попытка повторного возврата в пул. Тип объекта: PooledToken"), 1);
  {
    // Held through the interface type, yet leaving the scope must still bring the token back to
    // the PooledToken pool.
    const Rented<IPoolable> again = Pool<PooledToken>::Get();
    const auto other = Pool<PooledToken>::Get();
    EXPECT_EQ(&*again, &token);
    // Had the repeated return stored the token twice, both rentals would now share one object.
    EXPECT_NE(&*other, &token);
    EXPECT_FALSE(token.InPool());
  }
  EXPECT_TRUE(token.InPool());
  // Two trips through the pool give two cleanings; the rejected return adds none.
  EXPECT_EQ(token.cleanings, 2);

  // The temporary handle ends with the statement, so the builder is back in the pool before the
  // next line rents one.
  CacheStringBuilder::Get()->AppendLine("left behind");
  EXPECT_EQ(CacheStringBuilder::Get()->ToString(), "");
}

TEST_F(PoolsTest, WarmCollectionsAllocateNothingAndKeepNoItems) {
  const std::array items{std::make_shared<int>(), std::make_shared<int>()};
  const auto rentAll = [&] {
    const auto list = CacheList<std::shared_ptr<int>>::Get(items);
    const auto set = CacheSet<std::shared_ptr<int>>::Get(items);
    const auto map = CacheDictionary<std::shared_ptr<int>, int>::Get(items, [](const auto& key) { return *key; });
    // The sum is formed before the three handles are destroyed; with two items in each collection
    // it is 6.
    return list.size() + set.size() + map.size();
  };
  rentAll();
  const AllocationCounter allocations;
  const size_t count = rentAll();
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_EQ(count, 6);
  // A returned collection that kept its items would still own a copy of the pointer and raise this
  // above 1.
  EXPECT_EQ(items[0].use_count(), 1);
}

TEST_F(PoolsTest, MisusedCollectionsAreReported) {
  auto list = CacheList<int>::Get(std::array{1, 2, 3});
  EXPECT_EQ(list.ToString(), "3 элементов int");
  list.Dispose();
  // A repeated Dispose on a list is logged, while on the set below it throws.
  list.Dispose();
  EXPECT_EQ(log.Take("Повторный возврат в пул кешируемого листа"), 1);

  auto set = CacheSet<int>::Get();
  set.Dispose();
  EXPECT_THROW(set.Dispose(), std::logic_error);
  // Identity turns the two equal items into the same key twice, which is refused instead of
  // overwritten.
  EXPECT_THROW((void)(CacheDictionary<int, int>::Get(std::array{1, 1}, std::identity())), std::invalid_argument);
}

TEST_F(PoolsTest, AnEnumerationFollowsItsListAndChecksCasts) {
  std::vector<int> numbers{1};
  for (const int number : PEnumerable<int>(numbers)) {
    // The push may reallocate the vector, so the enumeration cannot rest on the vector's own
    // iterators. It sees 1, 2, 3 and 4, then stops as nothing more is added.
    if (number < 4) numbers.push_back(number + 1);
  }
  EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4));

  PooledToken token;
  Object stranger;
  const std::vector<Ref<Object>> objects{token, nullptr, stranger};
  auto position = PEnumerable<Ref<Object>, Ref<PooledToken>>(objects).begin();
  EXPECT_EQ(*position++, &token);
  EXPECT_FALSE(*position++);
  // The cast happens on reading: stepping onto the stranger was fine, and a null entry came
  // through as null.
  EXPECT_THROW(*position, std::bad_cast);
}

TEST_F(PoolsTest, ASceneObjectIsParkedOnceAndReused) {
  const auto origin = MakeTemplate();
  const auto row = MonoPoolExtention::Get(origin);
  row->Return();
  row->Return();
  EXPECT_EQ(log.Take("[MonoPool] Попытка повторного возврата в пул. Объект: Row"), 1);
  EXPECT_EQ(row->clearings, 1);
  EXPECT_FALSE(row->Owner().IsActive());
  const auto parking = row->Owner().Parent();
  EXPECT_EQ(parking->Name(), "MonoPoolRoot");

  EXPECT_EQ(MonoPoolExtention::Get(origin), row);
  EXPECT_TRUE(row->Owner().IsActive());
  // Popping from a copy draws on its template's pool; as `row` is out, another copy has to come
  // back.
  const auto sibling = row->Pop();
  EXPECT_NE(sibling, row);
  EXPECT_TRUE(sibling->EqualsOrigin(*origin));
  EXPECT_FALSE(sibling->EqualsOrigin(*MakeTemplate()));

  // A template is no copy from a pool, so returning it leaves it active.
  origin->Return();
  EXPECT_TRUE(origin->Owner().IsActive());
}

TEST_F(PoolsTest, WarmingFillsUpToACountAndAPoolGoesWithItsTemplate) {
  const auto origin = MakeTemplate();
  const auto first = origin->Pop();
  first->Return();
  const auto parking = first->Owner().Parent();
  origin->WarmingUp(3);
  // The argument is a target, not an amount to add: one parked row grows to 3, and asking for 2
  // afterwards changes nothing.
  origin->WarmingUp(2);
  EXPECT_EQ(parking->ChildCount(), 3);

  // Destroys a parked copy without telling the pool, which must still deliver a live one.
  parking->Child(2).Destroy();
  EXPECT_TRUE(origin->Pop());

  origin->WarmingUp(1);
  origin->Owner().Destroy();
  // Uses another template's pool first; by then the parked copies of the destroyed template must
  // be gone.
  MakeTemplate()->Pop();
  EXPECT_FALSE(std::ranges::any_of(parking->Children(), [](const auto& child) { return !child->IsActive(); }));
}

}  // namespace
}  // namespace lk
