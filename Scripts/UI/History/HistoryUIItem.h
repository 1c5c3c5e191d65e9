#pragma once

#include "Engine/Core/Color.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

struct HistoryItem;
class Label;

/// One line of the history. A line that nobody spoke has no name above it.
class HistoryUIItem final : public PoolableMono {
 public:
  void Fill(const HistoryItem& item, int fontSize);

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  Ref<Label> _speaker;
  Ref<Label> _text;
  Color _baseColor;
};

}  // namespace lk
