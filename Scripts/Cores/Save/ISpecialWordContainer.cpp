/*
 * Filters a word through InputField::Typeable, then encloses it in U+2068 and U+2069.
 */
#include "Scripts/Cores/Save/ISpecialWordContainer.h"

#include "Engine/UI/InputField.h"

namespace lk {

std::string IsolatedWord(std::string_view word) {
  return std::string("\u2068").append(InputField::Typeable(word)).append("\u2069");
}

}  // namespace lk
