#pragma once

namespace lk {

enum class KeyDirection { Up, Right, Down, Left };

}  // namespace lk
