#pragma once

#include <string>

#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/Location/LocationRoot.h"

namespace lk {

class GameCore;

/// A part of a location that needs the session.
class LocationObject : public AMonoPart<LocationRoot> {
 public:
  Ref<GameCore> Core() const { return Origin()->Core(); }
};

/// A scene object that saves know by a GUID.
class IHaveGuid : public virtual Object {
 public:
  virtual void SetGuid(std::string guidValue) = 0;
};

/// A part of a location that is shown or hidden each time the location is enabled.
class IHaveShowCondition : public virtual Object {
 public:
  virtual bool IsPass(const LocationRoot& root) const = 0;
  virtual void SetActive(bool value) = 0;
};

}  // namespace lk
