#pragma once

#include <filesystem>
#include <string>

namespace lk {

/// Docs/Reference.md: every kind that data may name, the lists that take it, and its fields with their types and
/// defaults. All of it comes from the KindLists and the descriptions of the fields; what a kind or field is for comes
/// from the comment that opens its class or stands above its member in the headers under `sources`.
std::string KindsReference(const std::filesystem::path& sources);

}  // namespace lk
