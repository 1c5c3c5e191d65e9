#pragma once

#include <filesystem>

#include "Engine/Platform/Files.h"
#include "Engine/Serialization/Serializer.h"

/// A record in a JSON file of its own. Errors reach the caller.
namespace lk::DataUtility {

/// Creates the folder if need be.
template <class T>
void SaveData(const std::filesystem::path& path, const T& data) {
  Files::WriteAtomic(path, Serializer::ToJson(data) + '\n');
}

template <class T>
T GetData(const std::filesystem::path& path) {
  return Serializer::FromJson<T>(Files::Read(path));
}

}  // namespace lk::DataUtility
