#pragma once

#include <vector>

#include "Engine/Input/InputAction.h"
#include "Scripts/Cores/Data/CatalogSO.h"

namespace lk {

/// One command of the game with its keys. Code holds one of these and never names a key.
class InputItem final : public CatalogSO {
 public:
  InputAction& Action() { return _inputAction; }

  void Describe(Fields& fields) override { fields("_inputAction", _inputAction); }

 private:
  InputAction _inputAction;
};

/// The commands that `InputCore` polls.
class BindingsMap final : public DataAsset {
 public:
  const std::vector<Asset<InputItem>>& Inputs() const { return _inputs; }

  void Describe(Fields& fields) override { fields("_inputs", _inputs); }

 private:
  std::vector<Asset<InputItem>> _inputs;
};

}  // namespace lk
