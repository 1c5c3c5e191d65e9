/*
 * Pins down the results of the collection helpers at their edges: no match, empty input, indices
 * out of range and lazy evaluation. The random pickers are checked against a second generator with
 * the same seed, on which the expected draws are made by hand. Both generators must end at the
 * same point, so a picker that draws once too often fails even when its result is right.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "Scripts/Framework/Collections/CustomRandom.h"
#include "Scripts/Framework/Collections/LazySequences.h"
#include "Scripts/Framework/Collections/RandomPickers.h"

namespace lk {
namespace {

using Ints = std::vector<int>;

bool IsEven(int number) { return number % 2 == 0; }

template <class TRange>
auto Listed(TRange&& range) {
  std::vector<ItemOf<TRange>> items;
  for (auto&& item : range) items.push_back(item);
  return items;
}

// Failure shows as the type's empty value for items and as -1 for indices, so a found 0 looks the
// same as no match unless TryFind's return value is used.
TEST(CollectionsTest, SearchesGiveTheEmptyValueOrMinusOne) {
  const Ints numbers{3, 2, 1, 4, 1};
  int found = 7;
  // A failed search overwrites the 7 with 0 instead of leaving it alone.
  EXPECT_FALSE(TryFind(Ints{1}, IsEven, found));
  EXPECT_EQ(found, 0);
  EXPECT_EQ(Find(numbers, IsEven), 2);
  EXPECT_EQ((Ints{IndexAt(numbers, 1), IndexAt(numbers, IsEven), IndexAt(numbers, 9), LastIndexAt(numbers, IsEven),
                  LastIndexAt(Ints{}, IsEven), CountOf(numbers, IsEven)}),
            (Ints{2, 1, -1, 3, -1, 2}));
  // SingleOrNull gives 0 for several items as well as for none. GetOrLast falls back to the last
  // item for index 70, but an empty list has no last item and throws.
  EXPECT_EQ((Ints{SingleOrNull(Ints{}), SingleOrNull(Ints{5}), SingleOrNull(numbers), LastOrDefault(Ints{}),
                  LastOrDefault(numbers), GetOrLast(numbers, 3), GetOrLast(numbers, 70)}),
            (Ints{0, 5, 0, 0, 1, 4, 1}));
  EXPECT_THROW(GetOrLast(Ints{}, 0), std::out_of_range);
  // The function says whether the next item replaces the kept one: 12 replaces 35 because 1 < 3,
  // then 11 does not replace 12 because 1 < 1 is false.
  EXPECT_EQ(ItemForFuncOrDefault(Ints{35, 12, 11}, [](int kept, int next) { return next / 10 < kept / 10; }), 12);
}

TEST(CollectionsTest, ListsAreCutFromTheEnd) {
  const Ints whole{1, 2, 3, 4};
  Ints list = whole;
  // The search runs backwards: 4 goes before 2, and the following Remove takes 3, not 1.
  EXPECT_EQ(CutOut(list, IsEven), 4);
  Remove(list, std::not_fn(IsEven));
  EXPECT_EQ(list, (Ints{1, 2}));
  EXPECT_EQ(CutOutList(list = whole, IsEven), (Ints{4, 2}));
  RemoveAll(list = whole, IsEven);
  EXPECT_EQ(list, (Ints{1, 3}));

  // CutOutAll is lazy. The list stays whole until the result is enumerated, and that first pass
  // removes the items, so a second pass finds none.
  auto cut = CutOutAll(list = whole, IsEven);
  EXPECT_EQ(list, whole);
  EXPECT_EQ(Listed(cut), (Ints{2, 4}));
  EXPECT_EQ(Listed(cut), Ints{});

  // Index 2 is past the end of {1, 3} and -1 is before its start, so the first two swaps change
  // nothing; only the third gives {3, 1}.
  SwapItems(list, 0, 2);
  SwapItems(list, -1, 0);
  SwapItems(list, 1, 0);
  // The last argument limits how many items are appended, here 1 and 2, while 0 in the next call
  // means no limit.
  AddRange(list, whole, 2);
  AddRange(list, Ints{8, 9}, 0);
  EXPECT_EQ(list, (Ints{3, 1, 1, 2, 8, 9}));
}

TEST(CollectionsTest, SequencesAndTablesKeepTheirOrder) {
  enum class Mark { None = 0, A = 1, B = 2, C = 4, AC = 5 };
  const Ints source{1, 2};
  EXPECT_EQ(Listed(EnumerateWithItemFirst(source, 1)), (Ints{1, 1, 2}));
  // The second sequence comes out ahead of the first.
  EXPECT_EQ(Listed(UnionEnumerate(source, Ints{3})), (Ints{3, 1, 2}));
  EXPECT_EQ(Listed(GetCount(source, 1)), Ints{1});
  EXPECT_EQ(Listed(GetCount(source, 0)), source);
  // A declared value is listed when all its bits are in 5 (binary 101). That holds for None and
  // for AC itself, but not for B, which is binary 10.
  EXPECT_EQ(Listed(GetUniqueFlags(Mark::AC)), (std::vector{Mark::None, Mark::A, Mark::C, Mark::AC}));

  const std::vector<std::vector<const int*>> table{{&source[1], nullptr}, {}, {&source[0]}};
  Ints cells;
  // Null cells must be skipped before the callback, since it dereferences what it gets.
  ForEachCell(table, [&](const int* cell) { cells.push_back(*cell); });
  // Select appends its matches, so the 2 and 1 already collected stay in front.
  Select(std::vector<Ints>{{1, 6}, {4}}, IsEven, cells);
  EXPECT_EQ(cells, (Ints{2, 1, 6, 4}));
}

TEST(CollectionsTest, TextsAndFloats) {
  EXPECT_EQ(GetLongestCommonPrefix({"abc", "abd", "ab"}), "ab");
  // Cyrillic letters take two bytes in UTF-8 and often share the first one, as the letters after
  // the common prefix do in the next case. The prefix must therefore end on a whole character, not
  // on the last equal byte.
  EXPECT_EQ(GetLongestCommonPrefix({"маяк", "мать", "мало"}), "ма");
  EXPECT_EQ(GetLongestCommonPrefix({"да", "до"}), "д");
  // A bare name sorts before a path with a folder, although z comes after b.
  EXPECT_EQ(PathExtensions::Compare("z", "b/c"), -1);
  EXPECT_GT(PathExtensions::Compare("a/c", "a/b"), 0);
  // NaN is neither zero nor not zero, so the two functions are not opposites of each other.
  EXPECT_TRUE(IsZero(-0.0F) && !IsZero(1e-6F) && IsNotZero(1e-30F) && !IsNotZero(NAN) && !IsZero(NAN));
}

/// Replays each picker's draws by hand on a twin generator, over many seeds.
class RandomPickersTest : public testing::Test {
 protected:
  // The check must make the same number of draws on both generators. The final comparison also
  // advances both, which does no harm as the next seed replaces them.
  template <class TCheck>
  void ForSeeds(TCheck check) {
    for (int seed = 0; seed < 40; ++seed) {
      random = twin = Random(seed);
      check();
      ASSERT_EQ(random.Next(), twin.Next()) << "a different number of draws for seed " << seed;
    }
  }

  // Draws an index over the items still left and removes that item, so even a single remaining
  // item costs a draw. The count must not exceed the list's size.
  Ints CutByHand(Ints list, int count) {
    Ints cut;
    while (std::ssize(cut) < count) {
      const int index = twin.Next(0, static_cast<int>(list.size()));
      cut.push_back(list[index]);
      list.erase(list.begin() + index);
    }
    return cut;
  }

  const Ints items{1, 2, 3, 4, 5, 6};
  Random random;
  Random twin;
};

TEST_F(RandomPickersTest, UniformPicksDrawOverWhatIsLeft) {
  ForSeeds([&] {
    EXPECT_EQ(GetRandomOrDefault(std::list{1, 2, 3}, random), CutByHand({1, 2, 3}, 1)[0]);
    EXPECT_EQ(GetRandomOrDefault(items, IsEven, random), CutByHand({2, 4, 6}, 1)[0]);
    // Here the predicate names what to leave out, as it does for ShuffleList below; in the other
    // calls it names what to keep.
    EXPECT_EQ(GetUniqueRandomElement(items, IsEven, random), CutByHand({1, 3, 5}, 1)[0]);
    EXPECT_EQ(GetRandomElements(items, 4, random), CutByHand(items, 4));
    EXPECT_EQ(GetRandomElements(items, 2, IsEven, random), CutByHand({2, 4, 6}, 2));
    EXPECT_EQ(GetUniqueRandomElements(items, 2, IsEven, random), CutByHand({2, 4, 6}, 2));
    EXPECT_EQ(ShuffleList(items, random, IsEven), CutByHand({1, 3, 5}, 3));
    // Equal items are drawn and dropped: finding no second distinct value uses up all three draws
    // and returns a single 7.
    EXPECT_EQ(GetUniqueRandomElements(Ints{7, 7, 7}, 2, random), Ints{CutByHand({7, 7, 7}, 3)[0]});
  });
}

// The twin is left untouched, so ForSeeds fails if one of these calls draws.
TEST_F(RandomPickersTest, NothingToChooseCostsNoDraw) {
  ForSeeds([&] {
    Ints list = items;
    EXPECT_EQ(GetRandomOrDefault(Ints{1}, IsEven, random), 0);
    EXPECT_EQ(GetRandomElements(items, 6, random), items);
    EXPECT_EQ(GetRandomElements(items, -1, random), Ints{});
    // Asking for as many items as there are returns the list as it is, duplicates included.
    EXPECT_EQ(GetUniqueRandomElements(Ints{7, 7}, 2, random), (Ints{7, 7}));
    EXPECT_THROW(RandomCutOutRange(list, -1, random), std::out_of_range);
    // This empties the list, which is why the next cut returns 0.
    EXPECT_EQ(RandomCutOutRange(list, 9, random), items);
    EXPECT_EQ(RandomCutOut(list, random), 0);
    EXPECT_EQ(CustomRandom<int>().GetRandom(random), 0);
  });
}

TEST_F(RandomPickersTest, WeightedPicksMakeOneDraw) {
  ForSeeds([&] {
    // The items serve as their own weights, 4 in total. A draw of 1 picks the item 1, draws of 2
    // to 4 pick the 3, and zero weights are never hit.
    EXPECT_EQ(GetWeightRandom(Ints{0, 1, 0, 3}, std::identity(), random), twin.Next(1, 5) == 1 ? 1 : 3);
    int result = 7;
    EXPECT_FALSE(TryGetWeightRandom(Ints{0, 0}, std::identity(), result, random));
    EXPECT_EQ(CustomRandom<int>({{0, 7}}).GetRandom(random), 0);
    // Unlike an empty picker, the two calls above with only zero weights still use two draws.
    twin.Skip(2);

    CustomRandom<char> picker({{2, 'a'}, {0, 'x'}, {1, 'b'}});
    for (int round = 0, a = 1, b = 1; round < 10; ++round) {
      // An option's weight is multiplied by the rounds since it was last picked. At first a has 2
      // of 3 parts; once picked it has 2 of 4, because b has grown to 2.
      const bool isA = twin.Next(0, 2 * a + b) < 2 * a;
      EXPECT_EQ(picker.GetRandom(random), isA ? 'a' : 'b');
      a = isA ? 1 : a + 1;
      b = isA ? b + 1 : 1;
    }
  });
}

}  // namespace
}  // namespace lk
