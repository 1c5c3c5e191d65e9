/*
 * Downloads a JSON object, polling once a frame, and falls back in stages. A good answer becomes a
 * Fresh configuration and is written to the cache file. A failed or malformed one leads to the
 * Cached copy, and without a usable copy to an empty Default one.
 */
#include "Engine/Platform/RemoteConfig.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/HttpRequest.h"
#include "Engine/Platform/OnlineServices.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Serialization/Forms.h"
#include "Engine/Tasks/Waits.h"

namespace lk {
namespace {

constexpr size_t kMaxBytes = size_t{64} * 1024;

Files::Path CachePath() { return Paths::PersistentData() / "remote_config.json"; }

void Report(std::string_view problem) { Log::Warning(Format("Remote configuration: {}", problem)); }

}  // namespace

// The settings are taken by value, so the coroutine owns them while it is suspended between
// frames.
Task<RemoteConfig> RemoteConfig::FetchAsync(OnlineSettings settings, CancellationToken token) {
  if (settings.RemoteConfigAddress.empty()) co_return RemoteConfig();

  // At least 1 ms, because 0 would switch the limit off in libcurl: 5 seconds give 5000, while
  // 0.0002 rounds to 0 and becomes 1.
  const std::chrono::milliseconds timeout(std::max(RoundToInt(settings.TimeoutSeconds * 1000), 1));
  HttpRequest request(settings.RemoteConfigAddress, {timeout, kMaxBytes});
  while (!request.Poll()) co_await NextFrame(token);

  if (request.Error().empty()) co_return FromAnswer(request.Body());
  Report(request.Error());
  co_return FromCache();
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
  const Node* value = _values.Find(key);
  return value && value->type == Node::Type::Text ? value->text : std::string(fallback);
}

RemoteConfig::RemoteConfig(ConfigOrigin origin, std::string_view json) : _origin(origin), _values(ParseJson(json)) {
  if (_values.type != Node::Type::Map) throw DataError("not a JSON object");
}

RemoteConfig RemoteConfig::FromAnswer(std::string_view json) {
  RemoteConfig config;
  try {
    // Parsing comes before writing, so a malformed answer cannot replace a good cached one.
    config = RemoteConfig(ConfigOrigin::Fresh, json);
    Files::WriteAtomic(CachePath(), json);
  } catch (const DataError& error) {
    Report(error.what());
    return FromCache();
  } catch (const FileError& error) {
    // `config` is already set here, so a failed write costs only the cache and the fresh values
    // are still returned.
    Report(error.what());
  }
  return config;
}

RemoteConfig RemoteConfig::FromCache() {
  try {
    if (Files::IsFile(CachePath())) return {ConfigOrigin::Cached, Files::Read(CachePath())};
  } catch (const std::runtime_error& error) {
    Report(error.what());
  }
  return {};
}

}  // namespace lk
