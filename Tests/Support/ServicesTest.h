#pragma once

#include "Engine/Assets/Catalog.h"
#include "Engine/Scene/Instantiate.h"
#include "Scripts/Cores/Main/IGlobalSavable.h"
#include "Scripts/Cores/Settings/GameSettingsCore.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Tests/Support/EngineTest.h"

namespace lk {

/// Holds the parts of a `TOrigin` without being one.
template <class TOrigin>
class StandInOrigin : public IOrigin {
 public:
  MonoPartHolder<TOrigin>& Holder() const override { return _holder; }

 private:
  mutable MonoPartHolder<TOrigin> _holder{*this};
};

/// The fixture of tests that need settings, texts or sound, but not the rest of the application.
class ServicesTest : public EngineTest {
 protected:
  class Root final : public Component, public StandInOrigin<MainCore> {
    void OnDisabled() override { Holder().Disable(); }
  };

  ServicesTest() {
    setenv("LANGUAGE", "en", 1);
    MountGameAssets();
  }

  /// Starts the services as the application does, in place of any that are running.
  void Start() {
    if (root) root->Owner().Destroy();
    root = Instantiate(Catalog::Load<SceneObject>("core.services"))->AddComponent<Root>();
    root->Holder().Collect(root->Owner());
    for (const Ref<IGlobalSavable> part : root->GetParts<IGlobalSavable>()) part->Load({}).Result();
    root->Holder().Enable();
    root->GetPart<GameSettingsCore>()->OnStarted();
  }

  GameSettings& Settings() const { return *root->GetPart<GameSettingsCore>()->Settings(); }

  Ref<Root> root;
};

}  // namespace lk
