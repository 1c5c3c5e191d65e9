#pragma once

#include <string_view>

namespace lk::Browser {

/// Shows an http or https address in the user's browser. Any other address is refused, since links come from texts
/// that others wrote. A refusal or a failure is logged as a warning and gives false.
bool Open(std::string_view address);

}  // namespace lk::Browser
