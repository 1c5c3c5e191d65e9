/*
 * Takes the expedition screens in turn, in English and in Russian, and checks what they show, what
 * can be clicked and what they hand on. SetUp starts from the sandbox preset and sets the language
 * before the test proper begins. Some screens are reached as in play, while others are opened with
 * data the test has made, or are single widgets put onto an open panel by Place. The last test
 * needs none of this and only checks how a spell's name is shortened.
 */
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vec2.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Serializer.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Cores/Save/UIPart.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"
#include "Scripts/GameSystems/Expeditions/Equipment/EquipmentState.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/Loot/LootItem.h"
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"
#include "Scripts/UI/Expeditions/Cards/CardInfoPanel.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"
#include "Scripts/UI/Expeditions/Cards/DeckCreatorPanel.h"
#include "Scripts/UI/Expeditions/Cards/DeckViewPanel.h"
#include "Scripts/UI/Expeditions/Journey/JourneyPanel.h"
#include "Scripts/UI/Expeditions/Journey/SpellBookUIItem.h"
#include "Scripts/UI/Expeditions/Journey/SpellInfoTab.h"
#include "Scripts/UI/Expeditions/Journey/UpgradeWidget.h"
#include "Scripts/UI/Expeditions/Prepare/DifficultySelectPanel.h"
#include "Scripts/UI/Expeditions/Prepare/EquipItemSelectPanel.h"
#include "Scripts/UI/Expeditions/Prepare/EquipItemUI.h"
#include "Scripts/UI/Expeditions/Prepare/ExpeditionPreparePanel.h"
#include "Scripts/UI/Expeditions/Rewards/JourneyResultPanel.h"
#include "Scripts/UI/Expeditions/Rewards/RewardCardPanel.h"
#include "Scripts/UI/Expeditions/Shop/ItemShopPanel.h"
#include "Scripts/UI/Expeditions/Shop/ShopItemInfoPart.h"
#include "Scripts/UI/Match3/ItemResultUI.h"
#include "Tests/Play/ExpeditionTest.h"

namespace lk {
namespace {

class ExpeditionScreensTest : public ExpeditionTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ExpeditionTest::SetUp();
    StartFrom("preset.sandbox");
    SetLanguage(GetParam());
  }

  // The language becomes part of the name, as in expedition_shop_english, so the two runs of a
  // test don't overwrite each other's pictures.
  void Shot(std::string_view name) {
    Seconds(0.4F);
    Screenshot(Format("expedition_{}_{}", name, GetParam()));
  }
  // The tag in the YAML picks the type of the action and the braces fill its fields, so a test can
  // run one without any content that contains it.
  static void Invoke(const std::string& action) {
    Serializer::FromYaml<std::shared_ptr<IGameAction>>(action)->Invoke(*Game());
  }
  // Adds the piece to what the player owns and returns its state, through which a test can read or
  // set its flags.
  static Ref<EquipmentState> Piece(const char* guid) { return Expeditions()->AddNewItem(Asset<PlayerEquipment>(guid)); }
  // Needs an object named Pages on the screen, so a panel that has one must be open. The new
  // object didn't come with that panel, which is why it is handed to the UI's holder separately.
  Ref<SceneObject> Place(const char* guid) {
    const Ref<SceneObject> object = Instantiate(*Template<SceneObject>(guid), Find("Pages"));
    Ui()->Holder().AddAllIn(*object);
    return object;
  }
};

INSTANTIATE_TEST_SUITE_P(Languages, ExpeditionScreensTest, testing::Values("english", "russian"));

