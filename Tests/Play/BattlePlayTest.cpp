/*
 * Plays battles with clicks, as a player would, and checks both the model, which holds the
 * outcome, and the view, which shows it step by step. Fight sets up a run with a known squad and
 * deck and starts the battle. Play and EndTurn then click through it, and WaitForTurn waits until
 * the view has shown its steps. The model runs ahead of the view, so its state can be read
 * straight after a click, while checks of signs, texts and places need a wait or go frame by
 * frame.
 */
#include "Engine/Assets/Catalog.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Serialization/Kinds.h"
#include "Engine/Serialization/Serializer.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Raycasters.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/PlayerAI.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffsManager.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/CardInHandUI.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/CreatureTooltip.h"
#include "Scripts/GameSystems/Expeditions/Battle/ReceiptGroupSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleStateManager.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/BuffsWidgets.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/IntentionWidget.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/SpeechWidget.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionDifficultSettings.h"
#include "Scripts/GameSystems/Expeditions/View/ViewProvider.h"
#include "Scripts/Sandboxes/Expeditions/BattleSandbox.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/Expeditions/Cards/CardInfoPanel.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryPanel.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryUIItem.h"
#include "Scripts/UI/Expeditions/Map/MapHUDPanel.h"
#include "Scripts/UI/Expeditions/Rewards/RewardCardPanel.h"
#include "Scripts/UI/Menu/GameMenuPanel.h"
#include "Scripts/UI/Shared/MessagePanel.h"
#include "Scripts/UI/Tutorial/TutorialPanel.h"
#include "Tests/Play/ExpeditionTest.h"
#include "Tests/Play/PuzzleSolvers.h"

namespace lk {

namespace {

// Stands in a battle's _afterBattleActions and opens a panel, so that a test can see whether the
// end of the battle waits for that panel.
class OpenMenuAction final : public IAfterBattleAction {
 public:
  void Invoke(GameCore& core) override { core.GetPartUpwards<UIRoot>()->Open<GameMenuPanel>(); }
};

// Registers the action when the program starts, so that YAML can name it as !OpenMenuAction.
const KindList<OpenMenuAction> kKinds;

class BattlePlayTest : public ExpeditionTest {
 protected:
  // The limit for waits on a whole round of steps, and the most frames that one test watches in a
  // row.
  static constexpr int kLongWait = 3000;

  static BattleModel& Model() { return *Run()->BattleCore(); }
  static BattleView& Scene() { return *Expeditions()->GetBattleView(); }
  // Needs a view that is still on the stage. A fallen creature may have none, so SignOf looks the
  // view up itself and checks it.
  static CreatureView& ViewOf(const CreatureModel& creature) { return *Scene().GetViewByGuid(creature.Guid()); }
  // The index refers to the list as it is at this moment, so a test that follows one creature
  // through several turns keeps the reference. An index past the end throws.
  static CreatureModel& Enemy(size_t index = 0) { return *Model().Enemies().at(index); }
  // Whose turn it is in the model, which may already be further on than what the view shows.
  static CreatureModel& Current() { return *Model().CurrentCreature(); }

  /// The picture of the sign over the creature, or nothing without a sign or a view.
  static std::string SignOf(const CreatureModel& creature) {
    const auto view = Scene().GetViewByGuid(creature.Guid());
    const auto sign = view ? view->GetPart<IntentionWidget>() : nullptr;
    // A widget that is there but inactive counts as no sign.
    if (!sign || !sign->Owner().IsActiveInScene()) return {};
    return sign->Owner().GetComponent<SpriteRenderer>()->GetSprite().Guid();
  }

  /// The texts that are drawn among the sprites.
  static bool IsWrittenOn(const SceneObject& root, std::string_view text) {
    // Compares the whole text, so "-6" is not found in "-16".
    return std::ranges::any_of(root.GetComponentsInChildren<WorldLabel>(),
                               [&](const auto& label) { return label->Text() == text; });
  }

  /// The box around the sprites and texts drawn on and in the object.
  static Rect DrawnBounds(const SceneObject& root) {
    // Starts without a box, so that the first point makes one of its own; an empty Rect would
    // always pull the origin in.
    std::optional<Rect> bounds;
    const auto add = [&](const Affine& space, const Rect& local) {
      // All four corners are needed, because a turned or mirrored object can have its extremes at
      // any of them.
      for (const Vec2 corner : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const Vec2 point = space.Point(corner);
        bounds = bounds ? Rect{Min(bounds->min, point), Max(bounds->max, point)} : Rect{point, point};
      }
    };
    for (const auto& sprite : root.GetComponentsInChildren<SpriteRenderer>()) {
      if (!sprite->IsLive() || !sprite->GetSprite()) continue;
      // The pivot is a share of the size: a sprite of 2 by 4 with its pivot at (0.5, 0) reaches
      // from -1 to 1 across and from 0 to 4 upwards.
      const Vec2 corner = -sprite->Size() * sprite->GetSprite()->Pivot();
      add(sprite->Owner().LocalToWorld(), {corner, corner + sprite->Size()});
    }
    for (const auto& label : root.GetComponentsInChildren<WorldLabel>()) {
      if (!label->IsLive()) continue;
      // The layout measures in pixels, so its lines are scaled down first: one of 2 *
      // kPixelsPerUnit pixels is 2 units wide.
      const Affine space = label->Owner().LocalToWorld() * Affine::From({}, 0, Vec2{1, 1} / WorldLabel::kPixelsPerUnit);
      for (const TextLine& line : label->Layout().Lines()) add(space, line.Box);
    }
    return bounds.value_or(Rect{});
  }

  static void BringCompanions() {
    // Keeps the first of the squad and drops the others, so that there are three after the two
    // companions have joined, whatever the start had.
    Hero().PlayerSquad.resize(1);
    for (const char* companion : {"creature.mira", "creature.bram"})
      Hero().PlayerSquad.push_back(std::make_shared<BattlePlayerCreatureState>(Asset<BattlePlayerCreature>(companion)));
  }

