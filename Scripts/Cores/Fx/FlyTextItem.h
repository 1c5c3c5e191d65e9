#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Vec2.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

class WorldLabel;

/// A pooled text that floats through its phases and then hands itself back.
class FlyTextItem final : public PoolableMono {
 public:
  struct Phase {
    void Describe(Fields& fields);

    float Duration = 0.2F;
    /// Reached at the phase's end.
    Vec2 Scale{1, 1};
    Vec2 Offset{0, 1};
    /// At the start and at the end.
    Vec2 Alpha{0, 1};
  };

  /// Called on a template: shows a copy of it. A cancelled copy stays where it is.
  Ref<FlyTextItem> Play(std::string_view text, Vec2 position, std::optional<Color> color, CancellationToken token);

  void Clear() override;
  void Describe(Fields& fields) override;

 private:
  Task<> RunPhases(CancellationToken token);

  Ref<WorldLabel> _text;
  std::vector<Phase> _phases;
  CancellationSource _flight{*this};
};

}  // namespace lk
