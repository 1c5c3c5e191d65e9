#pragma once

#include <string>
#include <string_view>

#include "Engine/Tasks/Task.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/Framework/Pools/CacheList.h"

namespace lk {

class MainCore;
class RemoteConfig;

/// Finds out once, without holding up the start, whether a newer version of the game is on offer. It unlocks nothing.
class RemoteConfigsCore final : public AMonoPart<MainCore> {
 public:
  /// False until the answer is in; the values below do not change afterwards.
  bool IsInitialized() const { return _isInitialized; }
  bool HasNewFree() const { return _hasNewFree; }
  bool HasNewPremium() const { return _hasNewPremium; }
  const std::string& NewVersionDescription() const { return _newVersionDescription; }

  /// Whoever runs the premium version is offered nothing.
  static void CheckNewVersion(std::string_view current, std::string_view payVersion, std::string_view freeVersion,
                              bool& newPay, bool& newFree);
  /// The numbers of "1.4.2 beta". Pieces that are no number are passed over.
  static CacheList<int> ParseVersions(std::string_view versions);

 private:
  void Enable() override;

  Task<> Initialize();
  void ApplyRemoteSettings(const RemoteConfig& config);

  bool _isInitialized = false;
  bool _hasNewFree = false;
  bool _hasNewPremium = false;
  std::string _newVersionDescription;
};

}  // namespace lk