  /// A battle of the whole squad, with these cards in the hero's deck.
  void Fight(const char* battle, std::initializer_list<const char*> deck = {}, const char* language = "english") {
    StartFrom("preset.sandbox");
    SetLanguage(language);
    // Comes before the lines below: they change the squad and the deck that this start has set up,
    // and StartBattle belongs to the run it creates.
    Expeditions()->StartFakeExpedition(Asset<ExpeditionMapSettings>("expedition.moor"),
                                       Asset<ExpeditionDifficultSettings>("difficulty.hike"), false);
    BringCompanions();
    // Without the deck of the preset, the hand depends on the cards given here alone.
    Hero().EquipAbilities.clear();
    for (const char* card : deck)
      Hero().EquipAbilities.push_back(std::make_shared<CardEntity>(Asset<CardSettings>(card)));
    // Gives the HUD a buff of the hero to show, which later tests hover over or keep other things
    // clear of.
    Hero().TempBuffs.Set(Asset<BuffSettings>("buff.warm_wool"), {{Asset<BuffSettings>("buff.warm_wool"), 1}, 1});
    Run()->StartBattle(std::make_shared<BattleData>(BattleData{.Battle = Asset<ExpeditionBattleSettings>(battle)}));
    ReadRules();
  }

  void ReadRules() {
    // Waits for the tutorial unconditionally, so this suits just those battles that open with one.
    // It covers the battle until it has been read.
    WaitForPanel<TutorialPanel>();
    Solvers::ReadTutorial(*this, *Ui());
    WaitForTurn();
  }

  /// Until everything has been shown, and either the player is to act or the battle is over.
  void WaitForTurn() {
    WaitUntil([] { return Scene().Player().AllDone(); }, "the battle's steps", kLongWait);
    Seconds(0.5F);
  }

  void Choose(std::string_view card) {
    const auto hand = Ui()->GetPart<BattleHUDPanel>()->Owner().GetComponentsInChildren<CardInHandUI>();
    const auto entry =
        std::ranges::find(hand, card, [](const auto& each) { return each->GetCardItem()->Item().Guid(); });
    // An ASSERT leaves this method alone: the calling test goes on, with the failure recorded.
    ASSERT_NE(entry, hand.end()) << card;
    Click(*entry);
  }

  // Returns without waiting for the blow to be shown. The caller adds WaitForTurn, or leaves it
  // out to act while the steps are still running.
  void Play(std::string_view card, const CreatureModel& target) {
    const auto body = ViewOf(target).Body();
    Choose(card);
    Click(body->Owner());
  }

