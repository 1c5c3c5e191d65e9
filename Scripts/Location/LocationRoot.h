#pragma once

#include <optional>
#include <string>

#include "Scripts/Cores/Game/SessionContracts.h"
#include "Scripts/Framework/PartSystem/IMonoOrigin.h"
#include "Scripts/Location/ReturnButtonData.h"
#include "Scripts/Location/RootSaveState.h"

namespace lk {

class LocationManager;
class Sprite;

/// The first top-level object of a location scene, and the origin of the location's objects. It lives for one stay.
class LocationRoot final : public AMonoPart<LocationManager>, public IMonoOrigin<LocationRoot>, public ISavable {
 public:
  Ref<GameCore> Core() const;
  const Asset<Sprite>& DialogBack() const { return _dialogBack; }
  const std::optional<ReturnButtonData>& ReturnButton() const { return _returnButton; }
  bool ToMapEnable() const;

  /// Whether the objects have read their stored records, which they do when the root is first enabled.
  bool IsRestored() const { return _isRestored; }

  /// Takes in the objects of something placed during the stay, such as a vault room. They get their records first.
  void AddObjectsIn(const SceneObject& root);
  /// Lets them go again. Their records stay in the location's saved state.
  void RemoveObjectsIn(const SceneObject& root);

  std::string Guid() const override { return _guid; }
  Node GetDataObject() override;
  Task<> LoadData(Bytes data) override;
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override { CreateHolder(); }
  void Enable() override;
  void Disable() override { Holder().Disable(); }

  std::string _guid;
  Asset<Sprite> _dialogBack;
  std::optional<ReturnButtonData> _returnButton;
  Authored<ITriggerCondition> _toMapConditions;
  /// The records of the objects that were let go.
  RootSaveState _absentObjects;
  bool _isRestored = false;
};

}  // namespace lk
