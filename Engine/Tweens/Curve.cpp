/*
 * Reads, evaluates and writes keyframe curves. The constructor brings keys from any source into
 * strictly rising, finite times, and Evaluate relies on that for its search and its divisions.
 * Writing puts the keys under the name of their shape, so the shape survives and a single key is
 * not mistaken for one.
 */
#include "Engine/Tweens/Curve.h"

#include <algorithm>

#include "Engine/Core/Format.h"

namespace lk {
namespace {

std::vector<Curve::Key> ReadKeys(Reader& reader, const Node& node) {
  std::vector<Curve::Key> keys;
  if (node.type == Node::Type::Map) {
    for (const Node& item : node.items) {
      Node time = Node::OfText(item.key);
      time.line = item.line;
      Reader textReader(Reader::Form::Authored, reader.Source());
      keys.push_back({detail::DecodeNew<float>(textReader, time), detail::DecodeNew<float>(reader, item)});
    }
  } else {
    const auto values = detail::DecodeNew<std::vector<float>>(reader, node);
    // Three values land at 0, 0.5 and 1. The lower limit of 1 puts a lone value at 0 without
    // dividing by zero.
    const float spans = std::max(static_cast<float>(values.size()) - 1, 1.0f);
    for (const float value : values) keys.push_back({static_cast<float>(keys.size()) / spans, value});
  }
  return keys;
}

float Slope(Curve::Key from, Curve::Key to) { return (to.value - from.value) / (to.time - from.time); }

}  // namespace

Curve::Curve(std::vector<Key> keys, Shape shape) : _keys(std::move(keys)), _shape(shape) {
  std::erase_if(_keys, [](Key key) { return !std::isfinite(key.time); });
  std::ranges::sort(_keys, {}, &Key::time);
  // Keeps one key for each time, so no span between neighbours is zero.
  _keys.erase(std::ranges::unique(_keys, {}, &Key::time).begin(), _keys.end());
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // The first key later than `time`; a time exactly on a key therefore starts from that key.
  const auto next = static_cast<size_t>(std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin());
  if (next == 0) return _keys.front().value;
  const Key from = _keys[next - 1];
  if (next == _keys.size() || _shape == Shape::Step) return from.value;

  const Key to = _keys[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (_shape == Shape::Linear) return Lerp(from.value, to.value, t);
  // A cubic Hermite curve, split into a smooth step and a part for the slopes that vanishes at
  // both keys. With keys 0: 0, 1: 1 and 2: 2, time 0.5 gives 0.5 - 0.125 = 0.375.
  const float bend = span * t * (1 - t) * (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t);
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

float Curve::SlopeAt(size_t index) const {
  if (index == 0 || index + 1 == _keys.size()) return 0;
  // Slopes of 1 and 3 give 1.5. Opposite signs or a flat side give 0, so a peak stays at its key.
  const float before = Slope(_keys[index - 1], _keys[index]);
  const float after = Slope(_keys[index], _keys[index + 1]);
  // The harmonic mean is never steep enough to carry the curve past a neighbouring key.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void Codec<Curve>::Read(Reader& reader, const Node& node, Curve& curve) {
  // A map of one entry may be a named shape or a single key; only a known shape name makes it the
  // former.
  const bool isSingleEntry = node.type == Node::Type::Map && node.items.size() == 1;
  const auto shape = isSingleEntry ? EnumNames::Of<Curve::Shape>().ValueOf(node.items[0].key) : std::nullopt;
  curve =
      shape ? Curve(ReadKeys(reader, node.items[0]), static_cast<Curve::Shape>(*shape)) : Curve(ReadKeys(reader, node));
}

void Codec<Curve>::Write(Node& node, Curve& curve) {
  node.type = Node::Type::Map;
  Node& keys = node.items.emplace_back();
  keys.key = EnumName(curve._shape);
  Fields fields(keys);
  for (Curve::Key& key : curve._keys) fields(Format("{}", key.time), key.value);
}

}  // namespace lk
