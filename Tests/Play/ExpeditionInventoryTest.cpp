/*
 * Works the inventory panel with drags, double clicks and hovers, and checks the loot lists behind
 * it. OfferLoot opens it as a run does, with the hero's own bag; other tests open it directly on
 * lists of their own. The upper grid goes by the name Bag and the lower by Found, and Cell turns a
 * cell of either into a point for the mouse.
 */
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vec2.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Framework/Grids/Point2Int.h"
#include "Scripts/GameSystems/Expeditions/Loot/LootItem.h"
#include "Scripts/GameSystems/Expeditions/View/ViewProvider.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryPanel.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryTab.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryTabData.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryUIItem.h"
#include "Scripts/UI/Expeditions/Inventory/ItemInfo.h"
#include "Tests/Play/ExpeditionTest.h"

namespace lk {
namespace {

class ExpeditionInventoryTest : public ExpeditionTest {
 protected:
  // An empty list still opens the panel, which is a way to lay out the bag anew.
  void OfferLoot(const std::vector<std::string>& guids) {
    std::vector<Asset<LootItem>> loot;
    for (const std::string& guid : guids) loot.emplace_back(guid);
    Run()->GetViewProvider()->OnGiveLoot(loot);
    WaitForLoot();
  }

  // The grid gives the cell's place within its Items rectangle, and that rectangle turns it into
  // screen pixels. The result holds for the present layout only, so it is taken right before use.
  Vec2 Cell(const std::string& grid, Point2Int cell) {
    const Ref<SceneObject> tab = Find("InventoryPanel/" + grid);
    return UIRect::Of(*tab->Find("Items")).LocalToScreen(tab->GetComponent<InventoryTab>()->GetPosByIndex(cell));
  }
};

TEST_F(ExpeditionInventoryTest, ADoubleClickPacksAnItemAndTurnsItWhenOnlyThatFits) {
  SetOut();
  Hero().Stats.InventorySize = {2, 3};
  OfferLoot({"loot.pane", "loot.bog_oak", "loot.amber", "loot.flask"});
  EXPECT_EQ(LootIn("Found", "loot.pane")->State()->Position(), Point2Int(0, 3));
  EXPECT_EQ(LootIn("Found", "loot.amber")->State()->Position(), Point2Int(2, 3));

  // The order matters: the oak goes in first, turned upright, which leaves too little room for the
  // pane but enough for the flask.
  for (const char* item : {"loot.bog_oak", "loot.pane", "loot.flask"}) {
    DoubleClick(LootIn("Found", item));
    // Keeps the clicks on one item apart from those on the next.
    Seconds(0.4F);
  }
  EXPECT_TRUE(LootIn("Found", "loot.pane")) << "there is no room for it";
  const Ref<InventoryUIItem> oak = LootIn("Bag", "loot.bog_oak");
  EXPECT_EQ(oak->State()->Rotation(), ItemRotation::Vertical);

  // The turned picture lies on the cells that the item takes.
  Hover(Cell("Bag", {0, 0}));
  Seconds(0.2F);
  // The description comes with a delay: not yet after the hover's frame and 12 more, but within
  // the 20 frames that follow.
  EXPECT_FALSE(IsShown(Loc("loot_bog_oak")));
  WaitFor(Loc("loot_bog_oak"), 20);
  Screenshot("expedition_inventory");

  TryToEscape();
  Click("Done");
  // The oak and the flask; the pane did not fit and the amber was never clicked.
  EXPECT_EQ(Hero().Inventory.size(), 2U);
}

TEST_F(ExpeditionInventoryTest, ADraggedItemLandsOnFreeCellsOrGoesBack) {
  SetOut();
  SetLanguage("russian");
  OfferLoot({"loot.pane", "loot.amber"});
  Drag(Cell("Found", {0, 3}), Cell("Bag", {1, 2}));
  ASSERT_EQ(Hero().Inventory.size(), 1U);
  // The pane is picked up by the cell that is its position, so the cell it is dropped on becomes
  // its new position.
  Drag(Cell("Bag", {1, 2}), Cell("Bag", {2, 1}));
  EXPECT_EQ(Hero().Inventory[0]->Position(), Point2Int(2, 1)) << "it may overlap its own old cells";

  // One drop is on a cell of the bag that cannot take the amber, the other in a corner of the
  // screen off both grids. The drag after the loop starts from the same cell again, so it also
  // shows that the amber went back there.
  for (const Vec2 refused : {Cell("Bag", {3, 0}), Vec2{20, 20}}) {
    Drag(Cell("Found", {2, 3}), refused);
    EXPECT_EQ(Hero().Inventory.size(), 1U);
  }
  Drag(Cell("Found", {2, 3}), Cell("Bag", {0, 0}));
  EXPECT_EQ(Hero().Inventory.size(), 2U);
  Seconds(0.5F);
  Screenshot("expedition_inventory_ru");
  Click("Done");

  // The amber was packed second, so it is the one moved to a cell that the bag does not have. On
  // reopening, the pane keeps its place and the amber is reported in the log.
  Hero().Inventory[1]->SetPosition({7, 1});
  OfferLoot({});
  EXPECT_EQ(LootIn("Bag", "loot.pane")->State()->Position(), Point2Int(2, 1));
  EXPECT_EQ(log.Take("Can't place loot.amber in 7:1 with rotate Horizontal"), 1);
}

TEST_F(ExpeditionInventoryTest, AShopGridNeverRunsOutAndSwallowsWhatItIsGiven) {
  StartFrom("preset.sandbox");
  const auto bag = std::make_shared<LootList>();
  // A list of one item, not of size one with room for more; the grid's size is given apart from it
  // below.
  const auto stock = std::make_shared<LootList>(1, std::make_shared<LootItemState>(Asset<LootItem>("loot.amber")));
  int sold = 0;
  const auto onSold = [&](const std::shared_ptr<LootItemState>& /*item*/) { ++sold; };
  Ui()->Open<InventoryPanel>(
      {.Upper = InventoryTabData{.Items = bag, .SizeX = 2, .SizeY = 1},
       .Lower = InventoryTabData{.Items = stock, .SizeX = 2, .SizeY = 1, .IsShop = true, .OnCatch = onSold}});
  WaitForLoot();
  // Both drags start from the same shop cell, so the second finds an item only because the first
  // left the stock as it was.
  for (const int x : {0, 1}) Drag(Cell("Found", {0, 0}), Cell("Bag", {x, 0}));
  EXPECT_EQ(bag->size(), 2U);
  Drag(Cell("Bag", {0, 0}), Cell("Found", {1, 0}));
  EXPECT_EQ(bag->size(), 1U);
  // The item given back left the bag but did not join the stock; only the callback heard of it.
  EXPECT_EQ(stock->size(), 1U);
  EXPECT_EQ(sold, 1);
}

// The game's own panels let every item be dragged; a grid can narrow that with a test on its items.
TEST_F(ExpeditionInventoryTest, AGridsTestOnItsItemsDecidesWhichMayBeDragged) {
  MountFiles({{"plain", "!LootItem {_name: loot_pane, _size: [1, 1]}"}});
  SetOut();
  OfferLoot({"plain", "loot.amber"});
  // Looks the position up on each call, as the panel decides where an offered item lies.
  const auto at = [&](const std::string& item) { return Cell("Found", LootIn("Found", item)->State()->Position()); };
  const auto picture = [&] { return LootIn("Found", "plain")->Owner().Find("Shape/Picture")->GetComponent<Image>(); };
  EXPECT_EQ(picture()->GetSprite(), Asset<Sprite>("ui.button_face"));
  // The test answers whether an item may be dragged, so it holds back `plain` alone. No frame runs
  // before the next check, so the picture has to change at once.
  Find("InventoryPanel/Found")->GetComponent<InventoryTab>()->UpdateInteraction([](const LootItemState& item) {
    return item.GetAsset().Guid() != "plain";
  });
  EXPECT_EQ(picture()->GetSprite(), Asset<Sprite>("ui.well"));

  Drag(at("plain"), Cell("Bag", {3, 0}));
  EXPECT_TRUE(Hero().Inventory.empty());
  EXPECT_TRUE(LootIn("Found", "plain"));
  Drag(at("loot.amber"), Cell("Bag", {0, 0}));
  EXPECT_EQ(Hero().Inventory.size(), 1U);
  DoubleClick(LootIn("Found", "plain"));
  EXPECT_EQ(Hero().Inventory.size(), 2U) << "a double click still packs it";
}

TEST_F(ExpeditionInventoryTest, AChosenItemIsMarkedUntilResetAndAPinnedOneReturnsAfterAHover) {
  StartFrom("preset.sandbox");
  const auto bag = std::make_shared<LootList>();
  const auto found = std::make_shared<LootList>();
  for (const char* guid : {"loot.pane", "loot.amber"})
    found->push_back(std::make_shared<LootItemState>(Asset<LootItem>(guid)));
  int clicks = 0;
  Ui()->Open<InventoryPanel>(
      {.Upper = InventoryTabData{.Items = bag, .SizeX = 2, .SizeY = 1},
       .Lower = InventoryTabData{
           .Items = found, .SizeX = 4, .SizeY = 4, .OnClick = [&](Ref<InventoryUIItem> /*item*/) { ++clicks; }}});
  WaitForLoot();
  const Ref<InventoryUIItem> pane = LootIn("Found", "loot.pane");
  const auto isMarked = [](const Ref<InventoryUIItem>& item) {
    return item->Owner().Find("Shape/Chosen")->GetComponent<Image>()->IsComponentEnabled();
  };
  Click(pane);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(isMarked(pane));
  EXPECT_FALSE(isMarked(LootIn("Found", "loot.amber")));
  // The mark outlasts the click and goes only when the grid is told to drop its choice.
  Find("InventoryPanel/Found")->GetComponent<InventoryTab>()->ResetSelected();
  EXPECT_FALSE(isMarked(pane));

  // Takes the pointer off the pane, so that the description shown next is the pinned one and not
  // that of a hover.
  Hover(Vec2{20, 20});
  const Ref<ItemInfo> info = Ui()->GetPart<ItemInfo>();
  info->FixInfo(found->back());
  WaitFor(Loc("loot_amber"));
  // A hover takes the place of the pinned description, and leaving the item brings the pinned one
  // back.
  Hover(pane);
  WaitFor(Loc("loot_pane"));
  EXPECT_FALSE(IsShown(Loc("loot_amber")));
  Hover(Vec2{20, 20});
  WaitFor(Loc("loot_amber"));
  info->Clear();
  Hover(pane);
  Hover(Vec2{20, 20});
  // One more hover and exit after the pin was cleared. A second is far more than the description
  // needs to appear, so its absence means that the pin is gone.
  Seconds(1);
  EXPECT_FALSE(IsShown(Loc("loot_amber")));
}

}  // namespace
}  // namespace lk
