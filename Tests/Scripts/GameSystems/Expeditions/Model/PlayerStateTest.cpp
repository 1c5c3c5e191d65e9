/*
 * Checks that saved expedition state comes back as it was, apart from what can no longer be used.
 * The random generator is saved as a seed and a count of draws, and the player state makes a round
 * trip through the binary serializer before it is compared.
 */
#include "Engine/Serialization/Serializer.h"
#include "Scripts/GameSystems/Expeditions/Model/SavableRandom.h"
#include "Tests/Support/BattleTest.h"

namespace lk {

namespace {

using PlayerStateTest = BattleTest;

TEST(SavableRandom, GoesOnWhereItWasSaved) {
  SavableRandom played(-7);
  played.Next();
  played.Next(5, 5);
  played.GetRandomOrDefault(std::vector{1, 2, 3});
  played.GetRandomOrDefault(std::vector<int>());
  // Only three of the four calls count as draws, and the loaded generator must continue from
  // exactly that place.
  EXPECT_EQ(played.Save().Count, 3);

  SavableRandom loaded(0);
  loaded.Load(played.Save());
  EXPECT_EQ(loaded.Next(), played.Next());

  // One more draw at the largest count must not wrap it to zero or below.
  loaded.Load({.Seed = 1, .Count = std::numeric_limits<int>::max()});
  loaded.Next();
  EXPECT_GT(loaded.Save().Count, 0);
}

TEST_F(PlayerStateTest, ALoadKeepsWhatStillExists) {
  MountFiles({{"card", "!CardSettings {}"}, {"oil", "!ItemSettings {}"}, {"plank", "!LootItem {_size: [2, 1]}"}});
  for (const char* card : {"card", "gone", "card"})
    player.EquipAbilities.push_back(std::make_shared<CardEntity>(Asset<CardSettings>(card)));
  player.ResourcesPocket = {{Asset<ItemSettings>("gone"), 1}, {Asset<ItemSettings>("oil"), 4}};
  // The key boon still exists, but its preset names a missing buff, so this entry is dropped as
  // well.
  player.TempBuffs = {{Buff("boon"), {{Asset<BuffSettings>("gone"), 1}, 1}}, {Buff("bane"), {{Buff("bane"), 2}, 3}}};
  player.Inventory = {std::make_shared<LootItemState>("plank")};
  player.Inventory[0]->SetPosition({1, 2});
  player.Inventory[0]->SetRotation(ItemRotation::Vertical);
  // On loading, each side is brought into range: -4 becomes 0 and the huge one the maximum.
  player.Stats.InventorySize = {-4, 2000000000};

  const auto loaded =
      PlayerState::Load(Serializer::FromBinary<PlayerState::Data>(Serializer::ToBinary(player.Save()))).Result();
  EXPECT_EQ(loaded->EquipAbilities.size(), 2);
  EXPECT_EQ(loaded->ResourcesPocket, (OrderedMap<Asset<ItemSettings>, int>{{Asset<ItemSettings>("oil"), 4}}));
  ASSERT_EQ(loaded->TempBuffs.size(), 1);
  EXPECT_EQ(loaded->TempBuffs.begin()->second.Preset.Count, 2);
  EXPECT_EQ(loaded->TempBuffs.begin()->second.BattlesLeft, 3);
  EXPECT_EQ(loaded->Inventory.at(0)->Position(), Point2Int(1, 2));
  EXPECT_EQ(loaded->Inventory.at(0)->Rotation(), ItemRotation::Vertical);
  EXPECT_EQ(loaded->InventorySize(), (Vec2Int{0, PlayerState::PlayerStats::kMaxInventorySide}));
}

}  // namespace

}  // namespace lk