TEST_P(ExpeditionScreensTest, WhatIsBoughtCanBeWornAndShapesTheRun) {
  const Asset<ItemSettings> oil("resource.oil");
  // The change is a difference, so exactly one is left whatever was held before: from 50 it is 1 -
  // 50 = -49.
  Save()->Resources().ChangeResourceCount(oil, 1 - Held("resource.oil"));
  Invoke("!OpenItemsShop {_shopItemsCollections: shop.yard}");
  EXPECT_EQ((ViewsIn<EquipItemUI, ItemShopPanel>().size()), 4U);
  for (const char* piece : {"storm_lantern", "wool_jumper", "compass", "heather"}) {
    Click(Loc(Format("equipment_{}", piece)));
    EXPECT_NE(TextOf("ItemShopPanel/Effects"), "") << piece << " says what it does";
  }
  Click(Loc("equipment_wool_jumper"));
  // Prices read as held and needed. The 50 coins cover the 6, but one oil is short of the 2, and a
  // single price that can't be paid is enough to lock the button.
  EXPECT_TRUE(IsShown("50/6") && IsShown("1/2")) << "every price shows before buying";
  EXPECT_FALSE(CanClick("Buy")) << "its second price is too high";
  Shot("shop_short");
  Save()->Resources().ChangeResourceCount(oil, 1);
  // Picked again after the oil has changed, so that the prices are shown from the new count.
  Click(Loc("equipment_wool_jumper"));
  EXPECT_TRUE(IsShown("50/6") && IsShown("2/2"));
  Shot("shop");
  Click("Buy");
  // Both prices are paid in full, 50 - 6 = 44 coins and 2 - 2 = 0 oil, and the piece leaves the
  // shop's list.
  EXPECT_EQ(Held("resource.coin"), 44);
  EXPECT_EQ(Held("resource.oil"), 0);
  EXPECT_EQ((ViewsIn<EquipItemUI, ItemShopPanel>().size()), 3U);
  Press(Key::Escape);

  Invoke("!StartExpedition {_expedition: expedition.moor}");
  WaitForPanel<DifficultySelectPanel>();
  Click(Loc("difficulty_hike"));
  Click(Loc("difficulty_stroll"));
  Shot("difficulty");
  // The difficulty is remembered as soon as it is clicked, before it has been confirmed with
  // Choose.
  EXPECT_EQ(Expeditions()->CoreData()._lastDifficult, "difficulty.stroll");
  Click("Choose");

  WaitForPanel<ExpeditionPreparePanel>();
  // The player owns nothing for this slot, so the list is empty and there is nothing to put on.
  Click("Implant");
  EXPECT_TRUE((ViewsIn<EquipItemUI, EquipItemSelectPanel>().empty()));
  EXPECT_FALSE(CanClick("Wear"));
  Press(Key::Escape);
  Click("Bodyarmor");
  Click(ViewsIn<EquipItemUI, EquipItemSelectPanel>().back());
  Shot("equip");
  Click("Wear");
  Shot("prepare");
  Resize(1024, 768);
  Shot("prepare_1024x768");
  Resize(1280, 720);
  EXPECT_EQ(TextOf("Number"), "55") << "the difficulty's bonus and the jumper's";
  // A piece that has just been added belongs to the player but is not worn until it is picked.
  EXPECT_FALSE(Piece("equipment.oilskin")->IsActive);

  PassPreparation();
  EXPECT_EQ(Deck(), (std::vector<std::string>{"card.ember_toss", "card.bramble_coat"}));
  // The same 55 is expected on the preparation screen, here and in the battle, so a bonus that got
  // lost or was added twice on the way would show.
  EXPECT_EQ(Hero().MaxHealth(), 55);
  EXPECT_EQ(Hero().InventorySize(), (Vec2Int{5, 3}));
  EXPECT_EQ(Hero().Stats.ItemsBuffs.size(), 2U);
  EXPECT_FLOAT_EQ(Hero().Stats.EnemyHealthMod, 0.5F);
  Enter("Heath");
  WaitForPanel<BattleHUDPanel>();
  EXPECT_EQ(Run()->BattleCore()->CurrentCreature()->MaxHealth(), 55) << "the battle keeps what the loadout showed";
}

TEST_P(ExpeditionScreensTest, EveryCardFitsItsViewAndALongPressExplainsIt) {
  CardAdapters cards;
  for (const char* name : {"beam", "bramble_coat", "damp_socks", "ember_toss", "first_light", "flare", "fog_horn",
                           "fresh_wind", "hot_tea", "lucky_match", "steady_flame", "storm_shutter"}) {
    cards.push_back(std::make_shared<CardAdapter>(Asset<CardSettings>(Format("card.{}", name))));
  }
  Ui()->Open<DeckViewPanel>({.Cards = cards});
  const auto views = ViewsIn<CardUIItem, DeckViewPanel>();
  // The beam was first in the list handed over, so the panel puts the cards into an order of its
  // own.
  EXPECT_EQ(views[0]->Item().Info->NameKey, "card_first_light");
  // The pointer enters every card without leaving, so the picture shows them all as they look when
  // pointed at.
  for (const auto& view : views) view->OnPointerEnter({});
  Shot("deck");

  // The ember toss names a buff, which the panel explains below the card.
  const auto emberToss =
      *std::ranges::find(views, "card_ember_toss", [](const auto& view) { return view->Item().Info->NameKey; });
  // This press is too short to count as a long one. The next is held until the panel opens, and
  // letting go has to close it again.
  Hold(emberToss, 0.3F);
  EXPECT_FALSE(Ui()->IsOpened<CardInfoPanel>());
  MouseDown(emberToss);
  WaitForPanel<CardInfoPanel>();
  WaitFor(Loc("buff_glimmer_text"));
  Shot("card_info");
  MouseUp();
  EXPECT_FALSE(Ui()->IsOpened<CardInfoPanel>());
}

