#pragma once

#include <memory>

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace lk {

class MainCore;

/// A developer's start-up action, which takes the place of the main menu.
class IPostLaunchAction : public virtual Object {
 public:
  virtual Task<> Invoke(Ref<MainCore> mainCore) = 0;
};

/// The one object of the first scene. It builds the application's root, waits for its start-up and destroys itself.
class Launcher final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override { StartGame().Forget(); }

  Task<> StartGame();

  Template<MainCore> _mainCoreRef;
  std::shared_ptr<IPostLaunchAction> _postLaunchAction;
};

}  // namespace lk
