#pragma once

#include <string>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Vec2.h"
#include "Scripts/Cores/Localization/ProgressionKeys.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"

namespace lk {

class BuffSettings;
class LocCore;

/// What a worn piece of equipment does to a run's statistics.
class IProgressionEffect : public virtual Object {
 public:
  using Stats = PlayerState::PlayerStats;

  /// The number with its sign, also when that is a plus.
  static std::string ModValue(int value);

  virtual std::string GetDescription(const LocCore& locCore) const = 0;
  virtual void Apply(Stats& stats) const = 0;
};

/// Adds to one whole number of the statistics.
class AChangeStat : public IProgressionEffect {
 public:
  std::string GetDescription(const LocCore& locCore) const final;
  void Apply(Stats& stats) const final;
  void Describe(Fields& fields) final;

 protected:
  using NameKey = const std::string& (ProgressionKeys::*)() const;

  AChangeStat(int Stats::* stat, NameKey nameKey) : _stat(stat), _nameKey(nameKey) {}

 private:
  int Stats::* _stat;
  NameKey _nameKey;
  int _changeValue = 0;
};

struct ChangeCamp final : AChangeStat {
  ChangeCamp() : AChangeStat(&Stats::Camp, &ProgressionKeys::Camp) {}
};

struct ChangeDeckCost final : AChangeStat {
  ChangeDeckCost() : AChangeStat(&Stats::DeckCost, &ProgressionKeys::DeckCost) {}
};

struct ChangeDeckSize final : AChangeStat {
  ChangeDeckSize() : AChangeStat(&Stats::DeckSize, &ProgressionKeys::DeckSize) {}
};

struct ChangeHandSize final : AChangeStat {
  ChangeHandSize() : AChangeStat(&Stats::CardsInHand, &ProgressionKeys::HandSize) {}
};

struct ChangeHealth final : AChangeStat {
  ChangeHealth() : AChangeStat(&Stats::MaxHealth, &ProgressionKeys::Health) {}
};

struct ChangeStartHandSize final : AChangeStat {
  ChangeStartHandSize() : AChangeStat(&Stats::BonusStartCardCount, &ProgressionKeys::StartHandSize) {}
};

/// Adds columns and rows to the bag.
class ChangeInventory final : public IProgressionEffect {
 public:
  std::string GetDescription(const LocCore& locCore) const override;
  void Apply(Stats& stats) const override;
  void Describe(Fields& fields) override;

 private:
  Vec2Int _changeValue;
};

/// A buff that the hero starts every battle with.
class BattleBuff final : public IProgressionEffect {
 public:
  std::string GetDescription(const LocCore& locCore) const override;
  void Apply(Stats& stats) const override;
  void Describe(Fields& fields) override;

 private:
  Asset<BuffSettings> _buff;
  int _count = 0;
};

}  // namespace lk
