/*
 * Keeps the list of enabled masks that masked sprites draw through; Live returns a view of it,
 * which enabling or disabling a mask can invalidate.
 */
#include "Engine/Graphics/SpriteMask.h"

#include <vector>

#include "Engine/Serialization/Fields.h"

namespace lk {
namespace {

std::vector<Ref<SpriteMask>> liveMasks;

}  // namespace

std::span<const Ref<SpriteMask>> SpriteMask::Live() { return liveMasks; }

void SpriteMask::Describe(Fields& fields) { fields("Size", _size); }

void SpriteMask::OnEnabled() { liveMasks.emplace_back(this); }

void SpriteMask::OnDisabled() { std::erase(liveMasks, this); }

}  // namespace lk
