#pragma once

#include <string>
#include <string_view>

#include "Scripts/Framework/Pools/Pool.h"

namespace lk {

/// A rented text buffer that keeps its capacity from one use to the next.
class CacheStringBuilder final : public IPoolable {
 public:
  static Rented<CacheStringBuilder> Get() { return Pool<CacheStringBuilder>::Get(); }

  std::string& Builder() { return _builder; }
  void AppendLine(std::string_view line) { _builder.append(line).push_back('\n'); }
  std::string ToString() const { return _builder; }

  void Clean() override { _builder.clear(); }

 private:
  std::string _builder;
};

}  // namespace lk
