/*
 * Fills the journal page about characters from the CharactersCore each time the tab is shown.
 * OnActivate builds the rows and selects the first, and a click on a row runs the same OnSelect,
 * which redraws the detail side through ShowRemembered and ShowStages. The rows hold the character
 * states, so the page keeps no record of its own of which one is chosen. OnAwake has to run before
 * any of this, since it gives the four pooled lists their parents and templates.
 */
#include "Scripts/UI/Journal/CharactersTab.h"

#include <algorithm>

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/GameSystems/CharsCore/CharacterState.h"
#include "Scripts/GameSystems/CharsCore/CharacterStorySettings.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/GameSystems/CharsCore/QuestsLineSettings.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Scripts/GameSystems/StorySystem/StoryStage.h"

namespace lk {

void CharactersTab::OnAwake() {
  _characters = {_charactersParent, _characterOrigin};
  _remembered = {_rememberParent, _rememberOrigin};
  _romanticStages = {_romanticContent, _romanticItem};
  _conflictStages = {_conflictContent, _conflictItem};
}

void CharactersTab::OnActivate() {
  // Nothing is cleared here first: OnDeactivate has to have emptied the list, or the characters
  // would be listed twice.
  for (const Ref<CharacterState>& state : Core()->GetPart<CharactersCore>()->Characters()) {
    const Asset<CharacterSettings>& character = state->GetAsset();
    // OnSelect dereferences the asset and its InnerConflict without a test, so this filter is what
    // keeps a null from reaching it.
    if (!character || !character->InnerConflict() || character->HideInJournal()) continue;
    _characters.AddItem()->Fill(state, *Core(), Bind(this, &CharactersTab::OnSelect));
  }
  _details->SetActive(_characters.Count() > 0);
  _emptyNote->SetActive(_characters.Count() == 0);
  if (_characters.Count() > 0) OnSelect(_characters[0]);
}

void CharactersTab::OnDeactivate() {
  _characters.Clear();
  _remembered.Clear();
}

void CharactersTab::OnSelect(Ref<CharacterItem> item) {
  CharacterState& state = *item->State();
  const CharacterSettings& character = *state.GetAsset();
  const CharacterStorySettings& conflict = *character.InnerConflict();
  // OnActivate selects the first row by itself, so opening the tab already clears the flag of that
  // character.
  state.SetHaveNew(false);
  _name->SetText(character.GetName(*Core()));
  _avatar->SetSprite(character.AvatarSmall());
  ShowRemembered(state, conflict);
  ShowStages(character.Romantic(), _romanticStages, *_emptyRomantic);
  ShowStages(conflict.GetQuestsLineSettings(), _conflictStages, *_emptyConflict);
  _description->SetText(Loc(conflict.StoryDescriptionKey()));
  _increaseSide->SetText(Loc(conflict.IncreaseNameKey()));
  _decreaseSide->SetText(Loc(conflict.DecreaseNameKey()));
  _storySlider->SetValue(static_cast<float>(state.StoryValue()));
}

void CharactersTab::ShowRemembered(const CharacterState& state, const CharacterStorySettings& conflict) {
  _remembered.Clear();
  // A tag is looked up on the increase side first, and on the decrease side only when that fails.
  // With tags a, b and c, where a is an increase, b a decrease and c neither, two rows appear and
  // c is passed over.
  for (const std::string& guid : state.StoryTags()) {
    const auto tryShow = [&](const auto& side, std::string_view change, Color color) {
      const auto entry = std::ranges::find(side, guid, &CharsCore::RememberItem::Guid);
      if (entry != side.end()) _remembered.AddItem()->Fill(change, color, Loc(entry->TextKey));
      return entry != side.end();
    };
    if (!tryShow(conflict.Increase(), kIncrease, _increaseColor))
      tryShow(conflict.Decrease(), kDecrease, _decreaseColor);
  }
  _emptyRemembered->SetActive(_remembered.Count() == 0);
}

void CharactersTab::ShowStages(const Asset<QuestsLineSettings>& line, PoolableItemView<RomanticItem>& stages,
                               SceneObject& emptyText) const {
  stages.Clear();
  // The note and the container of the stages exclude each other. A line that exists but has no
  // stages shows an empty container, not the note.
  emptyText.SetActive(!line);
  stages.Parent()->Owner().SetActive(!emptyText.IsActive());
  if (!line) return;
  for (const std::string& story : line->Stages())
    stages.AddItem()->Fill(Core()->GetPart<StoryCore>()->GetStoryStage(story) == StoryStage::Success);
}

void CharactersTab::Describe(Fields& fields) {
  // Adds _group, which the base needs to show and hide the tab.
  ATab::Describe(fields);
  fields("_characterOrigin", _characterOrigin);
  fields("_charactersParent", _charactersParent);
  fields("_rememberOrigin", _rememberOrigin);
  fields("_rememberParent", _rememberParent);
  fields("_romanticItem", _romanticItem);
  fields("_romanticContent", _romanticContent);
  fields("_conflictItem", _conflictItem);
  fields("_conflictContent", _conflictContent);
  fields("_emptyRomantic", _emptyRomantic);
  fields("_emptyConflict", _emptyConflict);
  fields("_emptyRemembered", _emptyRemembered);
  fields("_name", _name);
  fields("_avatar", _avatar);
  fields("_storySlider", _storySlider);
  fields("_description", _description);
  fields("_increaseSide", _increaseSide);
  fields("_decreaseSide", _decreaseSide);
  fields("_increaseColor", _increaseColor);
  fields("_decreaseColor", _decreaseColor);
  fields("_details", _details);
  fields("_emptyNote", _emptyNote);
}

}  // namespace lk
