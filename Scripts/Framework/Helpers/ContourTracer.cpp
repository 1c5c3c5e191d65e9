#include "Scripts/Framework/Helpers/ContourTracer.h"

#include <limits>
#include <ranges>
#include <unordered_set>

#include "Engine/Graphics/Bitmap.h"
#include "Scripts/Framework/Grids/Point2Int.h"

namespace lk {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// Quarter turns clockwise from facing up.
enum class Direction { Front, Right, Rear, Left };
/// The kind of one step along an outline.
enum class Code { Inner, InnerOuter, Straight, Outer };

/// Keeps, of the steps along one outline, the points at which it changes direction.
class CornerRecorder {
 public:
  CornerRecorder(std::vector<Vec2Int>& stack, unsigned gapLength, float product)
      : _stack(stack), _gapLength(static_cast<float>(gapLength)), _product(product) {
    _stack.clear();
  }

  void Record(Code code, Vec2Int point) {
    _point = point;
    if (code == Code::Inner) RecordInner();
    if (code == Code::InnerOuter && _code != Code::InnerOuter) Push();
    if (code == Code::Straight) RecordStraight();
    if (code == Code::Outer) RecordOuter();
    _code = code;
  }

  void Finish(Vec2Int point) {
    _point = point;
    if (_code == Code::Straight && _lastLineCode == Code::Inner) Pop();
    Smooth();
  }

 private:
  void RecordInner() {
    if (_code == Code::Straight && _lastLineCode == Code::Inner) {
      const Vec2Int lineStart = Pop();
      Smooth();
      _stack.push_back(lineStart);
      _lastDir = {};
      Push();
    } else if (_code == Code::Straight ? _lineLength >= _maxLineLength : _code != Code::Outer) {
      Push();
    }
    _maxLineLength = _lineLength + _gapLength;
    _lineLength = 0;
  }

  void RecordStraight() {
    if (_code != Code::Straight) {
      _lastLineCode = _code;
      if (_code == Code::Outer) {
        if (IsOnTop()) return;
        Smooth();
      }
      Push();
    }
    ++_lineLength;
  }

  void RecordOuter() {
    if (_code == Code::Inner || (_code == Code::Outer && IsOnTop())) return;
    if (_code == Code::Outer) {
      Smooth();
      _lastDir = {};
    } else if (_code == Code::Straight && (_lastLineCode != Code::Inner || _lineLength > _maxLineLength)) {
      _maxLineLength = kUnbounded;
      _lastDir = {};
    } else if (_code == Code::Straight) {
      Pop();
      Smooth();
    }
    Push();
    _lineLength = kUnbounded;
  }

  /// Drops the last point when the way to the current one runs on almost straight through it.
  void Smooth() {
    if (_stack.empty()) return;
    const Vec2 direction = (ToVec2(_point) - ToVec2(_stack.back())).Normalized();
    if (Dot(direction, _lastDir) > _product) Pop();
    _lastDir = direction;
  }

  bool IsOnTop() const { return !_stack.empty() && _stack.back() == _point; }
  void Push() { _stack.push_back(_point); }
  Vec2Int Pop() {
    if (_stack.empty()) return _point;
    const Vec2Int top = _stack.back();
    _stack.pop_back();
    return top;
  }

  std::vector<Vec2Int>& _stack;
  float _gapLength;
  float _product;
  Vec2Int _point;
  Code _code = Code::InnerOuter;
  /// The step before the current straight run.
  Code _lastLineCode = Code::Straight;
  Vec2 _lastDir;
  float _lineLength = 0;
  float _maxLineLength = kUnbounded;
};

/// Walks along outlines with the empty side on its left. Its offsets have x to its right and y ahead.
class OutlineWalker {
 public:
  explicit OutlineWalker(const Bitmap& texture) : _texture(texture) {}

  bool HasVisited(Point2Int pixel) const { return _found.contains(pixel); }

