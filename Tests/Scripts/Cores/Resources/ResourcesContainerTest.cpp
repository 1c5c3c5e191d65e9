#include "Scripts/Cores/Resources/ResourcesContainer.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

using ResourcesContainerTest = EngineTest;

// A reward may take, as a ResourceAction with a negative amount does; it takes what there is and no more.
TEST_F(ResourcesContainerTest, ABalanceNeverGoesBelowZero) {
  MountFiles({{"resource.coin", "!ItemSettings\n_name: item_coin"}});
  const Asset<ItemSettings> coin("resource.coin");
  ResourcesContainer purse;
  purse.ChangeResourceCount(coin, 60);
  purse.ChangeResourceCount({coin, -100});
  EXPECT_EQ(purse.GetResourceCount(coin), 0);
  EXPECT_EQ(purse.Resources().size(), 1U) << "a kind that was held stays listed";

  purse.ChangeResourceCount(coin, 3);
  purse.DecreaseResourceCount({coin, 5});
  EXPECT_EQ(purse.GetResourceCount(coin), 0);
  purse.ChangeResourceCount(coin, 2);
  EXPECT_EQ(purse.GetResourceCount(coin), 2) << "no debt is left to pay off";
}

}  // namespace
}  // namespace lk
