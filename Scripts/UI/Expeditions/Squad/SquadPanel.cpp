/*
 * Lets the player choose companions from a fixed list of candidates and writes the choice to the
 * saved squad on confirmation. OnActivated builds the entries from that squad, and each click
 * toggles one and updates the locks and the counter. Until OnSuccess the choice lives only in the
 * entries, so closing the panel otherwise leaves the squad as it was.
 */
#include "Scripts/UI/Expeditions/Squad/SquadPanel.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureSettings.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"

namespace lk {
namespace {

// Asks for both a character state and a battle creature, the second because SquadMemberUI reads
// the abilities from it.
bool CanJoin(const GameCore& core, const Asset<CharacterSettings>& character) {
  return core.GetPart<CharactersCore>()->GetCharacterStateOrDefault(character.Guid()) && character->BattleCreature();
}

}  // namespace

bool SquadPanel::HasPotentialCompanions(const GameCore& core) const {
  return std::ranges::any_of(_potentialCharacters, [&](const auto& character) { return CanJoin(core, character); });
}

void SquadPanel::OnActivated() {
  SetClosable(!Data()->CancelDisabled);
  const auto& squad = ExpeditionsCoreShortcuts::ExpeditionsCore(Origin())->CoreData()._squad;
  _characters.Clear();
  for (const Asset<CharacterSettings>& character : _potentialCharacters) {
    const bool canJoin = CanJoin(*Core(), character);
    // Someone who cannot join still gets an entry, but without a character, so it appears as
    // unknown. Such an entry starts unselected even if the squad contains its id.
    _characters.AddItem({canJoin ? character : nullptr, Core(), canJoin && squad.Contains(character.Guid())},
                        Bind(this, &SquadPanel::OnSelect));
  }
  // Waits until all entries exist, because the locks depend on how many are selected in total.
  UpdateInteractable();
  _successBtn->AddListener(this, &SquadPanel::OnSuccess);
}

void SquadPanel::OnDeactivated() {
  _characters.Clear();
  _successBtn->RemoveListeners(this);
}

void SquadPanel::OnSelect(Ref<SquadMemberUI> item) {
  // Checks no limit itself; UpdateInteractable has already locked the entries that would exceed
  // it.
  item->SetSelected(!item->IsSelected());
  UpdateInteractable();
}

void SquadPanel::OnSuccess() {
  if (!IsActive()) return;
  auto& squad = ExpeditionsCoreShortcuts::ExpeditionsCore(Origin())->CoreData()._squad;
  // The squad is rebuilt from the selected entries, so anyone deselected drops out.
  squad.clear();
  for (const Ref<SquadMemberUI> item : _characters.Items()) {
    // Entries without a character start unselected and stay locked, so the id is read from a real
    // character.
    if (item->IsSelected()) squad.Add(item->Item().Character.Guid());
  }
  // Keeps the data at hand past Close, so that the callback can run after the squad is written and
  // the panel closed.
  const auto data = Data();
  Close();
  data->SuccessCallback();
}

void SquadPanel::UpdateInteractable() {
  const auto count = std::ranges::count_if(_characters.Items(), &SquadMemberUI::IsSelected);
  for (const Ref<SquadMemberUI> item : _characters.Items()) {
    // Selected entries stay clickable so that they can be given up. With a limit of 2 and one
    // selected, every known companion is open; with two selected, only those two are.
    item->SetInteractable(item->Item().Character && (item->IsSelected() || count < kMaxCount));
  }
  // The counter reads, for example, 1/2 after the localized label.
  _squadSize->SetText(Format("{0}: {1}/{2}", LocShortcuts::GetLoc(Origin(), _squadSizeLoc), count, kMaxCount));
}

void SquadPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_potentialCharacters", _potentialCharacters);
  fields("_characters", _characters);
  fields("_successBtn", _successBtn);
  fields("_squadSize", _squadSize);
  fields("_squadSizeLoc", _squadSizeLoc);
}

}  // namespace lk
