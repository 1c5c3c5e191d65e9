#pragma once

#include <cstdlib>
#include <string>

namespace lk {

/// A number that a developer may set in the environment to make a long-running test go further or elsewhere.
inline int NumberFrom(const char* variable, int fallback) {
  const char* value = std::getenv(variable);
  return value ? std::stoi(value) : fallback;
}

}  // namespace lk
