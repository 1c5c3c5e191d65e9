#pragma once

#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"

namespace lk {

/// One card of the run's deck. Shared-owned and compared by identity: two entities of the same card are two cards.
class CardEntity final : public virtual Object {
 public:
  explicit CardEntity(Asset<CardSettings> card) : _settings(card) {}

  const Asset<CardSettings>& Settings() const { return _settings; }

 private:
  Asset<CardSettings> _settings;
};

}  // namespace lk
