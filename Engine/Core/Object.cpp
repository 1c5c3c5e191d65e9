/*
 * Closes an object's handle on destruction; names objects by dynamic type.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/TypeName.h"

namespace lk {

Object::~Object() { _handle.Close(); }

std::string Object::DebugName() const { return TypeName(typeid(*this)); }

}  // namespace lk