  void EndTurn() {
    Click("EndTurn");
    WaitForTurn();
  }
};

TEST_F(BattlePlayTest, TheLaunchSetUpGoesStraightIntoAFight) {
  Launch("battle");
  ReadRules();
  EXPECT_EQ(Deck(), (std::vector<std::string>{"card.ember_toss", "card.storm_shutter"}));

  const Ref<CreatureView> target = ViewOf(Enemy());
  Play("card.lantern_swing", Enemy());
  // The number floats away again, so it is caught here instead of after the whole turn.
  WaitUntil([] { return IsWrittenOn(Game()->Owner(), "-6"); }, "a floating number");
  Seconds(0.15F);
  Screenshot("battle-hit");
  // 14 health less the 6 of the floating number.
  EXPECT_TRUE(IsWrittenOn(target->Owner(), "8/14"));
}

TEST_F(BattlePlayTest, ASetUpWithPreparationWaitsForTheRun) {
  StartFrom("preset.sandbox");
  auto setUp = Serializer::FromYaml<BattleSandbox>(
      "{_preset: preset.sandbox, _expedition: expedition.moor, _difficult: difficulty.hike, _battle: battle.bog, "
      "_options: [WithDeckPreset, WithItemsPrepare], _startDeck: [{_settings: card.flare, _count: 3}]}");
  // Not waited for: the set-up goes on just when SetOut is clicked below, so waiting here would
  // never end.
  setUp.Invoke(App()).Forget();
  Click("SetOut");
  ReadRules();
  // The _count of 3 becomes three separate cards in the deck.
  EXPECT_EQ(Deck(), std::vector<std::string>(3, "card.flare"));
}

TEST_F(BattlePlayTest, AWinBringsLootAndACardAndLeadsBackToTheMap) {
  SetOut("expedition.moor", "difficulty.stroll");
  BringCompanions();
  Enter("Heath");
  ReadRules();
  const size_t deck = Deck().size();
  // Whoever has the turn plays the first ability on the first enemy. EndTurn is never pressed,
  // because spending the last mana passes the turn on.
  for (; !Model().IsEnd(); WaitForTurn()) {
    Play(Current().GetPart<PlayerAI>()->Abilities().front()->Item().Guid(), Enemy());
  }
  EXPECT_THAT(BattleLoot(),
              testing::ElementsAre(testing::AnyOf("loot.amber", "loot.flask", "loot.bog_oak", "loot.pane")))
      << "one of the battle's finds, and nothing else";

  WaitForLoot();
  // Takes one find out of the loot, which is the single item expected in the inventory at the end.
  DoubleClick(Find("InventoryPanel/Found")->GetComponentInChildren<InventoryUIItem>());
  Click("Done");
  const auto offered = ViewsIn<CardUIItem, RewardCardPanel>();
  ASSERT_EQ(offered.size(), 3);
  Click(offered[1]);
  Screenshot("battle-reward");
  Click("Take");
  WaitForMap();
  EXPECT_EQ(Deck().size(), deck + 1);
  EXPECT_EQ(Hero().Inventory.size(), 1);
  EXPECT_FALSE(Ui()->IsOpened<BattleHUDPanel>() || Scene().GetPart<CreatureView>());
}

TEST_F(BattlePlayTest, ThePointEndsOnceAPanelOfTheAfterBattleActionsHasClosed) {
  // Has to be mounted before Fight, which looks the battle up by this name.
  MountFiles(
      {{"easy", "!ExpeditionBattleSettings {_enemies: [creature.wisp], _afterBattleActions: [!OpenMenuAction {}]}"}});
  Fight("easy");
  // One blow is now enough to win.
  Enemy().SetHealth(1);
  Play("card.lantern_swing", Enemy());
  WaitForPanel<GameMenuPanel>();
  Settle();
  // The run must outlast the battle for as long as the menu is open; closing the menu is what ends
  // it.
  EXPECT_TRUE(Run());
  Press(Key::Escape);
  WaitForHome();
}

TEST_F(BattlePlayTest, ARecipeDropsOnceAndOnlyForUnboughtEquipment) {
  // Builds new settings for each call, so a recipe that has already dropped cannot be remembered
  // in them.
  const auto drops = [&](int chance, std::string_view groups) {
    const auto yaml = Format("{{_baseChance: {}, _receipts: [{}]}}", chance, groups);
    return Serializer::FromYaml<ReceiptGroupSettings>(yaml).GetLoot(*Game());
  };
  MountFiles({{"owned", "!LootItem {_convertActions: [!OpenEquipment {_equipments: [equipment.oilskin]}]}"}});
  const std::string_view groups = "{_receipts: [owned, loot.amber]}, {_receipts: [loot.recipe]}";
  SetOut();
  // Rolls on a copy of the run's generator, which tells the next number from 0 to 99 without using
  // it up.
  const auto nextRoll = [] { return SavableRandom(Run()->GetRandom()).Next(0, 100); };

  // With a next roll of 37, a chance of 36 drops nothing and one of 37 drops the recipe: the
  // chance itself still counts as a hit.
  EXPECT_TRUE(drops(nextRoll() - 1, groups).empty());
  EXPECT_TRUE(drops(99, "{_receipts: [owned]}").empty());
  EXPECT_EQ(drops(nextRoll(), groups), std::vector{Asset<LootItem>("loot.recipe")});
  // Once nothing is left to drop, the generator must not be touched either, or later rolls of the
  // run would shift.
  const int draws = Run()->GetRandom().Save().Count;
  EXPECT_TRUE(drops(99, groups).empty());
  EXPECT_EQ(Run()->GetRandom().Save().Count, draws);
}

TEST_F(BattlePlayTest, ADefeatEndsTheRun) {
  MountFiles({{"last_stand",
               "!ExpeditionBattleSettings {_background: picture.battle.stones, _enemies: [creature.warden], "
               "_lootsReward: rewards.moor_finds, _additionalLoot: [loot.prism]}"}});
  Fight("last_stand");
  Screenshot("battle-warden");
  // Weakens the squad, so that a few turns without a blow are enough to lose.
  for (CreatureModel* member : Model().GetAlliesFor(Current())) member->SetHealth(4);
  while (!Model().IsEnd()) EndTurn();

  EXPECT_EQ(BattleLoot(), std::vector<std::string>{"loot.prism"}) << "no finds for a defeat, but its extra loot";
  WaitForPanel<MessagePanel>();
  EXPECT_FALSE(Ui()->IsOpened<InventoryPanel>()) << "and a defeat hands out nothing";
  WaitFor(Loc("ask_journey_lost"));
  Click("Confirm");
  WaitForHome();
}

// The hand lets no card be dropped, so the drop is handed to the battle's input directly.
TEST_F(BattlePlayTest, DroppingTheCardBeingAimedEndsTheAimAndAnotherCardDoesNot) {
  Fight("battle.crow", {"card.fresh_wind"});
  const auto hand = Ui()->GetPart<BattleHUDPanel>()->Owner().GetComponentsInChildren<CardInHandUI>();
  const auto cardOf = [&](std::string_view guid) {
    const auto entry =
        std::ranges::find(hand, guid, [](const auto& each) { return each->GetCardItem()->Item().Guid(); });
    // Null for a card that is not in the hand; the ASSERT below stops the test in that case.
    return entry == hand.end() ? nullptr : (*entry)->GetCardItem();
  };
  const auto aimed = cardOf("card.lantern_swing");
  const auto other = cardOf("card.fresh_wind");
  ASSERT_TRUE(aimed && other);
  const PlayerAI& player = *Current().GetPart<PlayerAI>();
  // Mana serves as the witness in both halves: it stays the same when the click has played
  // nothing, and falls when the card was still being aimed.
  const int mana = player.Mana();
  const auto body = ViewOf(Enemy()).Body();

  Choose("card.lantern_swing");
  Scene().StateManager().OnDropCard(*aimed);
  Click(body->Owner());
  Seconds(0.5F);
  EXPECT_EQ(player.Mana(), mana) << "the aim has ended, so the click chose nothing";

  Choose("card.lantern_swing");
  Scene().StateManager().OnDropCard(*other);
  Click(body->Owner());
  EXPECT_LT(player.Mana(), mana);
}

// No card of the game changes a cost yet; the run's view side still tells the hand when one does.
TEST_F(BattlePlayTest, ACardThatCostsMoreThanTheManaLeftCannotBeChosenOnceTheHandIsTold) {
  Fight("battle.crow");
  const auto hand = Ui()->GetPart<BattleHUDPanel>()->Owner().GetComponentsInChildren<CardInHandUI>();
  ASSERT_FALSE(hand.empty());
  const Ref<CardInHandUI> entry = hand.front();
  EXPECT_TRUE(CanClick(entry));
  entry->GetCardItem()->ChangeManaCost(5);
  // The changed cost reaches the hand through this call, and CanClick is asked afterwards.
  Run()->GetViewProvider()->OnManaCostUpdated();
  EXPECT_FALSE(CanClick(entry));
  // Changes add up: +5 and then -5 bring back the first cost, and the card can be clicked again.
  entry->GetCardItem()->ChangeManaCost(-5);
  Run()->GetViewProvider()->OnManaCostUpdated();
  EXPECT_TRUE(CanClick(entry));
}

TEST_F(BattlePlayTest, OnlyMarkedCreaturesTakeACardAndEverybodyReturnsToTheirPlace) {
  Fight("battle.crow", {"card.fresh_wind"});
  CreatureModel& hero = Current();
  // The hero is no target for the swing and an enemy is none for the glow, so neither card takes
  // the one mana that he has.
  Play("card.lantern_swing", hero);
  EXPECT_EQ(hero.GetPart<PlayerAI>()->Mana(), 1);
  Choose("card.warm_glow");
  Click(ViewOf(Enemy()).Body()->Owner());
  EXPECT_EQ(hero.GetPart<PlayerAI>()->Mana(), 1);
  // One turn for each of the three in the squad; then the enemies move, and the crow can call its
  // wisp.
  for (int turn = 0; turn < 3; ++turn) EndTurn();
  ASSERT_EQ(Model().Enemies().size(), 3) << "the crow has called a wisp";

  // The second card is played while the hero is still running with the first.
  const Vec2 place = ViewOf(hero).Owner().Position();
  Choose("card.fresh_wind");
  Screenshot("battle-targets");
  Play("card.lantern_swing", Enemy(2));
  Play("card.fresh_wind", Enemy(1));
  WaitForTurn();
  EXPECT_EQ(ViewOf(hero).Owner().Position(), place);
  EXPECT_NE(&Current(), &hero) << "the last mana ends the turn";

  Play("card.spark", Enemy(2));
  EndTurn();
  Play("card.spade_thump", Enemy(2));
  WaitForTurn();
  EXPECT_FLOAT_EQ(ViewOf(Enemy(0)).Owner().LocalPosition().x, 1.4F) << "the row closes ranks";
}

// The last mana of the round lets the model run on to the hero's next turn while the thump is still being shown.
TEST_F(BattlePlayTest, TheEnemiesTurnShowsEachMoveUnderItsOwnSignAndTheManaThatTheTurnEndedWith) {
  MountFiles({{"lone", "!ExpeditionBattleSettings {_enemies: [creature.crow]}"}});
  Fight("lone", {"card.bramble_coat"});
  CreatureModel& crow = Enemy();
  for (int round = 1; round <= 3; ++round) {
    // Healed in each round, so that the crow outlives the blows and the battle lasts until the
    // third round.
    crow.SetHealth(crow.MaxHealth());
    // In the third round the hero puts on the coat instead of striking, and the loop leaves out
    // the third card. Its mana is the last of the round and is spent on the thump below.
    if (round < 3) {
      Play("card.lantern_swing", crow);
    } else {
      Play("card.bramble_coat", Current());
    }
    WaitForTurn();
    Play("card.spark", crow);
    WaitForTurn();
    if (round < 3) {
      Play("card.spade_thump", crow);
      WaitForTurn();
    }
  }
  CreatureModel& wisp = Enemy(1);
  wisp.SetHealth(1);
  ASSERT_EQ(SignOf(crow), "picture.intention.attack") << "it pecks now, and calls a wisp the next round";

  Play("card.spade_thump", crow);
  // Checked straight after the click: in the model the enemies have already moved, although the
  // view has yet to show the thump.
  ASSERT_FALSE(wisp.IsInBattle()) << "its move at the brambles of the hero's coat killed it";
  bool hasCharged = false;
  // Goes on one step at a time until the view has shown everything, so that a wrong sign or amount
  // is seen even if it is brief.
  for (Frames(); !Scene().Player().AllDone(); Frames()) {
    const CreatureView& view = ViewOf(crow);
    // More than 2 units from its home, the crow counts as charging. The exchange below takes the
    // picture the first time and not again.
    if (Distance(view.Owner().Position(), view.Home()) > 2) {
      if (!std::exchange(hasCharged, true)) Screenshot("battle-round-turns");
      ASSERT_EQ(SignOf(crow), "picture.intention.attack") << "the sign of the peck under way";
    }
    // Looked up anew each time, because the view goes away once the wisp's fall has been shown.
    if (Scene().GetViewByGuid(wisp.Guid())) ASSERT_NE(SignOf(wisp), "") << "the wisp keeps its sign until it falls";
    ASSERT_EQ(TextOf("BattleHUDPanel/Mana/Amount"), "0/1") << "the mana that the squad's turn ended with";
  }
  EXPECT_TRUE(hasCharged);
  WaitForTurn();
  EXPECT_EQ(SignOf(crow), "picture.intention.buff");
  EXPECT_EQ(TextOf("BattleHUDPanel/Mana/Amount"), "1/1");
}

TEST_F(BattlePlayTest, TheTurnMarkBobsOverTheCreatureWhoseTurnItIsAlone) {
  Fight("battle.crow");
  for (const auto& creature : Model().Enemies())
    EXPECT_FALSE(ViewOf(*creature).Owner().Find("Head/TurnMark/Arrow")->IsActiveInScene());
  const SceneObject& mark = *ViewOf(Current()).Owner().Find("Head/TurnMark");
  ASSERT_TRUE(mark.Find("Arrow")->IsActiveInScene());
  // Both ends start at the present height and then widen over 60 samples of 0.05 seconds, 3
  // seconds in all. The tolerance allows for turning points that fall between two samples.
  float low = mark.LocalPosition().y;
  float high = low;
  for (int frame = 0; frame < 60; ++frame) {
    Seconds(0.05F);
    low = std::min(low, mark.LocalPosition().y);
    high = std::max(high, mark.LocalPosition().y);
  }
  EXPECT_NEAR(high - low, 0.16F, 0.02F) << "up and down by its offset, over and over";
}

TEST_F(BattlePlayTest, IntentionsAndBuffsExplainThemselves) {
  Fight("battle.reeds",
        {"card.hot_tea", "card.first_light", "card.bramble_coat", "card.lucky_match", "card.steady_flame"}, "russian");
  const CreatureView& bogling = ViewOf(Enemy(1));
  EXPECT_TRUE(IsWrittenOn(bogling.Owner(), "4x3"));
  Hover(bogling.Body()->Owner());
  WaitFor(Loc("move_mud_splash_text"));
  Seconds(0.5F);
  Screenshot("battle-intention-ru");

  // The button stays down, which turns the short hint into the full info panel; letting go has to
  // close that panel again.
  MouseDown(bogling.Body()->Owner());
  WaitForPanel<CardInfoPanel>();
  WaitFor(Loc("move_mud_splash"));
  MouseUp();
  WaitUntil([] { return !Ui()->IsOpened<CardInfoPanel>(); });

  Hover(ViewOf(Enemy(0)).Owner().GetComponentInChildren<BuffWidget>());
  WaitFor(Loc("buff_brambles_text"));
  Hover("HeroBuffs/battle.hud_buff");
  WaitFor(Loc("buff_warm_wool_text"));

  Play("card.steady_flame", Current());
  WaitForTurn();
  Play("card.ember_toss", Enemy(0));
  // A short wait in place of WaitForTurn, to picture the throw while it is still under way.
  Seconds(0.45F);
  Screenshot("battle-projectile-ru");
  WaitForTurn();
  Play("card.stand_firm", Current());
  WaitForTurn();
  Screenshot("battle-buffs-ru");
}

TEST_F(BattlePlayTest, EveryCardsTextsFitItsFace) {
  Fight("battle.wisps");
  // One card of the hand is filled with each card's data in turn, so the whole set is tried
  // without dealing it.
  const auto entry = Find("BattleHUDPanel/Hand")->GetComponentInChildren<CardInHandUI>();
  Hover(entry);
  Seconds(0.5F);
  for (const char* language : {"english", "russian"}) {
    SetLanguage(language);
    for (const std::string& guid : Catalog::Guids("card.")) {
      const Asset<CardSettings> card(guid);
      // A name under this prefix that gives no CardSettings is passed over.
      if (!card) continue;
      const CardInfo info{LocCore::Current(),
                          std::make_shared<CardAdapter>(std::make_shared<CardItem>(Current(), *card))};
      static_cast<SelectedUIItem<CardInHandUI, CardInfo>&>(*entry).Fill(info, [](auto /*entry*/) {});
      // Lets the new texts be laid out before their overflow is asked for.
      Frames();
      EXPECT_EQ(OverflowingLabels(), std::vector<std::string>());
    }
  }
}

// A card that costs more than the mana left stays dimmed: the new texts change nothing else.
TEST_F(BattlePlayTest, TheHandTakesTheLanguageThatIsChosenDuringTheFight) {
  Fight("battle.wisps");
  const auto hand = Find("BattleHUDPanel/Hand")->GetComponentsInChildren<CardInHandUI>();
  const auto dimmed = [&] {
    std::vector<bool> isDimmed;
    for (const Ref<CardInHandUI>& card : hand)
      isDimmed.push_back(card->Owner().Find("Dim")->GetComponent<Image>()->IsComponentEnabled());
    return isDimmed;
  };
  const std::vector<bool> before = dimmed();
  // Both states have to occur, or the comparison could not tell a card that keeps its state from a
  // hand that is set to one state throughout.
  ASSERT_TRUE(std::ranges::count(before, true) > 0 && std::ranges::count(before, false) > 0);
  for (const char* language : {"russian", "english"}) {
    SetLanguage(language);
    for (const Ref<CardInHandUI>& card : hand) {
      // Looked up after the switch, so the name is already in the chosen language.
      const std::string name = Loc(card->Item().Info->NameKey);
      const auto labels = card->Owner().GetComponentsInChildren<Label>();
      EXPECT_TRUE(std::ranges::any_of(labels, [&](const auto& label) { return label->Text() == name; }))
          << language << ": " << name;
    }
    EXPECT_EQ(dimmed(), before) << language;
  }
  Screenshot("battle-hand-language-switched");
}

// The hand is the hero's three abilities and the whole deck, which rewards and events can still grow.
TEST_F(BattlePlayTest, AHandOfAnySizeFitsBetweenTheGaugeAndTheButtonAndThePointerRaisesEachCardInTurn) {
  // Checks a hand twice, at rest and with each card raised in turn: 3 abilities and 3 cards make
  // 6, and 10 more make 16 in a smaller window.
  Fight("battle.wisps", {"card.hot_tea", "card.first_light", "card.bramble_coat"});
  const auto checkHand = [&](size_t size, std::string_view shot) {
    // Takes the pointer off the hand, so that no card is raised while the resting places are
    // checked.
    Hover(ViewOf(Enemy()).Body()->Owner());
    const auto hand = Find("BattleHUDPanel/Hand")->GetComponentsInChildren<CardInHandUI>();
    ASSERT_EQ(hand.size(), size);
    const auto screenRect = [](const UIRect& rect) {
      return Rect{rect.LocalToScreen(rect.LocalRect().min), rect.LocalToScreen(rect.LocalRect().max)};
    };
    const Rect gauge = screenRect(Get<UIRect>("BattleHUDPanel/Mana"));
    const Rect button = screenRect(Get<UIRect>("BattleHUDPanel/EndTurn"));
    // Tries 5 by 5 points of the card, mapped to the screen one by one, so that a tilted card is
    // judged by its real outline and not by an upright box around it.
    const auto isInTheClear = [&](const CardInHandUI& card) {
      const UIRect& rect = UIRect::Of(card.Owner());
      for (const float x : {0.0F, 0.25F, 0.5F, 0.75F, 1.0F}) {
        for (const float y : {0.0F, 0.25F, 0.5F, 0.75F, 1.0F}) {
          const Vec2 point = rect.LocalToScreen(rect.LocalRect().min + rect.LocalRect().Size() * Vec2{x, y});
          if (!Camera::MainView().Pixels.Contains(point) || gauge.Contains(point) || button.Contains(point))
            return false;
        }
      }
      return true;
    };
    for (const auto& card : hand)
      EXPECT_TRUE(isInTheClear(*card)) << shot << ": cut off, or over the gauge or the button";
    std::vector<float> places;
    for (const auto& card : hand) {
      Hover(card);
      Frames();
      // The last sibling is drawn on top, so the raised card has to move to the end of the list.
      ASSERT_EQ(card->Owner().SiblingIndex(), std::ssize(hand) - 1) << shot << ": drawn over the other cards";
      EXPECT_GT(card->Owner().LocalScale().x, 1) << shot;
      EXPECT_TRUE(isInTheClear(*card)) << shot << ": the raised card is cut off, or over the gauge or the button";
      // Noted in the order of the hand while each card is raised. A card that kept a wrong place
      // after an earlier hover would break the rising order.
      places.push_back(card->Owner().Position().x);
    }
    Seconds(0.5F);
    Screenshot(shot);
    EXPECT_TRUE(std::ranges::is_sorted(places)) << shot << ": every card went back to its place";
  };
  checkHand(6, "battle-hand-6");

  Resize(1024, 768);
  std::vector<std::shared_ptr<CardEntity>> more;
  for (const char* card : {"card.lucky_match", "card.steady_flame", "card.fresh_wind", "card.flare", "card.fog_horn",
                           "card.tune_up", "card.damp_socks", "card.ember_toss", "card.stand_firm", "card.spark"})
    more.push_back(std::make_shared<CardEntity>(Asset<CardSettings>(card)));
  CreatureModel& hero = Current();
  hero.GetPart<PlayerAI>()->AddAbilities(more);
  // The hero has the turn already, so one turn is ended before the first comparison. The loop then
  // goes round until he is up again with the added cards.
  do {
    EndTurn();
  } while (&Current() != &hero);
  checkHand(16, "battle-hand-16");
}

// The boss fight's hand: the three abilities and four cards found on the way, with the longest titles there are.
TEST_F(BattlePlayTest, NoCardOfAFannedHandCoversATitle) {
  Fight("battle.warden", {"card.storm_shutter", "card.fog_horn", "card.lucky_match", "card.steady_flame"});
  const auto hand = Find("BattleHUDPanel/Hand")->GetComponentsInChildren<CardInHandUI>();
  ASSERT_EQ(hand.size(), 7U);
  const auto expectTitlesWhole = [&](const std::string& shot) {
    for (const auto& card : hand) {
      const Label& label = *card->Owner().Find("Title")->GetComponent<Label>();
      EXPECT_FALSE(label.Overflows()) << shot << ": " << label.Text();
      const UIRect& title = UIRect::Of(label.Owner());
      const Rect box = title.LocalRect();
      for (const auto& other : hand) {
        // Just a card drawn later can cover this title. The card itself passes this test as well,
        // which is why it is ruled out below.
        if (other->Owner().SiblingIndex() < card->Owner().SiblingIndex()) continue;
        for (const Vec2 corner : {box.min, box.max, Vec2{box.min.x, box.max.y}, Vec2{box.max.x, box.min.y}}) {
          EXPECT_FALSE(other != card && UIRect::Of(other->Owner()).ContainsScreenPoint(title.LocalToScreen(corner)))
              << shot << ": " << label.Text() << " under " << Loc(other->Item().Info->NameKey);
        }
      }
    }
  };
  for (const auto& [width, height, language] :
       {std::tuple{1280, 720, "english"}, {1280, 720, "russian"}, {1024, 768, "english"}, {1024, 768, "russian"}}) {
    const std::string shot = Format("battle-hand-7-{}x{}-{}", width, height, language);
    Resize(width, height);
    SetLanguage(language);
    Hover(ViewOf(Enemy()).Body()->Owner());
    Seconds(0.5F);
    expectTitlesWhole(shot);
    Screenshot(shot);
  }
  Hover(hand[2]);
  Frames();
  const UIRect& raised = UIRect::Of(*hand[2]->Owner().Find("Title"));
  // The title must reach from margin to margin: a card 200 wide with margins of 10 needs a title
  // of 180.
  EXPECT_EQ(raised.Width(), UIRect::Of(hand[2]->Owner()).Width() - 2 * raised.Margin().left)
      << "the raised card shows its title whole";
  Seconds(0.5F);
  Screenshot("battle-hand-7-raised");
}

// The boss stands at the right edge under the buttons once it has called its wisps, and Bram at the left one.
TEST_F(BattlePlayTest, SignsBubblesAndTheInfoBoxStayOnTheScreenAndClearOfTheButtons) {
  MountFiles({{"crowded",
               "!ExpeditionBattleSettings {_background: picture.battle.stones, "
               "_enemies: [creature.warden, creature.wisp, creature.wisp]}"}});
  Fight("crowded", {}, "russian");
  CreatureModel& warden = Enemy();
  const auto squad = Model().GetAlliesFor(Current());
  // Finds Bram by his place, as the member of the squad who stands furthest to the left.
  CreatureModel& bram = **std::ranges::min_element(
      squad, {}, [](const CreatureModel* member) { return ViewOf(*member).Owner().Position().x; });
  // Measured anew at each call, because a change of window size moves the areas.
  const auto hudAreas = [this] {
    std::vector<std::pair<std::string, Rect>> areas;
    for (const char* path : {"Help", "Menu", "Mana", "Hand", "EndTurn", "HeroBuffs/battle.hud_buff"})
      areas.emplace_back(path, Get<UIRect>(std::string("BattleHUDPanel/") + path).WorldBounds());
    return areas;
  };
  // A box passes if both of its outer corners are inside the view and it touches none of the HUD's
  // areas.
  const auto expectInSight = [&](const Rect& box, std::string_view what) {
    const Rect screen = Camera::MainView().World;
    EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max)) << what << " runs off the screen";
    for (const auto& [name, area] : hudAreas()) EXPECT_FALSE(box.Overlaps(area)) << what << " is under " << name;
  };
  const auto say = [&](const CreatureModel& creature, const char* key) {
    // Not waited for, since a phrase can stay up long after this. The 0.3 seconds give the bubble
    // time to appear before it is measured.
    ViewOf(creature).GetPart<SpeechWidget>()->PlayPhrase(key, {}).Forget();
    Seconds(0.3F);
  };
  for (const auto& [width, height, language] :
       {std::tuple{1280, 720, "russian"}, {1920, 1080, "english"}, {1024, 768, "russian"}}) {
    const std::string shot = Format("battle-edges-{}x{}-{}", width, height, language);
    Resize(width, height);
    SetLanguage(language);
    Frames();
    for (const auto& enemy : Model().Enemies())
      expectInSight(DrawnBounds(*ViewOf(*enemy).Owner().Find("Head/Intention")), shot + ": a sign");
    say(warden, "move_call_wisp_phrase");
    say(bram, "card_spade_thump_phrase");
    expectInSight(DrawnBounds(*ViewOf(warden).Owner().Find("Speech")), shot + ": the boss's bubble");
    expectInSight(DrawnBounds(*ViewOf(bram).Owner().Find("Speech")), shot + ": Bram's bubble");
    Screenshot(shot);

    for (const auto& enemy : Model().Enemies()) {
      const CreatureView& view = ViewOf(*enemy);
      Hover(view.Body()->Owner());
      Seconds(0.5F);
      const Rect box = Get<UIRect>("CreatureTooltip").WorldBounds();
      expectInSight(box, shot + ": the info box");
      // The box must not hide what it explains: neither the health and buffs of its own creature
      // nor, below, the sign of any enemy.
      for (const char* status : {"Health", "Buffs"})
        EXPECT_FALSE(box.Overlaps(DrawnBounds(*view.Owner().Find(status)))) << shot << ": over the " << status;
      for (const auto& other : Model().Enemies()) {
        EXPECT_FALSE(box.Overlaps(DrawnBounds(*ViewOf(*other).Owner().Find("Head/Intention"))))
            << shot << ": over a sign";
      }
      if (enemy == &warden) {
        // Now the phrase starts while the box is already up, so the two must also keep apart when
        // the bubble comes second.
        say(warden, "move_gather_fog_phrase");
        EXPECT_FALSE(Get<UIRect>("CreatureTooltip").WorldBounds().Overlaps(DrawnBounds(*view.Owner().Find("Speech"))))
            << shot << ": over what the boss says";
        Screenshot(shot + "-info");
      }
    }
  }
}

