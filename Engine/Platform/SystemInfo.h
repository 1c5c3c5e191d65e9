#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace lk::SystemInfo {

/// The game's version, as in "1.0.0".
std::string_view Version();

/// Whether the build was configured with LANTERNKEEP_DEVELOPMENT.
bool IsDevelopmentBuild();

/// The local date and time, now or at the given moment, both in the user's short form.
std::string ShortDateAndTime();
std::string ShortDateAndTime(std::time_t time);

/// The English name of the user's language, as in "Russian", or "Unknown".
std::string_view Language();

/// The two-letter code of a language known by its English name in any case, as "ru" for "russian"; empty for one it
/// does not know.
std::string_view LanguageCode(std::string_view englishName);

/// Whether the machine is connected to some network. Finding out sends nothing.
bool IsNetworkReachable();

}  // namespace lk::SystemInfo
