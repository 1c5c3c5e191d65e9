#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Bytes.h"
#include "Engine/Serialization/Node.h"

// The three forms of a document. A parser throws DataError on any damage, and the time and memory it needs are bounded
// by the size of its input.
namespace lk {

/// `source` names the file in errors.
Node ParseYaml(std::string_view text, std::string_view source);

Node ParseJson(std::string_view text);
std::string WriteJson(const Node& node);

/// A magic number, a format version, a CRC-32, then MessagePack.
Node ParseBinary(ByteView bytes);
Bytes WriteBinary(const Node& node);
/// Puts the binary form's header in front of a MessagePack document.
Bytes SealBinary(ByteView payload);

}  // namespace lk
