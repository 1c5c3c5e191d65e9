#pragma once

#include <string>
#include <typeinfo>

namespace lk {

/// A type's name without its namespaces and enclosing classes.
std::string TypeName(const std::type_info& type);

}  // namespace lk
