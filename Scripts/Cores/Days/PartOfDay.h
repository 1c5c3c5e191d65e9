#pragma once

namespace lk {

/// A game whose calendar has never moved has the unnamed value 0.
enum class PartOfDay { Morning = 1, Evening, Night };

}  // namespace lk