TEST_P(ExpeditionScreensTest, ARewardIsConfirmedOnlyWithACardPicked) {
  std::vector<CardInfo> variants;
  for (const char* guid : {"card.flare", "card.hot_tea", "card.fog_horn"}) {
    variants.push_back({LocCore::Current(), std::make_shared<CardAdapter>(Asset<CardSettings>(guid))});
  }
  CardInfo taken;
  Ui()->Open<RewardCardPanel>({.Variants = variants, .CompleteCallback = [&](const CardInfo& card) { taken = card; }});
  const auto views = ViewsIn<CardUIItem, RewardCardPanel>();
  // The panel must survive this, since the clicks below need it, and without a card picked it
  // can't be confirmed either.
  TryToEscape();
  EXPECT_FALSE(CanClick("Take"));
  Click(views[0]);
  Click(views[1]);
  // Only one card can be picked, so choosing the second has to bring the first back to its normal
  // size.
  EXPECT_EQ(views[0]->Owner().LocalScale(), (Vec2{1, 1}));
  Shot("reward");
  Click("Take");
  // The callback has to hand over the very card that was offered second, not merely one that looks
  // the same.
  EXPECT_EQ(taken.Info, variants[1].Info);
}

TEST_P(ExpeditionScreensTest, TheDeckBuilderKeepsToSizeAndBudget) {
  Piece("equipment.storm_lantern")->IsWasBuy = true;
  const auto state = std::make_shared<ExpeditionPreparePanel::PanelState>();
  const Asset<CardSettings> flare("card.flare");
  state->Stats.DeckSize = 2;
  // One short of two flares: if a flare cost 3, the budget would be 5. The first one fits and
  // leaves 2, which is too little for another.
  state->Stats.DeckCost = 2 * flare->ManaCost() - 1;
  Ui()->Open<DeckCreatorPanel>({.PlayerState = state});
  const auto known = ViewsIn<CardUIItem, DeckCreatorPanel>();
  ASSERT_EQ(known.size(), 3U);
  Click(known[0]);
  EXPECT_FALSE(CanClick(known[0]));
  // A deck of one card out of two is not complete, so it can't be accepted.
  EXPECT_FALSE(CanClick("Done"));
  // The panel shares this state with the test, so the higher budget applies while it is open.
  state->Stats.DeckCost = 9;
  // Clicking a card in the deck takes it out again, so the two clicks below fill the deck from
  // empty.
  Click("Deck/card.view");
  for (const size_t index : {0, 1}) Click(known[index]);
  // Two cards are all the deck may hold, so a third is refused.
  EXPECT_FALSE(CanClick(known[2]));
  Shot("deck_creator");
  Click("Done");
  ASSERT_EQ(state->Deck.size(), 2U);
  EXPECT_EQ(state->Deck[0]->GetAsset(), flare);

  // Opened again, it starts afresh rather than on top of what it showed.
  WaitUntil([] { return !Ui()->IsOpened<DeckCreatorPanel>(); });
  Frames(30);
  Ui()->Open<DeckCreatorPanel>({.PlayerState = state});
  EXPECT_EQ((ViewsIn<CardUIItem, DeckCreatorPanel>().size()), 3U);
  EXPECT_FALSE(CanClick("Done"));
  // The views are looked up again, because the ones found earlier belong to the first opening of
  // the panel.
  Click(ViewsIn<CardUIItem, DeckCreatorPanel>()[0]);
  EXPECT_EQ((ViewsIn<CardUIItem, DeckCreatorPanel>().size()), 4U) << "the three known cards and one in the deck";
}

