#include "Scripts/Framework/Grids/Point2Int.h"

#include "Engine/Core/Format.h"

namespace lk {

std::string Point2Int::ToString() const { return Format("{0}:{1}", x, y); }

std::string Point3Int::ToString() const { return Format("{0}:{1}:{2}", x, y, z); }

void Codec<Point2Int>::Read(Reader& reader, const Node& node, Point2Int& value) {
  Vec2Int stored;
  Codec<Vec2Int>::Read(reader, node, stored);
  value = stored;
}

void Codec<Point2Int>::Write(Node& node, Point2Int& value) {
  Vec2Int stored = value;
  Codec<Vec2Int>::Write(node, stored);
}

}  // namespace lk
