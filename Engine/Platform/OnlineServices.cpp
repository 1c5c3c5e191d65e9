/*
 * Keeps the online settings and two switches that live only in memory. Neither coroutine awaits
 * anything, so each finishes in one go once it runs.
 */
#include "Engine/Platform/OnlineServices.h"

#include "Engine/Assets/Asset.h"

namespace lk {

void OnlineSettings::Describe(Fields& fields) {
  fields("RemoteConfigAddress", RemoteConfigAddress);
  fields("TimeoutSeconds", TimeoutSeconds);
}

namespace OnlineServices {
namespace {

Ref<OnlineSettings> settings;
bool isSignedIn = false;
bool isAnalyticsEnabled = false;

}  // namespace

Task<> InitializeAsync() {
  settings = Asset<OnlineSettings>("online.settings").Get();
  co_return;
}

const OnlineSettings& Settings() {
  // Stands in while no settings are loaded, so callers get a valid reference with an empty address
  // and a timeout of 5 seconds.
  static const OnlineSettings kOffline{};
  return settings ? *settings : kOffline;
}

bool IsSignedIn() { return isSignedIn; }

Task<> SignInAnonymouslyAsync() {
  isSignedIn = true;
  co_return;
}

bool IsAnalyticsEnabled() { return isAnalyticsEnabled; }

void SetAnalyticsEnabled(bool isEnabled) { isAnalyticsEnabled = isEnabled; }

}  // namespace OnlineServices
}  // namespace lk
