/*
 * Mounts small YAML assets written as strings and checks how the catalog resolves, copies and
 * validates them, and how scenes come and go. Two kinds made for these tests carry the references:
 * one is a data asset, the other a component inside templates. Each test mounts its files first,
 * since the loads that follow find assets by GUID among what is mounted. The scene test also runs
 * frames between asking for an asynchronous load and reading its result.
 */
#include "Engine/Assets/Catalog.h"

#include "Engine/Assets/Scenes.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Serialization/Kinds.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

using Catalogs = EngineTest;
using testing::HasSubstr;

// `_replies` refers to the kind itself, so files can form a cycle or hold further postcards
// inline.
struct Postcard final : DataAsset {
  void Describe(Fields& fields) override {
    fields("_text", text);
    fields("_replies", replies);
  }
  std::string text;
  std::vector<Asset<Postcard>> replies;
};

// `_next` names an object by its path within a template, while `_spare` names a whole template by
// GUID. Copying must redirect the first and leave the second alone.
struct Signpost final : Component {
  void Describe(Fields& fields) override {
    fields("_text", text);
    fields("_size", size);
    fields("_next", next);
    fields("_spare", spare);
  }
  std::string text;
  int size = 0;
  Ref<Signpost> next;
  Template<Signpost> spare;
};

const KindList<Postcard, Signpost> kKinds;

TEST_F(Catalogs, AssetsLoadLazilyAndMayReferToEachOther) {
  // `/ps` names the postcard written inline just before it, so the second and third replies are
  // one object. `unused` has a misspelt field and would fail if read: loading `a` must not touch
  // it.
  MountFiles({{"a", "!Postcard {_replies: [b, !Postcard {Name: ps, _text: inner}, /ps]}"},
              {"b", "!Postcard {_text: base, _replies: [a]}"},
              {"unused", "!Postcard {_txt: broken}"}});
  // The same GUID in a later mount replaces the earlier file, hence "overlay" and not "base".
  MountFiles({{"b", "!Postcard {_text: overlay, _replies: [a]}"}});

  const Asset<Postcard> a = Catalog::LoadAsync(Asset<Postcard>("a")).Result();
  EXPECT_EQ(a->replies[0]->text, "overlay");
  EXPECT_EQ(a->replies[0]->replies[0].Get(), a.Get());
  EXPECT_EQ(a->replies[2]->text, "inner");
  EXPECT_EQ(a->replies[1], Asset<Postcard>(a->replies[2].Get()));

  // An empty GUID, an absent one, a path, and a part that `a` lacks: testing such a reference
  // gives false, and only waiting for its load throws.
  for (const char* guid : {"", "gone", "../Assets/a", "a/none"}) {
    EXPECT_FALSE(Asset<Postcard>(guid)) << guid;
    EXPECT_THROW(Catalog::LoadAsync(Asset<Postcard>(guid)).Result(), EmptyReferenceError) << guid;
  }
  // `a` exists but is a Postcard, so a reference of another type to it is empty.
  EXPECT_FALSE(Asset<SceneAsset>("a"));
}

