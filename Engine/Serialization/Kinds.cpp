/*
 * Keeps one process-wide table of object factories, which Register fills and the other functions
 * search by C++ type or by name. Several types may share a name, so a search by name creates
 * candidates and lets the filter choose among them.
 */
#include "Engine/Serialization/Kinds.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "Engine/Core/Format.h"
#include "Engine/Core/TypeName.h"

namespace lk::Kinds {
namespace {

struct Kind {
  std::string name;
  Factory factory;
  const std::type_info* type;
};

struct Registry {
  std::unordered_map<std::type_index, Kind> byType;
  std::multimap<std::string, Factory, std::less<>> byName;
};

// Built on first use, so registrations that run before main find it ready in whatever order the
// source files are initialized.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

const Kind& KindOf(const std::type_info& type) {
  const auto kind = TheRegistry().byType.find(type);
  if (kind == TheRegistry().byType.end()) throw std::logic_error(Format("{} is in no KindList", TypeName(type)));
  return kind->second;
}

}  // namespace

void Register(const std::type_info& type, Factory factory) {
  // A repeated type changes nothing, and `isNew` keeps it from gaining a second entry by name.
  const auto [kind, isNew] = TheRegistry().byType.try_emplace(type, Kind{TypeName(type), factory, &type});
  if (isNew) TheRegistry().byName.emplace(kind->second.name, factory);
}

bool Exists(std::string_view name) { return TheRegistry().byName.contains(name); }

std::shared_ptr<Object> Create(std::string_view name, TypeFilter filter) {
  // The filter tests an object, not a type, so each candidate is created first and dropped if
  // refused. The first accepted one wins.
  for (auto [kind, end] = TheRegistry().byName.equal_range(name); kind != end; ++kind) {
    if (auto object = kind->second(); filter.accepts(*object)) return object;
  }
  return nullptr;
}

std::vector<Entry> All() {
  std::vector<Entry> entries;
  for (const auto& [type, kind] : TheRegistry().byType) entries.push_back({kind.name, kind.type, kind.factory});
  std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
    // The type's own name settles ties, so kinds that share a name don't fall back on the hash
    // table's order.
    return std::pair(a.name, std::string_view(a.type->name())) < std::pair(b.name, std::string_view(b.type->name()));
  });
  return entries;
}

std::vector<std::string> NamesAccepted(TypeFilter filter) {
  std::vector<std::string> names;
  for (const auto& [name, factory] : TheRegistry().byName) {
    // The multimap keeps equal names side by side, so comparing with the last one is enough to
    // list each once.
    if (filter.accepts(*factory()) && (names.empty() || names.back() != name)) names.push_back(name);
  }
  return names;
}

std::shared_ptr<Object> Create(const std::type_info& type) { return KindOf(type).factory(); }

const std::string& NameOf(const std::type_info& type) { return KindOf(type).name; }

}  // namespace lk::Kinds
