#pragma once

#include "Engine/Serialization/Node.h"

namespace lk {

/// A save keeps its parts' records as blocks with checksums of their own. These two lay the blocks open as part of the
/// document and seal them again, so that damage done in between gets past every checksum.
Node OpenRecords(Node node);
Node SealRecords(Node node);

}  // namespace lk
