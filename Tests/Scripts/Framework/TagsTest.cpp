/*
 * Checks a container of counted tags that form a tree, through changes, removal, and saving and
 * loading. Setting a tag also brings in its missing ancestors, and a loaded container needs Load
 * to finish before its tags are used. Removal differs by route: a tag passed as an asset goes
 * alone, while one passed by guid, or one that reaches zero, takes its children along.
 */
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Framework/Tags/ScriptableTagContainer.h"
#include "Scripts/Framework/Tags/ScriptableTagState.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

using Tag = Asset<ScriptableTag>;

class TagsTest : public EngineTest {
 protected:
  void SetUp() override {
    MountFiles({{"root", "!ScriptableTag {}"},
                {"branch", "!ScriptableTag {_parent: root, _counterLogic: RemoveWhenZero}"},
                {"leaf", "!ScriptableTag {_parent: branch}"},
                {"twig", "!ScriptableTag {_parent: branch}"}});
  }

  std::string Present() const {
    std::string text;
    for (const char* guid : {"root", "branch", "leaf", "twig"}) {
      // Absent tags are left out instead of printed as 0, so the text tells a missing tag from a
      // zero one.
      if (tags.HasTag(Tag(guid))) text += Format("{}={} ", guid, tags.GetTagValue(Tag(guid)));
    }
    return text;
  }

  ScriptableTagContainer tags;
};

TEST_F(TagsTest, AChildBringsItsAncestorsAndFallsWithThemAfterALoad) {
  tags.ChangeTagValue(Tag("leaf"), -3);
  tags.ChangeTagValue(Tag("twig"), 2);
  tags = Serializer::FromBinary<ScriptableTagContainer>(Serializer::ToBinary(tags));
  tags.Load().Result();
  EXPECT_EQ(Present(), "root=1 branch=1 leaf=-3 twig=2 ");
  // Ancestors entered with 1, however many children brought them, so -1 puts branch at zero; leaf
  // and twig go with it and root stays.
  tags.ChangeTagValue(Tag("branch"), -1);
  EXPECT_EQ(Present(), "root=1 ");

  tags.ChangeTagValue(nullptr, 1);
  EXPECT_EQ(log.Take("Try set null tag"), 1);
}

TEST_F(TagsTest, RemovingATagObjectLeavesItsChildren) {
  tags.ChangeTagValue(Tag("leaf"), 1);
  tags.RemoveTag(Tag("branch"));
  // Leaf is still present and merely rises to 2, without bringing branch back.
  tags.ChangeTagValue(Tag("leaf"), 1);
  EXPECT_EQ(Present(), "root=1 leaf=2 ");
}

TEST_F(TagsTest, ATagWhoseAssetIsGoneKeepsItsValueAndChildren) {
  tags = Serializer::FromJson<ScriptableTagContainer>(R"({"_tagValues": {
    "gone": {"_assetRef": "gone", "_value": 4, "_children": ["leaf"]}, "leaf": {"_assetRef": "leaf"}, "twig": null}})");
  tags.Load().Result();
  EXPECT_EQ(log.Take("<color=#FFEB04>[catch]:</color>"), 1);
  EXPECT_EQ(tags.GetTagValue(Tag("gone")), 4);
  // Present does not list `gone` itself; the proof is that its child leaf has disappeared too.
  tags.RemoveTag("gone");
  EXPECT_EQ(Present(), "");
}

TEST_F(TagsTest, ListAndMapLoadersDropTheStatesOfLostAssets) {
  using State = std::shared_ptr<ScriptableTagState>;
  const auto state = [](std::string_view guid) { return std::make_shared<ScriptableTagState>(guid); };
  std::vector<State> list{state("leaf"), state("gone"), nullptr, state(""), state("root")};
  OrderedMap<State, int> map{{state("gone"), 1}, {state("twig"), 2}};
  SaveExtensions::LoadAll(list).Result();
  SaveExtensions::LoadAll(map).Result();

  // One report for `gone` in the list and one in the map; the null entry is dropped without any.
  EXPECT_EQ(log.Take("[catch]"), 2);
  ASSERT_EQ(list.size(), 2);
  EXPECT_TRUE(list[0]->GetAsset()->Equals(Tag("leaf")));
  EXPECT_FALSE(list[1]->GetAsset()->Equals(*list[0]->GetAsset()));
  ASSERT_EQ(map.size(), 1);
  EXPECT_EQ(map.begin()->second, 2);
}

}  // namespace
}  // namespace lk
