#pragma once

#include <string>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Tasks/Task.h"

namespace lk {

/// Where the online services are; the asset `online.settings`.
class OnlineSettings final : public DataAsset {
 public:
  void Describe(Fields& fields) override;

  /// While this is empty, nothing touches the network.
  std::string RemoteConfigAddress;
  float TimeoutSeconds = 5;
};

/// The game has no accounts and collects no statistics: signing in and the analytics switch are local, and send
/// nothing.
namespace OnlineServices {

/// Reads the settings, if the catalog has any.
Task<> InitializeAsync();
const OnlineSettings& Settings();

bool IsSignedIn();
Task<> SignInAnonymouslyAsync();

bool IsAnalyticsEnabled();
void SetAnalyticsEnabled(bool isEnabled);

}  // namespace OnlineServices
}  // namespace lk
