#pragma once

#include "Engine/Assets/DataAsset.h"
#include "Engine/Platform/Files.h"

namespace lk {

/// A ".lines" file of the catalog: plain text too long to be worth parsing as YAML or keeping in memory.
class TextFile final : public DataAsset {
 public:
  explicit TextFile(std::filesystem::path file) : _file(std::move(file)) {}

  std::string Read() const { return Files::Read(_file); }

 private:
  std::filesystem::path _file;
};

}  // namespace lk
