#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Bytes.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Serialization/Forms.h"

/// Whole values to and from their stored forms. Reading throws DataError on anything damaged or of the wrong shape.
namespace lk::Serializer {

template <class T>
Node ToNode(const T& value) {
  Node node;
  // Describe serves reading too and so cannot be const, but writing changes nothing.
  Codec<T>::Write(node, const_cast<T&>(value));
  return node;
}

template <class T>
void ReadOver(const Node& node, Reader::Form form, T& value) {
  Reader reader(form);
  Codec<T>::Read(reader, node, value);
}

template <class T>
T FromNode(const Node& node, Reader::Form form) {
  T value{};
  ReadOver(node, form, value);
  return value;
}

template <class T>
Bytes ToBinary(const T& value) {
  return WriteBinary(ToNode(value));
}
template <class T>
T FromBinary(ByteView bytes) {
  return FromNode<T>(ParseBinary(bytes), Reader::Form::Binary);
}

template <class T>
std::string ToJson(const T& value) {
  return WriteJson(ToNode(value));
}
template <class T>
T FromJson(std::string_view text) {
  return FromNode<T>(ParseJson(text), Reader::Form::Json);
}
/// Fields that the text lacks keep their values.
template <class T>
void FromJsonOver(std::string_view text, T& value) {
  ReadOver(ParseJson(text), Reader::Form::Json, value);
}

template <class T>
T FromYaml(std::string_view text, const std::string& source = "text") {
  Reader reader(Reader::Form::Authored, source);
  return detail::DecodeNew<T>(reader, ParseYaml(text, source));
}

/// A copy of the described fields that shares no owned element with the original.
template <class T>
T DeepCopy(const T& value) {
  return FromNode<T>(ToNode(value), Reader::Form::Copy);
}

}  // namespace lk::Serializer
