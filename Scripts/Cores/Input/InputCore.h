#pragma once

#include <string>
#include <vector>

#include "Scripts/Cores/Input/InputItem.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class MainCore;

/// What one command did at the last poll.
class InputKey {
 public:
  explicit InputKey(Asset<InputItem> item) : _item(std::move(item)) {}

  bool IsInProgress() const { return _isInProgress; }
  /// It went down at the last poll, and nobody has used the press since.
  bool IsPressedThisFrame() const { return _isPressedThisFrame; }
  /// The names of its keys.
  std::string Key() const { return _item->Action().ToString(); }

  void Tick();
  void Use() { _isPressedThisFrame = false; }

 private:
  Asset<InputItem> _item;
  bool _isInProgress = false;
  bool _isPressedThisFrame = false;
};

/// Polls every command once a frame, before anything else ticks, so that the whole frame sees the same input.
/// A command that the map does not list is never pressed.
class InputCore final : public AMonoPart<MainCore>, public IUpdatable {
 public:
  const std::vector<Asset<InputItem>>& Inputs() const { return _map->Inputs(); }

  bool IsPressedThisFrame(const Asset<InputItem>& item) const;
  bool IsInProgress(const Asset<InputItem>& item) const;
  /// Takes the press away from later readers in this frame.
  void Use(const Asset<InputItem>& item);
  /// Null for a command that is not polled.
  const InputKey* GetKey(const Asset<InputItem>& item) const { return _inputKeys.Find(item); }

  TickOrder GetTickOrder() const override { return TickOrder::InputHandler; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void OnAwake() override;
  void Enable() override;
  void Disable() override;

  Asset<BindingsMap> _map;
  OrderedMap<Asset<InputItem>, InputKey> _inputKeys;
};

}  // namespace lk
