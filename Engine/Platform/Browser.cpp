/*
 * Hands a web address to the desktop's opener, `xdg-open`, as a separate program. The address is
 * checked before anything starts, and a refusal or failed start becomes a warning and false.
 */
#include "Engine/Platform/Browser.h"

#include <strings.h>

#include <algorithm>
#include <string>
#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Platform/ChildProcess.h"

namespace lk::Browser {
namespace {

bool IsWebAddress(std::string_view address) {
  const auto hasScheme = [&](std::string_view scheme) {
    return address.size() > scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
  };
  // Unsigned, so that the bytes of non-ASCII letters, all above 127, do not count as blank.
  const auto isBlank = [](unsigned char letter) { return letter <= ' '; };
  return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(address, isBlank);
}

}  // namespace

bool Open(std::string_view address) {
  if (!IsWebAddress(address)) {
    Log::Warning("Not a web address: " + std::string(address));
    return false;
  }
  try {
    ChildProcess::Launch({"xdg-open", std::string(address)});
    return true;
  } catch (const std::system_error& error) {
    Log::Warning(error.what());
    return false;
  }
}

}  // namespace lk::Browser
