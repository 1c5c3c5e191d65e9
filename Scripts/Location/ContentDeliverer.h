#pragma once

#include <string>
#include <vector>

#include "Scripts/Cores/Game/IGameCondition.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Location/SavableObject.h"

namespace lk {

class GameSceneSettings;

struct ContentDelivererData : ObjectData {
  void Describe(Fields& fields) { fields("Delivered", Delivered); }

  /// The GUIDs of the scenes that have been played.
  OrderedSet<std::string> Delivered;
};

/// Plays the first of its waiting scenes whose conditions pass, at most one each time its location is enabled.
class ContentDeliverer final : public SavableObject<ContentDelivererData>, public IUpdatable {
 public:
  using Data = ContentDelivererData;

  struct ContentPart {
    void Describe(Fields& fields);

    Authored<ITriggerCondition> Conditions;
    Asset<GameSceneSettings> GameScene;
  };

  TickOrder GetTickOrder() const override { return TickOrder::Location; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;
  void LoadFromData(const Data& data) override;
  void FillDataToSave(Data& data) const override { data = _data; }
  void CheckContent();
  bool IsDue(const ContentPart& part) const;

  std::vector<ContentPart> _awaitContent;
  Data _data;
};

}  // namespace lk
