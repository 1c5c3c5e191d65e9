#pragma once

#include <string>

#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/Location/LocationObject.h"

namespace lk {

class BuildingSettingsState;
class RoomRoot;
class SceneObject;
class SpriteButton;
class SpriteRenderer;
class VaultRoot;

/// A place for one room. It takes the pointer only while it is empty and highlighted.
class VaultBuildingSlot final : public AMonoPart<VaultRoot>, public IHaveGuid {
 public:
  enum class HState { None, Valid, Highlighted };

  const std::string& Guid() const { return _guid; }
  void SetGuid(std::string guidValue) override { _guid = std::move(guidValue); }

  /// The building that stands here, if any.
  Ref<BuildingSettingsState> State() const { return _state; }
  void SetState(Ref<BuildingSettingsState> state);
  void SetHighlightState(HState value);
  void SpawnRoom();

  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;
  void ListRoom(bool isListed);
  void StopListening();

  std::string _guid;
  Ref<SceneObject> _objRoot;
  Ref<SpriteRenderer> _selectionFrame;
  Ref<SpriteButton> _spriteButton;
  Ref<RoomRoot> _room;
  Ref<BuildingSettingsState> _state;
  bool _isRoomListed = false;
};

}  // namespace lk
