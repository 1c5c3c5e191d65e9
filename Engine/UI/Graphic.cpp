/*
 * Names the fields through which a graphic's colour and pointer blocking are serialized.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Serialization/Fields.h"

namespace lk {

void Graphic::Describe(Fields& fields) {
  fields("Color", _color);
  fields("BlocksRaycasts", _blocksRaycasts);
}

}  // namespace lk
