#pragma once

#include <exception>
#include <string_view>

#include "Engine/Core/Object.h"

namespace lk::MyException {

/// Reports an operation that was refused, or an error that was caught, as a warning. The game goes on.
void HandledException(std::string_view mess, const Object* context = nullptr);
void HandledException(const std::exception& error, const Object* context = nullptr);

}  // namespace lk::MyException
