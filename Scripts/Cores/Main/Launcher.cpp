#include "Scripts/Cores/Main/Launcher.h"

#include "Engine/Platform/Application.h"
#include "Engine/Platform/OnlineServices.h"
#include "Engine/Scene/Instantiate.h"
#include "Scripts/Cores/Main/MainCore.h"

namespace lk {

Task<> Launcher::StartGame() {
  OnlineServices::SetAnalyticsEnabled(true);
  Application::SetTargetFrameRate(Application::kDefaultFrameRate);
  Application::SetVerticalSync(true);
  if (!_mainCoreRef) co_return;

  const Ref<MainCore> mainCore = Instantiate(*_mainCoreRef);
  co_await mainCore->Run(!_postLaunchAction);
  if (_postLaunchAction) co_await _postLaunchAction->Invoke(mainCore);
  if (!IsDestroyed()) Owner().Destroy();
}

void Launcher::Describe(Fields& fields) {
  fields("_mainCoreRef", _mainCoreRef);
  fields("_postLaunchAction", _postLaunchAction);
}

}  // namespace lk
