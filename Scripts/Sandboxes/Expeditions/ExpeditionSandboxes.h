#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Sandboxes/ASandbox.h"

namespace lk {

class ExpeditionDifficultSettings;
class ExpeditionEvent;
class ExpeditionMapSettings;
class GameCore;

/// Starts an expedition, with all its preparation screens.
class ExpeditionSandbox final : public ASandbox {
 public:
  void Describe(Fields& fields) override;

 private:
  void Jump(GameCore& core) override;

  Asset<ExpeditionMapSettings> _expedition;
  Asset<ExpeditionDifficultSettings> _difficult;
};

/// Plays one staged event, inside a run or by itself.
class ExpeditionEventSandbox final : public ASandbox {
 public:
  void Describe(Fields& fields) override;

 private:
  void Jump(GameCore& core) override;

  Asset<ExpeditionEvent> _event;
  bool _inExpedition = false;
  Asset<ExpeditionMapSettings> _expedition;
  Asset<ExpeditionDifficultSettings> _difficult;
};

}  // namespace lk
