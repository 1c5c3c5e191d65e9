#pragma once

#include <vector>

#include "Engine/Serialization/Fields.h"

namespace lk {

/// A number that changes over time, given by keyframes. Before the first key and after the last it stays put.
///
///   [0, 1, 0]               keys spread evenly from time 0 to 1
///   {0: 0, 0.2: 1, 1: 0}    time: value
///   {Linear: [0, 360]}      either form under the name of a shape
class Curve {
 public:
  enum class Shape {
    /// Flows through the keys without overshooting them, and starts and ends at rest.
    Smooth,
    Linear,
    /// Holds each key until the next.
    Step,
  };

  struct Key {
    float time = 0;
    float value = 0;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys, Shape shape = Shape::Smooth);

  bool IsEmpty() const { return _keys.empty(); }
  /// 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  friend struct Codec<Curve>;

  float SlopeAt(size_t index) const;

  std::vector<Key> _keys;
  Shape _shape = Shape::Smooth;
};

template <>
struct Codec<Curve> {
  static void Read(Reader& reader, const Node& node, Curve& curve);
  static void Write(Node& node, Curve& curve);
};

}  // namespace lk
