#pragma once

#include <algorithm>
#include <ranges>

#include "Engine/Serialization/Serializer.h"

// Copies of a value's described fields that share nothing changeable with it. An element held by a shared pointer keeps
// its run-time kind, and an empty one stays empty.
namespace lk {

template <class T>
T DeepClone(const T& origin) {
  return Serializer::DeepCopy(origin);
}

template <class T>
T BlobClone(const T& origin) {
  return DeepClone(origin);
}

/// Keeps only what survives a trip through a JSON file.
template <class T>
T JsonClone(const T& origin) {
  return Serializer::FromJson<T>(Serializer::ToJson(origin));
}

/// Gives every slot a copy of its own.
template <std::ranges::forward_range TArray>
TArray& Fill(TArray& source, const std::ranges::range_value_t<TArray>& origin) {
  std::ranges::generate(source, [&] { return DeepClone(origin); });
  return source;
}

}  // namespace lk
