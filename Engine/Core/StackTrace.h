#pragma once

#include <string>

namespace lk {

/// The game's own frames that lead to the caller, one indented line each.
std::string CaptureStackTrace();

}  // namespace lk