TEST_P(ExpeditionScreensTest, TheResultScreenBringsTheSumHome) {
  Expeditions()->StartExpedition(ExpeditionsCore::Rules("expedition.moor"),
                                 ExpeditionsCore::Difficulty("difficulty.hike"));
  PassPreparation();
  for (const char* guid : {"loot.amber", "loot.pane"})
    Hero().Inventory.push_back(std::make_shared<LootItemState>(Asset<LootItem>(guid)));
  Hero().ResourcesPocket.Set(Asset<ItemSettings>("resource.coin"), 3);
  Ui()->Open<JourneyResultPanel>({.State = Run()->GetPlayerState()});
  // The run is stopped while the screen is still open, so the screen has to manage with the player
  // state it was given.
  Expeditions()->StopExpeditionByTransition();
  EXPECT_EQ((ViewsIn<ItemResultUI, JourneyResultPanel>().size()), 2U);
  Shot("result");
  Click("Done");
  // Of the eight coins that are added to the 50, three were in the pocket, so the other five have
  // to come from the loot.
  WaitUntil([] { return Held("resource.coin") == 58; });
  WaitForHome();
}

TEST_P(ExpeditionScreensTest, ALockedTabOpensWithItsPartAndItsWidgetsAnswer) {
  Ui()->Open<JourneyPanel>();
  WaitForPanel<JourneyPanel>();
  EXPECT_EQ(TextOf("Coins"), "50");
  EXPECT_FALSE(CanClick("UpgradesTab"));
  Click("CardsTab");
  EXPECT_TRUE(Get<Toggle>("CardsTab").IsOn());
  Save()->OpenUIPart(UIPart::JourneyUpgrade);
  // Opened once more after the part was unlocked, so that the tab is set up from the new state.
  Ui()->Open<JourneyPanel>();
  Click("UpgradesTab");
  EXPECT_FALSE(Get<Toggle>("CardsTab").IsOn());

  // Three widgets share this counter: the upgrade, the spell and the shop offer. One click on each
  // has to make exactly three at the end.
  int clicks = 0;
  const auto upgrade = Place("journey.upgrade")->GetComponent<UpgradeWidget>();
  upgrade->Fill("40", "45", "10", true, [&] { ++clicks; });
  Click("Upgrade");
  upgrade->AsComplete("45");
  EXPECT_FALSE(IsShown("Upgrade"));
  upgrade->Owner().Destroy();

  const auto info = Place("journey.spell_info")->GetComponent<SpellInfoTab>();
  const auto spell = Place("journey.spell")->GetComponent<SpellBookUIItem>();
  UIRect::Of(spell->Owner()).SetAnchoredPosition({-480, 0});
  // The spell calls this with itself when it is to be explained and with nothing when the pointer
  // has left, which is why pointing at a tab further down hides the text.
  const auto show = [&](Ref<SpellBookUIItem> item) {
    item ? info->Show(*LocCore::Current(), *item->Item()) : info->Hide();
  };
  spell->Fill(*LocCore::Current(), Asset<CardSettings>("card.hot_tea"), [&](Ref<SpellBookUIItem>) { ++clicks; }, show);
  Click(spell);
  Shot("journey");
  EXPECT_EQ(TextOf("Spell"), Loc("card_hot_tea"));
  Hover("CardsTab");
  EXPECT_FALSE(IsShown("Spell"));

  const auto offer = Place("shop.item_info")->GetComponent<ShopItemInfoPart>();
  offer->FillInfo({LocCore::Current(), Piece("equipment.wool_jumper")}, [&] { ++clicks; });
  EXPECT_TRUE(IsShown("50/6") && IsShown("50/2"));
  // Looked up below the offer itself, so that a button of the same name elsewhere on the screen
  // isn't hit.
  Click(offer->Owner().Find("Buy"));
  EXPECT_EQ(clicks, 3);
  // Clearing has to remove the prices and lock the button as well as forget the piece, or an offer
  // without a piece could still be clicked.
  offer->Clear();
  EXPECT_FALSE(offer->CurrentItem());
  EXPECT_FALSE(IsShown("50/6") || IsShown("50/2"));
  EXPECT_FALSE(CanClick(offer->Owner().Find("Buy")));
}

TEST(SpellBookUIItemTest, TheBadgeHasTwoLetters) {
  // Two words give the first letter of each, a single word its first two, a single letter stands
  // alone, and an empty name becomes two question marks. A doubled or trailing space leaves no
  // second word to take a letter from, so the first word gives both. The Russian name shows that
  // letters are counted and not bytes, since each of them takes two in UTF-8.
  const std::pair<const char*, const char*> cases[] = {{"Fire Ball", "FB"},  {"Fireball", "Fi"},   {"X", "X"},
                                                       {"", "??"},           {"Fire  Ball", "Fi"}, {"Fire ", "Fi"},
                                                       {"Горячий чай", "Гч"}};
  for (const auto& [name, badge] : cases) EXPECT_EQ(SpellBookUIItem::GetIconName(name), badge);
}

}  // namespace
}  // namespace lk
