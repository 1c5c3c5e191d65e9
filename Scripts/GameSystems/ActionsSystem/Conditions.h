/*
 * Declares yes-or-no tests on the state of the game for authored data to hold. Each class answers
 * through IsPass, which gets the running GameCore and is const, so a test leaves its own operands
 * as they were. Those operands are private fields, named to the serializer in Describe. The
 * markers a class derives from decide which lists can hold it, and a class with several markers
 * answers for all of them with one IsPass.
 */
#pragma once

#include "Scripts/Cores/Data/SceneAssetReference.h"
#include "Scripts/Cores/Days/PartOfDay.h"
#include "Scripts/Cores/Game/IGameCondition.h"
#include "Scripts/Cores/Resources/ResourceValue.h"
#include "Scripts/Framework/MathClass.h"
#include "Scripts/GameSystems/StorySystem/StoryStage.h"

namespace lk {

// Forward declarations are enough here, because the fields hold these types only through Asset
// handles.
class CharacterSettings;
class ScriptableTag;
class Story;
class StoryTask;

// Carries the dialog marker alone, so a DialogGroupConditions can hold it but a
// TriggerGroupConditions cannot. The same goes for the two character tests below.
class IsCurrentLocation final : public IDialogCondition {
 public:
  bool IsPass(GameCore& core) const override;
  void Describe(Fields& fields) override;

 private:
  SceneAssetReference _targetScene;
};

/// A character who has not been met counts as 0, and stays unmet.
class IsHaveReputation final : public IDialogCondition {
 public:
  bool IsPass(GameCore& core) const override;
  void Describe(Fields& fields) override;

 private:
  Asset<CharacterSettings> _character;
  MathEqualityLogic _logic = MathEqualityLogic::Has;
  int _targetValue = 0;
};

/// The character has been met, whether or not its name is known.
class IsKnowCharacter final : public IDialogCondition {
 public:
  bool IsPass(GameCore& core) const override;
  void Describe(Fields& fields) override;

 private:
  Asset<CharacterSettings> _character;
};

class IsPartOfDay final : public ITriggerCondition, public IDialogCondition {
 public:
  bool IsPass(GameCore& core) const override;
  void Describe(Fields& fields) override;

 private:
  PartOfDay _partOfDay = PartOfDay::Morning;
};

class IsStoryStage final : public IDialogCondition,
                           public ITriggerCondition,
                           public IStoryCondition,
                           public IExpeditionEventCondition {
 public:
  // Nested, so it is a separate type from IsTaskState::Logic although the values have the same
  // names.
  enum class Logic { IsStage, IsNotStage };

  bool IsPass(GameCore& core) const override;
  void Describe(Fields& fields) override;

 private:
  Asset<Story> _questRef;
  Logic _logic = Logic::IsStage;
  StoryStage _stage = StoryStage::None;
  /// With Success: the days that must have passed since the story was completed.
  int _daysLeft = 0;
};

// Compares against the same StoryStage values as IsStoryStage, but has no day count. It also
// carries the loot and generation markers, so it can stand in a GenerationGroupConditions, where
// IsStoryStage cannot.
class IsTaskState final : public ITriggerCondition,
                          public IStoryCondition,
                          public ILootCondition,
                          public IGenerationCondition,
                          public IExpeditionEventCondition,
                          public IDialogCondition {
 public:
  enum class Logic { IsStage, IsNotStage };

  bool IsPass(GameCore& core) const override;
  void Describe(Fields& fields) override;

 private:
  Asset<StoryTask> _task;
  Logic _logic = Logic::IsStage;
  StoryStage _stage = StoryStage::None;
};

/// Fails while no save is loaded.
class TagCondition final : public ITriggerCondition,
                           public IDialogCondition,
                           public IEventCondition,
                           public IExpeditionEventCondition {
 public:
  bool IsPass(GameCore& core) const override;
  void Describe(Fields& fields) override;

 private:
  Asset<ScriptableTag> _tag;
  // The same operator type as in IsHaveReputation, here set against _value.
  MathEqualityLogic _logic = MathEqualityLogic::Has;
  int _value = 0;
};

/// Every listed amount is held.
class ResourceCondition final : public IDialogCondition, public ITriggerCondition {
 public:
  bool IsPass(GameCore& core) const override;
  void Describe(Fields& fields) override;

 private:
  std::vector<ResourceValue> _resources;
};

}  // namespace lk
