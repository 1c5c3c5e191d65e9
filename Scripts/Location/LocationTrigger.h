#pragma once

#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Game/IGameCondition.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Location/SavableObject.h"

namespace lk {

struct TriggerData : ObjectData {
  void Describe(Fields& fields) { fields("WasTriggered", WasTriggered); }

  bool WasTriggered = false;
};

/// Runs actions when its location is entered while its conditions pass. Once that is stored, it never fires again.
class LocationTrigger final : public SavableObject<TriggerData> {
 public:
  const Authored<ITriggerAction>& Actions() const { return _actions; }
  const Authored<ITriggerCondition>& Conditions() const { return _invokeConditions; }
  /// A trigger that starts a scene holds back while another is being played.
  bool IsCanInvoke() const;

  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void LoadFromData(const TriggerData& data) override;
  void FillDataToSave(TriggerData& data) const override { data.WasTriggered = _wasTriggered; }

  Authored<ITriggerCondition> _invokeConditions;
  Authored<ITriggerAction> _actions;
  bool _wasTriggered = false;
};

}  // namespace lk