  /// Rows are counted from the bottom.
  bool IsSolid(Point2Int pixel) const {
    return pixel.x >= 0 && pixel.x < _texture.Width() && pixel.y >= 0 && pixel.y < _texture.Height() &&
           ContourTracer::IsSolid(_texture.At(pixel.x, _texture.Height() - 1 - pixel.y));
  }

  void WalkAround(Point2Int start, CornerRecorder recorder) {
    _point = start;
    do {
      Step(recorder, {.corner = {-1, -1}, .side = {-1, 0}, .cornerTurn = 2, .sideTurn = 3, .outerTurn = 0});
      Step(recorder, {.corner = {-1, 1}, .side = {0, 1}, .cornerTurn = 0, .sideTurn = 1, .outerTurn = 2});
    } while (_point != start || _direction != Direction::Front);
    recorder.Finish(_point);
  }

 private:
  /// Two pixels to look at, and the turn to make for the first solid one, or for neither.
  struct Probe {
    Point2Int corner;
    Point2Int side;
    int cornerTurn;
    int sideTurn;
    int outerTurn;
  };

  void Step(CornerRecorder& recorder, const Probe& probe) {
    const bool isSideSolid = IsSolid(Towards(probe.side));
    if (IsSolid(Towards(probe.corner))) {
      recorder.Record(isSideSolid ? Code::Inner : Code::InnerOuter, _point);
      Move(probe.corner, probe.cornerTurn);
    } else if (isSideSolid) {
      recorder.Record(Code::Straight, _point);
      Move(probe.side, probe.sideTurn);
    } else {
      recorder.Record(Code::Outer, _point);
      Turn(probe.outerTurn);
    }
  }

  Point2Int Towards(Point2Int offset) const {
    for (int turn = 0; turn < static_cast<int>(_direction); ++turn) offset = {offset.y, -offset.x};
    return _point + offset;
  }

  void Move(Point2Int offset, int turns) {
    _point = Towards(offset);
    _found.insert(_point);
    Turn(turns);
  }

  void Turn(int turns) { _direction = static_cast<Direction>((static_cast<int>(_direction) + turns) % 4); }

  const Bitmap& _texture;
  std::unordered_set<Point2Int> _found;
  Point2Int _point;
  Direction _direction = Direction::Front;
};

}  // namespace

void ContourTracer::Trace(const Bitmap& texture, Vec2 pivot, float pixelsPerUnit, unsigned gapLength, float product) {
  _pathCount = 0;
  _pointMultiplier = 1 / pixelsPerUnit;
  _pointOffset = pivot * ToVec2({texture.Width() - 1, texture.Height() - 1}) * _pointMultiplier;

  OutlineWalker walker(texture);
  for (int x = 0; x < texture.Width(); ++x) {
    bool isInside = false;
    for (int y = 0; y < texture.Height(); ++y) {
      const bool isSolid = walker.IsSolid({x, y});
      if (isSolid && !isInside && !walker.HasVisited({x, y})) {
        if (_pathCount == std::ssize(_pixelPaths)) _pixelPaths.emplace_back();
        walker.WalkAround({x, y}, CornerRecorder(_pixelPaths[_pathCount], gapLength, product));
        if (_pixelPaths[_pathCount].size() >= 3) ++_pathCount;
      }
      isInside = isSolid;
    }
  }
}

std::vector<Vec2> ContourTracer::GetPath(int index) const {
  std::vector<Vec2> path;
  GetPath(index, path);
  return path;
}

int ContourTracer::GetPath(int index, std::vector<Vec2>& path) const {
  path.clear();
  for (const Vec2Int pixel : std::views::reverse(_pixelPaths.at(index))) {
    path.push_back(ToVec2(pixel) * _pointMultiplier - _pointOffset);
  }
  return static_cast<int>(path.size());
}

bool ContourTracer::IsSolid(Pixel pixel) { return static_cast<float>(pixel.a) / 255 > 0.1F; }

}  // namespace lk