TEST_F(Catalogs, TemplatesNestAndTheirCopiesReferToThemselves) {
  MountFiles({{"post", R"(!Template
Signpost: {_text: plain, _size: 3, _next: Arm, _spare: post}
Children:
  - {Name: Arm, Position: [1, 2], Signpost: {_text: arm}}
)"},
              {"crossroads", R"(!Template
Signpost: {_next: East/Arm}
Children:
  - {Name: West, Use: post}
  - {Name: East, Use: post, Signpost: {_text: east}, /Arm: {Active: false, Signpost: {_next: West}}}
)"}});

  // Paths resolve from the root of the template that wrote them: `Arm` in `post` ends at each
  // copy's own arm, while `West` in the override under East ends at the West of `crossroads`.
  const Ref<Signpost> copy = Instantiate(Catalog::Load<Signpost>("crossroads"));
  const auto part = [&](const char* path) { return copy->Owner().Find(path)->GetComponent<Signpost>(); };
  EXPECT_EQ(copy->next, part("East/Arm"));
  EXPECT_EQ(part("West")->next, part("West/Arm"));
  EXPECT_EQ(part("East/Arm")->next, part("West"));
  EXPECT_EQ(part("East")->text, "east");
  // The override of East sets only the text, so the size still comes from `post`.
  EXPECT_EQ(part("East")->size, 3);
  EXPECT_EQ(part("West")->text, "plain");
  EXPECT_EQ(part("West/Arm")->Owner().LocalPosition(), (Vec2{1, 2}));
  EXPECT_TRUE(part("West/Arm")->IsLive());
  EXPECT_FALSE(part("East/Arm")->IsLive());
  // `spare` still leads to the template itself, which is never live, and not to a copy.
  EXPECT_FALSE(part("East")->spare->IsLive());

  // A copy of a placed object keeps pointing at what lies outside it.
  EXPECT_EQ(Instantiate(*part("East/Arm"))->next, part("West"));
}

TEST_F(Catalogs, ValidationNamesEveryMistake) {
  MountFiles({{"a", "!Postcard\n_replies: [nobody]"},
              {"b", "!Postcard\n_replies: [g]"},
              {"c", "!Template\nSignpost: {_next: Nowhere}"},
              {"d", "!Template\nSignpst: {}"},
              {"e", "!Template\nChildren: [{Use: e}]"},
              {"f", "_text: kindless"},
              {"g", "!Template {}"}});
  // The messages come in the order of the files; `g` has no mistake of its own and adds none.
  EXPECT_THAT(Catalog::Validate(),
              testing::ElementsAre("Assets/a.yaml:2: _replies[0]: there is no asset \"nobody\"",
                                   "Assets/b.yaml:2: \"g\" is no Postcard",
                                   "Assets/c.yaml:2: _next: there is no object named \"Nowhere\"",
                                   "Assets/d.yaml:2: unknown component 'Signpst'; did you mean 'Signpost'?",
                                   "Assets/e.yaml: the template uses itself", HasSubstr("Assets/f.yaml:1: ")));
  // The folder is no part of a GUID, so two files of one name clash within a single mount.
  EXPECT_THAT([&] { MountFiles({{"One/twin", ""}, {"Two/twin", ""}}); },
              testing::ThrowsMessage<DataError>(HasSubstr("the GUID 'twin' is taken")));
}

TEST_F(Catalogs, ScenesComeAndGoWhileKeptObjectsStay) {
  MountFiles({{"first", "!Scene\nChildren: [{Name: Start}]"}, {"yard", "!Scene\nChildren: [{Name: Gate}]"}});
  Scenes::LoadFirst("first");
  const Ref<SceneObject> start = SceneGraph::MainScene().Find("Start");
  const Ref<SceneObject> kept = SceneObject::Create("Kept");
  kept->KeepAcrossScenes();

  const auto one = Scenes::LoadAdditiveAsync("yard");
  const auto two = Scenes::LoadAdditiveAsync("yard");
  const auto none = Scenes::LoadAdditiveAsync("gone");
  RunFrames();
  EXPECT_FALSE(none.Result());
  // The result is read again with no frame in between, so unloading must empty the reference at
  // once. The second copy of the same scene is untouched.
  Scenes::UnloadAsync(one.Result()).Forget();
  EXPECT_FALSE(one.Result());
  EXPECT_EQ(two.Result()->Child(0).Name(), "Gate");

  Scenes::ReloadFirstAsync().Forget();
  RunFrames();
  EXPECT_FALSE(two.Result());
  // The reload makes a new `Start`; the old reference must not pass over to it.
  EXPECT_FALSE(start);
  EXPECT_TRUE(SceneGraph::MainScene().Find("Start"));
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace lk
