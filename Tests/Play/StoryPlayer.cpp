/*
 * Plays the game one step at a time: PlayScreen waits a moment, finds the panel on top and hands
 * it to the matching move or solver, and its result tells whether to call it again. The moves do
 * not wait for their outcome, which is left for the next call to see. Shows both recognises a
 * panel and has Look inspect it, so merely asking for a panel can let time pass. The interactive
 * scenes and the journey events share one counter of choices.
 */
#include "Tests/Play/StoryPlayer.h"

#include "Engine/Core/TypeName.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/PlayerAI.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/CardInHandUI.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardItem.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"
#include "Scripts/GameSystems/Expeditions/Visual/VisualCore.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Result.h"
#include "Scripts/GameSystems/PathGame/PathGamePanel.h"
#include "Scripts/GameSystems/TubGame/TubGamePanel.h"
#include "Scripts/GameSystems/WiresGame/PipeMiniGamePanel.h"
#include "Scripts/UI/Credits/VersionEndPanel.h"
#include "Scripts/UI/Dialogs/AnswerItem.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/Expeditions/Cards/CardSelectionPanel.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"
#include "Scripts/UI/Expeditions/Events/EventCardRewardsPanel.h"
#include "Scripts/UI/Expeditions/Events/EventsPanel.h"
#include "Scripts/UI/Expeditions/Events/JourneyEventAnswer.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryPanel.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryUIItem.h"
#include "Scripts/UI/Expeditions/Map/MapHUDPanel.h"
#include "Scripts/UI/Expeditions/Prepare/DifficultySelectPanel.h"
#include "Scripts/UI/Expeditions/Prepare/ExpeditionPreparePanel.h"
#include "Scripts/UI/Expeditions/Rewards/RewardCardPanel.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/InteractableScenes/InteractableScenePanel.h"
#include "Scripts/UI/InteractableScenes/InteractableVariant.h"
#include "Scripts/UI/Magic/MagicPanel.h"
#include "Scripts/UI/Match3/Match3HUD.h"
#include "Scripts/UI/Shared/InputTextPanel.h"
#include "Scripts/UI/Shared/MailPanel.h"
#include "Scripts/UI/Shared/MessagePanel.h"
#include "Scripts/UI/Tutorial/TutorialPanel.h"
#include "Scripts/UI/Vault/BuildingsPanel.h"
#include "Tests/Play/Match3Solver.h"
#include "Tests/Play/PuzzleSolvers.h"

