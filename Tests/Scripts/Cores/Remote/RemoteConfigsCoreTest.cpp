/*
 * Checks the comparison of version numbers by itself, and then the whole way from the online
 * settings through a fetch to the offer of a newer version. The settings have to be mounted before
 * OnlineServices is initialized, and that has to finish before Start builds the root that fetches.
 */
#include "Scripts/Cores/Remote/RemoteConfigsCore.h"

#include "Engine/Platform/OnlineServices.h"
#include "Tests/Support/LoopbackServer.h"
#include "Tests/Support/ServicesTest.h"

namespace lk {
namespace {

using RemoteConfigsCoreTest = ServicesTest;

TEST(VersionCheckTest, VersionsCompareNumberByNumber) {
  // Missing parts count as 0, so 1.3.0 equals 1.3, and 1.10 is above 1.3 because parts compare as
  // numbers. What follows a space is ignored. Parts that are no usable number are passed over:
  // 1.x.3 acts as 1.3 and beats 1.2, while 1.3b.99999999999 does not.
  const std::tuple<const char*, const char*, const char*, bool, bool> cases[] = {
      {"1.3", "1.3", "1.5", false, false},
      {"1.3", "1.4", "1.3", true, false},
      {"1.3", "1.2", "1.3.1", false, true},
      {"1.3.0", "1.3", "1.10", false, true},
      {"2.0 (42)", "2.0.1 (43)", "2.0 (9.9)", true, false},
      {"1.2", "1.x.3", "1.3b.99999999999", true, false},
      {"1.0", "", "..", false, false},
  };
  for (const auto& [running, premium, free, isPremiumNewer, isFreeNewer] : cases) {
    // Both results start as the opposite of what is expected, so a result that is left unwritten
    // fails.
    bool newPay = !isPremiumNewer;
    bool newFree = !isFreeNewer;
    RemoteConfigsCore::CheckNewVersion(running, premium, free, newPay, newFree);
    EXPECT_EQ(std::pair(newPay, newFree), std::pair(isPremiumNewer, isFreeNewer)) << running << " / " << premium;
  }
}

TEST_F(RemoteConfigsCoreTest, TheGameAsShippedStaysOfflineAndOffersNothing) {
  OnlineServices::InitializeAsync().Result();
  Start();
  const auto remote = root->GetPart<RemoteConfigsCore>();
  // Without a server the part still counts as initialized, on its default values.
  EXPECT_TRUE(remote->IsInitialized());
  EXPECT_FALSE(remote->HasNewFree() || remote->HasNewPremium());
  EXPECT_EQ(log.Take("using default values"), 1);
}

TEST_F(RemoteConfigsCoreTest, ANewerVersionOnTheServerIsOfferedWithoutHoldingUpTheStart) {
  const LoopbackServer server(R"({"FreemiumVersion": "0.1", "PremiumVersion": "99", "NewVersionDescription": "Fog"})");
  MountFiles({{"online.settings", "!OnlineSettings\nTimeoutSeconds: 20\nRemoteConfigAddress: " + server.Address()}});
  OnlineServices::InitializeAsync().Result();
  Start();
  // A fetch that is still running must not outlive its root.
  Start();
  const auto remote = root->GetPart<RemoteConfigsCore>();
  // The answer comes over a real connection, so simulated frames alone would not bring it.
  RunInRealTimeUntil([&] { return remote->IsInitialized(); });
  EXPECT_TRUE(remote->HasNewPremium());
  EXPECT_FALSE(remote->HasNewFree());
  EXPECT_EQ(remote->NewVersionDescription(), "Fog");
}

}  // namespace
}  // namespace lk