// Runs the fixture once for each battle name; the test gets the name from GetParam.
class InfoBoxPlacementTest : public BattlePlayTest, public testing::WithParamInterface<const char*> {};

// Test names may not contain a dot, so the first 7 characters are cut from names that begin with
// b: "battle.reeds" becomes "reeds", and "crowded" stays whole.
INSTANTIATE_TEST_SUITE_P(Fights, InfoBoxPlacementTest,
                         testing::Values("battle.reeds", "battle.crow", "battle.bog", "battle.wisps", "crowded"),
                         [](const auto& info) { return std::string(info.param).substr(info.param[0] == 'b' ? 7 : 0); });

// Each enemy of every fight with more than one, the boss's called wisps too, at the three window sizes.
TEST_P(InfoBoxPlacementTest, TheInfoBoxStandsByItsOwnCreatureAndOverNoOther) {
  MountFiles({{"crowded",
               "!ExpeditionBattleSettings {_background: picture.battle.stones, "
               "_enemies: [creature.warden, creature.wisp, creature.wisp]}"}});
  Fight(GetParam());
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1920, 1080}}) {
    Resize(width, height);
    for (size_t index = 0; index < Model().Enemies().size(); ++index) {
      const CreatureView& view = ViewOf(Enemy(index));
      Hover(view.Body()->Owner());
      Seconds(0.5F);
      const Rect box = Get<UIRect>("CreatureTooltip").WorldBounds();
      const std::string what = Format("{}x{}: the box of {}", width, height, view.Data().NameKey);
      // Measures from the middle of the box to the nearest point of the area. For a middle at (5,
      // 1) and an area from (0, 0) to (3, 2) that point is (3, 1), so the distance is 2.
      const auto distance = [&](const Rect& area) {
        return (Min(Max(box.Center(), area.min), area.max) - box.Center()).Length();
      };
      for (const auto& other : Scene().GetParts<CreatureView>()) {
        if (other == &view) continue;
        const std::string whose = other->Data().NameKey;
        EXPECT_FALSE(box.Overlaps(other->WholeArea())) << what << " is over " << whose;
        // Not overlapping is not enough: the box must also be nearer to its own creature than to
        // any other, or it would seem to describe a neighbour.
        EXPECT_LT(distance(view.TooltipArea(*view.Body())), distance(other->WholeArea()))
            << what << " is nearer " << whose;
      }
      Screenshot(Format("battle-box-{}-{}x{}-{}", GetParam(), width, height, index));
    }
  }
}