namespace lk {

// Look may let a second go by, in which another panel can come up, so the place on top is checked
// again. If it has been lost, PlayScreen goes on to ask about the panels further down its chain.
template <class TPanel>
bool StoryPlayer::Shows() {
  if (!Ui()->IsOnTop(Ui()->GetPart<TPanel>())) return false;
  Look(TypeName(typeid(TPanel)));
  return Ui()->IsOnTop(Ui()->GetPart<TPanel>());
}

template <class TView>
std::vector<Ref<TView>> StoryPlayer::Clickable() {
  std::vector<Ref<TView>> views = Ui()->Owner().GetComponentsInChildren<TView>();
  std::erase_if(views, [](const Ref<TView>& view) { return !CanClick(view); });
  return views;
}

template <class TView>
bool StoryPlayer::ChooseAny() {
  const auto choices = Clickable<TView>();
  // The check for an empty list also guards the remainder, which would otherwise divide by zero.
  // With three choices and the counter at 4, the second is clicked and the counter goes to 5.
  if (!choices.empty()) Click(choices[_choices++ % choices.size()]);
  return !choices.empty();
}

void StoryPlayer::Look(const std::string& screen) {
  EXPECT_THAT(OverflowingLabels(), testing::IsEmpty()) << screen;
  // Labels are checked on each visit, but the picture is taken only on the first. Its number is
  // the size of the set after the insertion, so "Answers" as the third screen in English gives
  // "story.english.03.Answers".
  if (!_seen.insert(screen).second) return;
  Seconds(1);
  Screenshot(Format("story.{}.{:02}.{}", language, _seen.size(), screen));
}

bool StoryPlayer::PlayScreen() {
  Seconds(0.25F);
  if (IsShown("Fader/Curtain")) {
    Press(Key::Space);
  } else if (Shows<TutorialPanel>()) {
    Solvers::ReadTutorial(*this, *Ui());
  } else if (Shows<MessagePanel>()) {
    Click("MessagePanel/Confirm");
  } else if (Shows<MailPanel>()) {
    Click(IsShown("MailPanel/Next") ? "MailPanel/Next" : "MailPanel/Close");
  } else if (Shows<InputTextPanel>()) {
    Type("Wren");
    Click("InputTextPanel/Apply");
  } else if (Shows<DialogPanel>()) {
    Talk();
  } else if (Shows<InteractableScenePanel>()) {
    // The next area is entered only when no variant can be clicked. If neither is possible the
    // step does nothing and still returns true, so the next call looks again.
    if (!ChooseAny<InteractableVariant>() && CanClick("NextArea")) Click("NextArea");
  } else if (Shows<PipeMiniGamePanel>()) {
    Solvers::WinWires(*this, *Ui());
  } else if (Shows<TubGamePanel>()) {
    Solvers::WinTub(*this, *Ui());
  } else if (Shows<PathGamePanel>()) {
    Solvers::WinPath(*this, *Ui());
  } else if (Shows<MagicPanel>()) {
    Solvers::WinArrows(*this, *Ui());
  } else if (Shows<Match3HUD>()) {
    Solvers::PlayMatch3(*this, *Game());
  } else if (Shows<BuildingsPanel>()) {
    Click(Loc("building_workshop"));
  } else if (Shows<DifficultySelectPanel>()) {
    Click("DifficultySelectPanel/Difficulty");
    Click(Loc("difficulty_stroll"));
    Click("Choose");
  } else if (Shows<ExpeditionPreparePanel>()) {
    PassPreparation();
  } else if (Shows<EventsPanel>()) {
    AnswerEvent();
  } else if (Shows<CardSelectionPanel>()) {
    ChooseCards("Apply");
  } else if (Shows<EventCardRewardsPanel>() || Shows<RewardCardPanel>()) {
    ChooseCards("Take");
  } else if (Shows<InventoryPanel>()) {
    PackLoot();
  } else if (Shows<BattleHUDPanel>()) {
    Fight();
  } else {
    // During a journey only the map on top gives false, so a moment with no known panel counts as
    // something to wait out. Outside one, the result is true while a panel is open, unless it is
    // VersionEndPanel.
    return Run() ? !Shows<MapHUDPanel>() : Ui()->IsAnyOpen() && !Shows<VersionEndPanel>();
  }
  return true;
}

// In a menu it follows the quest mark, and leaves when there is none.
void StoryPlayer::Talk() {
  const auto answers = Clickable<AnswerItem>();
  if (answers.empty()) return Press(Key::Space);
  Look("Answers");
  const auto quest = std::ranges::find_if(answers, [](const auto& answer) {
    return answer->Owner().Find("Quest")->template GetComponent<Image>()->IsLive();
  });
  const bool isMenu = IsShown(Loc("dialog_quit")) || IsShown(Loc("dialog_back"));
  // The quest mark goes first. Without one, the last answer is taken in a menu and the first in
  // any other talk.
  Click(quest != answers.end() ? *quest : isMenu ? answers.back() : answers.front());
}

// It takes the answers in turn, but never turns home before the Warden.
void StoryPlayer::AnswerEvent() {
  auto answers = Clickable<JourneyEventAnswer>();
  std::erase_if(answers, [&](const Ref<JourneyEventAnswer>& answer) {
    return answer->Owner().GetComponentInChildren<Label>()->Text() == Loc("event_gate_start_2");
  });
  if (!answers.empty()) Click(answers[_choices++ % answers.size()]);
}

// It attacks the weakest enemy, and lets Bram draw the blows.
void StoryPlayer::Fight() {
  const Ref<BattleModel> battle = Run()->BattleCore();
  const Ref<BattleView> view = Expeditions()->GetBattleView();
  // While the player's side is not done the step does nothing, and a later call tries again.
  if (battle->IsEnd() || !view->Player().AllDone()) return;
  const auto hand = Clickable<CardInHandUI>();
  // The hand is tried from the last card to the first, and at most one card is played in a call,
  // as the method returns once the target is clicked.
  for (const Ref<CardInHandUI>& entry : std::views::reverse(hand)) {
    CardItem& card = *entry->GetCardItem();
    const bool isPlayable = battle->CurrentCreature()->GetPart<PlayerAI>()->CanPlay(card) && card.CanInvoke();
    const bool isWanted =
        card.PlayerItem()->GetCardType() == CardType::Attack || card.Item().Guid() == "card.stand_firm";
    if (!isPlayable || !isWanted) continue;
    // Health is compared as a share, not in points: a creature with 10 of 100 is chosen before one
    // with 8 of 10. Among equals the first is taken.
    const CreatureModel* weakest = std::ranges::min(card.GetPotentialTargets(), {}, &CreatureModel::HealthPercent);
    const Ref<SceneObject> body = view->GetViewByGuid(weakest->Guid())->Body()->Owner();
    Click(entry);
    return Click(body);
  }
  // Reached only when no clickable card in the hand is both playable and wanted.
  if (CanClick("EndTurn")) Click("EndTurn");
}

void StoryPlayer::PackLoot() {
  for (const auto& item : Find("InventoryPanel/Found")->GetComponentsInChildren<InventoryUIItem>()) DoubleClick(item);
  Click("Done");
}

void StoryPlayer::ChooseCards(const char* button) {
  for (const Ref<CardUIItem>& card : Clickable<CardUIItem>()) {
    // How many cards are needed is not known here, so they are clicked until the button can be. If
    // two are enough, the third and later ones are left alone.
    if (!CanClick(button)) Click(card);
  }
  Click(button);
}

}  // namespace lk
