/*
 * Sends one sample through YAML, JSON, binary and a deep copy and checks that it comes back whole,
 * then that mistaken or damaged input ends in a DataError. A single Describe per type binds names
 * to fields for reading and writing alike, and objects behind a pointer are created by the name of
 * their kind. YAML errors carry the file and line for whoever wrote the text; binary data is
 * sealed, so that damage is noticed before its content is used.
 */
#include "Engine/Serialization/Serializer.h"

#include <gmock/gmock.h>

#include "Engine/Assets/Asset.h"
#include "Engine/Serialization/Kinds.h"

namespace lk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct IShape : virtual Object {};
struct Ring final : IShape {
  void Describe(Fields& fields) override { fields("_radius", radius); }
  float radius = 1;
};
struct Whistle final : virtual Object {};
namespace sounds {
struct Ring final : virtual Object {};
}  // namespace sounds
// Two kinds share the name Ring, yet !Ring in a list of IShape must give the second, the only one
// that is an IShape. Whistle is a known kind that does not fit there, which one of the error cases
// needs.
const KindList<sounds::Ring, Ring, Whistle> kKinds;

enum class Side { Left, Right, Far = 250 };
enum class Marks { None = 0, Seen = 2, Kept = 1024 };
// The declaration alone is enough: it marks Marks as flags that can be combined, and it needs no
// body because it is not called.
[[maybe_unused]] void EnableFlags(Marks);

struct Cell {
  void Describe(Fields& fields) { fields("_x", x); }
  bool operator==(const Cell&) const = default;
  int x = 0;
};

struct Sample {
  void Describe(Fields& fields) {
    fields("_count", count);
    fields("_name", name);
    fields("_side", side);
    fields("_marks", marks);
    fields("_tint", tint);
    fields("_block", block);
    fields("_tags", tags);
    fields("_byName", byName);
    fields("_byCell", byCell);
    fields("_asset", asset);
    fields("_shapes", shapes);
  }

  // With a default other than 0, a field left untouched can be told from one set to 0.
  int count = 7;
  std::string name;
  Side side = Side::Left;
  Marks marks = Marks::None;
  Color tint;
  Bytes block;
  OrderedSet<std::string> tags;
  OrderedMap<std::string, int> byName;
  OrderedMap<Cell, std::optional<Vec2>> byCell;
  Asset<DataAsset> asset;
  std::vector<std::shared_ptr<IShape>> shapes;
};

// Gathers the awkward forms: a flag by name beside one by number, a palette colour with its own
// alpha, and a tag given twice, which keeps its first place. $kind is an ordinary key here,
// although JSON also marks kinds with it. The map with Cell keys is written as a list of pairs,
// and ~ is null.
Sample Filled() {
  return Serializer::FromYaml<Sample>(R"(
_count: -70000
_name: Маяк, that shines over the whole of the foggy moor
_side: Far
_marks: [Seen, 1024]
_tint: [Lantern, 0.5]
_block: [0, 255]
_tags: [z, a, z]
_byName: {z: 1, $kind: 2}
_byCell: [[{_x: 3}, [1, 2]], [{_x: 1}, ~]]
_asset: some.guid
_shapes:
  - !Ring {_radius: 0.1}
  - ~
  - !Ring
)");
}

TEST(Serializer, EveryFormKeepsEveryKindOfField) {
  const Sample original = Filled();
  for (const Sample& copy :
       {Filled(), Serializer::DeepCopy(original), Serializer::FromJson<Sample>(Serializer::ToJson(original)),
        Serializer::FromBinary<Sample>(Serializer::ToBinary(original))}) {
    EXPECT_EQ(copy.count, -70000);
    EXPECT_THAT(copy.name, testing::StartsWith("Маяк"));
    EXPECT_EQ(copy.side, Side::Far);
    EXPECT_EQ(copy.marks, Marks::Seen | Marks::Kept);
    EXPECT_EQ(copy.tint, Palette::kLantern.WithAlpha(0.5F));
    EXPECT_EQ(copy.block, (Bytes{0, 255}));
    EXPECT_THAT(copy.tags, testing::ElementsAre("z", "a"));
    EXPECT_THAT(copy.byName, testing::ElementsAre(testing::Pair("z", 1), testing::Pair("$kind", 2)));
    EXPECT_THAT(copy.byCell,
                testing::ElementsAre(testing::Pair(Cell{3}, Vec2{1, 2}), testing::Pair(Cell{1}, std::nullopt)));
    EXPECT_EQ(copy.asset.Guid(), "some.guid");
    ASSERT_THAT(copy.shapes, testing::ElementsAre(testing::NotNull(), nullptr, testing::NotNull()));
    // A copy has to own new shapes and not share the pointers of the original.
    EXPECT_NE(copy.shapes[0], original.shapes[0]);
    EXPECT_EQ(dynamic_cast<Ring&>(*copy.shapes[0]).radius, 0.1F);
  }
}

TEST(Serializer, ARecordOfAnOlderDescriptionStillReads) {
  struct Older {
    void Describe(Fields& fields) {
      fields("_dropped", dropped);
      fields("_name", name);
    }
    std::vector<Cell> dropped{{1}};
    std::string name = "old";
  };
  const auto saved = Serializer::FromBinary<Sample>(Serializer::ToBinary(Older()));
  EXPECT_EQ(saved.name, "old");
  // A field that the binary record lacks becomes 0, whereas JSON leaves the default of 7.
  EXPECT_EQ(saved.count, 0);
  EXPECT_EQ(Serializer::FromJson<Sample>(Serializer::ToJson(Older())).count, 7);
}

