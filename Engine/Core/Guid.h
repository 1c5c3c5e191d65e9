#pragma once

#include <string>

namespace lk {

/// A random identifier in the usual 36 characters. It draws from the unseeded generator.
std::string NewGuid();

}  // namespace lk
