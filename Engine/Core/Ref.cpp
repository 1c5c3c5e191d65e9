/*
 * Names the referenced type in the error by cutting it out of the accessor's signature.
 */
#include "Engine/Core/Ref.h"

#include <string_view>

#include "Engine/Core/Format.h"

namespace lk {

void EmptyReferenceError::Throw(const char* accessor) {
  std::string_view type = accessor;
  constexpr std::string_view kMarker = "[T = ";
  // "[T = lk::Object]" gives "lk::Object"; without the marker the whole signature is shown.
  if (const size_t start = type.rfind(kMarker); start != std::string_view::npos) {
    type.remove_prefix(start + kMarker.size());
    type.remove_suffix(1);
  }
  throw EmptyReferenceError(Format("a reference to {} is empty or its object is destroyed", type));
}

}  // namespace lk