TEST(Serializer, WhatIsWrittenAlwaysReadsBack) {
  // \xD0 begins a two-byte UTF-8 character whose second byte is missing, so U+FFFD takes its
  // place. JSON has no NaN, and the red channel reads back as 0.
  const Sample odd{.name = "cut \xD0", .tint = {std::nanf(""), std::numeric_limits<float>::infinity()}};
  EXPECT_EQ(Serializer::FromBinary<Sample>(Serializer::ToBinary(odd)).name, "cut \uFFFD");
  EXPECT_EQ(Serializer::FromJson<Sample>(Serializer::ToJson(odd)).tint.r, 0);
}

TEST(Serializer, AnAuthoredMistakeSaysWhereItIs) {
  const std::pair<const char*, const char*> cases[] = {
      {"_shapes:\n  - !Ring\n    _radiu: 2", "f.yaml:3: Ring has no field '_radiu'; did you mean '_radius'?"},
      {"_shapes:\n  - !Square {}", "f.yaml:2: _shapes[0]: unknown kind 'Square'"},
      {"_shapes: [!Rign {}]", "f.yaml:1: _shapes[0]: unknown kind 'Rign'; did you mean 'Ring'?"},
      {"_shapes: [!Whistle {}]", "f.yaml:1: _shapes[0]: Whistle does not go where IShape is expected"},
      {"_shapes: [{}]", "f.yaml:1: _shapes[0]: expected a kind of IShape"},
      {"_name: a\n_name: b", "f.yaml:2: the key '_name' appears twice"},
      {"\n_side: Up", "f.yaml:2: _side: 'Up' is not one of Left, Right, Far"},
      {"_side: Rihgt", "f.yaml:1: _side: 'Rihgt' is not one of Left, Right, Far; did you mean 'Right'?"},
      {"_side: 9", "f.yaml:1: _side: '9' is not one of"},
      {"_shapes:\n  - !Ring {}\n - !Ring {}", "f.yaml:3: this line is indented differently"},
      {"_name: a\n  _side: Left", "f.yaml:2: a ':' where no field can start"},
      {"_name: night: fog", "f.yaml:1: a ':' where no field can start"},
      {"_count: 99999999999", "f.yaml:1: _count: expected a whole number"},
      {"_tint: [1, 1, 1, nan]", "f.yaml:1: _tint[3]: expected a number"},
      {"_name: 'open", "f.yaml:1: found unexpected end of stream"},
      {"_tags: &a [*a]", "f.yaml:1: aliases are not supported"}};
  for (const auto& [yaml, error] : cases) {
    EXPECT_THAT([&] { Serializer::FromYaml<Sample>(yaml, "f.yaml"); }, ThrowsMessage<DataError>(HasSubstr(error)));
  }
}

TEST(Serializer, AnyCutOrFlippedBitIsNoticed) {
  const Bytes whole = Serializer::ToBinary(Filled());
  for (size_t i = 0; i < whole.size(); ++i) {
    Bytes flipped = whole;
    // % binds tighter than <<, so the flipped bit moves on with each byte: for byte 10 it is 1 <<
    // 2 = 4.
    flipped[i] ^= 1U << i % 8;
    EXPECT_THROW(Serializer::FromBinary<Sample>(flipped), DataError) << i;
    EXPECT_THROW(Serializer::FromBinary<Sample>(ByteView(whole).first(i)), DataError) << i;
  }
}

TEST(Serializer, HostileDataIsACleanError) {
  using namespace std::string_literals;
  for (const std::string& payload :
       {std::string(1'000'000, '\x91'), "\xDD\xFF\xFF\xFF\xFF\x01"s, "\xDB\x7F\xFF\xFF\xFFx"s, "\xC6\xFF\xFF\xFF\xFF"s,
        "\x81\xA5_name\xA1\xFF"s, "\x81\xA6_count\xC3"s, ""s}) {
    // The payload gets a valid seal first; otherwise it would be refused as damaged before its
    // content was decoded.
    EXPECT_THROW(Serializer::FromBinary<Sample>(SealBinary(AsBytes(payload))), DataError);
  }
  // The s suffix keeps the text after the embedded zero byte, without which that case would be a
  // valid document. A million open brackets would exhaust the stack of a reader that recursed
  // without a limit.
  for (const std::string& json :
       {std::string(1'000'000, '['), R"({"_shapes": [{"$kind": "Whistle"}]})"s, R"({"_count": 1e400})"s,
        R"({"_name": )"s, "\"\xFF\""s, "{\"_count\": 7}\0garbage"s, "{\"_count\": 7}}"s, "{} {}"s}) {
    EXPECT_THROW(Serializer::FromJson<Sample>(json), DataError) << json;
  }
  // A document ends where its value does, whitespace aside.
  EXPECT_THROW(ParseJson("123\0"s), DataError);
  EXPECT_EQ(Serializer::FromJson<Sample>(" {\"_count\": 7}\r\n\t ").count, 7);
  EXPECT_THROW(Serializer::FromYaml<Sample>(std::string(1'000'000, '[')), DataError);
}

}  // namespace
}  // namespace lk
