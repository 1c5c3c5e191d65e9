#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Serialization/Reader.h"

namespace lk {

/// The classes that data may name: components, data assets and polymorphic elements. A kind goes by its class's name
/// without namespaces; where two share one, the field's interface decides which is meant.
namespace Kinds {

using Factory = std::shared_ptr<Object> (*)();

void Register(const std::type_info& type, Factory factory);

bool Exists(std::string_view name);
/// A new object of the kind of that name that passes the filter, or null.
std::shared_ptr<Object> Create(std::string_view name, TypeFilter filter);
struct Entry {
  std::string name;
  const std::type_info* type;
  Factory factory;
};
/// Every registered kind, by name.
std::vector<Entry> All();

/// The names of every kind that passes the filter, in alphabetical order: what a field of that type accepts.
std::vector<std::string> NamesAccepted(TypeFilter filter);
/// These two throw std::logic_error for a class that is in no KindList.
std::shared_ptr<Object> Create(const std::type_info& type);
const std::string& NameOf(const std::type_info& type);

}  // namespace Kinds

/// Registers kinds before main. Each folder has one in its Kinds.cpp:
///
///   const KindList<TaskAction, StoryAction> kKinds;
template <std::derived_from<Object>... Ts>
struct KindList {
  KindList() {
    // Owned as a plain Object, so that the kinds share one control block type and this list compiles quickly.
    (Kinds::Register(typeid(Ts), [] { return std::shared_ptr<Object>(static_cast<Object*>(new Ts())); }), ...);
  }
};

}  // namespace lk
