/*
 * Gives battle tests a small set of creatures, tags, buffs and a card, along with helpers that
 * turn short YAML into mounted assets. Start builds a battle from lists of names and has to run
 * before MakeCard or Play, which need a hero. The recorder stands in for the view and writes down
 * summons and card uses as text that a test can compare.
 */
#include "Tests/Support/BattleTest.h"

#include <regex>

#include "Engine/Core/Format.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"

namespace lk {

void BattleTest::Recorder::SpawnCreature(CreatureModel& model, const CreatureSettings& settings, bool isSummoned) {
  // UseItem looks names up by guid, so they must be known before a creature acts or is targeted.
  names[model.Guid()] = settings.Guid();
  creatures.emplace_back(model);
  if (isSummoned) events.push_back("+" + settings.Guid());
}

void BattleTest::Recorder::UseItem(CreatureModel& source, Creatures targets, CardItem& /*card*/,
                                   NodesGroup& /*effects*/) {
  // Gives the user and then each target, as in "hero>foe>foe" for one card on two foes.
  std::string event = names[source.Guid()];
  for (const CreatureModel* target : targets) event += ">" + names[target->Guid()];
  events.push_back(event);
}

std::string BattleTest::Recorder::Take() {
  std::string text;
  // The exchange leaves the list empty, so each call returns only what has happened since the one
  // before.
  for (const std::string& event : std::exchange(events, {})) text += (text.empty() ? "" : " ") + event;
  return text;
}

BattleTest::BattleTest() {
  player.Stats.EnemyHealthMod = 1;
  Define("hero", "!BattlePlayerCreature {_maxHealth: 100, _isMainCreature: true}");
  Define("friend", "!BattlePlayerCreature {_maxHealth: 100}");
  Define("foe", "!BattleAICreature {_maxHealth: 100, _tags: [ice]}");
  Define("fire", "!GameTag {}");
  Define("ice", "!GameTag {}");
  Define("boon", "!BuffSettings {_slot: Buff, _buffType: Positive, _counterLogic: Counter, _maxCount: 5}");
  Define("bane", "!BuffSettings {_slot: DeBuff, _buffType: Negative, _counterLogic: Counter}");
  Define("gift", "!BuffSettings {_slot: Talent, _buffType: Positive, _counterLogic: Counter}");
  Define("hit", "!AICard {_targetsEffect: [!DamageAction {}]}");
}

void BattleTest::Define(std::string_view guid, std::string_view yaml) {
  // Short forms keep the tests readable: $2.5 becomes !SimpleActionValue {_value: 2.5}, and % does
  // the same for buff values. A minus sign is taken along.
  static const std::regex cardValue(R"(\$(-?[\d.]+))");
  static const std::regex buffValue(R"(%(-?[\d.]+))");
  const std::string text = std::regex_replace(std::string(yaml), cardValue, "!SimpleActionValue {_value: $1}");
  MountFiles({{guid, std::regex_replace(text, buffValue, "!SimpleBuffValue {_value: $1}")}});
}

std::string BattleTest::DefineUnnamed(std::string_view yaml) {
  // The counter gives every definition a new guid, so a card or battle made later never replaces
  // an earlier one.
  std::string guid = Format("unnamed{}", ++_unnamed);
  Define(guid, yaml);
  return guid;
}

void BattleTest::Start(std::string_view squad, std::string_view enemies, int seed) {
  player.PlayerSquad.clear();
  // Brackets turn the text into a YAML list, so "hero, friend" gives two guids and an empty text
  // gives none.
  for (const auto& guid : Serializer::FromYaml<std::vector<std::string>>(Format("[{}]", squad))) {
    player.PlayerSquad.push_back(std::make_shared<BattlePlayerCreatureState>(Asset<BattlePlayerCreature>(guid)));
  }
  const Asset<ExpeditionBattleSettings> settings(
      DefineUnnamed(Format("!ExpeditionBattleSettings {{_enemies: [{}]}}", enemies)));
  // Drops the names and events of the battle before, so a test may start several in turn.
  view = {};
  const auto report = [this](TypeOfLog /*type*/, const std::string& text) { reports.push_back(text); };
  battle->CreateBattle(view, player, report,
                       std::make_shared<BattleData>(BattleData{.Battle = settings, .Seed = seed}));
  battle->StartBattle();
}

std::shared_ptr<CardItem> BattleTest::MakeCard(std::string_view fields) {
  return std::make_shared<CardItem>(Hero(),
                                    *Asset<CardSettings>(DefineUnnamed(Format("!CardSettings {{{}}}", fields))));
}

void BattleTest::Play(std::string_view effects, CreatureModel& target, std::string_view moreFields) {
  // The card lives only until this statement ends. Empty extra fields leave a trailing comma,
  // which a YAML flow mapping allows.
  Hero().Ai().UseCard(*MakeCard(Format("_targetsEffect: [{}], {}", effects, moreFields)), {&target.Guid(), 1});
}

const BuffSettings* BattleTest::Give(CreatureModel& creature, std::string_view fields, int count) {
  const BuffSettings* buff =
      Buff(DefineUnnamed(Format("!BuffSettings {{_slot: Talent, _counterLogic: Counter, {}}}", fields)));
  // The creature counts as the source of its own buff.
  creature.Buffs().ChangeCount(buff, creature, count);
  return buff;
}

}  // namespace lk
