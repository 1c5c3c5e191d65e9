/*
 * Fetches a configuration from small servers on the same machine and checks its values and their
 * origin: fresh from the server, cached from the last good answer, or the defaults. The stages of
 * the first test build on each other, because a good answer stays on disk and serves the failures
 * after it until that file is damaged.
 */
#include "Engine/Platform/RemoteConfig.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/OnlineServices.h"
#include "Engine/Platform/Paths.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LoopbackServer.h"

namespace lk {
namespace {

class RemoteConfigTest : public EngineTest {
 protected:
  static RemoteConfig Fetch(const std::string& address, float timeout = 20) {
    OnlineSettings settings;
    settings.RemoteConfigAddress = address;
    settings.TimeoutSeconds = timeout;
    const auto fetch = RemoteConfig::FetchAsync(settings);
    RunInRealTimeUntil([&] { return fetch.IsDone(); });
    return fetch.Result();
  }

  void ExpectBadAnswersToGive(ConfigOrigin origin, const std::string& news) {
    // The temporary server is destroyed at the end of this statement, so only its address is left.
    const std::string absent = LoopbackServer().Address();
    folder.Write("local.json", R"({"News": "local"})");
    // Temporaries live until the whole array is built, so each server is still up during its own
    // fetch. The 503 answer and local.json both hold a valid object, so "error page" or "local" as
    // the news would mean that a source to be refused was accepted.
    const std::pair<const char*, RemoteConfig> outcomes[] = {
        {"absent", Fetch(absent)},
        {"slow", Fetch(LoopbackServer().Address(), 0.05f)},
        {"garbage", Fetch(LoopbackServer("<html>\xff").Address())},
        {"no object", Fetch(LoopbackServer("[1]").Address())},
        {"refused", Fetch(LoopbackServer(R"({"News": "error page"})", 503).Address())},
        {"huge", Fetch(LoopbackServer(R"({"News": ")" + std::string(100'000, 'x') + "\"}").Address())},
        {"not the web", Fetch("file://" + (folder.Path() / "local.json").string())},
    };
    for (const auto& [name, config] : outcomes) {
      EXPECT_EQ(config.Origin(), origin) << name;
      EXPECT_EQ(config.GetString("News", "none"), news) << name;
    }
  }
};

TEST_F(RemoteConfigTest, BadAnswersFallBackOnTheLastGoodOneOrTheDefaults) {
  ExpectBadAnswersToGive(ConfigOrigin::Default, "none");

  const RemoteConfig config = Fetch(LoopbackServer(R"({"News": "Туман", "Count": 3})").Address());
  EXPECT_EQ(config.Origin(), ConfigOrigin::Fresh);
  EXPECT_EQ(config.GetString("News"), "Туман");
  // Count is a number, and GetString gives the fallback instead of converting it.
  EXPECT_EQ(config.GetString("Count", "no text"), "no text");
  ExpectBadAnswersToGive(ConfigOrigin::Cached, "Туман");

  Files::WriteAtomic(Paths::PersistentData() / "remote_config.json", "{damaged");
  ExpectBadAnswersToGive(ConfigOrigin::Default, "none");
}

TEST_F(RemoteConfigTest, AnAnswerThatCannotBeKeptIsStillUsed) {
  folder.Write("lanternkeep", "a file in the folder's place");
  EXPECT_EQ(Fetch(LoopbackServer("{}").Address()).Origin(), ConfigOrigin::Fresh);
}

TEST_F(RemoteConfigTest, WithoutAnAddressTheDefaultsComeAtOnce) {
  const auto fetch = RemoteConfig::FetchAsync(OnlineServices::Settings());
  // No frame has run since the call, so the result must be there from the start.
  ASSERT_TRUE(fetch.IsDone());
  EXPECT_EQ(fetch.Result().Origin(), ConfigOrigin::Default);
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace lk