// The pointer rests on the toad while the enemies move and the next round's signs go up.
TEST_F(BattlePlayTest, TheInfoBoxFollowsTheSignWhenTheRoundTurnsOver) {
  MountFiles({{"toad", "!ExpeditionBattleSettings {_enemies: [creature.bogling]}"}});
  Fight("toad", {}, "russian");
  const CreatureView& toad = ViewOf(Enemy());
  // Reads the intention at each call, so the same lambda gives the text before and after a move.
  const auto announced = [&] {
    return toad.Data().Intention->Item->Item().GetFormattedDescription(*LocCore::Current());
  };
  for (const char* sign : {"picture.intention.attack", "picture.intention.defence"}) {
    const std::string before = announced();
    // A new move is announced after the squad's turns and the enemies' own. The limit of 4 keeps a
    // text that never changes from looping for ever, and the ASSERT below then reports it.
    for (int turn = 0; turn < 4 && announced() == before; ++turn) {
      Click("EndTurn");
      // The click on the button has taken the pointer away, so it goes back to the toad before the
      // steps are shown.
      Hover(toad.Body()->Owner());
      WaitForTurn();
    }
    ASSERT_EQ(SignOf(Enemy()), sign);
    ASSERT_NE(announced(), before);
    EXPECT_EQ(Get<Label>("CreatureTooltip/Text").Text(), announced());
  }
  Screenshot("battle-info-follows-ru");
}

