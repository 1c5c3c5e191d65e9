#include "Scripts/Cores/Main/Launcher.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/OnlineServices.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Tasks/Cancellation.h"
#include "Scripts/Cores/Main/MainCore.h"

namespace lk {

Task<> Launcher::StartGame() {
  OnlineServices::SetAnalyticsEnabled(true);
  Application::SetTargetFrameRate(Application::kDefaultFrameRate);
  Application::SetVerticalSync(true);
  Ref<MainCore> mainCore;
  std::string failure;
  try {
    if (!_mainCoreRef) co_return;
    mainCore = Instantiate(*_mainCoreRef);
    co_await mainCore->Run(!_postLaunchAction);
  } catch (const CancelledError&) {
    throw;
  } catch (const std::exception& error) {
    Log::Exception(error, this);
    failure = error.what();
  }
  // A root that did not come up has no menu to go back to, and perhaps no panel to show the error in.
  if (!failure.empty()) {
    Application::QuitWithError(failure);
    co_return;
  }
  if (_postLaunchAction) co_await _postLaunchAction->Invoke(mainCore);
  if (!IsDestroyed()) Owner().Destroy();
}

void Launcher::Describe(Fields& fields) {
  fields("_mainCoreRef", _mainCoreRef);
  fields("_postLaunchAction", _postLaunchAction);
}

}  // namespace lk
