/*
 * Answers questions about the build and the machine: version, local time, language and network.
 * The two language lookups search one table in opposite directions, from code to English name and
 * back.
 */
#include "Engine/Platform/SystemInfo.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <utility>

namespace lk::SystemInfo {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"cs", "Czech"},      {"da", "Danish"},   {"de", "German"},
    {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},  {"fr", "French"},
    {"hu", "Hungarian"},  {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},   {"nb", "Norwegian"},
    {"nl", "Dutch"},      {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},
    {"sv", "Swedish"},    {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"zh", "Chinese"},
};

// The first variable that is set and not empty wins. The view points into the environment, so
// Language uses it at once and returns only names from the table.
std::string_view Locale() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

bool IsConnected(const ifaddrs& link) {
  // An interface may be listed without an address, so the pointer is tested before its family is
  // read.
  const bool hasAddress =
      link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
  // Loopback is left out because it runs even on a machine with no network.
  return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

std::string_view Version() { return LANTERNKEEP_VERSION; }

bool IsDevelopmentBuild() { return LANTERNKEEP_DEVELOPMENT; }

std::string ShortDateAndTime() { return ShortDateAndTime(std::time(nullptr)); }

std::string ShortDateAndTime(std::time_t time) {
  // Runs once, at the first call. Without it `%x` would follow the plain "C" locale and not the
  // user's.
  [[maybe_unused]] static const char* const locale = std::setlocale(LC_TIME, "");
  std::tm local{};
  localtime_r(&time, &local);
  std::array<char, 64> text{};
  // strftime returns 0 when the text does not fit, which gives an empty string.
  return {text.data(), std::strftime(text.data(), text.size(), "%x %H:%M", &local)};
}

std::string_view Language() {
  const std::string_view locale = Locale();
  // "pt_BR.UTF-8" gives "pt" and "de:en" gives "de". Without a separator the whole text is kept,
  // so "C" matches nothing and ends as "Unknown".
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@:"));
  for (const auto& [code, name] : kLanguageNames) {
    if (code == language) return name;
  }
  return "Unknown";
}

std::string_view LanguageCode(std::string_view englishName) {
  // The parameters are unsigned because std::tolower is undefined for negative values other than
  // EOF.
  const auto isSame = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (const auto& [code, name] : kLanguageNames) {
    if (std::ranges::equal(name, englishName, isSame)) return code;
  }
  return {};
}

bool IsNetworkReachable() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  // Frees the whole list on the early return too.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    if (IsConnected(*link)) return true;
  }
  return false;
}

}  // namespace lk::SystemInfo
