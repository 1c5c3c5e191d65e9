/*
 * Translates between the clip's flat list of tracks and its file form, where curves are grouped by
 * object and then by property.
 */
#include "Engine/Animation/AnimationClip.h"

namespace lk {

/// One object's entry under "Tracks".
struct AnimationClip::ObjectCurves {
  void Describe(Fields& fields) {
    Curve scale;
    fields("Scale", scale);
    for (const auto& [name, value] : EnumNames::Of<Property>().Entries()) {
      const auto property = static_cast<Property>(value);
      Curve& curve = curves[property];
      // The shared curve goes in first and the property's own entry is read after it, so a file
      // with Scale and ScaleY uses Scale for X only.
      if (fields.Has("Scale") && (property == Property::ScaleX || property == Property::ScaleY)) curve = scale;
      fields(name, curve);
    }
  }

  OrderedMap<Property, Curve> curves;
};

void AnimationClip::Describe(Fields& fields) {
  fields("Length", _length);
  fields("Loop", _loop);
  fields.Require(_length > 0, "Length must be above zero");

  OrderedMap<std::string, ObjectCurves> objects;
  for (const Track& track : _tracks) objects[track.object].curves[track.property] = track.curve;
  fields("Tracks", objects);
  _tracks.clear();
  for (const auto& [object, entry] : objects) {
    for (const auto& [property, curve] : entry.curves) {
      // Describing an object makes an entry for every property, so those without keys are dropped
      // here.
      if (!curve.IsEmpty()) _tracks.push_back({object, property, curve});
    }
  }
}

}  // namespace lk
