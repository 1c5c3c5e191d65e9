#include "Scripts/Framework/PartSystem/PartQuery.h"

#include <typeinfo>
#include <unordered_map>

namespace lk {

size_t PartQuery::ClassOf(const IPart& part) {
  // Keyed by address, which spares hashing the name; a class with two addresses would merely get two numbers.
  static Immortal<std::unordered_map<const std::type_info*, size_t>> classes;
  return classes->try_emplace(&typeid(part), classes->size()).first->second;
}

void* PartQuery::Apply(IPart& part, size_t partClass) {
  if (partClass >= _answers.size()) _answers.resize(partClass + 1);
  Answer& answer = _answers[partClass];
  auto* const address = reinterpret_cast<std::byte*>(&part);
  if (!answer.isKnown) {
    const auto* match = static_cast<std::byte*>(_cast(part));
    answer = {.isKnown = true, .isMatch = match != nullptr, .offset = match ? match - address : 0};
  }
  return answer.isMatch ? address + answer.offset : nullptr;
}

}  // namespace lk