// The pointer rests on the toad while the squad ends its turns and the toad moves and announces its next move: the box
// stays lit throughout, and only its text changes.
TEST_F(BattlePlayTest, TheInfoBoxStaysLitAcrossANewIntention) {
  MountFiles({{"toad", "!ExpeditionBattleSettings {_enemies: [creature.bogling]}"}});
  Fight("toad");
  const CreatureView& toad = ViewOf(Enemy());
  const SceneObject& tooltip = Ui()->GetPart<CreatureTooltip>()->Owner();
  const CanvasGroup& box = *tooltip.GetComponent<CanvasGroup>();
  const Label& text = *tooltip.Find("Text")->GetComponent<Label>();
  Hover(toad.Body()->Owner());
  const std::string before = Loc("move_mud_splash_text");
  bool isChangeSeen = false;
  // Each of the squad plays the first card on the toad, which spends the turn and leaves the pointer on the toad.
  for (int turn = 0; turn < 4 && !isChangeSeen; ++turn) {
    Click(Ui()->GetPart<BattleHUDPanel>()->Owner().GetComponentInChildren<CardInHandUI>());
    Click(toad.Body()->Owner());
    // Choosing the card took the pointer off the toad, so the box may fade in again first. From
    // here on it must not dim in any frame.
    WaitUntil([&] { return box.Alpha() == 1; }, "the box to light up");
    ASSERT_EQ(text.Text(), before);
    for (int frame = 0; frame < kLongWait && !Scene().Player().AllDone(); ++frame) {
      Frames();
      ASSERT_EQ(box.Alpha(), 1) << "frame " << frame << " of turn " << turn << ", with " << text.Text();
      // Set anew in each frame, so it tells whether the new text is still there at the end of the
      // steps.
      isChangeSeen = text.Text() != before;
    }
    Seconds(0.5F);
  }
  EXPECT_TRUE(isChangeSeen);
  EXPECT_EQ(text.Text(), Loc("move_belly_flop_text"));
}

