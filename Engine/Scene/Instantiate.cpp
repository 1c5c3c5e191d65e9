/*
 * Copies a subtree in two passes over the serialization layer. The first pass builds the objects
 * with their own fields and blank components, and notes which copy stands for which original. The
 * second writes the fields of a component to a node and reads them into its twin, with references
 * redirected through those notes. The tree is built outside any scene, so hooks wait until
 * Instantiate adopts it.
 */
#include "Engine/Scene/Instantiate.h"

#include <algorithm>
#include <unordered_map>

#include "Engine/Scene/SceneGraph.h"
#include "Engine/Serialization/Kinds.h"
#include "Engine/Serialization/Serializer.h"

namespace lk {
namespace {

/// Builds the bare objects first and fills the fields afterwards, when every reference has a copy to point at.
class TreeCopier final : public Reader {
 public:
  TreeCopier() : Reader(Form::Copy) {}

  std::shared_ptr<SceneObject> Copy(SceneObject& original) {
    auto copy = CopyStructure(original);
    for (const auto& [from, to] : _components) CopyFields(*from, *to);
    return copy;
  }

  // A target outside the subtree, or null, has no entry and is returned as it is, so the copy
  // shares it with the original.
  Object* ResolveObject(const Node& node, TypeFilter filter) override {
    Object* original = Reader::ResolveObject(node, filter);
    const auto copy = _copies.find(original);
    return copy == _copies.end() ? original : copy->second;
  }

 private:
  std::shared_ptr<SceneObject> CopyStructure(SceneObject& original) {
    auto copy = std::make_shared<SceneObject>(original.Name());
    Codec<SceneObject>::Read(*this, Serializer::ToNode(original), *copy);
    _copies[&original] = copy.get();
    for (const auto& component : original.Components()) {
      Component& from = *component;
      const auto twin = std::dynamic_pointer_cast<Component>(Kinds::Create(typeid(from)));
      // The new object is in no scene yet, so this stores the component without running Create.
      copy->Attach(twin);
      _copies[&from] = twin.get();
      _components.emplace_back(&from, twin.get());
    }
    for (const auto& child : original.Children()) copy->Adopt(CopyStructure(*child));
    return copy;
  }

  void CopyFields(Component& from, Component& to) {
    Node node;
    Fields written(node);
    from.DescribeWithSwitch(written);
    Fields read(*this, node, typeid(to));
    to.DescribeWithSwitch(read);
  }

  std::unordered_map<const Object*, Object*> _copies;
  std::vector<std::pair<Component*, Component*>> _components;
};

}  // namespace

std::shared_ptr<SceneObject> CopyTree(SceneObject& original) { return TreeCopier().Copy(original); }

Ref<SceneObject> Instantiate(SceneObject& original, Ref<SceneObject> parent) {
  const auto copy = CopyTree(original);
  (parent ? *parent : SceneGraph::MainScene()).Adopt(copy);
  return copy;
}

Ref<Component> InstantiateOwnerOf(Component& original, Ref<SceneObject> parent) {
  const auto siblings = original.Owner().Components();
  // Components are copied in order and Attach appends, so the twin sits at the same index even if
  // a hook adds more.
  const auto index = std::ranges::find(siblings, &original, &std::shared_ptr<Component>::get) - siblings.begin();
  const Ref<SceneObject> copy = Instantiate(original.Owner(), parent);
  // The Ref is empty when a hook has already destroyed the copy.
  return copy ? Ref<Component>(copy->Components()[static_cast<size_t>(index)]) : nullptr;
}

}  // namespace lk
