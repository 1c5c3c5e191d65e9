/*
 * Fills and empties the field of a battle and carries out card uses. Creating a battle clears the
 * last one, seeds the random source from the battle's record, then places the squad on the left
 * and the enemies on the right. A creature that joins goes into the owning list, the slot table
 * and the model's parts; one that leaves goes out of the last two only, until the field is
 * cleared.
 */
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"

#include "Scripts/Framework/Collections/SystemExtentions.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/PlayerAI.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesGroup.h"

namespace lk {

namespace {

// Collects the presets and charges each buff one battle. The preset is copied before spent entries
// are removed, so a buff with BattlesLeft 1 still works in this battle and is then gone. A second
// call for the same battle would charge again.
std::vector<BuffPreset> GetTempBuffs(PlayerState& player) {
  std::vector<BuffPreset> presets;
  for (auto& [buff, temp] : player.TempBuffs) {
    presets.push_back(temp.Preset);
    temp.BattlesLeft = SaturatingSubtract(temp.BattlesLeft, 1);
  }
  player.TempBuffs.RemoveIf([](const auto& entry) { return entry.second.BattlesLeft <= 0; });
  return presets;
}

std::vector<BuffPreset> TakeHeroBuffs(PlayerState& player) {
  std::vector<BuffPreset> presets = GetTempBuffs(player);
  // The first round takes one off a buff that counts rounds before the hero has acted.
  for (const auto& worn : player.Stats.ItemsBuffs)
    presets.push_back({worn->GetAsset(), SaturatingAdd(worn->Count(), 1)});
  return presets;
}

// The hero fights with the health that the preparation screen showed: the run's base, the difficulty's bonus and the
// equipment's. A state that no run has set up, as in the developer's battles, has none, and takes the creature's own.
int SquadHealth(const PlayerState& player, const BattlePlayerCreature& settings) {
  return settings.IsMainCreature() && player.MaxHealth() > 0 ? player.MaxHealth() : settings.MaxHealth();
}

}  // namespace

BattleModel& BattleModel::CreateBattle(Ref<IBattleViewProvider> viewProvider, PlayerState& player, LogCallback log,
                                       std::shared_ptr<BattleData> data) {
  Clear();
  // All of these members are set before anyone is spawned, because a creature receives this model
  // in its constructor and AddCreature calls the view at once.
  _data = std::move(data);
  _log = std::move(log);
  _viewProvider = viewProvider;
  _random = Random(_data->Seed);
  _enemyHealthMod = player.Stats.EnemyHealthMod;

  SpawnPlayer(player);
  for (const auto& enemy : _data->Battle->Enemies()) AddEnemy(*enemy, BattleSide::Right, false);
  return *this;
}

void BattleModel::SpawnPlayer(PlayerState& player) {
  for (const auto& member : player.PlayerSquad) {
    const auto position = _state.TryGetEmptyPosition(BattleSide::Left);
    // The side has three slots, so squad members after the third are left out.
    if (!position) return;
    const BattlePlayerCreature& settings = *member->GetAsset();
    // Taking the hero's buffs uses them up, so it is done only for the main creature, and only
    // once a slot has been found.
    const auto startBuffs = settings.IsMainCreature() ? TakeHeroBuffs(player) : std::vector<BuffPreset>();
    const auto creature =
        std::make_shared<CreatureModel>(*this, settings, player.Name(), SquadHealth(player, settings), startBuffs);
    AddCreature(creature, settings, *position, BattleSide::Left, false);
    if (settings.IsMainCreature()) creature->GetPart<PlayerAI>()->AddAbilities(player.EquipAbilities);
  }
}

void BattleModel::SpawnCreature(const BattleAICreature& settings, BattleSide side) { AddEnemy(settings, side, true); }

// Serves both the opening line-up and later summons, and the side may be either one. When the side
// is full, no creature is built at all.
void BattleModel::AddEnemy(const BattleAICreature& settings, BattleSide side, bool isSummoned) {
  if (const auto position = _state.TryGetEmptyPosition(side))
    AddCreature(std::make_shared<CreatureModel>(*this, settings), settings, *position, side, isSummoned);
}

void BattleModel::AddCreature(const std::shared_ptr<CreatureModel>& creature, const CreatureSettings& settings,
                              int position, BattleSide side, bool isSummoned) {
  // The creature learns its side and slot first, before it becomes a part and is shown to the
  // view.
  creature->Place(side, position);
  _state.SetCreature(side, position, creature.get());
  _creatures.push_back(creature);
  Add(creature);
  ViewProvider().SpawnCreature(*creature, settings, isSummoned);
}

// Side and Position are read after Leave, which must therefore keep them. The creature stays in
// the owning list, so raw pointers to it in the round list remain valid.
void BattleModel::RemoveCreature(CreatureModel& creature) {
  Remove(creature);
  creature.Leave();
  _state.SetCreature(creature.Side(), creature.Position(), nullptr);
}

void BattleModel::Clear() {
  // Fighting returns a separate list, so removing parts does not disturb this loop. The owning
  // list is emptied last, after the slots and the round list have let go of their raw pointers.
  for (CreatureModel* creature : Fighting()) RemoveCreature(*creature);
  _roundCreatures.clear();
  _currentIndex = -1;
  _isFirstRound = true;
  _isTurnOpen = false;
  _creatures.clear();
}

void BattleModel::Enable() {
  // Clear does not touch this reference, so the last battle's creature is dropped here.
  _currentCreature = nullptr;
  Holder().Enable();
}

void BattleModel::Disable() {
  Clear();
  Holder().Disable();
}

CreatureList BattleModel::Fighting() const {
  CreatureList fighting;
  for (const Ref<CreatureModel> creature : GetParts<CreatureModel>()) fighting.push_back(creature.Get());
  return fighting;
}

CreatureList BattleModel::GuidsToCreatures(std::span<const std::string> guids) const {
  // Starts from the fighters and strikes out those not named, so an unknown GUID is ignored and a
  // repeated one does not yield a creature twice.
  CreatureList creatures = Fighting();
  std::erase_if(creatures, [&](const CreatureModel* creature) { return !Contains(guids, creature->Guid()); });
  return creatures;
}

Rented<NodesGroup> BattleModel::NewGroup() const { return NodesGroup::Get(ViewProvider().IsSilent()); }

void BattleModel::UseItem(CardItem& card, CreatureModel& caster, std::span<const std::string> targetGuids) {
  UseItem(card, caster, GuidsToCreatures(targetGuids));
}

void BattleModel::UseItem(CardItem& card, CreatureModel& caster, Creatures targets) {
  const CreatureList chosen = Distinct(targets);
  if (chosen.empty()) return;
  const auto group = NewGroup();
  // A card that throws keeps the effects it has already applied. The steps gathered so far are
  // still shown, and the battle is still checked for deaths.
  try {
    card.Invoke(caster, chosen, *group);
  } catch (const std::exception& error) {
    Log::Error(Log::TextOf(error), &card.Item());
  }
  ViewProvider().UseItem(caster, chosen, card, *group);
  // Checked after the view has received the card's steps, so that deaths and the battle's end are
  // reported after the action that caused them.
  CheckBattleState();
}

}  // namespace lk
