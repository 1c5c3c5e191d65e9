#pragma once

#include <string>
#include <string_view>

#include "Engine/Serialization/Node.h"
#include "Engine/Tasks/Task.h"

namespace lk {

class OnlineSettings;

enum class ConfigOrigin { Default, Cached, Fresh };

/// The values of one fetch of the remote configuration, which is a JSON object on a web server.
class RemoteConfig {
 public:
  /// Asks the server without blocking, and keeps a good answer for the days when it cannot be reached. It does not
  /// fail: it falls back on the kept answer, then on no values. Without an address it touches neither network nor disk.
  static Task<RemoteConfig> FetchAsync(OnlineSettings settings, CancellationToken token = {});

  RemoteConfig() = default;

  ConfigOrigin Origin() const { return _origin; }
  /// `fallback` when the key is missing or its value is not a text.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

 private:
  RemoteConfig(ConfigOrigin origin, std::string_view json);

  static RemoteConfig FromAnswer(std::string_view json);
  static RemoteConfig FromCache();

  ConfigOrigin _origin = ConfigOrigin::Default;
  Node _values;
};

}  // namespace lk
