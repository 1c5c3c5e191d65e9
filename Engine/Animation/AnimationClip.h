#pragma once

#include <span>
#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Tweens/Curve.h"

namespace lk {

/// Keyframed motion for the named objects of a rig. Curves run from time 0 to 1, which the clip's length stretches.
///
/// Placement is relative to where an object stands at rest, so one clip fits any rig with the same names.
class AnimationClip final : public DataAsset {
 public:
  enum class Property {
    /// Added to the rest position and rotation.
    X,
    Y,
    Rotation,
    /// Factors on the rest scale. "Scale" in a file sets both.
    ScaleX,
    ScaleY,
    /// Of the object's canvas group, else of its image, sprite or label.
    Alpha,
    /// The object is switched on from 0.5 upwards.
    Active,
  };

  struct Track {
    /// A name or path below the rig's root, or "." for the root.
    std::string object;
    Property property;
    Curve curve;
  };

  /// In seconds, and above zero.
  float Length() const { return _length; }
  bool IsLooping() const { return _loop; }
  std::span<const Track> Tracks() const { return _tracks; }

  void Describe(Fields& fields) override;

 private:
  struct ObjectCurves;

  float _length = 1;
  bool _loop = false;
  std::vector<Track> _tracks;
};

}  // namespace lk
