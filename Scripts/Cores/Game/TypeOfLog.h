#pragma once

namespace lk {

enum class TypeOfLog { Message, Warning, Error };

}  // namespace lk
