/*
 * Compares the running version with the premium and free versions named in the remote settings.
 * Enabling the part starts a task that signs in if needed, fetches the settings and hands them to
 * ApplyRemoteSettings, which fills the values and then marks them ready.
 */
#include "Scripts/Cores/Remote/RemoteConfigsCore.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "Engine/Core/Log.h"
#include "Engine/Platform/OnlineServices.h"
#include "Engine/Platform/RemoteConfig.h"
#include "Engine/Platform/SystemInfo.h"

namespace lk {
namespace {

std::string_view ReportOf(ConfigOrigin origin) {
  switch (origin) {
    case ConfigOrigin::Fresh:
      return "New settings loaded this session; update values accordingly.";
    case ConfigOrigin::Cached:
      return "No settings loaded this session; using cached values from a previous session.";
    default:
      return "No settings loaded this session and no local cache file exists; using default values.";
  }
}

}  // namespace

void RemoteConfigsCore::CheckNewVersion(std::string_view current, std::string_view payVersion,
                                        std::string_view freeVersion, bool& newPay, bool& newFree) {
  // An exact match with the premium version turns off both offers. Otherwise numbers are compared
  // from the left, so "1.9" is older than "1.10", and "1.4" is older than "1.4.0" because a
  // shorter list that matches so far comes first.
  const auto isOffered = [&](std::string_view version) {
    return current != payVersion &&
           std::ranges::lexicographical_compare(ParseVersions(current), ParseVersions(version));
  };
  newPay = isOffered(payVersion);
  newFree = isOffered(freeVersion);
}

CacheList<int> RemoteConfigsCore::ParseVersions(std::string_view versions) {
  auto numbers = CacheList<int>::Get();
  // Without a space, find gives npos and substr keeps the whole text.
  for (const auto piece : std::views::split(versions.substr(0, versions.find(' ')), '.')) {
    int number = 0;
    const auto [end, error] = std::from_chars(piece.begin(), piece.end(), number);
    // The end test drops pieces that are only partly a number: "1.4b.2" gives 1 and 2.
    if (error == std::errc() && end == piece.end()) numbers.push_back(number);
  }
  return numbers;
}

void RemoteConfigsCore::Enable() {
  if (!_isInitialized) Initialize().Forget();
}

Task<> RemoteConfigsCore::Initialize() {
  // Sign-in is skipped when offline, but the fetch still runs, as its result may be cached or
  // default settings.
  if (SystemInfo::IsNetworkReachable() && !OnlineServices::IsSignedIn())
    co_await OnlineServices::SignInAnonymouslyAsync();
  ApplyRemoteSettings(co_await RemoteConfig::FetchAsync(OnlineServices::Settings(), DestroyToken()));
}

void RemoteConfigsCore::ApplyRemoteSettings(const RemoteConfig& config) {
  Log::Information(ReportOf(config.Origin()));
  const std::string_view running = SystemInfo::Version();
  _newVersionDescription = config.GetString("NewVersionDescription");
  CheckNewVersion(running, config.GetString("PremiumVersion", running), config.GetString("FreemiumVersion", running),
                  _hasNewPremium, _hasNewFree);
  // Set last, so whoever sees IsInitialized true finds the other values filled in.
  _isInitialized = true;
}

}  // namespace lk