TEST_F(BattlePlayTest, ReleasingAHeldCardOrEnemyOnlyClosesItsInfo) {
  Fight("battle.crow");
  const auto entryOf = [&](std::string_view guid) {
    const auto hand = Ui()->GetPart<BattleHUDPanel>()->Owner().GetComponentsInChildren<CardInHandUI>();
    return *std::ranges::find(hand, guid, [](const auto& each) { return each->GetCardItem()->Item().Guid(); });
  };
  // Kept for the whole test, because the same entry is asked several times whether it is chosen.
  const Ref<CardInHandUI> swing = entryOf("card.lantern_swing");
  const PlayerAI& player = *Current().GetPart<PlayerAI>();
  const int mana = player.Mana();
  const auto body = ViewOf(Enemy()).Body();

  Hold(swing, 1);
  EXPECT_FALSE(Ui()->IsOpened<CardInfoPanel>());
  EXPECT_FALSE(swing->IsSelected()) << "read, not chosen";
  Click(body->Owner());
  // Gives a card played by mistake the time to take its mana before the amount is compared.
  Seconds(0.5F);
  EXPECT_EQ(player.Mana(), mana) << "so a click on the enemy plays nothing";

  Choose("card.lantern_swing");
  ASSERT_TRUE(swing->IsSelected()) << "a short click still chooses";
  Hold(body->Owner(), 1);
  EXPECT_FALSE(Ui()->IsOpened<CardInfoPanel>());
  Seconds(0.5F);
  EXPECT_EQ(player.Mana(), mana) << "reading the enemy's move does not aim at it";
  EXPECT_TRUE(swing->IsSelected());
  Click(body->Owner());
  EXPECT_LT(player.Mana(), mana);
}

