/*
 * Keeps one pooled view for each character and moves it between this object and the slots of the
 * stage. ChangeSpeakers settles _currentActive first, then waits for the entrances, the exits and
 * the late entrances in turn; after each wait it consults _currentActive again, because another
 * change may have replaced it meanwhile. Whether a slot is taken is read from the scene itself, by
 * its having a child. Tick watches the number of taken slots and slides the row when it changes.
 */
#include "Scripts/UI/Dialogs/DialogViewsController.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Fx/FlyTextCore.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"

namespace lk {
namespace {

constexpr float kRecentreSeconds = 0.3F;

bool IsFilled(const Ref<SceneObject>& slot) { return slot->ChildCount() > 0; }

}  // namespace

// With three slots held by A, B and C, a change to A, B and D leaves A and B where they stand and
// finds no slot for D. C then fades out and is put away, and D enters in the slot that C left.
Task<> DialogViewsController::ChangeSpeakers(std::vector<ChangeSpeaker> changes, CancellationToken token) {
  _currentActive.clear();
  std::vector<Task<>> entrances;
  // Newcomers to a full stage wait, unseen, for the slots that the leavers free.
  std::vector<std::pair<Asset<CharacterSettings>, Ref<ACharacterView>>> waiting;
  for (const auto& [character] : changes) {
    // Add refuses a character that is already in the line-up, so one named twice enters once.
    if (!character || !character->View() || !_currentActive.Add(character)) continue;
    const Ref<ACharacterView> view = GetView(character);
    if (TakeSlot(*view)) {
      entrances.push_back(ShowView(view, token));
    } else {
      view->Owner().SetActive(false);
      waiting.emplace_back(character, view);
    }
  }
  co_await WhenAll(std::move(entrances));

  std::vector<Task<>> exits;
  // Leavers are found by what is active now, not by an older line-up, so views left over from an
  // overlapping change go too. One that a newer change has asked on is spared.
  for (const auto& [character, view] : _pool) {
    if (view->Owner().IsActive() && !_currentActive.Contains(character)) exits.push_back(HideView(view, token));
  }
  co_await WhenAll(std::move(exits));

  std::vector<Task<>> lateEntrances;
  for (const auto& [character, view] : waiting) {
    // A newcomer that a later change dropped during the waits must not enter any more.
    if (_currentActive.Contains(character) && TakeSlot(*view)) lateEntrances.push_back(ShowView(view, token));
  }
  co_await WhenAll(std::move(lateEntrances));
}

// Goes through the whole pool, not just the active characters, so a view that is still fading out
// gives up its slot too. Nothing is awaited, and every slot that held a view is free on return.
void DialogViewsController::HideAllImmediately() {
  _currentActive.clear();
  for (const auto& [character, view] : _pool) {
    view->SetForcedVisible(false);
    PutAway(*view);
  }
}

void DialogViewsController::SetSpeaker(const Asset<CharacterSettings>& character) {
  if (!character) return;
  // Each active character has a pooled view, since ChangeSpeakers fetches one right after adding
  // it. A character who is off stage therefore just takes the highlight from everyone.
  for (const auto& each : _currentActive) _pool[each]->SetAsSpeaker(each == character);
}

void DialogViewsController::ChangeEmotionState(const Asset<CharacterSettings>& character, const std::string& packName) {
  if (_currentActive.Contains(character)) {
    _pool[character]->ChangeEmotionState(packName);
  } else if (_pool.Contains(character)) {
    Log::Warning("Character " + character.Guid() + " not active. Can't change emotion state", this);
  } else {
    Log::Warning("Not have active character: " + character.Guid() + " for change emotion state on " + packName, this);
  }
}

void DialogViewsController::ReturnToDefault(bool withResetSpeaker) {
  for (const auto& character : _currentActive) _pool[character]->PlayDefault(withResetSpeaker);
}

void DialogViewsController::PlayRemembered(const CharacterSettings& character) {
  const GameCore& core = *GameCoreShortcuts::GameCore(Origin());
  const std::string text = FormatText(LocShortcuts::GetLoc(core, _rememberedKey), character.GetName(core));
  core.GetPart<FlyTextCore>()->PlayDialogRemembered(text, _rememberedPoint->Position());
}

// Line-up order matters here: a restore fills the free slots in the order of this list.
std::vector<DialogSpeakersState> DialogViewsController::GetSaveStates() const {
  std::vector<DialogSpeakersState> states;
  for (const auto& character : _currentActive) {
    const Ref<ACharacterView> view = _pool.ValueOr(character);
    states.push_back({character.Guid(), view->IsSpeak(), view->GetBodyStates()});
  }
  return states;
}

void DialogViewsController::Tick(float /*delta*/) {
  const auto count = static_cast<int>(std::ranges::count_if(_positions, IsFilled));
  // Stores the new count and compares the old one in a single step, so a move starts only when the
  // count changes.
  if (std::exchange(_fillSlotsCount, count) == count) return;
  // One or three taken slots centre the row at x 0; two, or none, put it at _offsetForViews. The
  // height is kept.
  const Vec2 place{count % 2 == 1 ? 0 : _offsetForViews, _viewParent->AnchoredPosition().y};
  // A move still under way is dropped, or two tweens would pull the row to different places.
  _repositionSq.Kill();
  _repositionSq =
      Tweens::To(_viewParent, &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition, place, kRecentreSeconds);
}

void DialogViewsController::Enable() { UpdateCore::Add(this); }

void DialogViewsController::Disable() { UpdateCore::Remove(this); }

Ref<ACharacterView> DialogViewsController::GetView(const Asset<CharacterSettings>& character) {
  if (const Ref<ACharacterView> pooled = _pool.ValueOr(character)) return pooled;
  const Ref<ACharacterView> view = Instantiate(*character->View(), Owner());
  view->SetScales(_viewScale, _speakScale);
  // The holder, not the view, is what travels between the slots and this object. It starts under
  // this object, which marks it as off stage.
  const Ref<SceneObject> holder = SceneObject::Create("View", Owner());
  UIRect::Of(*holder);
  holder->SetLocalScale(_viewScale);
  view->SetParentItem(holder);
  return _pool.Set(character, view);
}

bool DialogViewsController::TakeSlot(ACharacterView& view) {
  const Ref<SceneObject> holder = view.ParentItem();
  // Off-stage holders hang directly under this object, so any other parent means that the view
  // already stands in a slot.
  if (holder->Parent() != &Owner()) return true;
  const auto freeSlot = std::ranges::find_if_not(_positions, IsFilled);
  if (freeSlot == _positions.end()) return false;
  holder->SetParent(*freeSlot);
  return true;
}

Task<> DialogViewsController::ShowView(Ref<ACharacterView> view, CancellationToken token) {
  view->Owner().SetActive(true);
  view->PlayDefault(true);
  return view->SetVisibleAsync(true, token);
}

Task<> DialogViewsController::HideView(Ref<ACharacterView> view, CancellationToken token) {
  co_await view->SetVisibleAsync(false, token);
  // The line-up may have changed during the fade. A view that was asked on again keeps its slot,
  // and putting it away here would empty the stage under the newer change.
  const bool isWantedAgain = std::ranges::any_of(_currentActive, [&](const auto& each) { return _pool[each] == view; });
  if (!isWantedAgain) PutAway(*view);
}

void DialogViewsController::PutAway(ACharacterView& view) {
  view.PlayDefault(true);
  // Leaving the slot is what frees it, both for TakeSlot and for the count in Tick.
  view.ParentItem()->SetParent(Owner());
  view.Owner().SetActive(false);
}

void DialogViewsController::Describe(Fields& fields) {
  fields("_offsetForViews", _offsetForViews);
  fields("_viewParent", _viewParent);
  fields("_positions", _positions);
  fields("_viewScale", _viewScale);
  fields("_speakScale", _speakScale);
  fields("_rememberedKey", _rememberedKey);
  fields("_rememberedPoint", _rememberedPoint);
}

}  // namespace lk