TEST_F(BattlePlayTest, APhraseHoldsTheBattleUntilItIsClickedAway) {
  Fight("battle.wisps", {"card.fog_horn"});
  const CreatureView& wisp = ViewOf(Enemy());
  // The horn spends the hero's turn, EndTurn passes the second of the squad and the click below
  // the third, after which the wisp speaks.
  Play("card.fog_horn", Enemy());
  WaitForTurn();
  EndTurn();
  // A plain click, without the wait of EndTurn: the steps stand still until the phrase is clicked
  // away, so that wait would run out.
  Click("EndTurn");
  WaitUntil([&] { return IsWrittenOn(wisp.Owner(), Loc("move_hesitate_phrase")); }, "the wisp's phrase");
  Seconds(0.3F);
  Screenshot("battle-phrase");
  EXPECT_FALSE(CanClick("EndTurn"));
  Click(*wisp.Owner().Find("Speech"));
  EXPECT_FALSE(IsWrittenOn(wisp.Owner(), Loc("move_hesitate_phrase")));
}

TEST_F(BattlePlayTest, ADialogHoldsTheBattleUntilItHasClosed) {
  MountFiles({{"chat", "!DialogSettings {_firstBranch: {_phrases: [{_text: battle_mana}]}}"}});
  Fight("battle.wisps");
  // Begins the dialog through the model's view side, so it joins the steps of the battle instead
  // of just opening a panel.
  Model().ViewProvider().OnDialogBegin(Asset<DialogSettings>("chat"));
  WaitForPanel<DialogPanel>();
  // A full second shows that the steps are really held and not merely slow; closing the panel is
  // what lets them go on.
  Seconds(1);
  EXPECT_FALSE(Scene().Player().AllDone() || IsShown("EndTurn"));
  Ui()->Close<DialogPanel>();
  WaitForTurn();
  EXPECT_TRUE(CanClick("EndTurn"));
}

TEST_F(BattlePlayTest, LoadingInTheMiddleOfABlowLeavesNothingBehind) {
  StartFrom("preset.sandbox");
  // Saved before the fight, so the load below leads back to a game without a battle.
  QuickSave();
  Fight("battle.bog");
  Press(Key::Escape);
  EXPECT_FALSE(Ui()->IsOpened<GameMenuPanel>());
  Play("card.lantern_swing", Enemy());
  // Comes straight after the card, while its steps are still being shown.
  QuickLoad();
  // Gives any step left over from the blow the time to show itself before the stage is checked for
  // being empty.
  Seconds(3);
  EXPECT_FALSE(Scene().Model() || Scene().GetPart<CreatureView>() || Ui()->IsAnyOpen());
  EXPECT_TRUE(CanClick("MainHUD/Menu"));
}

}  // namespace

}  // namespace lk
